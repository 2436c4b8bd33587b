/*
 * Checks single customer fields for duplicates and builds two customer lists from MUSTERI and the
 * procedure MUSBUL. Both lists wrap the search text with Pattern, start with a header row, and
 * read the shared SQLListe result to its end before closing it. When the read fails, the header
 * row alone comes back.
 */
#include "CustomerQuery.h"

#include "Database.h"
#include "ListRead.h"
#include "RecordId.h"

namespace {

// Maps each field to a fixed column name, since a column cannot be bound as a value. Name leaves
// the switch and takes the last return; a new field without a case of its own would also be
// checked against ADI.
QString ColumnOf(TCustomerQuery::TUniqueField field)
{
    using F = TCustomerQuery::TUniqueField;
    switch (field) {
    case F::Phone2: return QStringLiteral("CEP2");
    case F::Phone1: return QStringLiteral("CEP1");
    case F::Email: return QStringLiteral("EMAIL");
    case F::IdNumber: return QStringLiteral("TC");
    case F::Name: break;
    }
    return QStringLiteral("ADI");
}

// The text between "%" signs; the statements upper-case it themselves, as
// they do the columns, so that both sides follow one rule.
QString Pattern(const QString &text)
{
    // " ali " becomes "%ali%"; an empty text becomes "%%", which matches every value that is not
    // null.
    return QLatin1Char('%') + text.trimmed() + QLatin1Char('%');
}

} // namespace

bool TCustomerQuery::Taken(TUniqueField field, const QString &value, const QString &ownId)
{
    // The column comes from the fixed set above.
    const QString count = m_db.QueryScalar(QStringLiteral("SELECT COUNT(*) FROM MUSTERI WHERE ID <> ? AND ")
                                               + ColumnOf(field) + QStringLiteral(" = ?"),
                                           {WholeNumber(ownId).value_or(0), value.trimmed()});
    // A count of "1" or more means taken, and so does text that is no number, which is how a
    // failed look-up blocks the value.
    return !WholeNumber(count) || count != QLatin1String("0");
}

QVector<TListRow> TCustomerQuery::ListRows(const QString &text, const QString &header)
{
    QVector<TListRow> rows{TMainListModel::HeaderRow(header)};
    // The cast allows 100 characters including both percent signs, which leaves 98 for the text.
    if (!OpenListLogged(m_db, QStringLiteral("SELECT MID, ADI, KODU, CEP FROM MUSBUL(UPPER(CAST(? AS VARCHAR(100))))"),
                        {Pattern(text)}))
        return rows;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        TListRow row;
        row.Caption = r.Text(QStringLiteral("ADI"));
        row.Detail = r.Text(QStringLiteral("CEP"));
        row.Tag = r.Value(QStringLiteral("MID")).toInt();
        row.Height = TMainListModel::RecordHeight;
        rows << row;
    }
    m_db.SQLListe().Close();
    return rows;
}

QVector<TListRow> TCustomerQuery::RecordOrderRows(const QString &text, const QString &header)
{
    QVector<TListRow> rows{TMainListModel::HeaderRow(header)};
    QVariantList binds;
    // One bind for each of the seven question marks below; adding or removing a searched column
    // means changing this count too.
    for (int i = 0; i < 7; ++i)
        binds << Pattern(text);
    // A null column makes its own comparison unknown, but the row is still found when another
    // column matches.
    if (!OpenListLogged(m_db,
                        QStringLiteral("SELECT FIRST %1 ID, ADI, KODU, CEP1 FROM MUSTERI "
                                       "WHERE UPPER(ADI) LIKE UPPER(?) OR UPPER(KODU) LIKE UPPER(?) "
                                       "OR UPPER(ADRES) LIKE UPPER(?) OR UPPER(EHLIYET) LIKE UPPER(?) "
                                       "OR UPPER(NOTU) LIKE UPPER(?) OR UPPER(TC) LIKE UPPER(?) "
                                       "OR UPPER(CEP1) LIKE UPPER(?) ORDER BY ID DESC")
                            .arg(RecordOrderRowLimit),
                        binds))
        return rows;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        TListRow row;
        row.Caption = r.Text(QStringLiteral("ADI"));
        row.Details[0] = r.Text(QStringLiteral("CEP1"));
        row.Details[1] = r.Text(QStringLiteral("KODU"));
        row.Tag = r.Value(QStringLiteral("ID")).toInt();
        row.Height = TMainListModel::RecordHeight;
        rows << row;
    }
    m_db.SQLListe().Close();
    return rows;
}
