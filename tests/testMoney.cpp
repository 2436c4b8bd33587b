// The exact money type: the number texts it reads, the formats it shows,
// and that it rounds and reads columns as the database does.
#include "ColumnText.h"
#include "Money.h"
#include "SqlText.h"
#include "TestDatabase.h"

#include <QtTest>

// Runs tables of sample amounts through the money type and compares the results in cents, so that
// no expected value passes through binary floating point on its way to the check. A slot whose
// name ends in _data fills the rows, and the slot of the same name then runs once per row. The
// slots that ask the database share one copy, opened by initTestCase before the others run. This
// overload lets a failing QCOMPARE print the cents; Qt Test frees the returned text with delete[],
// hence qstrdup.
char *toString(const TMoney &money)
{
    return qstrdup(QByteArray::number(money.Cents()) + " cents");
}

// Qt Test runs the slots in the order declared here. The one lasting change is the update in
// readsDatabaseAmounts, so a new slot that reads ZAYARLAR would see it if declared further down.
class TestMoney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fromText_data();
    void fromText();
    void rejectsWhatNumberOfTextRejects_data();
    void rejectsWhatNumberOfTextRejects();
    void outOfRange();
    void roundsAsTheDatabaseDoes_data();
    void roundsAsTheDatabaseDoes();
    void texts_data();
    void texts();
    void textsMatchTheProgramsFormats_data();
    void textsMatchTheProgramsFormats();
    void lessPercent_data();
    void lessPercent();
    void arithmeticIsExact();
    void ofColumn_data();
    void ofColumn();
    void readsDatabaseAmounts();
    void numberEditText_data();
    void numberEditText();

private:
    // Built in initTestCase rather than in a constructor, so that a database that doesn't open is
    // reported as a test failure.
    std::unique_ptr<TTestDatabase> m_copy;
};

void TestMoney::initTestCase()
{
    m_copy = std::make_unique<TTestDatabase>();
    // When this check fails, Qt Test skips the other slots. That is why they use m_copy without
    // testing it.
    QVERIFY(m_copy->IsValid());
}

// The expected cents are the written value times 100, with a half cent going away from zero.
void TestMoney::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("cents");
    QTest::newRow("integer") << "1500" << qint64(150000);
    QTest::newRow("grouped") << "1,250.00" << qint64(125000);
    QTest::newRow("blanks around") << " 12.5 " << qint64(1250);
    QTest::newRow("negative") << "-3.25" << qint64(-325);
    QTest::newRow("plus") << "+7" << qint64(700);
    QTest::newRow("leading point") << ".5" << qint64(50);
    QTest::newRow("trailing point") << "5." << qint64(500);
    QTest::newRow("one decimal") << "0.1" << qint64(10);
    // A comma is never a decimal sign: "12,5" is read as 125 units, which is 12500 cents.
    QTest::newRow("commas anywhere are dropped") << "12,5" << qint64(12500);
    QTest::newRow("third decimal rounds up") << "1.555" << qint64(156);
    // The double nearest to 1.005 lies slightly below it and would round to 100. The result 101
    // needs the decimal digits themselves to be read.
    QTest::newRow("1.005 as written") << "1.005" << qint64(101);
    QTest::newRow("third decimal rounds down") << "2.344" << qint64(234);
    QTest::newRow("negative rounds away from zero") << "-1.555" << qint64(-156);
    // 99999.5 cents round to 100000, so the carry runs through all the nines and adds a digit.
    QTest::newRow("round up carries") << "999.995" << qint64(100000);
    QTest::newRow("below half a cent") << "0.004" << qint64(0);
    QTest::newRow("long decimals") << "0.12999999" << qint64(13);
    QTest::newRow("minus zero") << "-0" << qint64(0);
    // The limit belongs to the type, not to its integer: a qint64 could hold about nine times as
    // much. One cent more is refused in outOfRange.
    QTest::newRow("largest") << "9999999999999999.99" << qint64(999999999999999999);
}

void TestMoney::fromText()
{
    QFETCH(QString, text);
    QFETCH(qint64, cents);
    const std::optional<TMoney> money = TMoney::FromText(text);
    // Must come before the dereference below, which is undefined for an empty optional.
    QVERIFY(money.has_value());
    QCOMPARE(money->Cents(), cents);
    QCOMPARE(TMoney::OfText(text).Cents(), cents);
}

// A row here must be refused by NumberOfText and by TMoney alike. A text that only one of them
// refuses doesn't belong in this table.
void TestMoney::rejectsWhatNumberOfTextRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("only commas") << ",,";
    QTest::newRow("sign only") << "-";
    QTest::newRow("point only") << ".";
    QTest::newRow("injection") << "12);DROP";
    QTest::newRow("trailing text") << "12abc";
    QTest::newRow("inner blank") << "1 2";
    QTest::newRow("inner line break") << "1\n2";
    // General floating-point parsers such as strtod read this form and the next ones, taking 0x10
    // as 16 and 1e5 as 100000. As an amount they are refused.
    QTest::newRow("inf") << "inf";
    QTest::newRow("nan") << "nan";
    QTest::newRow("hex") << "0x10";
    QTest::newRow("exponent") << "1e5";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("double sign") << "--5";
    QTest::newRow("sign after blank") << "- 5";
    // QChar::isDigit accepts these digits and the fullwidth ones below, so the reader has to
    // compare with '0' to '9' itself.
    QTest::newRow("arabic digits") << QString::fromUtf8("\u0661\u0662");
    QTest::newRow("fullwidth digits") << QString::fromUtf8("\uff11\uff12");
    // QueryScalar answers "x" when a query fails, as roundsAsTheDatabaseDoes checks. Such an
    // answer must not pass for an amount.
    QTest::newRow("the failure value of a scalar") << "x";
}

void TestMoney::rejectsWhatNumberOfTextRejects()
{
    QFETCH(QString, text);
    // Starts as true, so the check below proves that NumberOfText cleared it.
    bool ok = true;
    NumberOfText(text, &ok);
    QVERIFY(!ok);
    QVERIFY(!TMoney::FromText(text).has_value());
    // OfText turns a refused text into zero, which looks the same as a real zero. Code that must
    // tell them apart needs FromText.
    QCOMPARE(TMoney::OfText(text).Cents(), qint64(0));
}

void TestMoney::outOfRange()
{
    // 10^16 units are 10^18 cents, the first amount past the range on either side.
    QVERIFY(!TMoney::FromText(QStringLiteral("10000000000000000")).has_value());
    QVERIFY(!TMoney::FromText(QStringLiteral("-10000000000000000")).has_value());
    // The digits as written are still below the limit, but rounding lifts them to 10^18 cents. The
    // range therefore has to hold after rounding too.
    QVERIFY(!TMoney::FromText(QStringLiteral("9999999999999999.995")).has_value());
    // Far more digits than 64 bits can hold: adding them up unchecked would overflow.
    QVERIFY(!TMoney::FromText(QString(400, QLatin1Char('9'))).has_value());
    // The limit is on the value, not on the length: forty zeros and a 1 are one unit.
    QVERIFY(TMoney::FromText(QString(40, QLatin1Char('0')) + QStringLiteral("1")).has_value());
}

void TestMoney::roundsAsTheDatabaseDoes_data()
{
    QTest::addColumn<QString>("literal");
    for (const char *literal : {"1.555", "1.005", "-1.555", "2.345", "2.344", "1000.555", "0.005",
                                "-0.005", "12345678901.125", "0.1", "7"})
        QTest::newRow(literal) << QString::fromLatin1(literal);
}

void TestMoney::roundsAsTheDatabaseDoes()
{
    // A number literal in an update's text lands in a two-decimal column:
    // the amount the program computes must be the amount stored.
    QFETCH(QString, literal);
    TDatabase &db = m_copy->Db();
    // RDB$DATABASE is Firebird's one-row table, so the query gives exactly one value. The literal
    // stands there without quotes, so that the server parses it as a number, as it would in an
    // update.
    const QString stored = db.QueryScalar(
        QStringLiteral("SELECT CAST(%1 AS NUMERIC(15,2)) FROM RDB$DATABASE").arg(literal));
    // Without this check OfText would read the failure text as zero, and the test would report a
    // wrong amount instead of the database's error.
    QVERIFY2(stored != QLatin1String("x"), qPrintable(db.LastError()));
    // The dereference is unchecked, so a literal added to the table must be one that FromText
    // accepts.
    QCOMPARE(TMoney::OfText(stored), *TMoney::FromText(literal));
}

// The columns differ in how they treat zero and the decimals. For 150000 cents, text keeps ".00"
// while edit drops it; for 150050, edit shows both decimals and plain only the 5. Zero is empty in
// orEmpty and edit, but "0" in plain.
void TestMoney::texts_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("orEmpty");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("plain");
    QTest::newRow("zero") << qint64(0) << "0.00" << "" << "0" << "" << "0";
    QTest::newRow("whole") << qint64(150000) << "1,500.00" << "1,500.00" << "1,500" << "1,500" << "1500";
    QTest::newRow("half") << qint64(150050) << "1,500.50" << "1,500.50" << "1,501" << "1,500.50"
                          << "1500.5";
    QTest::newRow("cents") << qint64(5) << "0.05" << "0.05" << "0" << "0.05" << "0.05";
    QTest::newRow("negative") << qint64(-325) << "-3.25" << "-3.25" << "-3" << "-3.25" << "-3.25";
    QTest::newRow("half a unit rounds up") << qint64(50) << "0.50" << "0.50" << "1" << "0.50" << "0.5";
    // Halves go away from zero here as well. Adding a half and rounding down would give 0.
    QTest::newRow("minus half a unit") << qint64(-50) << "-0.50" << "-0.50" << "-1" << "-0.50" << "-0.5";
    // The sign has to come from the rounded number; taken from the cents it would give "-0".
    QTest::newRow("below half a unit") << qint64(-49) << "-0.49" << "-0.49" << "0" << "-0.49" << "-0.49";
    QTest::newRow("millions") << qint64(123456789012) << "1,234,567,890.12" << "1,234,567,890.12"
                              << "1,234,567,890" << "1,234,567,890.12" << "1234567890.12";
    QTest::newRow("exact groups") << qint64(100000000) << "1,000,000.00" << "1,000,000.00"
                                  << "1,000,000" << "1,000,000" << "1000000";
    // Eighteen nines are more than a double holds exactly, so formatting through one would show
    // 10^16. The whole text does round up to that, which is past what FromText accepts.
    QTest::newRow("largest") << qint64(999999999999999999) << "9,999,999,999,999,999.99"
                             << "9,999,999,999,999,999.99" << "10,000,000,000,000,000"
                             << "9,999,999,999,999,999.99" << "9999999999999999.99";
}

void TestMoney::texts()
{
    QFETCH(qint64, cents);
    QFETCH(QString, text);
    QFETCH(QString, orEmpty);
    QFETCH(QString, whole);
    QFETCH(QString, edit);
    QFETCH(QString, plain);
    const TMoney money = TMoney::FromCents(cents);
    QCOMPARE(money.Text(), text);
    QCOMPARE(money.TextOrEmpty(), orEmpty);
    QCOMPARE(money.WholeText(), whole);
    QCOMPARE(money.EditText(), edit);
    QCOMPARE(money.PlainText(), plain);
    // The plain text reads back as the same amount.
    QCOMPARE(TMoney::OfText(plain), money);
    // The grouped text can be read back because the reader drops commas. The whole text has lost
    // its cents and isn't tried.
    QCOMPARE(TMoney::OfText(text), money);
}

void TestMoney::textsMatchTheProgramsFormats_data()
{
    QTest::addColumn<qint64>("cents");
    // These amounts are far below 2^53 cents, so the conversion to double in the test loses
    // nothing.
    for (qint64 cents : {0LL, 1LL, 5LL, 49LL, 50LL, 99LL, 100LL, 150050LL, 345000LL, -325LL, -50LL,
                         123456789012LL, 99999999999LL})
        QTest::newRow(qPrintable(QString::number(cents))) << cents;
}

void TestMoney::textsMatchTheProgramsFormats()
{
    // Within the range the money columns hold, the exact texts are the ones
    // the program's display helpers give.
    QFETCH(qint64, cents);
    const TMoney money = TMoney::FromCents(cents);
    // Dividing rounds once, to the double nearest the amount. Multiplying by 0.01 would round
    // twice and could miss it.
    const double value = double(cents) / 100;
    QCOMPARE(money.Text(), MoneyText(value));
    QCOMPARE(money.TextOrEmpty(), MoneyTextOrEmpty(value));
    QCOMPARE(money.WholeText(), IntegerText(value));
    QCOMPARE(money.EditText(), FormatNumberText(money.PlainText()));
    QCOMPARE(money.PlainText(), ColumnText(QVariant(value)));
    // The plain text is already in normal form, so normalizing it again changes nothing.
    QCOMPARE(money.PlainText(), NormalizeNumberText(money.PlainText()));
}

// What remains is rounded, not the discount: 1005 less 50 % leaves 502.5, so 503. Rounding the
// discount to 503 first would leave 502. For 99999 less 10 % the remainder 89999.1 becomes 89999.
void TestMoney::lessPercent_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<int>("percent");
    QTest::addColumn<qint64>("result");
    QTest::newRow("1,000 less 10 %") << qint64(100000) << 10 << qint64(90000);
    QTest::newRow("1,500 less 30 %") << qint64(150000) << 30 << qint64(105000);
    QTest::newRow("999.99 less 10 %") << qint64(99999) << 10 << qint64(89999);
    QTest::newRow("999.99 less 30 %") << qint64(99999) << 30 << qint64(69999);
    QTest::newRow("half a cent rounds up") << qint64(1005) << 50 << qint64(503);
    QTest::newRow("negative half a cent") << qint64(-1005) << 50 << qint64(-503);
    QTest::newRow("nothing off") << qint64(1234) << 0 << qint64(1234);
}

void TestMoney::lessPercent()
{
    QFETCH(qint64, cents);
    QFETCH(int, percent);
    QFETCH(qint64, result);
    QCOMPARE(TMoney::FromCents(cents).LessPercent(percent).Cents(), result);
}

void TestMoney::arithmeticIsExact()
{
    // Ten cents added thirty times is three units, not 2.9999999999999996.
    TMoney sum;
    // The sum relies on a default-made TMoney being zero.
    for (int i = 0; i < 30; ++i)
        sum += *TMoney::FromText(QStringLiteral("0.1"));
    QCOMPARE(sum, TMoney::FromUnits(3));
    QCOMPARE(sum.PlainText(), QStringLiteral("3"));
    // 0.7 × 7 = 4.9 (binary: 4.8999999999999995).
    QCOMPARE((*TMoney::FromText(QStringLiteral("0.7")) * 7).PlainText(), QStringLiteral("4.9"));
    QCOMPARE((3 * TMoney::FromCents(35)).PlainText(), QStringLiteral("1.05"));
    // 500 less 525 cents: the minus sign must survive although the whole units are zero.
    QCOMPARE((TMoney::FromUnits(5) - TMoney::FromCents(525)).PlainText(), QStringLiteral("-0.25"));
    QVERIFY(TMoney::FromCents(-1) < TMoney());
    QCOMPARE(-TMoney::FromCents(7), TMoney::FromCents(-7));
}

void TestMoney::ofColumn_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<qint64>("cents");
    QTest::newRow("decimal text") << QVariant(QStringLiteral("1234.5")) << qint64(123450);
    // Digits past the cent are rounded off: 100056.00000000001 becomes 100056.
    QTest::newRow("text through a float") << QVariant(QStringLiteral("1000.5600000000001")) << qint64(100056);
    QTest::newRow("float") << QVariant(1000.56) << qint64(100056);
    QTest::newRow("negative float") << QVariant(-0.29999999999999999) << qint64(-30);
    // An integer column counts units, not cents.
    QTest::newRow("integer") << QVariant(5) << qint64(500);
    // Too large for 32 bits, so the value has to be taken as a 64-bit integer.
    QTest::newRow("big integer") << QVariant(qlonglong(12345678901)) << qint64(1234567890100);
    // A null that still has a type, unlike the invalid variant below, which has none. Both count
    // as zero.
    QTest::newRow("null") << QVariant(QMetaType(QMetaType::Double)) << qint64(0);
    QTest::newRow("invalid") << QVariant() << qint64(0);
    QTest::newRow("no number") << QVariant(QStringLiteral("x")) << qint64(0);
    QTest::newRow("a date") << QVariant(QDate(2026, 1, 1)) << qint64(0);
    // Converting infinity to an integer is undefined in C++, so it must be caught before the
    // conversion.
    QTest::newRow("infinite") << QVariant(std::numeric_limits<double>::infinity()) << qint64(0);
}

void TestMoney::ofColumn()
{
    QFETCH(QVariant, value);
    QFETCH(qint64, cents);
    QCOMPARE(TMoney::OfColumn(value).Cents(), cents);
}

void TestMoney::readsDatabaseAmounts()
{
    // The amounts of a two-decimal column, read through the program's
    // helpers, come back to the cent.
    TDatabase &db = m_copy->Db();
    QCOMPARE(db.ExecuteSql(QStringLiteral("UPDATE ZAYARLAR SET S1=1000.56, S2=0.1, S3=12345678.99, "
                                          "S4=-0.3 WHERE ID=1")),
             QStringLiteral("ok"));
    // Also proves that row 1 exists, since an update that matches no row is no error in SQL. SUMME
    // is added by the server: 1000.56 + 0.1 = 1000.66.
    QCOMPARE(db.OpenList(QStringLiteral("SELECT S1, S2, S3, S4, S1 + S2 AS SUMME FROM ZAYARLAR WHERE ID=1")),
             1);
    const TListResult &row = db.SQLListe();
    QCOMPARE(TMoney::OfColumn(row.Value(QStringLiteral("S1"))).Cents(), qint64(100056));
    QCOMPARE(TMoney::OfColumn(row.Value(QStringLiteral("S2"))).Cents(), qint64(10));
    QCOMPARE(TMoney::OfColumn(row.Value(QStringLiteral("S3"))).Cents(), qint64(1234567899));
    QCOMPARE(TMoney::OfColumn(row.Value(QStringLiteral("S4"))).Cents(), qint64(-30));
    QCOMPARE(TMoney::OfColumn(row.Value(QStringLiteral("SUMME"))).Cents(), qint64(100066));
    // The same column read as text must give the same cents as its variant above.
    QCOMPARE(TMoney::OfText(row.Text(QStringLiteral("S1"))).Cents(), qint64(100056));
}

// Whether decimals appear depends on how the text was typed, not only on the amount: "1250.00"
// keeps them and "1250" gets none. EditText can't do this, because it sees only cents.
void TestMoney::numberEditText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("decimals typed") << "1250.00" << "1,250.00";
    QTest::newRow("no decimals") << "1250" << "1,250";
    QTest::newRow("one decimal") << "1,250.5" << "1,250.50";
    QTest::newRow("grouped already") << "1,250.00" << "1,250.00";
    QTest::newRow("zero") << "0.00" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("no number") << "12a" << "";
    QTest::newRow("past the cent rounds") << "0.125" << "0.13";
    // At 16 characters this is the one row too long for the comparison with FormatNumberText.
    QTest::newRow("large amounts stay exact") << "9999999999999.99" << "9,999,999,999,999.99";
    QTest::newRow("kilometres") << "46500" << "46,500";
}

void TestMoney::numberEditText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(NumberEditText(text), shown);
    // Where binary floating point still holds the value, it is the program's
    // display of the number.
    if (text.size() < 12)
        QCOMPARE(NumberEditText(text), FormatNumberText(text));
}

// Creates a QCoreApplication but no GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestMoney)
#include "testMoney.moc"
