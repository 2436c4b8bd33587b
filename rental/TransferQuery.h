#pragma once
#include "MainList.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QVector>

#include <utility>

class TDatabase;

// The months the transfer list sums around a date range: from the first
// day of the month two months before the range's first month to the first
// day of the month after its last (15.05 - 20.05: 01.03 to 01.06).
std::pair<QDate, QDate> TransferMonthSpan(const QDate &first, const QDate &last);

// The statements and rows of the transfer tab (tab 8) and its search,
// without widgets. Amounts of month rows are money texts ("0.00" for 0),
// those of transfer rows number texts; dates "dd.mm.yyyy", times "hh:nn".
class TTransferQuery
{
public:
    explicit TTransferQuery(TDatabase &db) : m_db(db) {}

    // One month row per month of TRANSFERAYLIK over the span of the range:
    // caption "1-<days>.<mm>.<yyyy> <month name>" with the long month name
    // of the user's own locale; details 1 to 3 collected, remaining and
    // total; Tag the month, Tag 1 the year.
    QVector<TListRow> MonthRows(const QDate &first, const QDate &last, const QLocale &userLocale);
    // The transfers with a leg in the range (TRANSFERBUL): the open ones
    // (pre-reservations, reservations, first transfer done) by their date,
    // then the finished and the cancelled ones by status and date. Rows:
    // caption the customer, detail the date and detail 2 the time of the
    // leg that is next, detail 1 the total, picture the display status.
    QVector<TListRow> RangeRows(const QDate &first, const QDate &last);
    // The transfers whose last leg lies in the range (both days included),
    // by status and dates. Detail 2 is the last leg's date (a one-leg job's
    // only date); detail the first leg's date for a two-leg job.
    QVector<TListRow> MonthTransfers(const QDate &first, const QDate &last);
    // The 250 newest transfers whose customer (name, mobile, id number,
    // e-mail, note) or car (model, plate) matches the text; a transfer
    // without a car is not among them.
    QVector<TListRow> SearchRows(const QString &search);

private:
    TDatabase &m_db;
};
