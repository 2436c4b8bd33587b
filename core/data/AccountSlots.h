#pragma once
#include <QList>
#include <QString>

#include <optional>

class TDatabase;

// The cash accounts that the cash box and the rentals book money on: a
// fixed set of pre-made slots of KASAHESAP that are filled or changed, never
// added or removed. Every device of the company shares them as a general
// table (code 7): a save goes out as a general-table update and is written
// locally at once.

enum class TAccountKind {
    Cash = 0,
    Bank = 1,
    Card = 2, // credited to a bank account some days after the payment
};

struct TAccountSlot
{
    int Id = 0;
    QString Code; // HESAP, unique among the slots
    QString Name; // HESAPAD
    TAccountKind Kind = TAccountKind::Cash;
    // A card's bank account (its slot id, 0 for none) and the days until
    // the card's money is credited there; both belong to cards only and are
    // stored empty for the other kinds.
    int BankId = 0;
    std::optional<int> Days;
};

// A row of the slot list: the slot's id and "code, name", empty for a slot
// not in use (code or name missing).
struct TAccountSlotLine
{
    int Id = 0;
    QString Text;
};

class TAccountSlots
{
public:
    explicit TAccountSlots(TDatabase &db);

    // The slots with an id above 0, by id.
    QList<TAccountSlotLine> Lines();
    // The slot of that id; nothing when there is none.
    std::optional<TAccountSlot> Slot(int id);
    // True when a slot other than id has the code, compared without regard
    // to case (codes are looked up in upper case).
    bool CodeTakenByOther(const QString &code, int id);
    // The slot's columns, bound.
    bool Write(const TAccountSlot &slot);

    // The SET clause with its WHERE that the general-table update carries:
    // "HESAP = 'K1',HESAPAD = 'Office', TID=0 ,BID=Null ,GUN=Null WHERE ID=4",
    // the texts as statement literals.
    static QString UpdatePayload(const TAccountSlot &slot);

    // Days of a card as typed: a whole number the column holds; nothing
    // for anything else.
    static std::optional<int> DaysOfText(const QString &text);

private:
    TDatabase &m_db;
};
