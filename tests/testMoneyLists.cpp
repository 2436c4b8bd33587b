// The rows and texts of the money screens made from their statements'
// lines: balances, statements, account groups, cash totals, reports.
#include "LanguageLists.h"
#include "MoneyLists.h"

#include <QtTest>

namespace {

// For amounts written in this file only: the dereference is unchecked, so a text that FromText
// refuses would be undefined behaviour.
TMoney M(const char *text)
{
    return *TMoney::FromText(QString::fromLatin1(text));
}

// Filled on the first call and then shared by the tests as a constant. The number picks the
// language: 2 gives the English texts expected here, while rentalDetailRowsNameTheState passes 1
// for Turkish.
const TLanguageLists &English()
{
    static const TLanguageLists lists = [] {
        TLanguageLists l;
        FillLanguageLists(2, l);
        return l;
    }();
    return lists;
}

// A row as "kind|caption|detail|d1|d2|d3|d4|icon|picture|tag|tag1".
QString Row(const TListRow &r)
{
    // Height is not part of this text, so tests that care about it compare it separately. An icon
    // or picture that isn't set shows as -1.
    return QStringList{QString::number(r.Kind), r.Caption, r.Detail, r.Details[0], r.Details[1], r.Details[2],
                       r.Details[3], QString::number(r.ImageIndex), QString::number(r.PictureIndex),
                       QString::number(r.Tag), QString::number(r.Tag1)}
        .join('|');
}

QStringList Rows(const QVector<TListRow> &rows)
{
    QStringList out;
    for (const TListRow &r : rows)
        out << Row(r);
    return out;
}

// Headers are marked with "#" and lose their leading blank, so a list can be compared by its
// grouping alone. The blank itself is covered where a test compares a whole row, as in
// cashReportRows.
QStringList Captions(const QVector<TListRow> &rows)
{
    QStringList out;
    for (const TListRow &r : rows)
        out << (r.Kind == sitHeader ? "#" + r.Caption.trimmed() : r.Caption);
    return out;
}

} // namespace

// The functions tested here turn plain line structs into rows or texts and get the language passed
// in, so these tests need no database and can run in any order. Signs need care, because they
// differ by function: a customer's balance is debit less credit, a cash balance is in less out,
// and an open amount is negative while money is owed.
class TestMoneyLists : public QObject
{
    Q_OBJECT
private slots:
    void customerBalanceText_data();
    void customerBalanceText();
    void cashBalanceText_data();
    void cashBalanceText();
    void openAmountText_data();
    void openAmountText();
    void statementRows_data();
    void statementRows();
    void accountListGroups_data();
    void accountListGroups();
    void accountListRow();
    void entrySearchRows();
    void cashTotalsRows_data();
    void cashTotalsRows();
    void cashSearchRow();
    void cashReportRows();
    void carIncomeTotals_data();
    void carIncomeTotals();
    void rentalIncomeAlwaysEndsWithTotals();
    void monthCaption_data();
    void monthCaption();
    void monthRowsTotals();
    void monthMovementRows();
    void rentalDetailPeriod_data();
    void rentalDetailPeriod();
    void rentalDetailRowsNameTheState();
};

// The balance is borc less alacak. 1500 - 250 leaves 1250, which is positive and so "Debtee";
// swapped, it is -1250 and "Payee". The sign turns into the word, and the amount is shown without
// it.
void TestMoneyLists::customerBalanceText_data()
{
    QTest::addColumn<QString>("borc");
    QTest::addColumn<QString>("alacak");
    QTest::addColumn<QString>("text");
    QTest::newRow("owes") << "1500" << "250" << "1,250.00 Debtee";
    QTest::newRow("in credit") << "250" << "1500" << "1,250.00 Payee";
    // The two texts differ but are the same cents, so the result is exactly zero. It reads "0
    // Balance", not "0.00".
    QTest::newRow("settled") << "320.5" << "320.50" << "0 Balance";
    QTest::newRow("cents") << "0.10" << "0" << "0.10 Debtee";
    QTest::newRow("large") << "1234567.89" << "0" << "1,234,567.89 Debtee";
}

void TestMoneyLists::customerBalanceText()
{
    QFETCH(QString, borc);
    QFETCH(QString, alacak);
    QFETCH(QString, text);
    QCOMPARE(CustomerBalanceText(TMoney::OfText(borc) - TMoney::OfText(alacak), English()), text);
}

// The balance is in less out: 100 - 250 = -150 gives "150.00 Cash Outflow". An even balance has no
// word after it, unlike a settled customer.
void TestMoneyLists::cashBalanceText_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("text");
    QTest::newRow("more out") << "100" << "250" << "150.00 Cash Outflow";
    QTest::newRow("more in") << "250" << "100" << "150.00 Cash Inflow";
    QTest::newRow("even") << "99.99" << "99.99" << "0.00";
}

void TestMoneyLists::cashBalanceText()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QFETCH(QString, text);
    QCOMPARE(CashBalanceText(TMoney::OfText(in) - TMoney::OfText(out), English()), text);
}

// A debt comes in as a negative amount and is shown without its sign: -150 gives "150.00". Zero
// and an overpayment both give an empty text, so the text can't tell them apart.
void TestMoneyLists::openAmountText_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("text");
    QTest::newRow("150 owed") << "-150" << "150.00";
    QTest::newRow("cents owed") << "-1234.05" << "1,234.05";
    QTest::newRow("paid") << "0" << "";
    QTest::newRow("paid too much") << "20" << "";
}

void TestMoneyLists::openAmountText()
{
    QFETCH(QString, open);
    QFETCH(QString, text);
    QCOMPARE(OpenAmountText(TMoney::OfText(open)), text);
}

// The line's kind decides which amount is shown and on which side: kind 1 shows the credit as
// sitItem2, kind 2 the debit as sitItem3, kind 3 no amount as sitDefault. Kind 4, the balance
// line, takes its side by comparing credit with debit.
void TestMoneyLists::statementRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("credit");
    QTest::addColumn<QString>("debit");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<int>("rowKind");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("balanceText");

    // The two texts follow different formats: a round amount loses its decimals, while the balance
    // keeps both.
    QTest::newRow("collection") << 1 << "250" << "0" << "1250" << int(sitItem2) << "250" << "1,250.00";
    QTest::newRow("debit with cents") << 2 << "0" << "1500.5" << "1500.5" << int(sitItem3) << "1,500.50" << "1,500.50";
    // A balance below zero is left empty, not shown with a minus.
    QTest::newRow("nothing owed after") << 1 << "300" << "0" << "-20" << int(sitItem2) << "300" << "";
    QTest::newRow("line of no amount") << 3 << "0" << "0" << "0" << int(sitDefault) << "" << "";
    // The balance line sits on the larger side and shows what is left.
    QTest::newRow("balance: owed") << 4 << "250" << "1500" << "1250" << int(sitItem3) << "1,250" << "1,250.00";
    // The balance is passed in as 1250 without a sign, although the customer is in credit. Only
    // the larger credit, 1500 against 250, puts the row on the credit side.
    QTest::newRow("balance: in credit") << 4 << "1500" << "250" << "1250" << int(sitItem2) << "1,250" << "1,250.00";
    // With equal sides the row falls to the debit side, and both texts stay empty.
    QTest::newRow("balance: settled") << 4 << "400" << "400" << "0" << int(sitItem3) << "" << "";
}

void TestMoneyLists::statementRows()
{
    QFETCH(int, kind);
    QFETCH(QString, credit);
    QFETCH(QString, debit);
    QFETCH(QString, balance);
    QFETCH(int, rowKind);
    QFETCH(QString, amount);
    QFETCH(QString, balanceText);
    TStatementLine line;
    // The balance line stands for no single entry, so its ID is 0. Other lines get a sample ID,
    // which has to come back as the row's Tag.
    line.Id = kind == StatementBalanceLine ? 0 : 17;
    line.Date = QDate(2026, 12, 3);
    line.Kind = kind;
    line.Credit = TMoney::OfText(credit);
    line.Debit = TMoney::OfText(debit);
    line.Balance = TMoney::OfText(balance);
    line.State = 1;
    const QVector<TListRow> rows = StatementRows({line});
    QCOMPARE(rows.size(), 1);
    const TListRow &r = rows.first();
    QCOMPARE(int(r.Kind), rowKind);
    QCOMPARE(r.Height, 32);
    QCOMPARE(r.Details[0], QString("03.12.2026"));
    QCOMPARE(r.Details[1], amount);
    QCOMPARE(r.Details[2], balanceText);
    // The icon follows the line's kind and the picture its state. The state is fixed at 1, so only
    // the rows of other kinds would reveal the two being swapped.
    QCOMPARE(r.ImageIndex, kind);
    QCOMPARE(r.PictureIndex, 1);
    QCOMPARE(r.Tag, line.Id);
}

void TestMoneyLists::accountListGroups_data()
{
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<bool>("searched");
    QTest::addColumn<QStringList>("captions");
    // Groups 1, 3 and 4 bring these headers, in this order. Group 2 has none.
    const QString b = "#LAYOUT SITUATIONS", t = "#MONEY WILL BE TAKEN", p = "#PAYMENTS TO BE MADE";
    // The second line of group 1 adds no header, and c2 of group 2 stays under the first one.
    // Groups 3 and 4 then open their own.
    QTest::newRow("all groups") << QList<int>{1, 1, 2, 3, 4, 4} << false
                                << QStringList{b, "c0", "c1", "c2", t, "c3", p, "c4", "c5"};
    // Settled customers (2) stay under the header before them; a group
    // seen again after them gets no second header.
    QTest::newRow("2 after 1") << QList<int>{1, 2, 1} << false << QStringList{b, "c0", "c1", "c2"};
    // With no header before it, a settled customer starts the list without one.
    QTest::newRow("2 first") << QList<int>{2, 3} << false << QStringList{"c0", t, "c1"};
    // The search header appears even when nothing was found, so the list isn't blank.
    QTest::newRow("searched, nothing found") << QList<int>{} << true << QStringList{"#SEARCH RESULTS"};
    // The search header comes in addition to the group's own header and doesn't replace it.
    QTest::newRow("searched") << QList<int>{3} << true << QStringList{"#SEARCH RESULTS", t, "c0"};
}

void TestMoneyLists::accountListGroups()
{
    QFETCH(QList<int>, groups);
    QFETCH(bool, searched);
    QFETCH(QStringList, captions);
    QVector<TAccountListLine> lines;
    for (int g : std::as_const(groups)) {
        TAccountListLine line;
        // The number is taken before the line is added, so names start at c0 and follow the input
        // order.
        line.Name = "c" + QString::number(lines.size());
        line.Group = g;
        lines << line;
    }
    QCOMPARE(Captions(AccountListRows(lines, searched, English())), captions);
}

void TestMoneyLists::accountListRow()
{
    TAccountListLine line{0, 8, "Ayse Kaya", QDate(2026, 11, 30), M("1250.5"), 1, 1};
    const QVector<TListRow> rows = AccountListRows({line}, false, English());
    QCOMPARE(rows.size(), 2);
    // The line's first two numbers, 0 and 8, become Tag and Tag1. Row 0 is the group header, so
    // the customer is at index 1.
    QCOMPARE(Row(rows.at(1)), QString("%1|Ayse Kaya|30.11.2026|1,250.50||||-1|1|0|8").arg(int(sitItem4)));
    QCOMPARE(rows.at(1).Height, 32);
}

void TestMoneyLists::entrySearchRows()
{
    // The amounts are given as texts here and pass through unchanged: "1500.5" gets neither commas
    // nor a second decimal. The date-times keep their seconds too, unlike in cashSearchRow.
    const QVector<TListRow> rows = EntrySearchRows(
        {{45, "03.12.2026 10:20:00", "Ayse Kaya", "1500.5", 1}, {44, "02.12.2026 09:00:00", "Ali", "20", 4}},
        English());
    QCOMPARE(Rows(rows), (QStringList{
                             QString("%1| Register Sequencing||||||-1|-1|0|0").arg(int(sitHeader)),
                             QString("%1|45. Ayse Kaya|03.12.2026 10:20:00 Tahsilat||1500.5|||-1|-1|45|0").arg(int(sitDefault)),
                             QString("%1|44. Ali|02.12.2026 09:00:00 Değer||20|||-1|-1|44|0").arg(int(sitDefault))}));
    // Kinds 2 and 3 aren't among the lines above, so their words are checked directly.
    // EntryKindWord takes no language, so the words are Turkish in the English list as well.
    QCOMPARE(EntryKindWord(2), QString("Borçlanma"));
    QCOMPARE(EntryKindWord(3), QString("Bilgi Amaçlı"));
}

// The row shows in less out without a sign, and the picture tells the direction: 1 for out, 2 for
// in, 0 for no movement. Unlike an open amount, zero is written out as "0.00".
void TestMoneyLists::cashTotalsRows_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("amount");
    QTest::newRow("net out") << "0" << "150" << 1 << "150.00";
    QTest::newRow("net in") << "1250.5" << "0" << 2 << "1,250.50";
    QTest::newRow("no movement") << "0" << "0" << 0 << "0.00";
}

void TestMoneyLists::cashTotalsRows()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QFETCH(int, picture);
    QFETCH(QString, amount);
    const QVector<TListRow> rows = CashTotalsRows({{3, "Office", TMoney::OfText(in), TMoney::OfText(out)}}, English());
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.first().Caption, QString(" Cash Outflow Inflow"));
    // The account's number 3 ends up in Tag1 and Tag stays 0, as in the account list.
    QCOMPARE(Row(rows.at(1)), QString("%1|Office||%2||||-1|%3|0|3").arg(int(sitItem4)).arg(amount).arg(picture));
}

void TestMoneyLists::cashSearchRow()
{
    const QVector<TListRow> rows =
        CashSearchRows({{-12, "03.12.2026 10:20:00", "Office", "1500", "0"}}, English());
    QCOMPARE(rows.at(1).Caption, QString("-12. Office"));
    // The seconds are cut from the time. The amounts are grouped without empty decimals, and an
    // amount of "0" leaves nothing after its colon.
    QCOMPARE(rows.at(1).Detail, QString("03.12.2026 10:20,  Cash Inflow: 1,500, Cash Outflow: "));
    QCOMPARE(rows.at(1).Tag, -12);
}

void TestMoneyLists::cashReportRows()
{
    // The totals arrive as a line of their own, marked by CashReportTotalsLine in place of an ID
    // and without an icon. The second field of the other lines becomes the icon, 0 and 1 unchanged
    // but 8 as 6. The third field becomes Tag1.
    const QVector<TCashReportLine> lines{
        {45, 0, 4, "Office: Ayse Kaya", M("100"), M("0"), 2},
        {9, 1, 7, "Bank: rent", M("-250"), M("250"), 1},
        {3, 8, 6, "Card", M("20"), M("0"), 2},
        {CashReportTotalsLine, std::nullopt, 0, "", M("120"), M("250"), 1},
    };
    // Money paid out keeps its minus sign in the line, "-250", but the totals row shows 250 and
    // the difference without one.
    QCOMPARE(Rows(CashReportRows(lines, English())),
             (QStringList{QString("%1| Cash Report||||||-1|-1|0|0").arg(int(sitHeader)),
                          QString("%1|Office: Ayse Kaya|100|||||0|2|45|4").arg(int(sitSearchBar)),
                          QString("%1|Bank: rent|-250|||||1|1|9|7").arg(int(sitSearchBar)),
                          QString("%1|Card|20|||||6|2|3|6").arg(int(sitSearchBar)),
                          // 120 in and 250 out leave 130 whichever way.
                          QString("%1|||120|250|130.00||-1|1|0|0").arg(int(sitItem3))}));
}

// Totals add two rows, the sums and below them their titles. Each car costs 50, so two cars give
// 1000.10 + 2500.05 = 3,500.15 hire, 100.00 cost and 3,400.15 income.
void TestMoneyLists::carIncomeTotals_data()
{
    QTest::addColumn<QStringList>("hires");
    QTest::addColumn<int>("footers");
    QTest::addColumn<QString>("totals");
    QTest::newRow("two cars") << QStringList{"1000.10", "2500.05"} << 2 << "3,500.15|100.00|3,400.15";
    // The car still gets its row, but without any hire there are no totals, although its cost of
    // 50 isn't zero.
    QTest::newRow("nothing earned") << QStringList{"0"} << 0 << "";
    QTest::newRow("no rentals") << QStringList{} << 0 << "";
}

void TestMoneyLists::carIncomeTotals()
{
    QFETCH(QStringList, hires);
    QFETCH(int, footers);
    QFETCH(QString, totals);
    QVector<TCarIncomeLine> lines;
    // The list's size is read before the line is added, so the IDs run from 1.
    for (const QString &hire : std::as_const(hires))
        lines << TCarIncomeLine{int(lines.size()) + 1, "Car", M("50"), TMoney::OfText(hire),
                                TMoney::OfText(hire) - M("50"), 2};
    const QVector<TListRow> rows = CarIncomeRows(lines, English());
    QCOMPARE(rows.size(), hires.size() + footers);
    // Without totals there are at most one or two rows of another sort, and the index below could
    // be negative.
    if (!footers)
        return;
    const TListRow &sum = rows.at(rows.size() - 2);
    QCOMPARE(int(sum.Kind), int(sitFooter));
    QCOMPARE(QStringList({sum.Details[0], sum.Details[1], sum.Details[2]}).join('|'), totals);
    const TListRow &names = rows.last();
    QCOMPARE(QStringList({names.Details[0], names.Details[1], names.Details[2]}).join('|'), QString("Hire|Cost|Income"));
    // The number before the name is the line's last field, 2. The ID, 1, goes to Tag.
    QCOMPARE(rows.first().Caption, QString("2. Car"));
    QCOMPARE(rows.first().Tag, 1);
}

void TestMoneyLists::rentalIncomeAlwaysEndsWithTotals()
{
    // Without rentals there is still one row of zeros, whereas the lists of cars and of months
    // leave their totals out when there is no money.
    QVector<TListRow> rows = RentalIncomeRows({}, English());
    QCOMPARE(rows.size(), 1);
    QCOMPARE(Row(rows.first()), QString("%1|||0.00|0.00|0.00||-1|-1|0|0").arg(int(sitFooter)));
    // The line holds cost before hire, 30 and then 300, but the row shows hire first: 300.00,
    // 30.00, 270.00. The last field, 3, is the number of days in the caption.
    rows = RentalIncomeRows({{31, QDate(2026, 12, 1), QDate(2026, 12, 4), "Ayse Kaya", M("30"), M("300"), M("270"), 3}},
                            English());
    QCOMPARE(rows.first().Caption, QString("3 Day     01.12.2026  -  04.12.2026"));
    QCOMPARE(rows.first().Details[3], QString("Ayse Kaya"));
    QCOMPARE(rows.first().Tag, 31);
    QCOMPARE(Row(rows.last()), QString("%1|||300.00|30.00|270.00||-1|-1|0|0").arg(int(sitFooter)));
}

void TestMoneyLists::monthCaption_data()
{
    QTest::addColumn<int>("lastDay");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("caption");
    QTest::newRow("March") << 31 << 3 << "en_GB" << "1-31.03.2024 March";
    // The month's name comes from the locale passed in, not from the language lists. 2024 is a
    // leap year, hence 29 days.
    QTest::newRow("February, Turkish") << 29 << 2 << "tr_TR" << "1-29.02.2024 Şubat";
    QTest::newRow("December") << 31 << 12 << "en_GB" << "1-31.12.2024 December";
    // A month the calendar doesn't have keeps its number but gets no name, and no blank is left at
    // the end.
    QTest::newRow("no such month") << 30 << 13 << "en_GB" << "1-30.13.2024";
}

void TestMoneyLists::monthCaption()
{
    QFETCH(int, lastDay);
    QFETCH(int, month);
    QFETCH(QString, locale);
    QFETCH(QString, caption);
    QCOMPARE(MonthCaption({lastDay, month, 2024, {}, {}, {}}, QLocale(locale)), caption);
}

void TestMoneyLists::monthRowsTotals()
{
    // The sums are taken column by column: 100.10 + 0, 50 + 49.95 = 99.95 and 150.10 + 49.95 =
    // 200.05.
    const QVector<TMonthLine> lines{{31, 1, 2027, M("100.10"), M("50"), M("150.10")},
                                    {28, 2, 2027, M("0"), M("49.95"), M("49.95")}};
    const QVector<TListRow> rows = MonthRows(lines, English(), QLocale("en_GB"));
    // Tag and Tag1 carry month and year; testMoneyBooks finds December 2026 by them before it
    // clicks the row. The two footers hold the sums and then their titles.
    QCOMPARE(Rows(rows), (QStringList{
                             QString("%1|1-31.01.2027 January||100.10|50.00|150.10||-1|-1|1|2027").arg(int(sitItem2)),
                             QString("%1|1-28.02.2027 February||0.00|49.95|49.95||-1|-1|2|2027").arg(int(sitItem2)),
                             QString("%1|||100.10|99.95|200.05||-1|-1|0|0").arg(int(sitFooter)),
                             QString("%1|||Received money|To be charged|Total||-1|-1|0|0").arg(int(sitFooter))}));
    // Months without money: no totals.
    QCOMPARE(MonthRows({{31, 1, 2027, {}, {}, {}}}, English(), QLocale("en_GB")).size(), 1);
}

void TestMoneyLists::monthMovementRows()
{
    // The first balance is negative and the second line's ID is too. The balance must come out as
    // "0.00", where StatementRows leaves it empty, while the ID must reach Tag with its sign.
    const QVector<TStatementLine> lines{{5, QDate(2026, 12, 2), 1, M("100"), M("0"), M("-100"), 2},
                                        {-3, QDate(2026, 12, 3), 2, M("0"), M("1500.5"), M("1400.5"), 1}};
    // The row kinds are not those of StatementRows: a collection is sitItem3 here and a debit
    // sitItem4. Amounts keep both decimals, "100.00" where the statement would show "100".
    QCOMPARE(Rows(MonthMovementRows(lines, English())),
             (QStringList{QString("%1| Client Current Balance||||||-1|-1|0|0").arg(int(sitHeader)),
                          QString("%1|||02.12.2026|100.00|0.00||1|2|5|0").arg(int(sitItem3)),
                          QString("%1|||03.12.2026|1,500.50|1,400.50||2|1|-3|0").arg(int(sitItem4))}));
}

void TestMoneyLists::rentalDetailPeriod_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("period");
    // The text is made of fixed widths: 19 characters of date-time, 6 of separator and 19 more, 44
    // in all, followed by a blank and the customer. The seconds are cut, not rounded, so 18:05:59
    // becomes 18:05.
    QTest::newRow("with customer") << "03.12.2026 09:30:00 ---- 06.12.2026 18:05:59 Ayse Kaya"
                                   << "03.12.2026 09:30  -  06.12.2026 18:05";
    // The shortest text that is accepted: 44 characters, a blank and one more.
    QTest::newRow("46 characters") << "03.12.2026 09:30:00 ---- 06.12.2026 18:05:59 -"
                                   << "03.12.2026 09:30  -  06.12.2026 18:05";
    // Both date-times are complete, yet the period is empty, because nothing follows the blank.
    QTest::newRow("45 characters") << "03.12.2026 09:30:00 ---- 06.12.2026 18:05:59 " << "";
    // Text that holds no date-times gives an empty period and isn't cut up at the fixed places.
    QTest::newRow("no date-times") << "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx" << "";
}

void TestMoneyLists::rentalDetailPeriod()
{
    QFETCH(QString, text);
    QFETCH(QString, period);
    QCOMPARE(RentalDetailPeriod(text), period);
}

void TestMoneyLists::rentalDetailRowsNameTheState()
{
    // A list of its own, because the one English() returns is shared and constant.
    TLanguageLists turkish;
    FillLanguageLists(1, turkish);
    // The second line has no period text and state 0, so it shows that an empty period leaves the
    // detail empty and that 0 is a state with a name.
    const QVector<TRentalDetailLine> lines{{12, "Fiat Egea", "34 AB 12", 2, "03.12.2026 09:30:00 ---- 06.12.2026 18:05:00 Ali"},
                                           {13, "Clio", "06 CD 34", 0, ""}};
    const QVector<TListRow> en = RentalDetailRows(lines, English());
    QCOMPARE(en.first().Caption, QString(" CARS FOR RENT"));
    QCOMPARE(Row(en.at(1)), QString("%1|Fiat Egea 34 AB 12|03.12.2026 09:30  -  06.12.2026 18:05|IT IS DELIVERED||||-1|-1|12|0")
                                .arg(int(sitDefault)));
    QCOMPARE(en.at(2).Details[0], QString("PRE-RESERVATION"));
    QCOMPARE(en.at(2).Detail, QString());
    // The expected name comes from the same lists and is trimmed, as the row's text is. This
    // proves that the state follows the language passed in.
    QCOMPARE(RentalDetailRows(lines, turkish).at(1).Details[0], turkish.RentalStatusNames.Name(2).trimmed());
    // Guards the comparison above, which would also hold if both names were empty.
    QVERIFY(!turkish.RentalStatusNames.Name(2).isEmpty());
}

// Creates no application object at all, so code called from these tests must not depend on one.
QTEST_APPLESS_MAIN(TestMoneyLists)
#include "testMoneyLists.moc"
