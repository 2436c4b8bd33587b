#pragma once
#include <QString>

struct TLanguageLists;

// The codes of a current-account entry (CARI) and the rule that ties its
// kind to its due date. No widgets: the account frame applies the steps.

// CARI.CID: what the entry is. Collections and debits are settled when they
// are made (their TTARIH is set) and move the customer's balance; the
// scheduled kinds are plans the account list shows in groups of their own.
enum TEntryKind : int {
    EntryCollection = 1,          // money taken from the customer
    EntryDebit = 2,               // the customer owes this
    EntryScheduledCollection = 3, // money to be taken on the due date (also a fine's mirror)
    EntryScheduledPayment = 4,    // money to be paid on the due date
};

// CARI.OID: how the money moves.
enum TPaymentKind : int {
    PaymentCash = 0,
    PaymentTransfer = 1, // bank transfer: a bank account (KASAHESAP.TID 1)
    PaymentCard = 2,     // credit card: a card account (KASAHESAP.TID 2)
    PaymentDocument = 3, // cheque or promissory note
};

// Settled kinds (1, 2) get their settlement time on a save; scheduled ones
// (3, 4) none.
bool IsSettledKind(int kind);
bool IsScheduledKind(int kind);
// The scheduled kind of a settled one and back (1 <-> 3, 2 <-> 4); other
// values stay as they are.
int ScheduledKindOf(int kind);
int SettledKindOf(int kind);
// The account kind (KASAHESAP.TID) a payment kind books on: 1 bank for a
// transfer, 2 card for a card; 0 for cash and documents, which take no
// account in the entry.
int AccountKindOfPayment(int payment);

// Where the kind buttons stand (the state value of the frame): a scheduled
// entry was loaded, a kind button was pressed while the kind was scheduled,
// or neither.
enum class TKindState : int {
    KindButtonPressed = 0,
    Normal = 1,
    ScheduledLoaded = 2,
};

// The due-date buttons of the frame.
enum class TDueButton { Now, Days7, Days15, Other };

// What a due date does to the frame (Daysetting): which due-date button is
// pushed, the kind, the pictures of the kind buttons and of the amount, the
// glow around the kind buttons.
struct TDueStep
{
    TDueButton Pushed = TDueButton::Now;
    int OtherDays = 0;          // the count the Other button shows (Pushed == Other)
    int Kind = EntryCollection;
    bool ScheduledIcons = false; // the kind buttons show the scheduled pictures
    int AmountIcon = -1;        // the picture in the amount field: -1 none, else the kind-button picture
    bool DebitPushed = false;   // the debit button shows pushed (else the collection button)
    TKindState State = TKindState::Normal;
    // The glow around the kind buttons: left as it is, lit, put out.
    enum class TGlow { Keep, On, Off } Glow = TGlow::Keep;

    bool operator==(const TDueStep &) const = default;
};

// The step of a due date "days" days from today (negative before today)
// for an entry of "kind" with the kind buttons in "state". A due date other
// than today makes the entry scheduled; today keeps a loaded scheduled entry
// scheduled, turns it back to its settled kind after a kind button was
// pressed, and otherwise asks (the glow) for a kind button while the kind is
// still scheduled.
TDueStep DueStepOf(int days, int kind, TKindState state);

// The caption of the Other button for a due date n days away: "3 Day",
// "-2 Day" (message 155).
QString OtherDaysCaption(int days, const TLanguageLists &lists);

// The pictures of the kind buttons (ImgBorcAlacak): collection and debit,
// and the two while the kind is scheduled.
inline constexpr int PictureDebit = 1;
inline constexpr int PictureCollection = 2;
inline constexpr int PictureScheduledCollection = 3;
inline constexpr int PictureScheduledPayment = 4;
