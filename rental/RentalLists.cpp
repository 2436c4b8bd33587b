/*
 * Turns rental data into rows for the main list and the rental's statement, and answers two
 * look-ups for the form. The statements opened here share one result, m_db.SQLListe(): each is
 * opened with OpenListLogged, walked to its end and closed, so one list must be finished before
 * the next begins. When a statement can't be opened, the method returns what it has so far, which
 * is nothing or just the header. The Tag fields carry the ids, or the month and year, that a click
 * on a row needs.
 */
#include "RentalLists.h"

#include "Database.h"
#include "FilterPanels.h"
#include "LanguageLists.h"
#include "ListRead.h"
#include "MessageNumbers.h"
#include "Money.h"
#include "CarAvailability.h"
#include "RentalColumns.h"
#include "RentalPrice.h"
#include "RentalStatus.h"
#include "SqlText.h"
#include "StatusPictures.h"

#include <QDebug>

#include <algorithm>

namespace {

constexpr int MonthRowHeight = 41;
constexpr int StatementRowHeight = 32;
constexpr int MonthListLimit = 590;
constexpr int SearchLimit = 250;
// The longest search text a statement compares (the widest column searched
// holds 100 characters).
constexpr int SearchTextLimit = 100;
// The entry kind of a statement's balance line.
constexpr int BalanceLine = 4;

// Sixteen characters hold a text such as "05.03.2024 14:30"; whatever follows is cut off. An
// invalid moment gives an empty text.
QString DateTimeToTheMinute(const QDateTime &moment)
{
    return moment.isValid() ? DateTimeText(moment).left(16) : QString();
}

// Builds the contains-pattern for a search. The text is cut before the two percent signs are
// added, so the result has at most 102 characters, the width Search casts its parameters to.
QString Like(const QString &text)
{
    return QLatin1Char('%') + text.left(SearchTextLimit) + QLatin1Char('%');
}

} // namespace

// Maps a group code to the message number of its header; a code not listed gives 0.
int RentalGroupMessage(int group)
{
    switch (group) {
    case GroupPreReservations: return 130;
    case GroupReservations: return 27;
    case GroupOut: return 28;
    case GroupOverdue: return 164;
    case GroupDueBack: return 29;
    case GroupReturned: return 30;
    case GroupCancelled: return 131;
    case GroupPaymentWaiting: return 181;
    default: return 0;
    }
}

// Widens the range to whole months around it. Going back 33 days from the first of a month passes
// the whole previous month, which has at most 31, and lands in the one before. For 15.03.2024 to
// 20.03.2024 the start goes 01.03, 28.01, 01.01.2024, and the end goes 31.03, 10.04, 01.04.2024.
std::pair<QDate, QDate> MonthRowsRange(const QDate &first, const QDate &last)
{
    const QDate before = FirstOfMonth(FirstOfMonth(first).addDays(-33));
    const QDate after = FirstOfMonth(LastOfMonth(last).addDays(10));
    return {before, after};
}

QString RentalRowDuration(int group, const QDateTime &moment, const QDateTime &now, const QString &dayWord)
{
    QString text = DurationText(moment, now, dayWord);
    // For cars out and returned rentals just the length of time is shown, so a leading minus is
    // dropped. The other groups keep it, because there the sign tells on which side of now the
    // moment lies.
    if ((group == GroupOut || group == GroupReturned) && text.startsWith(QLatin1Char('-')))
        text.remove(0, 1);
    return text;
}

// The current time is fixed here, so the lists of one object measure against the same moment. It
// is made a wall-clock time to match the moments WallClockColumn reads from the rows.
TRentalLists::TRentalLists(TDatabase &db, const TLanguageLists &lists, const QDateTime &now, const QLocale &locale)
    : m_db(db), m_lists(lists), m_now(WallClock(now)), m_locale(locale)
{
}

QString TRentalLists::Message(int n) const
{
    return m_lists.Message(n);
}

QString TRentalLists::Caption(int n) const
{
    return m_lists.Caption(n);
}

TListRow TRentalLists::Header(const QString &text) const
{
    TListRow row;
    row.Kind = sitHeader;
    row.Height = TMainListModel::HeaderHeight;
    row.Caption = QLatin1Char(' ') + text;
    return row;
}

// --- The range ------------------------------------------------------------

QVector<TListRow> TRentalLists::Range(const QDate &first, const QDate &last)
{
    QVector<TListRow> rows;
    if (std::optional<TListRow> counts = FleetCounts())
        rows << *counts;
    rows << Months(first, last);
    rows << Groups(first, last);
    return rows;
}

std::optional<TListRow> TRentalLists::FleetCounts()
{
    const QDate today = m_now.date();
    std::optional<TListRow> row =
        TCarAvailability(m_db).CountsRow(QDateTime(today, QTime(0, 0)), QDateTime(today, QTime(23, 59)));
    // A click on the counts lists today's cars.
    if (row)
        row->Tag = row->Tag1 = FleetCountsTag;
    return row;
}

QVector<TListRow> TRentalLists::Months(const QDate &first, const QDate &last)
{
    QVector<TListRow> rows;
    const auto [from, to] = MonthRowsRange(first, last);
    if (!OpenListLogged(m_db, QStringLiteral("SELECT GUN, AY, YIL, TAHSILAT, KALAN, TOPLAM FROM KIRAAYLIK(?, ?)"), {from, to}))
        return rows;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        const int month = r.Value(QStringLiteral("AY")).toInt();
        const int year = r.Value(QStringLiteral("YIL")).toInt();
        TListRow row;
        row.Kind = sitItem2;
        row.Height = MonthRowHeight;
        // Day 31, month 3 and year 2024 give "1-31.03.2024" followed by the month's name in the
        // given locale.
        row.Caption = QStringLiteral("1-") + r.Text(QStringLiteral("GUN")) + QLatin1Char('.')
            + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) + QLatin1Char('.') + QString::number(year)
            + QLatin1Char(' ') + m_locale.monthName(month, QLocale::LongFormat);
        row.Details[0] = TMoney::OfColumn(r.Value(QStringLiteral("TAHSILAT"))).Text();
        row.Details[1] = TMoney::OfColumn(r.Value(QStringLiteral("KALAN"))).Text();
        row.Details[2] = TMoney::OfColumn(r.Value(QStringLiteral("TOPLAM"))).Text();
        // Month and year together identify the row, as the widened range can cross into another
        // year.
        row.Tag = month;
        row.Tag1 = year;
        rows << row;
    }
    m_db.SQLListe().Close();
    return rows;
}

QVector<TListRow> TRentalLists::Groups(const QDate &first, const QDate &last)
{
    QVector<TListRow> rows;
    // The procedure's rows as they come (grouped, each group by start); the
    // total and the balance only for the rentals waiting for payment.
    if (!OpenListLogged(m_db, QStringLiteral("SELECT B.ID, CAST(B.TARIH AS DATE) AS TD, CAST(B.TARIH AS TIME) AS TT, B.ADI, "
                             "B.ARABA, B.D, B.TID, B.DURUM, "
                             "CASE WHEN B.D = 7 THEN (SELECT K.TOPLAM FROM KIRALAMA K WHERE K.ID = B.ID) END "
                             "AS TOPLAM, "
                             "CASE WHEN B.D = 7 THEN (SELECT SUM(CASE C.CID WHEN 1 THEN C.MEBLA "
                             "WHEN 2 THEN -C.MEBLA END) FROM CARI C WHERE C.KID = B.ID OR C.KID = -B.ID) END "
                             "AS BAKIYE "
                             "FROM KIRALIKBUL(?, ?) B WHERE B.D IS NOT NULL"),
              {QDateTime(first, QTime(0, 0)), QDateTime(last, QTime(0, 0))}))
        return rows;
    const QString day = Message(155);
    QString group;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        const QString d = r.Text(QStringLiteral("D"));
        const int code = r.Value(QStringLiteral("D")).toInt();
        // A header goes in whenever the code differs from the previous row's, so codes 2, 2, 3
        // give headers before the first and third rows. This relies on the rows arriving grouped;
        // a group that came back later would get a second header.
        if (rows.isEmpty() || d != group)
            rows << Header(Message(RentalGroupMessage(code)));
        group = d;
        TListRow row;
        row.Kind = sitDefault;
        row.Height = TMainListModel::RecordHeight;
        row.Caption = r.Text(QStringLiteral("ADI"));
        row.Details[0] = r.Text(QStringLiteral("ARABA"));
        if (code == GroupPaymentWaiting) {
            row.Detail = TMoney::OfColumn(r.Value(QStringLiteral("TOPLAM"))).EditText();
            TMoney balance = TMoney::OfColumn(r.Value(QStringLiteral("BAKIYE")));
            // The balance is shown as an amount without its sign: entries of 100 with CID 1 and
            // 250 with CID 2 sum to -150 and show as 150.
            if (balance.IsNegative())
                balance = -balance;
            row.Details[1] = balance.TextOrEmpty();
            row.PictureIndex = PaymentStatePicture(r.Value(QStringLiteral("TID")).toInt());
        } else {
            const QDateTime moment = WallClockColumn(r, QStringLiteral("TD"), QStringLiteral("TT"));
            // A rental without a date gets no duration, and its time text is empty too.
            row.Detail = moment.isValid() ? RentalRowDuration(code, moment, m_now, day) : QString();
            row.Details[1] = DateTimeToTheMinute(moment);
            row.PictureIndex = StatusImageIndex(r.Value(QStringLiteral("DURUM")).toInt());
        }
        row.Tag = r.Value(QStringLiteral("ID")).toInt();
        rows << row;
    }
    m_db.SQLListe().Close();
    return rows;
}

// --- One month, the search, today's cars ------------------------------------

QVector<TListRow> TRentalLists::Month(const QDate &first, const QDate &last)
{
    QVector<TListRow> rows{Header(DateText(first) + QStringLiteral(" - ") + DateText(last))};
    if (!OpenListLogged(m_db, QStringLiteral("SELECT FIRST %1 K.ID, TRIM(COALESCE(A.MODEL, '') || ' ' || COALESCE(A.PLAKA, '')) "
                             "AS ADI, CAST(K.TARIH1 AS DATE) AS D1, CAST(K.TTARIH AS DATE) AS D2, K.TOPLAM, "
                             "K.TID, CAST(K.TTARIH AS DATE) - CAST(K.TARIH1 AS DATE) AS TOPTARIH, K.DURUM "
                             "FROM KIRALAMA K INNER JOIN ARABA A ON K.AID = A.ID "
                             "WHERE CAST(K.TTARIH AS DATE) BETWEEN ? AND ? ORDER BY K.TTARIH DESC")
                  .arg(MonthListLimit),
              {first, last}))
        return rows;
    const QString daily = Caption(91);
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        TListRow row;
        row.Kind = sitDefault;
        row.Height = TMainListModel::RecordHeight;
        row.Caption = r.Text(QStringLiteral("ADI"));
        row.Details[0] = r.Text(QStringLiteral("D1")) + QStringLiteral(" - ") + r.Text(QStringLiteral("D2"));
        const int days = r.Value(QStringLiteral("TOPTARIH")).toInt();
        // A rental that returns on its start date has a difference of 0 but counts as one day;
        // 05.03 to 08.03 counts as 3.
        row.Detail = QString::number(days == 0 ? 1 : days) + QLatin1Char(' ') + daily;
        row.Details[1] = TMoney::OfColumn(r.Value(QStringLiteral("TOPLAM"))).EditText();
        const int status = r.Value(QStringLiteral("DURUM")).toInt();
        const int payment = r.Value(QStringLiteral("TID")).toInt();
        // Returned; else partly paid or settled; else still running.
        if (status >= StatusReturned)
            row.PictureIndex = StatusPicture::Free;
        else if (payment == 1 || payment == 2)
            row.PictureIndex = PaymentStatePicture(payment);
        else
            row.PictureIndex = StatusPicture::Running;
        row.Tag = r.Value(QStringLiteral("ID")).toInt();
        rows << row;
    }
    m_db.SQLListe().Close();
    return rows;
}

// Finds rentals by a piece of text in the customer's or the car's columns, newest id first. Both
// sides are put in upper case, so the case typed doesn't matter. The left joins keep rentals that
// lack a customer or a car.
QVector<TListRow> TRentalLists::Search(const QString &text)
{
    QVector<TListRow> rows{Header(Message(31))};
    const QString pattern = Like(text);
    // The cast gives the parameter room for the longest pattern: 100 characters of text and the
    // two percent signs.
    const QString like = QStringLiteral("LIKE UPPER(CAST(? AS VARCHAR(%1)))").arg(SearchTextLimit + 2);
    QString where;
    // Each column adds one placeholder, joined by OR, so a column added here needs one more bind
    // in the loop below.
    for (const char *column : {"M.ADI", "M.CEP1", "M.TC", "M.EMAIL", "M.NOTU", "A.MODEL", "A.PLAKA"})
        where += (where.isEmpty() ? QString() : QStringLiteral(" OR ")) + QStringLiteral("UPPER(")
            + QLatin1String(column) + QStringLiteral(") ") + like;
    QVariantList binds;
    for (int i = 0; i < 7; ++i)
        binds << pattern;
    // The limit is filled into the first literal alone, before the conditions are appended. The
    // search text isn't part of the statement; it travels in the binds.
    if (!OpenListLogged(m_db, QStringLiteral("SELECT FIRST %1 K.ID, CAST(K.TARIH1 AS DATE) AS TARIH, M.ADI, A.MODEL, A.PLAKA "
                             "FROM KIRALAMA K LEFT JOIN MUSTERI M ON M.ID = K.MID "
                             "LEFT JOIN ARABA A ON A.ID = K.AID WHERE ")
                      .arg(SearchLimit)
                  + where + QStringLiteral(" ORDER BY K.ID DESC"),
              binds))
        return rows;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        TListRow row;
        row.Kind = sitDefault;
        row.Height = TMainListModel::RecordHeight;
        row.Caption = r.Text(QStringLiteral("ID")) + QStringLiteral(". ") + r.Text(QStringLiteral("ADI"));
        row.Details[0] = (r.Text(QStringLiteral("MODEL")) + QLatin1Char(' ') + r.Text(QStringLiteral("PLAKA"))).trimmed();
        row.Details[1] = r.Text(QStringLiteral("TARIH"));
        row.Tag = r.Value(QStringLiteral("ID")).toInt();
        rows << row;
    }
    m_db.SQLListe().Close();
    return rows;
}

QVector<TListRow> TRentalLists::TodaysCars()
{
    const QDate today = m_now.date();
    const QString range = DateText(today) + QStringLiteral(" 00:00 - ") + DateText(today) + QStringLiteral(" 23:59");
    QVector<TListRow> rows{Header(range + QLatin1Char(' ') + Caption(6))};
    QVector<TCarAvailability::TCarRow> cars = TCarAvailability(m_db).CarRows(
        QDateTime(today, QTime(0, 0)), QDateTime(today, QTime(23, 59)), m_lists.CarOwnerNames, Message(155), m_now);
    // The reserved cars first, then those out, then the free ones.
    const auto rank = [](const TCarAvailability::TCarRow &car) {
        switch (car.Row.PictureIndex) {
        case StatusPicture::ToDeliver: return 0;
        case StatusPicture::Out: return 1;
        default: return 2;
        }
    };
    // The sort is stable, so cars of equal rank keep the order CarRows gave them. The header is
    // already in rows and stays on top.
    std::stable_sort(cars.begin(), cars.end(),
                     [&rank](const auto &a, const auto &b) { return rank(a) < rank(b); });
    for (const TCarAvailability::TCarRow &car : cars) {
        // A click opens the car's rental, or begins one for a free car.
        TListRow row = car.Row;
        // The row's own tag has to be moved to Tag1 first, because the next line overwrites it
        // with the rental.
        row.Tag1 = row.Tag;
        row.Tag = car.Rental;
        rows << row;
    }
    return rows;
}

// --- The rental's statement -------------------------------------------------

TRentalStatement TRentalLists::Statement(int customerId, int rentalId)
{
    TRentalStatement statement;
    if (!OpenListLogged(m_db, QStringLiteral("SELECT ID, CAST(STARIH AS DATE) AS TARIH, ISLEMTIPI, ALACAK, BORC, GTUTAR, DURUM "
                             "FROM MUSCARIRAPOR(?, 1, ?)"),
              {customerId, rentalId}))
        return statement;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        const TMoney credit = TMoney::OfColumn(r.Value(QStringLiteral("ALACAK")));
        const TMoney debit = TMoney::OfColumn(r.Value(QStringLiteral("BORC")));
        const TMoney balance = TMoney::OfColumn(r.Value(QStringLiteral("GTUTAR")));
        const int kind = r.Value(QStringLiteral("ISLEMTIPI")).toInt();
        TListRow row;
        row.Height = StatementRowHeight;
        row.Details[0] = r.Text(QStringLiteral("TARIH"));
        if (kind != BalanceLine) {
            // The credit is looked at first, so it wins if both columns are filled. An entry with
            // neither keeps the row's default kind and an empty amount.
            if (credit > TMoney()) {
                row.Kind = sitItem2;
                row.Details[1] = credit.EditText();
            } else if (debit > TMoney()) {
                row.Kind = sitItem3;
                row.Details[1] = debit.EditText();
            }
        } else {
            // The balance line takes its kind from the larger side and shows the balance itself.
            // Equal sides fall to sitItem3.
            row.Kind = credit > debit ? sitItem2 : sitItem3;
            row.Details[1] = balance.EditText();
        }
        // The last column shows a balance above zero as it is; zero or less shows as a zero
        // amount.
        row.Details[2] = balance > TMoney() ? balance.EditText() : TMoney().Text();
        row.ImageIndex = kind;
        const QVariant state = r.Value(QStringLiteral("DURUM"));
        // A Null state becomes -1, which keeps it apart from a stored 0.
        row.PictureIndex = state.isNull() ? -1 : state.toInt();
        row.Tag = r.Value(QStringLiteral("ID")).toInt();
        // Overwritten on each pass, so after the loop it holds the state of the last row, or -1 if
        // that one was Null.
        statement.LastState = row.PictureIndex;
        statement.Rows << row;
    }
    m_db.SQLListe().Close();
    return statement;
}

// --- Look-ups of the form -------------------------------------------------------

int TRentalLists::TransferOf(int rentalId)
{
    if (rentalId <= 0)
        return 0;
    return IntegerOfText(m_db.QueryScalar(QStringLiteral("SELECT FIRST 1 ID FROM TRANSFER WHERE RID=? ORDER BY ID"),
                                          {rentalId}));
}

// Counts the customer's entries booked under the rental's id or its negative, the same two forms
// the balance in Groups adds up. Without the check for 0, a new rental would match entries whose
// KID is 0.
int TRentalLists::AccountEntryCount(int customerId, int rentalId)
{
    if (rentalId <= 0)
        return 0;
    return IntegerOfText(m_db.QueryScalar(
        QStringLiteral("SELECT COUNT(ID) FROM CARI WHERE MID=? AND (KID=? OR KID=?)"),
        {customerId, rentalId, -rentalId}));
}
