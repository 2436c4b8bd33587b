/*
 * Reads a period's car counts and cars from two stored procedures and shapes them into list rows.
 * Both methods follow the same path: run the query with the two moments bound, copy the fields out
 * of the database's list result, then close it. They share that one result through m_db, so each
 * closes it before returning what it read. CountsRow yields nothing when its query fails, CarRows
 * an empty vector.
 */
#include "CarAvailability.h"

#include "Database.h"
#include "ListRead.h"
#include "SqlText.h"
#include "StatusPictures.h"

namespace {

// ARABABUL's D of a reserved car (10 free, 11 out); it is the row's picture.
constexpr int CarReserved = 12;

constexpr int CountsRowHeight = 44;

} // namespace

std::optional<TListRow> TCarAvailability::CountsRow(const QDateTime &from, const QDateTime &to)
{
    if (!OpenListLogged(m_db, QStringLiteral("SELECT BOS, DOLU, TESLIM, IADE FROM ARABABULDURUM(?, ?)"), {from, to}))
        return std::nullopt;
    const TListResult &r = m_db.SQLListe();
    TListRow row;
    row.Kind = sitSearchBar;
    row.Height = CountsRowHeight;
    row.Details = {r.Text(QStringLiteral("BOS")), r.Text(QStringLiteral("DOLU")), r.Text(QStringLiteral("TESLIM")),
                   r.Text(QStringLiteral("IADE"))};
    m_db.SQLListe().Close();
    return row;
}

QVector<TCarAvailability::TCarRow> TCarAvailability::CarRows(const QDateTime &from, const QDateTime &to,
                                                             const TStatusNames &owners, const QString &dayWord,
                                                             const QDateTime &now)
{
    QVector<TCarRow> rows;
    // The procedure is the outer stream of the outer join, so its order
    // stands.
    if (!OpenListLogged(m_db,
              QStringLiteral("SELECT B.ID, B.KID, B.TARIH1, B.TARIH2, B.KIRA, B.SAHIBI, B.D, A.MODEL, A.PLAKA "
                             "FROM ARABABUL(?, ?) B LEFT JOIN ARABA A ON A.ID = B.ID"),
              {from, to}))
        return rows;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        TCarRow car;
        TListRow &row = car.Row;
        // With the left join, a car the procedure lists stays in the result even when ARABA has no
        // row for it.
        car.Model = r.Text(QStringLiteral("MODEL"));
        row.Caption = car.Model + QLatin1Char(' ') + r.Text(QStringLiteral("PLAKA"));
        row.Tag = r.Value(QStringLiteral("ID")).toInt();
        row.Height = TMainListModel::RecordHeight;
        const int d = r.Value(QStringLiteral("D")).toInt();
        row.PictureIndex = CarStatePicture(d);
        car.Rental = r.Value(QStringLiteral("KID")).toInt();
        // KID, not D, picks the layout: without a rental the row shows owner and price, with one
        // its dates and a duration.
        if (r.Value(QStringLiteral("KID")).toInt() == 0) {
            row.Details[0] = owners.Name(r.Value(QStringLiteral("SAHIBI")).toInt()).trimmed();
            row.Detail = FormatNumberText(r.Text(QStringLiteral("KIRA")));
        } else {
            const QString start = r.Text(QStringLiteral("TARIH1"));
            const QString end = r.Text(QStringLiteral("TARIH2"));
            const QDateTime startAt = r.Value(QStringLiteral("TARIH1")).toDateTime();
            const QDateTime endAt = r.Value(QStringLiteral("TARIH2")).toDateTime();
            // Whole days between the two moments; a rental within a day
            // shows one.
            const qint64 days = qMax<qint64>(1, startAt.secsTo(endAt) / 86400);
            // From the 1st at 10:00 to the 3rd at 09:00 is 47 hours, which gives 1 day, since the
            // division drops the rest.
            row.Details[0] = start.left(10) + QLatin1Char('-') + end.left(10) + QStringLiteral(", ")
                             + QString::number(days) + QLatin1Char(' ') + dayWord;
            const bool reserved = d == CarReserved;
            // A reserved car shows its start and counts to it, any other rented car its return.
            row.Details[1] = (reserved ? start : end).left(16);
            row.Detail = DurationText(reserved ? startAt : endAt, now, dayWord);
        }
        rows << car;
    }
    m_db.SQLListe().Close();
    return rows;
}
