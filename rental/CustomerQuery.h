#pragma once
#include "MainList.h"

#include <QString>
#include <QVector>

class TDatabase;

// What the customer form reads besides its record: whether a phone, e-mail,
// id number or name belongs to another customer, and the customer tab's two
// lists. Every value is bound; a failed read gives the empty value stated
// with each call.
class TCustomerQuery
{
public:
    // The newest customers the record-order list shows.
    static constexpr int RecordOrderRowLimit = 250;

    // The columns a new or changed customer must not share with another.
    enum class TUniqueField { Phone2, Phone1, Email, IdNumber, Name };

    explicit TCustomerQuery(TDatabase &db) : m_db(db) {}

    // Another customer than ownId (a saved customer's id; "0" for a new one)
    // has this value (trimmed) in the field's column. A look-up that fails
    // counts as taken.
    bool Taken(TUniqueField field, const QString &value, const QString &ownId);

    // The customer list (Liste): a header " " + header, then the customers
    // the procedure MUSBUL finds for the text ("" finds every customer), in
    // its order. Rows: caption the name, detail its phone, Tag the id.
    QVector<TListRow> ListRows(const QString &text, const QString &header);
    // The record-order list (KayitListe): a header " " + header, then the
    // newest customers whose name, code, address, licence, note, id number
    // or first phone contains the text, at most RecordOrderRowLimit. Rows:
    // caption the name, detail 1 the first phone, detail 2 the code, Tag the
    // id.
    QVector<TListRow> RecordOrderRows(const QString &text, const QString &header);

private:
    TDatabase &m_db;
};
