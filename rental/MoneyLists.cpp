/*
 * Lays out the amounts, dates and names of the money statements as list rows, one row per line in
 * the order the lines arrive. Nothing is sorted here, so group headers and running balances depend
 * on the order of the statement. Some lists begin with a header row; the income and month reports
 * add up their columns while they walk the lines and put the totals last. The balance labels drop
 * the minus sign and let a word from the language lists name the side. Tag and Tag1 carry the ids,
 * or the month and year, that tie a row to its data.
 */
#include "MoneyLists.h"

#include "AccountEntry.h"
#include "LanguageLists.h"
#include "SqlText.h"

namespace {

constexpr int LineHeight = 32;
constexpr int TotalsHeight = 21;

TListRow Header(const QString &text)
{
    TListRow row;
    row.Kind = sitHeader;
    row.Height = TMainListModel::HeaderHeight;
    row.Caption = QLatin1Char(' ') + text;
    return row;
}

// A line of three amounts (a month, a car, a rental) or the totals under
// them.
TListRow Amounts(TListItemType kind, const TMoney &a, const TMoney &b, const TMoney &c)
{
    // Caption and Tag are left to the caller. The fourth detail starts empty, and RentalIncomeRows
    // puts the customer there afterwards.
    TListRow row;
    row.Kind = kind;
    row.Height = kind == sitFooter ? TotalsHeight : TMainListModel::RecordHeight;
    row.Details = {a.Text(), b.Text(), c.Text(), QString()};
    return row;
}

// Has the kind and height of the totals row, so the same template paints it and the three names
// stand under the three sums.
TListRow ColumnNames(const QString &a, const QString &b, const QString &c)
{
    TListRow row;
    row.Kind = sitFooter;
    row.Height = TotalsHeight;
    row.Details = {a, b, c, QString()};
    return row;
}

TMoney Abs(const TMoney &m)
{
    return m.IsNegative() ? -m : m;
}

} // namespace

// --- Current accounts ------------------------------------------------------

QString CustomerBalanceText(const TMoney &balance, const TLanguageLists &lists)
{
    // Zero belongs to neither side and has a word of its own. Otherwise the sign picks the word: a
    // balance of -250 becomes "250.00" with message 61, one of 250 the same figure with message
    // 62.
    if (balance.IsZero())
        return QStringLiteral("0 ") + lists.Message(60);
    return Abs(balance).Text() + QLatin1Char(' ') + lists.Message(balance.IsNegative() ? 61 : 62);
}

QString OpenAmountText(const TMoney &open)
{
    // An open amount of -150 means 150 is still owed and gives 150 without the sign; zero or an
    // overpaid record gives an empty text.
    return open.IsNegative() ? (-open).TextOrEmpty() : QString();
}

QString LinkedRentalText(const TLinkedRental &rental)
{
    return QString::number(rental.Days) + QStringLiteral(" D ") + rental.Model + QLatin1Char(' ') + rental.Plate;
}

QVector<TListRow> StatementRows(const QVector<TStatementLine> &lines)
{
    QVector<TListRow> rows;
    for (const TStatementLine &line : lines) {
        TListRow row;
        row.Height = LineHeight;
        row.Details[0] = DateText(line.Date);
        if (line.Kind != StatementBalanceLine) {
            // Credit is tested first, so a line with both amounts above zero shows its credit.
            // With neither above zero the kind keeps its default and the amount stays empty.
            if (line.Credit > TMoney()) {
                row.Kind = sitItem2;
                row.Details[1] = line.Credit.EditText();
            } else if (line.Debit > TMoney()) {
                row.Kind = sitItem3;
                row.Details[1] = line.Debit.EditText();
            }
        } else {
            // The closing line: on the side that is larger, with what is left.
            row.Kind = line.Credit > line.Debit ? sitItem2 : sitItem3;
            row.Details[1] = line.Balance.EditText();
        }
        // A running balance of zero or below leaves its column empty; MonthMovementRows prints a
        // zero there instead.
        if (line.Balance > TMoney())
            row.Details[2] = line.Balance.Text();
        row.ImageIndex = line.Kind;
        row.PictureIndex = line.State;
        row.Tag = line.Id;
        rows << row;
    }
    return rows;
}

QVector<TListRow> AccountListRows(const QVector<TAccountListLine> &lines, bool searched, const TLanguageLists &lists)
{
    QVector<TListRow> rows;
    if (searched)
        rows << Header(lists.Message(26));
    // No header belongs to group 0, so the first line of group 1, 3 or 4 opens one. Groups 1, 1,
    // 2, 3 give a header, three rows, a header and a row. Group 2 does not change this variable,
    // so 1, 2, 1 has a single header.
    int group = 0;
    for (const TAccountListLine &line : lines) {
        // Groups 1, 3 and 4 have a header; a line of another group stays
        // under the header before it.
        if ((line.Group == 1 || line.Group == 3 || line.Group == 4) && line.Group != group) {
            group = line.Group;
            rows << Header(group == 1 ? lists.Message(68) : group == 3 ? lists.Message(67) : lists.Caption(164));
        }
        TListRow row;
        row.Kind = sitItem4;
        row.Height = LineHeight;
        row.Caption = line.Name;
        row.Detail = DateText(line.Date);
        row.Details[0] = line.Amount.EditText();
        row.PictureIndex = line.State;
        row.Tag = line.Id;
        // The row carries two ids: Tag the entry, Tag1 its customer.
        row.Tag1 = line.CustomerId;
        rows << row;
    }
    return rows;
}

QString EntryKindWord(int kind)
{
    switch (kind) {
    case EntryCollection: return QStringLiteral("Tahsilat");
    case EntryDebit: return QString::fromUtf8("Borçlanma");
    case EntryScheduledCollection: return QString::fromUtf8("Bilgi Amaçlı");
    default: return QString::fromUtf8("Değer");
    }
}

QVector<TListRow> EntrySearchRows(const QVector<TEntrySearchLine> &lines, const TLanguageLists &lists)
{
    // The header is there before any line is read, so a search without hits shows the header
    // alone.
    QVector<TListRow> rows{Header(lists.Message(31))};
    for (const TEntrySearchLine &line : lines) {
        TListRow row;
        row.Height = TMainListModel::RecordHeight;
        row.Caption = QString::number(line.Id) + QStringLiteral(". ") + line.Name;
        // The moment and the amount are texts as the statement delivered them and are not
        // formatted again.
        row.Detail = line.Made + QLatin1Char(' ') + EntryKindWord(line.Kind);
        row.Details[1] = line.Amount;
        row.Tag = line.Id;
        rows << row;
    }
    return rows;
}

// --- Cash box ----------------------------------------------------------------

QString CashBalanceText(const TMoney &balance, const TLanguageLists &lists)
{
    // A balance is what came in less what went out: 100 in and 250 out is -150, shown as "150.00"
    // with message 74, the word for outflow.
    if (balance.IsZero())
        return QStringLiteral("0.00");
    return Abs(balance).Text() + QLatin1Char(' ') + lists.Message(balance.IsNegative() ? 74 : 75);
}

QVector<TListRow> CashTotalsRows(const QVector<TCashTotalsLine> &lines, const TLanguageLists &lists)
{
    QVector<TListRow> rows{Header(lists.Message(77))};
    for (const TCashTotalsLine &line : lines) {
        TListRow row;
        row.Kind = sitItem4;
        row.Height = LineHeight;
        row.Caption = line.Name;
        // A row has room for one amount, and the outflow is tested first. The picture tells the
        // side: 1 out, 2 in, 0 for an account with neither.
        if (line.Out > TMoney()) {
            row.PictureIndex = 1;
            row.Details[0] = line.Out.Text();
        } else if (line.In > TMoney()) {
            row.PictureIndex = 2;
            row.Details[0] = line.In.Text();
        } else {
            row.PictureIndex = 0;
            row.Details[0] = TMoney().Text();
        }
        // Tag 0: the row opens the account's newest movement.
        row.Tag1 = line.AccountId;
        rows << row;
    }
    return rows;
}

QVector<TListRow> CashSearchRows(const QVector<TCashSearchLine> &lines, const TLanguageLists &lists)
{
    QVector<TListRow> rows{Header(lists.Message(31))};
    for (const TCashSearchLine &line : lines) {
        TListRow row;
        row.Height = TMainListModel::RecordHeight;
        row.Caption = QString::number(line.Id) + QStringLiteral(". ") + line.AccountName;
        // Sixteen characters are the length of "dd.mm.yyyy hh:nn", so seconds are cut off; left()
        // returns a shorter text whole. In and Out are still texts here, hence FormatNumberText.
        row.Detail = line.Moment.left(16) + QStringLiteral(",  ") + lists.Message(75) + QStringLiteral(": ")
                     + FormatNumberText(line.In) + QStringLiteral(", ") + lists.Message(74) + QStringLiteral(": ")
                     + FormatNumberText(line.Out);
        row.Tag = line.Id;
        rows << row;
    }
    return rows;
}

// --- Reports -----------------------------------------------------------------

QString ReportPeriod(const QDate &first, const QDate &last)
{
    return QLatin1Char('\n') + DateText(first) + QStringLiteral(" - ") + DateText(last);
}

QVector<TListRow> CashReportRows(const QVector<TCashReportLine> &lines, const TLanguageLists &lists)
{
    constexpr int CardKind = 8;
    constexpr int CardIcon = 6;
    QVector<TListRow> rows{Header(lists.Message(76))};
    for (const TCashReportLine &line : lines) {
        TListRow row;
        row.Height = LineHeight;
        // The totals line comes from the statement itself, marked by its id, and is not added up
        // here. Its difference has no sign: 500 in and 200 out gives 300, and so does the reverse.
        if (line.Id == CashReportTotalsLine) {
            row.Kind = sitItem3;
            row.Details[0] = line.In.EditText();
            row.Details[1] = line.Out.EditText();
            row.Details[2] = Abs(line.In - line.Out).TextOrEmpty();
        } else {
            row.Kind = sitSearchBar;
            row.Caption = line.Text;
            row.Detail = line.In.EditText();
            row.Tag1 = line.Origin;
            row.Tag = line.Id;
        }
        // An account kind is also the number of its image, except that kind 8 uses image 6. A
        // missing kind gives -1, and is tested before the optional is read.
        row.ImageIndex = !line.AccountKind ? -1 : *line.AccountKind == CardKind ? CardIcon : *line.AccountKind;
        row.PictureIndex = line.State;
        rows << row;
    }
    return rows;
}

QVector<TListRow> CarIncomeRows(const QVector<TCarIncomeLine> &lines, const TLanguageLists &lists)
{
    QVector<TListRow> rows;
    TMoney hire, cost, income;
    for (const TCarIncomeLine &line : lines) {
        TListRow row = Amounts(sitItem2, line.Hire, line.Cost, line.Income);
        row.Caption = QString::number(line.Count) + QStringLiteral(". ") + line.Car;
        row.Tag = line.CarId;
        rows << row;
        hire += line.Hire;
        cost += line.Cost;
        income += line.Income;
    }
    // The test is on the hire, not on the income: hire 100 with cost 300 still gets its totals,
    // while a range with costs alone gets none. The column names keep the order of the amounts.
    if (hire > TMoney()) {
        rows << Amounts(sitFooter, hire, cost, income);
        rows << ColumnNames(lists.Caption(0), lists.Caption(12), lists.Caption(33));
    }
    return rows;
}

QVector<TListRow> RentalIncomeRows(const QVector<TRentalIncomeLine> &lines, const TLanguageLists &lists)
{
    QVector<TListRow> rows;
    TMoney hire, cost, income;
    for (const TRentalIncomeLine &line : lines) {
        TListRow row = Amounts(sitItem2, line.Hire, line.Cost, line.Income);
        row.Caption = QString::number(line.Days) + QLatin1Char(' ') + lists.Message(155) + QStringLiteral("     ")
                      + DateText(line.Start) + QStringLiteral("  -  ") + DateText(line.End);
        // Set after Amounts, which fills the whole of Details and would overwrite it.
        row.Details[3] = line.Customer;
        row.Tag = line.Id;
        rows << row;
        hire += line.Hire;
        cost += line.Cost;
        income += line.Income;
    }
    // Added without a test, so a car without rentals gives one row of zeros.
    rows << Amounts(sitFooter, hire, cost, income);
    return rows;
}

QString MonthCaption(const TMonthLine &line, const QLocale &locale)
{
    // The month is padded to two digits, the last day is not: day 31, month 3, year 2024 gives
    // "1-31.03.2024".
    QString caption = QStringLiteral("1-") + QString::number(line.LastDay) + QLatin1Char('.')
                      + QStringLiteral("%1").arg(line.Month, 2, 10, QLatin1Char('0')) + QLatin1Char('.')
                      + QString::number(line.Year);
    // The check also keeps a trailing space off the caption of a month without a name.
    if (line.Month >= 1 && line.Month <= 12)
        caption += QLatin1Char(' ') + locale.monthName(line.Month, QLocale::LongFormat);
    return caption;
}

QVector<TListRow> MonthRows(const QVector<TMonthLine> &lines, const TLanguageLists &lists, const QLocale &locale)
{
    QVector<TListRow> rows;
    TMoney received, toCharge, total;
    for (const TMonthLine &line : lines) {
        TListRow row = Amounts(sitItem2, line.Received, line.ToCharge, line.Total);
        row.Caption = MonthCaption(line, locale);
        // Month and year are both needed to identify the row, since a range can span several
        // years.
        row.Tag = line.Month;
        row.Tag1 = line.Year;
        rows << row;
        received += line.Received;
        toCharge += line.ToCharge;
        total += line.Total;
    }
    // Here the total decides, where CarIncomeRows looks at the hire.
    if (total > TMoney()) {
        rows << Amounts(sitFooter, received, toCharge, total);
        rows << ColumnNames(lists.Caption(166), lists.Caption(167), lists.Caption(165));
    }
    return rows;
}

QVector<TListRow> MonthMovementRows(const QVector<TStatementLine> &lines, const TLanguageLists &lists)
{
    QVector<TListRow> rows{Header(lists.Message(92))};
    for (const TStatementLine &line : lines) {
        TListRow row;
        row.Height = LineHeight;
        row.Details[0] = DateText(line.Date);
        // The side is chosen as in StatementRows, but with other kinds and without a branch for a
        // closing line.
        if (line.Credit > TMoney()) {
            row.Kind = sitItem3;
            row.Details[1] = line.Credit.Text();
        } else if (line.Debit > TMoney()) {
            row.Kind = sitItem4;
            row.Details[1] = line.Debit.Text();
        }
        // A balance below zero is printed as zero.
        row.Details[2] = (line.Balance > TMoney() ? line.Balance : TMoney()).Text();
        row.ImageIndex = line.Kind;
        row.PictureIndex = line.State;
        row.Tag = line.Id;
        rows << row;
    }
    return rows;
}

QString RentalDetailPeriod(const QString &text)
{
    // "dd.mm.yyyy hh:nn:ss ---- dd.mm.yyyy hh:nn:ss customer"
    constexpr int MomentLength = 19;
    // The end begins after the 19 characters of the start and the 6 of " ---- ": 19 + 6 = 25.
    constexpr int EndAt = 25;
    // The text must be longer than 45 characters: both moments take 44, then come a space and at
    // least one character of the customer. The cuts below therefore stay inside the text.
    if (text.size() <= EndAt + MomentLength + 1)
        return {};
    const QDateTime start = DateTimeOfText(text.left(MomentLength));
    const QDateTime end = DateTimeOfText(text.mid(EndAt, MomentLength));
    // One unreadable moment empties the whole period, so half a period is not shown.
    if (!start.isValid() || !end.isValid())
        return {};
    return DateTimeMinutesText(start) + QStringLiteral("  -  ") + DateTimeMinutesText(end);
}

QVector<TListRow> RentalDetailRows(const QVector<TRentalDetailLine> &lines, const TLanguageLists &lists)
{
    QVector<TListRow> rows{Header(lists.Message(46))};
    for (const TRentalDetailLine &line : lines) {
        TListRow row;
        row.Height = TMainListModel::RecordHeight;
        row.Caption = line.Model + QLatin1Char(' ') + line.Plate;
        row.Detail = RentalDetailPeriod(line.Text);
        row.Details[0] = lists.RentalStatusNames.Name(line.Status).trimmed();
        row.Tag = line.Id;
        rows << row;
    }
    return rows;
}
