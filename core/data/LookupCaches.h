#pragma once
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class TDatabase;

// What a lookup field looks up: the table of the record it names. A field
// says it itself (LookupControls.h), never through its name in a layout.
enum class TLookupKind {
    None,        // no lookup
    Customer,    // MUSTERI: customers, drivers and brokers of transfers
    Car,         // ARABA
    Place,       // TYER: delivery places
    CashAccount, // KASAHESAP
};

// How the key of a lookup is read from its field.
enum TLookupMode : int {
    LookupById = 0,      // the id in the field's help context; the text shows the record's code
    LookupByCode = 1,    // the code typed in the field, in any case
    LookupByTypedId = 2, // an id typed in the field
};

// The record a lookup found: its id and the text its field shows.
struct TLookupRow
{
    int Id = 0;
    QString Text;
};

// Small lists read once and shared by the forms (bank and card accounts,
// active user names, car brands), and the lookups that turn an id or a
// typed code into a field's display text. Main thread only; no widgets
// (the fields' side is LookupControls.h).
class TLookupCaches
{
public:
    // msgList is the program's message table; it is read when a list is
    // filled, so a language change shows in the next fill.
    TLookupCaches(TDatabase &db, const QStringList &msgList);

    // The four loaders in start-up order.
    void LoadAll();
    void LoadUserList();
    // The user list read again, as the cash report does before each show:
    // users fetched or changed since the start are offered. While the
    // database holds no user yet (a first start before any list came), the
    // server's list is asked for first.
    void ReloadUserList();
    void LoadCarBrands();
    void LoadAccountListType1(); // bank accounts
    void LoadAccountListType2(); // card accounts

    // Entry i of the names belongs to entry i of the ids; entry 0 is empty.
    const QStringList &AccountNames1() const { return m_accountNames1; }
    const QStringList &AccountIds1() const { return m_accountIds1; }
    const QStringList &AccountNames2() const { return m_accountNames2; }
    const QStringList &AccountIds2() const { return m_accountIds2; }
    // "All registers" first, then the active users by id; UserIds holds
    // each name's user id (0 for "All registers"). A user is told by the
    // id, never by the name: two users may share a name, and a name may
    // change while the list is shown.
    const QStringList &UserNames() const { return m_userNames; }
    const QList<int> &UserIds() const { return m_userIds; }
    const QStringList &CarBrands() const { return m_carBrands; }

    // The record of a kind whose id (LookupById, LookupByTypedId: a whole
    // number) or code (LookupByCode: upper case) is key; nothing when the
    // kind has no lookup of that mode, the key is none or no record has it.
    // Places are looked up by id only. The rows stay in SQLListe3.
    std::optional<TLookupRow> Lookup(TLookupKind kind, TLookupMode mode, const QVariant &key);

    // "" for no user, "automatically" for the program's own negative ids,
    // else the user's name; an unknown user asks for the user list again.
    QString UserNameById(const QString &userId);
    // Fetches the user list from the sync server again.
    std::function<void()> RefetchUserList;

private:
    void LoadAccounts(int kind, QStringList &names, QStringList &ids);
    QString Message(int n) const { return m_msgList.value(n); }

    TDatabase &m_db;
    const QStringList &m_msgList;
    QStringList m_accountNames1, m_accountIds1;
    QStringList m_accountNames2, m_accountIds2;
    QStringList m_userNames;
    QList<int> m_userIds;
    QStringList m_carBrands;
};
