#pragma once
#include "MainList.h"

#include <QDateTime>
#include <QString>
#include <QVector>

class TDatabase;

// Who had a car at a moment: the customer a traffic fine is charged to.
struct TRenter
{
    enum TState {
        Found,    // a rental held the car at that moment; CustomerId is its customer
        NoRenter, // the car was in the yard: the user chooses the customer
        Failed,   // the look-up could not be read: the user chooses the customer
    };
    TState State = NoRenter;
    int CustomerId = 0;

    bool operator==(const TRenter &) const = default;
};

// The statements of the fine frame (tab 6), without widgets: the renter
// look-up and the two lists.
class TFineQuery
{
public:
    explicit TFineQuery(TDatabase &db) : m_db(db) {}

    // The customer of the rental of the car whose period holds the moment,
    // both bounds strict (a fine at the very start or end of a rental finds
    // nobody). A pre-reservation and a cancelled rental never had the car
    // and are passed over; of the others the one that started last is
    // taken. A rental without a final return counts to its planned return.
    // A car id below 1 finds nobody.
    TRenter RenterAt(int carId, const QDateTime &moment);

    // The fines of a range (CEZABUL): the search text upper-cased and
    // trimmed. Rows: caption the car, detail the moment, detail 1 the
    // customer, detail 2 the amount; Tag the fine's id.
    QVector<TListRow> RangeRows(const QDate &first, const QDate &last, const QString &search);
    // The 250 newest fines whose customer (name, mobile, id number, e-mail,
    // note) or car (model, plate) matches the text, newest first. Rows:
    // caption "id. customer", detail 1 "model date", detail 2 the amount.
    QVector<TListRow> SearchRows(const QString &search);

private:
    TDatabase &m_db;
};
