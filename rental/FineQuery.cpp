/*
 * Finds who had a car at a given moment and builds the fine lists for a date range and for a
 * search. RenterAt keeps a failed look-up apart from one that found nobody. Both lists go through
 * ListRowsOf, which gets the statement, its binds and a function that turns one result row into a
 * list row.
 */
#include "FineQuery.h"

#include "Database.h"
#include "ListRows.h"
#include "RecordId.h"
#include "RecordSearch.h"
#include "RentalStatus.h"

namespace {

constexpr int SearchLimit = 250;

} // namespace

// Both ends are exclusive: a rental from 10:00 to 18:00 covers 12:00 but neither 10:00 nor 18:00
// itself. If several rentals fit, the latest start wins, then the highest id. A null DURUM is read
// as StatusNone, because NULL NOT IN (...) is unknown and would drop the rental.
TRenter TFineQuery::RenterAt(int carId, const QDateTime &moment)
{
    if (carId < 1 || !moment.isValid())
        return {};
    // A rental without a final return (an older row) counts to its planned
    // return, as its total does.
    const QString customer = m_db.QueryScalar(
        QStringLiteral("SELECT FIRST 1 MID FROM KIRALAMA "
                       "WHERE AID = ? AND COALESCE(DURUM, ?) NOT IN (?, ?) "
                       "AND TARIH1 < ? AND COALESCE(TTARIH, TARIH2) > ? "
                       "ORDER BY TARIH1 DESC, ID DESC"),
        {carId, int(StatusNone), int(StatusPreReservation), int(StatusCancelled), moment, moment});
    if (customer == SqlFailed)
        return {TRenter::Failed, 0};
    if (customer.isEmpty())
        return {TRenter::NoRenter, 0};
    const std::optional<qlonglong> id = WholeNumber(customer);
    // A customer id that is no number or is below 1 counts as a failure, not as a car without a
    // renter.
    if (!id || *id < 1)
        return {TRenter::Failed, 0};
    return {TRenter::Found, int(*id)};
}

QVector<TListRow> TFineQuery::RangeRows(const QDate &first, const QDate &last, const QString &search)
{
    // The text is trimmed and upper-cased here because this statement does not do it.
    return ListRowsOf(m_db, QStringLiteral("SELECT ID, ARAC, TARIH, TUTUR, MUS FROM CEZABUL(?, ?, ?)"),
                      {first, last, search.trimmed().toUpper()}, [](const TListResult &r) {
                          TListRow row = RecordRow(r);
                          row.Caption = r.Text(QStringLiteral("ARAC"));
                          row.Detail = r.Text(QStringLiteral("TARIH"));
                          row.Details[0] = r.Text(QStringLiteral("MUS"));
                          row.Details[1] = r.Text(QStringLiteral("TUTUR"));
                          return row;
                      });
}

QVector<TListRow> TFineQuery::SearchRows(const QString &search)
{
    // The inner joins leave out a fine whose car or customer does not exist. The aliases M and A
    // must stay the ones handed to CustomerOrCarMatches, and CustomerOrCarBinds must supply a
    // value for each marker in that condition.
    return ListRowsOf(
        m_db,
        QStringLiteral("SELECT FIRST %1 F.ID, CAST(F.TARIH AS DATE) AS TARIH, M.ADI, A.MODEL, F.TUTAR "
                       "FROM ARABACEZA F JOIN ARABA A ON A.ID = F.AID JOIN MUSTERI M ON M.ID = F.MID "
                       "WHERE %2 ORDER BY F.ID DESC")
            .arg(QString::number(SearchLimit), CustomerOrCarMatches(QStringLiteral("M"), QStringLiteral("A"))),
        CustomerOrCarBinds(search), [](const TListResult &r) {
            TListRow row = RecordRow(r);
            row.Caption = r.Text(QStringLiteral("ID")) + QStringLiteral(". ") + r.Text(QStringLiteral("ADI"));
            row.Details[0] = r.Text(QStringLiteral("MODEL")) + QLatin1Char(' ') + r.Text(QStringLiteral("TARIH"));
            row.Details[1] = r.Text(QStringLiteral("TUTAR"));
            return row;
        });
}
