/*
 * Runs the four queries of the transfer tab and turns each result row into a TListRow through a
 * lambda handed to ListRowsOf. MonthRows and RangeRows read the procedures TRANSFERAYLIK and
 * TRANSFERBUL, while MonthTransfers and SearchRows join the tables themselves. RangeRows and
 * MonthTransfers share TransferRow for the caption and the total and then add their own dates and
 * picture. TRANSFERBUL already delivers the display status, whereas MonthTransfers converts the
 * stored status with TransferPicture.
 */
#include "TransferQuery.h"

#include "Database.h"
#include "FilterPanels.h"
#include "ListRows.h"
#include "Money.h"
#include "RecordSearch.h"
#include "SqlText.h"
#include "TransferStatus.h"

namespace {

// Counted back from the first of a month, 33 days end in the month two before it, because 33 is
// more than the longest month (31) and less than the two shortest in a row (59). 01.05 gives
// 29.03, and its month starts on 01.03.
constexpr int MonthsBackDays = 33;
// Counted from the last day of a month, this only has to reach the next one: 31.05 gives 10.06,
// and its month starts on 01.06.
constexpr int MonthAfterDays = 10;
constexpr int SearchLimit = 250;

QString DatePart(const QString &text)
{
    return text.left(10);
}

QString TimePart(const QString &text)
{
    // Skips the ten characters of the date and the blank: "20.05.2024 14:30:00" gives "14:30", and
    // a text without a time gives an empty one.
    return text.mid(11, 5);
}

// A transfer in the tab's list: the transfer row template.
TListRow TransferRow(const TListResult &r)
{
    TListRow row = RecordRow(r);
    row.Kind = sitSearchBar;
    row.Caption = r.Text(QStringLiteral("ADI"));
    row.Details[0] = FormatNumberText(r.Text(QStringLiteral("TOPLAM")));
    return row;
}

QString Money(const TListResult &r, const QString &column)
{
    return TMoney::OfColumn(r.Value(column)).Text();
}

} // namespace

std::pair<QDate, QDate> TransferMonthSpan(const QDate &first, const QDate &last)
{
    return {FirstOfMonth(FirstOfMonth(first).addDays(-MonthsBackDays)),
            FirstOfMonth(LastOfMonth(last).addDays(MonthAfterDays))};
}

QVector<TListRow> TTransferQuery::MonthRows(const QDate &first, const QDate &last, const QLocale &userLocale)
{
    const auto [from, to] = TransferMonthSpan(first, last);
    return ListRowsOf(
        m_db, QStringLiteral("SELECT GUN, AY, YIL, TAHSILAT, KALAN, TOPLAM FROM TRANSFERAYLIK(?, ?)"), {from, to},
        [&userLocale](const TListResult &r) {
            const int month = r.Value(QStringLiteral("AY")).toInt();
            const int year = r.Value(QStringLiteral("YIL")).toInt();
            TListRow row;
            row.Kind = sitItem2;
            row.Height = TMainListModel::RecordHeight;
            // 31 days, month 5 and year 2024 give "1-31.05.2024 " and then the month name; the
            // month is padded to two digits.
            row.Caption = QStringLiteral("1-%1.%2.%3 ")
                              .arg(r.Text(QStringLiteral("GUN")))
                              .arg(month, 2, 10, QLatin1Char('0'))
                              .arg(year)
                          + userLocale.monthName(month, QLocale::LongFormat);
            row.Details[0] = Money(r, QStringLiteral("TAHSILAT"));
            row.Details[1] = Money(r, QStringLiteral("KALAN"));
            row.Details[2] = Money(r, QStringLiteral("TOPLAM"));
            row.Tag = month;
            row.Tag1 = year;
            return row;
        });
}

// The sort limit is TransferPicture(3) = 10. Smaller statuses share the sort key 0 and so mix by
// date, while 10 and 11 keep their own value and follow.
QVector<TListRow> TTransferQuery::RangeRows(const QDate &first, const QDate &last)
{
    // Display statuses 7 to 9 are open, 10 finished, 11 cancelled.
    return ListRowsOf(m_db,
                      QStringLiteral("SELECT ID, MUSTERI AS ADI, TARIH, DURUM, TOPLAM FROM TRANSFERBUL(?, ?) "
                                     "ORDER BY CASE WHEN DURUM < %1 THEN 0 ELSE DURUM END, TARIH, ID")
                          .arg(TransferPicture(TransferLastLegDone)),
                      {first, last}, [](const TListResult &r) {
                          TListRow row = TransferRow(r);
                          const QString moment = r.Text(QStringLiteral("TARIH"));
                          row.Detail = DatePart(moment);
                          row.Details[1] = TimePart(moment);
                          bool number = false;
                          const int state = r.Text(QStringLiteral("DURUM")).toInt(&number);
                          // The status is already a display status, so no 7 is added. An empty
                          // text fails the conversion and gets -1 instead of 0.
                          row.PictureIndex = number ? state : -1;
                          return row;
                      });
}

// The upper bound is midnight after the last day and is itself excluded, so a leg at 23:59 on the
// last day still counts. A transfer whose TARIH2 is Null matches neither comparison and is left
// out.
QVector<TListRow> TTransferQuery::MonthTransfers(const QDate &first, const QDate &last)
{
    return ListRowsOf(m_db,
                      QStringLiteral("SELECT T.ID, M.ADI, T.TARIH1, T.TARIH2, T.TOPLAM, T.DURUM, T.EK1 "
                                     "FROM TRANSFER T JOIN MUSTERI M ON M.ID = T.MID "
                                     "WHERE T.TARIH2 >= ? AND T.TARIH2 < ? "
                                     "ORDER BY T.DURUM, T.TARIH1, T.TARIH2, T.ID"),
                      {QDateTime(first, QTime(0, 0)), QDateTime(last.addDays(1), QTime(0, 0))},
                      [](const TListResult &r) {
                          TListRow row = TransferRow(r);
                          const QString start = DatePart(r.Text(QStringLiteral("TARIH1")));
                          // A Null EK1 reads as 0 and is therefore shown as a two-leg job.
                          if (IsOneLeg(r.Value(QStringLiteral("EK1")).toInt())) {
                              row.Details[1] = start;
                          } else {
                              row.Detail = start;
                              row.Details[1] = DatePart(r.Text(QStringLiteral("TARIH2")));
                          }
                          const QVariant status = r.Value(QStringLiteral("DURUM"));
                          // Null is tested first because toInt() would make it 0, a
                          // pre-reservation with picture 7.
                          row.PictureIndex = status.isNull() ? -1 : TransferPicture(status.toInt());
                          return row;
                      });
}

// FIRST cuts after the sorting, so the highest IDs remain. Both texts go into one arg call, which
// leaves any percent sign inside the inserted condition alone. The binds must match the
// placeholders of that condition in number and order.
QVector<TListRow> TTransferQuery::SearchRows(const QString &search)
{
    return ListRowsOf(
        m_db,
        QStringLiteral("SELECT FIRST %1 T.ID, CAST(T.TARIH1 AS DATE) AS TARIH, M.ADI, A.MODEL, A.PLAKA "
                       "FROM TRANSFER T JOIN ARABA A ON A.ID = T.AID JOIN MUSTERI M ON M.ID = T.MID "
                       "WHERE %2 ORDER BY T.ID DESC")
            .arg(QString::number(SearchLimit), CustomerOrCarMatches(QStringLiteral("M"), QStringLiteral("A"))),
        CustomerOrCarBinds(search), [](const TListResult &r) {
            TListRow row = RecordRow(r);
            row.Caption = r.Text(QStringLiteral("ID")) + QStringLiteral(". ") + r.Text(QStringLiteral("ADI"));
            row.Details[0] = r.Text(QStringLiteral("MODEL")) + QLatin1Char(' ') + r.Text(QStringLiteral("PLAKA"));
            row.Details[1] = r.Text(QStringLiteral("TARIH"));
            return row;
        });
}
