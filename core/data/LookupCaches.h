#pragma once
#include <QStringList>

#include <functional>

class QWidget;
class TDatabase;
class TSkinFMXComboBox;

// Small lists read once and shared by the forms (bank and card accounts,
// active user names, car brands), and the lookups that turn an id or a
// typed code into a field's display text. Main thread only.
class TLookupCaches
{
public:
    // msgList is the program's message table; it is read when a list is
    // filled, so a language change shows in the next fill.
    TLookupCaches(TDatabase &db, const QStringList &msgList);

    // The four loaders in start-up order.
    void LoadAll();
    void LoadUserList();
    void LoadCarBrands();
    void LoadAccountListType1(); // bank accounts
    void LoadAccountListType2(); // card accounts

    // Entry i of the names belongs to entry i of the ids; entry 0 is empty.
    const QStringList &AccountNames1() const { return m_accountNames1; }
    const QStringList &AccountIds1() const { return m_accountIds1; }
    const QStringList &AccountNames2() const { return m_accountNames2; }
    const QStringList &AccountIds2() const { return m_accountIds2; }
    // "All registers" first, then the active users by id.
    const QStringList &UserNames() const { return m_userNames; }
    const QStringList &CarBrands() const { return m_carBrands; }

    // Fills an account combo with the bank (kind 1) or card (kind 2)
    // accounts. With selectDefault a single account is chosen (else the
    // empty entry) and its id goes into the combo's help context. The
    // combo's Tag is 1 while it is being filled.
    void FillAccountCombo(TSkinFMXComboBox *combo, int kind, bool selectDefault) const;

    // Fills a lookup field's text and id from its table, chosen by the
    // field's object name: mode 0 by the id in its help context, mode 1 by
    // the code typed in it, mode 2 by an id typed in it. True when a record
    // was found (help context > 0). The rows stay in SQLListe3.
    bool LookupControlText(QWidget *control, int mode);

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
    QStringList m_carBrands;
};
