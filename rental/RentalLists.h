#pragma once
#include "MainList.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVector>

#include <optional>

class TDatabase;
class TListResult;
struct TLanguageLists;

// The rows of the rental tab's lists and of the rental form's statement:
// the statements and how their rows become list rows, without widgets. The
// rental form puts them into its list boxes between one begin and end of an
// update. Every value from a user or a record is bound; status and owner
// names come from the language's parsed fragments by their codes. A list
// whose statement fails writes one debug line and keeps the rows made
// before it.

// Row tags of the rental lists (Tag, Tag1) the main window's click reads.
inline constexpr int FleetCountsTag = -100;

// The groups of the range list (KIRALIKBUL's D), in the procedure's order.
enum TRentalGroup : int {
    GroupPreReservations = 0, // message 130 "WAITING FOR APPROVAL"
    GroupReservations = 1,    // message 27 "TO BE DELIVERED"
    GroupOut = 2,             // message 28 "DELIVERED"
    GroupOverdue = 3,         // message 164 "LATE DELIVERY"
    GroupDueBack = 4,         // message 29 "TO BE RECEIVED"
    GroupReturned = 5,        // message 30 "RECEIVED"
    GroupCancelled = 6,       // message 131 "IT IS CANCELLED"
    GroupPaymentWaiting = 7,  // message 181 "PAYMENT WAITING"
};
// The message of a group's header; 0 for a code without a group.
int RentalGroupMessage(int group);

// The month rows around a range: from the month two before the month of
// the range's first date to the month after its last date's (first days of
// both): 15.03 to 20.04 gives 01.01 to 01.05.
std::pair<QDate, QDate> MonthRowsRange(const QDate &first, const QDate &last);

// The time to a moment as the range list shows it: DurationText, and for
// the groups of cars out and returned (whose moment has passed or is the
// return) without the sign of a time in the past. Only a leading "-" goes;
// a positive text keeps its first digit.
QString RentalRowDuration(int group, const QDateTime &moment, const QDateTime &now, const QString &dayWord);

// The rental's account statement (CList) and what the form does with it.
struct TRentalStatement
{
    QVector<TListRow> Rows;
    // The last row's state (its DURUM); the payment button stays enabled
    // unless it is 0 (nothing left to pay).
    std::optional<int> LastState;
};

class TRentalLists
{
public:
    // now: the platform's clock; locale: the system locale for the month
    // names.
    TRentalLists(TDatabase &db, const TLanguageLists &lists, const QDateTime &now, const QLocale &locale);

    // Liste kind 0: the fleet counts of today, the month rows around the
    // range, then the rentals of the range by group, a header at every
    // change of group.
    QVector<TListRow> Range(const QDate &first, const QDate &last);
    // Liste kind 1: a header and the rentals whose final return falls in
    // the range (a month), latest first, at most 590.
    QVector<TListRow> Month(const QDate &first, const QDate &last);
    // KayitListe: a header and the 250 newest rentals whose customer (name,
    // mobile, national id, e-mail, note) or car (model, plate) contains the
    // text, compared upper-cased on both sides.
    QVector<TListRow> Search(const QString &text);
    // ArabaListe: a header and every car with its state today.
    QVector<TListRow> TodaysCars();
    // CariList: the settled lines of the rental's account (and its debit),
    // then the balance line.
    TRentalStatement Statement(int customerId, int rentalId);

    // The parts of Range.
    std::optional<TListRow> FleetCounts();
    QVector<TListRow> Months(const QDate &first, const QDate &last);
    QVector<TListRow> Groups(const QDate &first, const QDate &last);

    // The rental form's look-ups: the transfer of a rental (0 for none) and
    // the number of account entries of a customer linked to a rental.
    int TransferOf(int rentalId);
    int AccountEntryCount(int customerId, int rentalId);

private:
    TListRow Header(const QString &text) const;
    QString Message(int n) const;
    QString Caption(int n) const;

    TDatabase &m_db;
    const TLanguageLists &m_lists;
    QDateTime m_now;
    QLocale m_locale;
};
