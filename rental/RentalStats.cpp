/*
 * Sums up the rentals of one car or customer with a single aggregate statement and formats the
 * result as one line. The row sits in the database object's own list, so its values are taken
 * before that list is closed.
 */
#include "RentalStats.h"

#include "Database.h"
#include "SqlText.h"

TRentalStats RentalStatsOf(TDatabase &db, TRentalsOf of, int id)
{
    // The column comes from this fixed pair; the id is bound.
    const QString column = of == TRentalsOf::Car ? QStringLiteral("AID") : QStringLiteral("MID");
    TRentalStats stats;
    if (db.OpenList(QStringLiteral("SELECT COUNT(*) AS SAYI, SUM(CAST(TTARIH AS DATE) - CAST(TARIH1 AS DATE)) AS GUN, "
                                   "SUM(TOPLAM) AS TOPLAM FROM KIRALAMA WHERE ")
                        + column + QStringLiteral(" = ?"),
                    {id})
        == 0)
        return stats;
    const TListResult &row = db.SQLListe();
    // An aggregate without GROUP BY yields a row even when no rental matches; the count is then 0.
    stats.Count = row.Value(QStringLiteral("SAYI")).toInt();
    stats.Days = row.Text(QStringLiteral("GUN"));
    stats.Total = row.Text(QStringLiteral("TOPLAM"));
    db.SQLListe().Close();
    return stats;
}

QString RentalStatsText(const TRentalStats &stats)
{
    return QString::number(stats.Count) + QStringLiteral(". ") + stats.Days + QStringLiteral(" / ")
           + IntegerTextOrEmpty(stats.Total);
}
