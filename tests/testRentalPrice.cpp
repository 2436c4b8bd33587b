// The price of a rental: days, tiers, kilometre brackets, the total and its
// formula, the excess kilometres, the extras, the date and status steps, and
// that the database's stored total agrees with the form's.
#include "BookRows.h"
#include "ClockChangeMain.h"
#include "Money.h"
#include "RentalPrice.h"
#include "RentalPriceQuery.h"
#include "SqlText.h"

#include <QtTest>

// Runs the rental pricing rules on tables of inputs and expected results, then asks a test
// database to work out the same days and totals. A slot whose name ends in _data fills the rows,
// and the slot of the same name without that ending runs once per row and fetches the columns by
// name. One database is made before the tests and shared by them, so rows inserted and settings
// updated by one slot are still there for the next. Date rows are built as wall-clock times, which
// lets them name hours that the local zone skips or repeats. The metatype declarations let the
// project's own types travel through those tables.
Q_DECLARE_METATYPE(TMoney)
Q_DECLARE_METATYPE(TPriceInputs)
Q_DECLARE_METATYPE(TRentalDates)
Q_DECLARE_METATYPE(TPriceTier)
Q_DECLARE_METATYPE(TStatusStep)
Q_DECLARE_METATYPE(TExcessKm::TOutcome)

char *toString(const TMoney &money)
{
    // QCOMPARE frees the returned text with delete[], so it has to be a heap copy such as qstrdup
    // makes. Printing whole cents keeps a one-cent difference visible in the failure message.
    return qstrdup(QByteArray::number(money.Cents()) + " cents");
}

namespace {

// Shorthand for amounts in the tables. The parse result is dereferenced unchecked, so the text
// must be a readable amount such as "999.99".
TMoney M(const char *text)
{
    return *TMoney::FromText(QString::fromLatin1(text));
}

// With no time given, both ends of a rental fall at 10:00, so a row that leaves the times out
// depends on its dates alone. Going through WallClock keeps 02:30 on 29.03.2026 valid, which a
// local QDateTime would not.
QDateTime W(int day, int month, int year, int hour = 10, int minute = 0)
{
    return WallClock(QDate(year, month, day), QTime(hour, minute));
}

} // namespace

// Qt Test runs the private slots in the order they are declared here. A _data slot is matched to
// its test by name, so the two must be renamed together.
class TestRentalPrice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theZoneHasClockChanges();
    void rentalDays_data();
    void rentalDays();
    void wallClockKeepsTheSkippedHour();
    void priceTier_data();
    void priceTier();
    void defaultTierPrice_data();
    void defaultTierPrice();
    void kmBracket_data();
    void kmBracket();
    void priceFormula_data();
    void priceFormula();
    void labels();
    void excessKm_data();
    void excessKm();
    void kmOfText_data();
    void kmOfText();
    void extras_data();
    void extras();
    void extraColumns();
    void dateChange_data();
    void dateChange();
    void dateChecks_data();
    void dateChecks();
    void statusStep_data();
    void statusStep();
    void handOverFollowsTheNewStart();
    void returnKeepsTheFinalReturn();
    void statusIndicators_data();
    void statusIndicators();
    void daysAgreeWithTheDatabase_data();
    void daysAgreeWithTheDatabase();
    void totalAgreesWithTheDatabase_data();
    void totalAgreesWithTheDatabase();
    void carPrices();
    void settingsValues();
    void kmPerDayIsKeptUntilForgotten();

private:
    // Filled in initTestCase and kept until the test object goes. It is not renewed between slots,
    // so a slot that depends on a setting has to write that setting itself.
    std::unique_ptr<TTestDatabase> m_copy;
};

// Qt Test calls this once before the other slots and skips them if it fails. Customer 1 and car 1
// are the ones that the insert in totalAgreesWithTheDatabase refers to.
void TestRentalPrice::initTestCase()
{
    m_copy = std::make_unique<TTestDatabase>();
    // QVERIFY returns from the slot on failure, so no row is written through a database that did
    // not open.
    QVERIFY(m_copy->IsValid());
    TBookRows rows(m_copy->Db());
    QVERIFY(rows.Customer(1, QStringLiteral("Ayşe Yılmaz")));
    QVERIFY(rows.Car(1, QStringLiteral("34 ABC 12")));
}

// Guards the clock-change rows further down: in a zone without summer time they would pass as
// ordinary days and prove nothing.
void TestRentalPrice::theZoneHasClockChanges()
{
    // main() runs the test in a zone with summer time: 29.03.2026 skips
    // 02:00-03:00, 25.10.2026 repeats it.
    QVERIFY(!QDateTime(QDate(2026, 3, 29), QTime(2, 30)).isValid());
    // Noon to noon is 24 hours on the clock, but the skipped hour leaves 23 elapsed, or 82,800
    // seconds.
    QCOMPARE(QDateTime(QDate(2026, 3, 28), QTime(12, 0)).secsTo(QDateTime(QDate(2026, 3, 29), QTime(12, 0))),
             qint64(23 * 3600));
}

// These rows also feed daysAgreeWithTheDatabase, so a row added here must hold for the database's
// day rule as well as for RentalDays.
void TestRentalPrice::rentalDays_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<int>("days");
    // Equal dates differ by 0 days, yet a rental is charged at least 1.
    QTest::newRow("same day") << W(1, 3, 2026, 9) << W(1, 3, 2026, 18) << 1;
    QTest::newRow("next day") << W(1, 3, 2026) << W(2, 3, 2026) << 1;
    QTest::newRow("three days") << W(1, 3, 2026) << W(4, 3, 2026) << 3;
    // From 23:00 on the 1st to 01:00 on the 3rd is just 26 hours, but the dates are 2 apart and 2
    // is charged.
    QTest::newRow("times of day do not count") << W(1, 3, 2026, 23) << W(3, 3, 2026, 1) << 2;
    // 5 March to 3 March is -2 days; the count drops the sign and gives 2.
    QTest::newRow("return before start, without sign") << W(5, 3, 2026) << W(3, 3, 2026) << 2;
    // 47 hours on the clock and 46 elapsed. Dividing either by 24 would give 1, while the dates
    // give 2.
    QTest::newRow("over the spring clock change") << W(28, 3, 2026, 10) << W(30, 3, 2026, 9) << 2;
    QTest::newRow("from the skipped hour") << W(29, 3, 2026, 2, 30) << W(30, 3, 2026, 2, 30) << 1;
    QTest::newRow("over the autumn clock change") << W(24, 10, 2026, 23, 30) << W(25, 10, 2026, 23) << 1;
    QTest::newRow("into the repeated hour") << W(24, 10, 2026, 2, 30) << W(25, 10, 2026, 2, 30) << 1;
    QTest::newRow("over the year's end") << W(30, 12, 2026) << W(2, 1, 2027) << 3;
    // 2024 has a 29 February between the two dates, hence 2 and not 1.
    QTest::newRow("leap day") << W(28, 2, 2024) << W(1, 3, 2024) << 2;
    QTest::newRow("31 days") << W(1, 1, 2026) << W(1, 2, 2026) << 31;
    // A null QDateTime has a null date, and the count falls back to the minimum of 1. The database
    // run of this row binds NULL in its place.
    QTest::newRow("no end") << W(1, 3, 2026) << QDateTime() << 1;
}

void TestRentalPrice::rentalDays()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(int, days);
    // Just the dates are handed over, so neither the time of day nor a clock change can reach the
    // count.
    QCOMPARE(RentalDays(start.date(), end.date()), days);
}

// The day counts and the stored start times rest on this: a wall-clock value keeps the reading it
// was given, even one that the local zone does not have.
void TestRentalPrice::wallClockKeepsTheSkippedHour()
{
    const QDateTime skipped = WallClock(QDate(2026, 3, 29), QTime(2, 30));
    QVERIFY(skipped.isValid());
    QCOMPARE(skipped.time(), QTime(2, 30));
    // A local moment becomes the wall-clock time it shows.
    const QDateTime local(QDate(2026, 10, 25), QTime(2, 30));
    // 02:30 occurs twice on 25.10.2026. Whichever of the two the local value means, the wall-clock
    // reading is the same.
    QCOMPARE(WallClock(local).time(), QTime(2, 30));
    QCOMPARE(WallClock(local).date(), QDate(2026, 10, 25));
    // A null QTime becomes midnight, so a date without a time still gives a usable moment.
    QCOMPARE(WallClock(QDate(2026, 1, 1), QTime()).time(), QTime(0, 0));
}

// The rows sit on both sides of each limit: 6 and 7, 14 and 15, 29 and 30. The suffix is what
// follows KIRA in the column name, and is empty for the daily tier.
void TestRentalPrice::priceTier_data()
{
    QTest::addColumn<int>("plannedDays");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("same day") << 0 << "KIRA" << "";
    QTest::newRow("6") << 6 << "KIRA" << "";
    QTest::newRow("7") << 7 << "KIRA7" << "7";
    QTest::newRow("14") << 14 << "KIRA7" << "7";
    QTest::newRow("15") << 15 << "KIRA15" << "15";
    QTest::newRow("29") << 29 << "KIRA15" << "15";
    QTest::newRow("30") << 30 << "KIRA30" << "30";
    QTest::newRow("90") << 90 << "KIRA30" << "30";
}

void TestRentalPrice::priceTier()
{
    QFETCH(int, plannedDays);
    QFETCH(QString, column);
    QFETCH(QString, suffix);
    // Planned over the spring clock change, so that a count of elapsed
    // 24-hour periods would come one short.
    const QDate start(2026, 3, 20);
    const TPriceTier tier = PriceTierOf(start, start.addDays(plannedDays));
    QCOMPARE(PriceTierColumn(tier), column);
    QCOMPARE(PriceTierSuffix(tier), suffix);
    // Swapping the two dates gives the same tier, so the distance counts without its sign, as in
    // RentalDays. dateChange relies on this when the start lies after the planned return.
    QCOMPARE(PriceTierOf(start.addDays(plannedDays), start), tier);
    const QDateTime from = W(20, 3, 2026, 12);
    // The return is an hour earlier in the day than the start. For 7 days that is less than seven
    // full 24-hour periods, and the tier must still be KIRA7.
    QCOMPARE(PriceTierOf(from.date(), W(20, 3, 2026, 11).addDays(plannedDays).date()), tier);
}

// The longer tiers default to 90, 80 and 70 percent of the daily price, rounded to the cent with
// half a cent going up. For 333.35 that is 300.015, stored as 300.02, then 266.68 exactly, and
// 233.345, stored as 233.35.
void TestRentalPrice::defaultTierPrice_data()
{
    QTest::addColumn<TMoney>("daily");
    QTest::addColumn<TMoney>("days7");
    QTest::addColumn<TMoney>("days15");
    QTest::addColumn<TMoney>("days30");
    QTest::newRow("1,000") << M("1000") << M("900") << M("800") << M("700");
    QTest::newRow("1,500") << M("1500") << M("1350") << M("1200") << M("1050");
    QTest::newRow("999.99") << M("999.99") << M("899.99") << M("799.99") << M("699.99");
    QTest::newRow("333.35") << M("333.35") << M("300.02") << M("266.68") << M("233.35");
    QTest::newRow("0") << M("0") << M("0") << M("0") << M("0");
}

void TestRentalPrice::defaultTierPrice()
{
    QFETCH(TMoney, daily);
    QFETCH(TMoney, days7);
    QFETCH(TMoney, days15);
    QFETCH(TMoney, days30);
    QCOMPARE(DefaultTierPrice(daily, TPriceTier::Daily), daily);
    QCOMPARE(DefaultTierPrice(daily, TPriceTier::Days7), days7);
    QCOMPARE(DefaultTierPrice(daily, TPriceTier::Days15), days15);
    QCOMPARE(DefaultTierPrice(daily, TPriceTier::Days30), days30);
}

void TestRentalPrice::kmBracket_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("column");
    // The limits are written out here rather than taken from the tested code, so a shifted limit
    // shows up as a failure. They are inclusive and differ from the price tiers: 7 days still
    // belongs to KM2 although the price is already KIRA7, and 30 days is KM4 while the price is
    // KIRA30.
    const auto columnOf = [](int days) {
        if (days == 1)
            return "KM0";
        if (days <= 3)
            return "KM1";
        if (days <= 7)
            return "KM2";
        if (days <= 14)
            return "KM3";
        if (days <= 30)
            return "KM4";
        return "KM5";
    };
    // Stopping at 31 takes in the first day of the open-ended last bracket.
    for (int days = 1; days <= 31; ++days)
        QTest::addRow("%d days", days) << days << QString::fromLatin1(columnOf(days));
}

void TestRentalPrice::kmBracket()
{
    QFETCH(int, days);
    QFETCH(QString, column);
    QCOMPARE(KmBracketColumn(KmBracketOfDays(days)), column);
}

void TestRentalPrice::priceFormula_data()
{
    QTest::addColumn<TPriceInputs>("inputs");
    QTest::addColumn<int>("days");
    QTest::addColumn<TMoney>("total");
    QTest::addColumn<QString>("formula");
    // The first two amounts are charged per day, the next three are added once and the last is
    // taken off once: (1000 + 100) * 3 + 0 + 200 + 0 - 50 = 3450. An amount left as {} counts as
    // 0.
    QTest::newRow("one-offs") << TPriceInputs{M("1000"), M("100"), M("0"), M("200"), M("0"), M("50")} << 3
                              << M("3450") << "( 1,100 * 3) + 150 = 3,450.00";
    QTest::newRow("no one-offs, short formula")
        << TPriceInputs{M("1000"), M("100"), {}, {}, {}, {}} << 3 << M("3300") << "1,100 * 3 = 3,300.00";
    // 30 + 20 - 50 = 0. The sum of the one-offs decides the form of the text, so amounts that
    // cancel out give the short formula just as absent ones do.
    QTest::newRow("one-offs that cancel out")
        << TPriceInputs{M("1000"), {}, M("30"), M("20"), {}, M("50")} << 2 << M("2000") << "1,000 * 2 = 2,000.00";
    // A total of 0 leaves the right-hand side empty, though the text still ends in "= ".
    QTest::newRow("nothing yet") << TPriceInputs{} << 1 << M("0") << "0 * 1 = ";
    QTest::newRow("excess kilometres")
        << TPriceInputs{M("800"), {}, {}, {}, M("800"), {}} << 3 << M("3200") << "( 800 * 3) + 800 = 3,200.00";
    // The one-offs come to -150. The plus sign is a fixed part of the text, hence "+ -150".
    QTest::newRow("discount above the one-offs")
        << TPriceInputs{M("1000"), {}, {}, {}, {}, M("150")} << 2 << M("1850") << "( 1,000 * 2) + -150 = 1,850.00";
    // The day price is 999.50 + 0.50 = 1000.00, and three days plus 0.35 make 3000.35. The 0.35 is
    // shown as 0, but the long form stays because the choice looks at the amount before it is
    // rounded.
    QTest::newRow("cents, whole units in the formula")
        << TPriceInputs{M("999.50"), M("0.5"), {}, M("0.35"), {}, {}} << 3 << M("3000.35")
        << "( 1,000 * 3) + 0 = 3,000.35";
    // Rounding belongs to the text alone: the total is 3 * 1000.50 = 3001.50, not the 3003 that
    // the shown 1,001 would give.
    QTest::newRow("daily price rounds half up")
        << TPriceInputs{M("1000.50"), {}, {}, {}, {}, {}} << 3 << M("3001.50") << "1,001 * 3 = 3,001.50";
    // 0.10 + 0.20 is exactly 30 cents, times 30 is 900 cents. The day price itself is shown as 0
    // since it rounds down.
    QTest::newRow("cents that binary floating point misses")
        << TPriceInputs{M("0.1"), M("0.2"), {}, {}, {}, {}} << 30 << M("9") << "0 * 30 = 9.00";
    // 1325.25 * 31 = 41082.75, and the one-offs add 1000 + 2500 + 0 - 500 = 3000.
    QTest::newRow("31 days, thousands")
        << TPriceInputs{M("1250"), M("75.25"), M("1000"), M("2500"), M("0"), M("500")} << 31
        << M("44082.75") << "( 1,325 * 31) + 3,000 = 44,082.75";
}

void TestRentalPrice::priceFormula()
{
    QFETCH(TPriceInputs, inputs);
    QFETCH(int, days);
    QFETCH(TMoney, total);
    QFETCH(QString, formula);
    const TRentalPrice price = ComputePrice(inputs, days);
    QCOMPARE(price.Days, days);
    QCOMPARE(price.Total, total);
    // PriceFormulaText gets nothing but the computed price, so the result must carry the day count
    // and the parts of the sum along with the total.
    QCOMPARE(PriceFormulaText(price), formula);
}

// The word for the day comes from the caller and is appended as it is, with no plural. The
// allowance is days times kilometres per day, without thousands separators: 31 * 1000 gives "31000
// km".
void TestRentalPrice::labels()
{
    QCOMPARE(DaysText(1, QStringLiteral("Day")), QStringLiteral("1 Day"));
    QCOMPARE(DaysText(3, QStringLiteral("Gün")), QStringLiteral("3 Gün"));
    QCOMPARE(AllowanceText(3, 300), QStringLiteral("900 km"));
    QCOMPARE(AllowanceText(1, 0), QStringLiteral("0 km"));
    QCOMPARE(AllowanceText(31, 1000), QStringLiteral("31000 km"));
}

void TestRentalPrice::excessKm_data()
{
    QTest::addColumn<qint64>("returnKm");
    QTest::addColumn<qint64>("handOverKm");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("kmPerDay");
    QTest::addColumn<TMoney>("pricePerKm");
    QTest::addColumn<TExcessKm::TOutcome>("outcome");
    QTest::addColumn<QString>("chargeText");
    QTest::addColumn<QString>("toast");
    using O = TExcessKm::TOutcome;
    // Driven: 11300 - 10000 = 1300. Allowed: 3 * 300 = 900. The excess of 400 costs 2 each, which
    // makes 800.
    QTest::newRow("1,300 km in 3 days, 300 a day, 2 a km")
        << qint64(11300) << qint64(10000) << 3 << 300 << M("2") << O::Charged << "800"
        << "(1300 - 900 = 400) * 2= 800";
    // 1300 is less than 50000, so it cannot be a later reading of the same counter. It is taken as
    // the distance driven, and the rest goes as in the row before.
    QTest::newRow("return below hand-over: the return value is the distance")
        << qint64(1300) << qint64(50000) << 3 << 300 << M("2") << O::Charged << "800"
        << "(1300 - 900 = 400) * 2= 800";
    // The texts drop trailing zeros, so 7 * 0.10 reads "0.7" and not "0.70".
    QTest::newRow("price with cents") << qint64(1007) << qint64(7) << 1 << 993 << M("0.1") << O::Charged
                                      << "0.7" << "(1000 - 993 = 7) * 0.1= 0.7";
    QTest::newRow("price with half units") << qint64(2400) << qint64(1000) << 1 << 1000 << M("2.50")
                                           << O::Charged << "1000" << "(1400 - 1000 = 400) * 2.5= 1000";
    // A price of 0 does not stop the computation: the outcome is still Charged, with a charge text
    // of "0" rather than an empty one.
    QTest::newRow("no price per km") << qint64(2000) << qint64(1000) << 1 << 500 << M("0") << O::Charged
                                     << "0" << "(1000 - 500 = 500) * 0= 0";
    QTest::newRow("no allowance") << qint64(1100) << qint64(1000) << 2 << 0 << M("3") << O::Charged << "300"
                                  << "(100 - 0 = 100) * 3= 300";
    // The limit is inclusive: 900 driven against 900 allowed costs nothing and leaves both texts
    // empty.
    QTest::newRow("exactly the allowance") << qint64(1900) << qint64(1000) << 3 << 300 << M("2")
                                           << O::WithinAllowance << "" << "";
    QTest::newRow("within the allowance") << qint64(1500) << qint64(1000) << 3 << 300 << M("2")
                                          << O::WithinAllowance << "" << "";
    // A hand-over reading of 0 means that none was entered. Subtracting it would charge the car's
    // whole 1500, so the user is asked for the reading instead.
    QTest::newRow("hand-over kilometres missing")
        << qint64(1500) << qint64(0) << 3 << 300 << M("2") << O::AskHandOverKm << ""
        << QString::fromUtf8("Arabanın son kilometresini girin.");
    // Without a positive return reading there is nothing to work out, and no message is shown
    // either.
    QTest::newRow("no return kilometres") << qint64(0) << qint64(1000) << 3 << 300 << M("2") << O::Nothing
                                          << "" << "";
    QTest::newRow("negative return kilometres")
        << qint64(-5) << qint64(1000) << 3 << 300 << M("2") << O::Nothing << "" << "";
}

void TestRentalPrice::excessKm()
{
    QFETCH(qint64, returnKm);
    QFETCH(qint64, handOverKm);
    QFETCH(int, days);
    QFETCH(int, kmPerDay);
    QFETCH(TMoney, pricePerKm);
    QFETCH(TExcessKm::TOutcome, outcome);
    QFETCH(QString, chargeText);
    QFETCH(QString, toast);
    const TExcessKm km = ComputeExcessKm(returnKm, handOverKm, days, kmPerDay, pricePerKm);
    QCOMPARE(km.Outcome, outcome);
    QCOMPARE(km.ChargeText, chargeText);
    QCOMPARE(km.Toast, toast);
    // The amount is compared just for charged rows; the others have an empty charge text and no
    // amount to expect.
    if (outcome == TExcessKm::TOutcome::Charged) {
        QCOMPARE(km.Charge, TMoney::OfText(chargeText));
        // The charge edit's text is the plain number the update carries.
        QCOMPARE(NormalizeNumberText(km.ChargeText), km.ChargeText);
    }
}

// Text that is not a whole number reads as 0, which ComputeExcessKm treats as a missing reading.
// Grouping commas and surrounding blanks are accepted; a decimal point is not, so "1300.5" gives 0
// and not 1300.
void TestRentalPrice::kmOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("km");
    QTest::newRow("plain") << "1300" << qint64(1300);
    QTest::newRow("grouped") << "101,300" << qint64(101300);
    QTest::newRow("blanks") << " 12 " << qint64(12);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("decimals are no whole number") << "1300.5" << qint64(0);
    QTest::newRow("text") << "abc" << qint64(0);
}

void TestRentalPrice::kmOfText()
{
    QFETCH(QString, text);
    QFETCH(qint64, km);
    QCOMPARE(KmOfText(text), km);
}

void TestRentalPrice::extras_data()
{
    QTest::addColumn<TMoney>("dailyExtras");
    QTest::addColumn<TMoney>("price");
    QTest::addColumn<bool>("turnedOn");
    QTest::addColumn<bool>("priced");
    QTest::addColumn<TMoney>("result");
    // Turning an extra on adds its price to the daily extras, 20 + 50 = 70; the next row takes the
    // same 50 off again and is back at 20.
    QTest::newRow("navigation on") << M("20") << M("50") << true << true << M("70");
    QTest::newRow("navigation off again") << M("70") << M("50") << false << true << M("20");
    QTest::newRow("first extra") << M("0") << M("12.50") << true << true << M("12.50");
    // 20 - 50 would be -30, and the result stops at 0 so that an extra turned off cannot make the
    // day cheaper.
    QTest::newRow("price rose since it was turned on") << M("20") << M("50") << false << true << M("0");
    // The starting value is raised to 0 before the price is added, so -10 and 50 give 50 and not
    // 40.
    QTest::newRow("negative daily extras count as 0") << M("-10") << M("50") << true << true << M("50");
    QTest::newRow("negative daily extras, off") << M("-10") << M("50") << false << true << M("0");
    // A price of 0 gives no value at all, which tells the caller that the extra has no price set.
    // The result column of this row is not compared.
    QTest::newRow("no price in the settings") << M("20") << M("0") << true << false << M("20");
}

void TestRentalPrice::extras()
{
    QFETCH(TMoney, dailyExtras);
    QFETCH(TMoney, price);
    QFETCH(bool, turnedOn);
    QFETCH(bool, priced);
    QFETCH(TMoney, result);
    const std::optional<TMoney> after = DailyExtrasAfterToggle(dailyExtras, price, turnedOn);
    QCOMPARE(after.has_value(), priced);
    if (after)
        QCOMPARE(*after, result);
}

void TestRentalPrice::extraColumns()
{
    QStringList rental;
    QStringList settings;
    for (TRentalExtra extra : RentalExtras) {
        rental << ExtraRentalColumn(extra);
        settings << ExtraSettingsColumn(extra);
    }
    // Navigation, baby seat, additional driver, additional cost.
    QCOMPARE(rental, QStringList({"EK1", "EK2", "EK3", "EK4"}));
    // The settings columns do not run in step with the rental columns: the baby seat is EK2 but
    // S3, and the additional driver is EK3 but S2. Pairing them by number would swap those two
    // prices.
    QCOMPARE(settings, QStringList({"S1", "S3", "S2", "S4"}));
}

// Each TRentalDates holds the start, the planned return and the final return, in that order. The
// tier comes from the planned return, the days charged from the final one, so the two can differ
// within a row.
void TestRentalPrice::dateChange_data()
{
    QTest::addColumn<TRentalDates>("before");
    QTest::addColumn<int>("status");
    QTest::addColumn<TRentalDates>("after");
    QTest::addColumn<TPriceTier>("tier");
    QTest::addColumn<int>("daysCharged");
    // Only the date is carried over: the final return moves from the 2nd to the 4th and keeps its
    // own 18:00, not the planned 09:00.
    QTest::newRow("final return follows the planned date, keeps its time")
        << TRentalDates{W(1, 3, 2026, 10), W(4, 3, 2026, 9), W(2, 3, 2026, 18)} << int(StatusReservation)
        << TRentalDates{W(1, 3, 2026, 10), W(4, 3, 2026, 9), W(4, 3, 2026, 18)} << TPriceTier::Daily << 3;
    // The planned return is pulled up to the start's date and keeps its 10:00. The tier still
    // comes from the dates as they were passed in, 10 days apart and so Days7, while the days
    // charged come from the moved dates and are 1.
    QTest::newRow("start moved 10 days past the planned return")
        << TRentalDates{W(15, 3, 2026, 14), W(5, 3, 2026, 10), W(5, 3, 2026, 10)} << int(StatusPreReservation)
        << TRentalDates{W(15, 3, 2026, 14), W(15, 3, 2026, 10), W(15, 3, 2026, 10)} << TPriceTier::Days7
        << 1;
    // Once the car is returned the final return is a fact and no longer follows the plan: 1 to 10
    // March charges 9 days, though the 7 planned days set the tier.
    QTest::newRow("returned: the final return stays")
        << TRentalDates{W(1, 3, 2026), W(8, 3, 2026), W(10, 3, 2026, 16)} << int(StatusReturned)
        << TRentalDates{W(1, 3, 2026), W(8, 3, 2026), W(10, 3, 2026, 16)} << TPriceTier::Days7 << 9;
    // The planned return still moves up to the start for a returned rental. The distance before
    // the move is 4 days, hence Daily.
    QTest::newRow("returned, start moved past the planned return")
        << TRentalDates{W(12, 3, 2026), W(8, 3, 2026), W(12, 3, 2026, 16)} << int(StatusReturned)
        << TRentalDates{W(12, 3, 2026), W(12, 3, 2026), W(12, 3, 2026, 16)} << TPriceTier::Daily << 1;
    QTest::newRow("same day") << TRentalDates{W(1, 3, 2026, 9), W(1, 3, 2026, 18), W(2, 3, 2026, 18)}
                              << int(StatusNone)
                              << TRentalDates{W(1, 3, 2026, 9), W(1, 3, 2026, 18), W(1, 3, 2026, 18)}
                              << TPriceTier::Daily << 1;
    // 10 March to 9 April is 30 dates apart, but fewer than 30 full 24-hour periods, because of
    // the earlier time of day and the skipped hour.
    QTest::newRow("30 days over the clock change")
        << TRentalDates{W(10, 3, 2026, 12), W(9, 4, 2026, 11), W(10, 3, 2026, 11)} << int(StatusOut)
        << TRentalDates{W(10, 3, 2026, 12), W(9, 4, 2026, 11), W(9, 4, 2026, 11)} << TPriceTier::Days30
        << 30;
    QTest::newRow("start in the skipped hour")
        << TRentalDates{W(29, 3, 2026, 2, 30), W(28, 3, 2026, 2, 30), W(28, 3, 2026, 2, 30)}
        << int(StatusReservation)
        << TRentalDates{W(29, 3, 2026, 2, 30), W(29, 3, 2026, 2, 30), W(29, 3, 2026, 2, 30)}
        << TPriceTier::Daily << 1;
}

void TestRentalPrice::dateChange()
{
    QFETCH(TRentalDates, before);
    QFETCH(int, status);
    QFETCH(TRentalDates, after);
    QFETCH(TPriceTier, tier);
    QFETCH(int, daysCharged);
    const TDateChange change = ApplyDateChange(before, status);
    QCOMPARE(change.Dates.Start, after.Start);
    QCOMPARE(change.Dates.PlannedReturn, after.PlannedReturn);
    QCOMPARE(change.Dates.FinalReturn, after.FinalReturn);
    QCOMPARE(change.Tier, tier);
    // The flag has no column of its own; it must be set exactly when the planned return differs
    // from the one passed in.
    QCOMPARE(change.PlannedReturnMoved, before.PlannedReturn != after.PlannedReturn);
    QCOMPARE(RentalDays(change.Dates.Start.date(), change.Dates.FinalReturn.date()), daysCharged);
}

// Both checks compare dates without times, so a return at 09:00 on the day of a 10:00 start is in
// order. Each looks at the start alone, and one can report while the other does not.
void TestRentalPrice::dateChecks_data()
{
    QTest::addColumn<TRentalDates>("dates");
    QTest::addColumn<bool>("plannedBefore");
    QTest::addColumn<bool>("finalBefore");
    QTest::newRow("in order") << TRentalDates{W(1, 3, 2026), W(4, 3, 2026), W(4, 3, 2026)} << false << false;
    QTest::newRow("same day, earlier times") << TRentalDates{W(1, 3, 2026, 10), W(1, 3, 2026, 9), W(1, 3, 2026, 8)}
                                            << false << false;
    QTest::newRow("planned return the day before")
        << TRentalDates{W(5, 3, 2026), W(4, 3, 2026), W(6, 3, 2026)} << true << false;
    QTest::newRow("final return before the start")
        << TRentalDates{W(5, 3, 2026), W(8, 3, 2026), W(2, 3, 2026)} << false << true;
    QTest::newRow("both") << TRentalDates{W(5, 3, 2026), W(4, 3, 2026), W(3, 3, 2026)} << true << true;
}

void TestRentalPrice::dateChecks()
{
    QFETCH(TRentalDates, dates);
    QFETCH(bool, plannedBefore);
    QFETCH(bool, finalBefore);
    QCOMPARE(PlannedReturnBeforeStart(dates), plannedBefore);
    QCOMPARE(FinalReturnBeforeStart(dates), finalBefore);
}

// The statuses are given as plain numbers. Among these pairs just 0 to 2 and 1 to 2 hand over and
// just 2 to 3 returns; an unchanged status gives None, so saving a car that is out again does not
// move its start.
void TestRentalPrice::statusStep_data()
{
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<TStatusStep>("step");
    QTest::newRow("pre-reservation handed over") << 0 << 2 << TStatusStep::HandOver;
    QTest::newRow("reservation handed over") << 1 << 2 << TStatusStep::HandOver;
    QTest::newRow("car out taken back") << 2 << 3 << TStatusStep::Return;
    QTest::newRow("car out back with defects") << 2 << 4 << TStatusStep::None;
    QTest::newRow("reservation cancelled") << 1 << 5 << TStatusStep::None;
    QTest::newRow("returned set out again") << 3 << 2 << TStatusStep::None;
    QTest::newRow("reservation to pre-reservation") << 1 << 0 << TStatusStep::None;
    QTest::newRow("pre-reservation straight to returned") << 0 << 3 << TStatusStep::None;
    QTest::newRow("unchanged") << 2 << 2 << TStatusStep::None;
}

void TestRentalPrice::statusStep()
{
    QFETCH(int, loaded);
    QFETCH(int, chosen);
    QFETCH(TStatusStep, step);
    QCOMPARE(StatusStepOf(loaded, chosen), step);
}

void TestRentalPrice::handOverFollowsTheNewStart()
{
    // A reservation for 10 days from 10.01.2027 is handed over on 21.12.2026
    // at 10:17:45: the start moves to 21.12.2026 10:17, and then the days,
    // the tier and the final return follow the new start.
    const TRentalDates booked{W(10, 1, 2027, 9), W(20, 1, 2027, 9), W(20, 1, 2027, 9)};
    QCOMPARE(ApplyDateChange(booked, StatusReservation).Tier, TPriceTier::Days7);
    const QDateTime now(QDate(2026, 12, 21), QTime(10, 17, 45));
    // The step writes the current time into the start with the seconds cut off, 10:17:45 becoming
    // 10:17.
    const TRentalDates moved = ApplyStatusStep(booked, StatusStepOf(StatusReservation, StatusOut), now);
    QCOMPARE(moved.Start, W(21, 12, 2026, 10, 17));
    // The status step has to come first. With the booked start the distance is 10 days and the
    // tier Days7; from 21.12.2026 to 20.01.2027 it is 30 days and Days30.
    const TDateChange change = ApplyDateChange(moved, StatusOut);
    QCOMPARE(change.Tier, TPriceTier::Days30);
    QCOMPARE(change.Dates.FinalReturn, W(20, 1, 2027, 9));
    QCOMPARE(RentalDays(change.Dates.Start.date(), change.Dates.FinalReturn.date()), 30);

    // A new rental set straight to "out" (loaded status 0) the same way.
    QCOMPARE(StatusStepOf(StatusPreReservation, StatusOut), TStatusStep::HandOver);
}

void TestRentalPrice::returnKeepsTheFinalReturn()
{
    // Taken back at 16:30 two days after the planned return.
    const TRentalDates out{W(1, 3, 2026, 9), W(4, 3, 2026, 9), W(4, 3, 2026, 9)};
    const QDateTime now(QDate(2026, 3, 6), QTime(16, 30, 12));
    // A return writes the current minute into the final return and leaves the start as it was.
    const TRentalDates back = ApplyStatusStep(out, StatusStepOf(StatusOut, StatusReturned), now);
    QCOMPARE(back.FinalReturn, W(6, 3, 2026, 16, 30));
    QCOMPARE(back.Start, out.Start);
    // The new status must be passed here. With StatusOut the final return would follow the planned
    // date back to 4 March, and 3 days would be charged instead of 5.
    const TDateChange change = ApplyDateChange(back, StatusReturned);
    QCOMPARE(change.Dates.FinalReturn, W(6, 3, 2026, 16, 30));
    QCOMPARE(change.Dates.PlannedReturn, out.PlannedReturn);
    QCOMPARE(RentalDays(change.Dates.Start.date(), change.Dates.FinalReturn.date()), 5);
    // No other step moves a date.
    QCOMPARE(ApplyStatusStep(out, TStatusStep::None, now), out);
}

// Reservations count down to the start, a car that is out to its planned return. A time that has
// passed gets a minus sign and makes the first indicator visible, and the day part is left out
// when it is 0.
void TestRentalPrice::statusIndicators_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("artiEksi");
    QTest::addColumn<int>("artiEksiLook");
    QTest::addColumn<bool>("tiDurum");
    QTest::addColumn<int>("tiDurumLook");
    // Start 05.03.2026 10:00, planned return 08.03.2026 10:00.
    QTest::newRow("no status") << int(StatusNone) << W(1, 3, 2026) << false << "" << false << 0 << false << 0;
    // From 3 March 04:53 to 5 March 10:00 is 2 days, 5 hours and 7 minutes.
    QTest::newRow("reservation, start ahead")
        << int(StatusReservation) << W(3, 3, 2026, 4, 53) << true << "2 Day 05:07" << false
        << int(TStepLook::Arti) << true << int(TStepLook::Teslim);
    QTest::newRow("pre-reservation, start passed")
        << int(StatusPreReservation) << W(5, 3, 2026, 10, 45) << true << "-00:45" << true
        << int(TStepLook::Arti) << true << int(TStepLook::Teslim);
    QTest::newRow("out, return ahead") << int(StatusOut) << W(7, 3, 2026, 8) << true << "1 Day 02:00" << false
                                       << int(TStepLook::Eksi) << true << int(TStepLook::Iade);
    QTest::newRow("out, return passed") << int(StatusOut) << W(8, 3, 2026, 13, 45) << true << "-03:45"
                                        << true << int(TStepLook::Eksi) << true << int(TStepLook::Iade);
    // Finished rentals still give a result, with an empty time and both indicators hidden, whereas
    // StatusNone gives none at all.
    QTest::newRow("returned") << int(StatusReturned) << W(9, 3, 2026) << true << "" << false << 0 << false
                              << 0;
    QTest::newRow("cancelled") << int(StatusCancelled) << W(1, 3, 2026) << true << "" << false << 0 << false
                               << 0;
}

void TestRentalPrice::statusIndicators()
{
    QFETCH(int, status);
    QFETCH(QDateTime, now);
    QFETCH(bool, shown);
    QFETCH(QString, time);
    QFETCH(bool, artiEksi);
    QFETCH(int, artiEksiLook);
    QFETCH(bool, tiDurum);
    QFETCH(int, tiDurumLook);
    const auto indicators = StatusIndicators(status, W(5, 3, 2026), W(8, 3, 2026), now, QStringLiteral("Day"));
    QCOMPARE(indicators.has_value(), shown);
    // The row without a status ends here, since there is no value to read.
    if (!indicators)
        return;
    QCOMPARE(indicators->TimeText, time);
    QCOMPARE(indicators->ArtiEksiVisible, artiEksi);
    // A look matters just while its indicator is visible. The rows with a hidden one carry a look
    // too, but it is not compared.
    if (artiEksi)
        QCOMPARE(int(indicators->ArtiEksiLook), artiEksiLook);
    QCOMPARE(indicators->TIdurumVisible, tiDurum);
    if (tiDurum)
        QCOMPARE(int(indicators->TIdurumLook), tiDurumLook);
}

void TestRentalPrice::daysAgreeWithTheDatabase_data()
{
    // Columns and rows are shared with rentalDays, so the form's rule and the database's are held
    // to the same expected days.
    rentalDays_data();
}

void TestRentalPrice::daysAgreeWithTheDatabase()
{
    // The days the form charges are the days of the database's rule, with
    // both moments stored as the wall-clock times they are.
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(int, days);
    // A typed null binds as SQL NULL for the row without an end, and COALESCE in the query turns a
    // NULL result into the 1 that RentalDays gives.
    const QVariant endValue = end.isValid() ? QVariant(end) : QVariant(QMetaType(QMetaType::QDateTime));
    // The casts give the two parameters a type, which Firebird cannot infer from a bare question
    // mark. RDB$DATABASE is its one-row table, so the query yields a single value.
    const QString db = m_copy->Db().QueryScalar(
        QStringLiteral("SELECT COALESCE(KIRA_GUN(CAST(? AS TIMESTAMP), CAST(? AS TIMESTAMP)), 1) "
                       "FROM RDB$DATABASE"),
        {start, endValue});
    QCOMPARE(db, QString::number(days));
}

void TestRentalPrice::totalAgreesWithTheDatabase_data()
{
    QTest::addColumn<TRentalDates>("dates");
    QTest::addColumn<TPriceInputs>("inputs");
    QTest::newRow("the formula's example")
        << TRentalDates{W(1, 3, 2026), W(4, 3, 2026), W(4, 3, 2026)}
        << TPriceInputs{M("1000"), M("100"), M("0"), M("200"), M("0"), M("50")};
    QTest::newRow("same day") << TRentalDates{W(1, 3, 2026, 9), W(1, 3, 2026, 18), W(1, 3, 2026, 18)}
                              << TPriceInputs{M("800"), {}, {}, {}, {}, {}};
    // Charged up to the final return, 5 days: 770.75 * 5 = 3853.75, plus 99.99 + 0.01 + 800 -
    // 10.10 = 889.90, makes 4743.65.
    QTest::newRow("returned later than planned")
        << TRentalDates{W(1, 3, 2026), W(4, 3, 2026), W(6, 3, 2026, 16, 30)}
        << TPriceInputs{M("750.50"), M("20.25"), M("99.99"), M("0.01"), M("800"), M("10.10")};
    QTest::newRow("over the spring clock change, from the skipped hour")
        << TRentalDates{W(29, 3, 2026, 2, 30), W(31, 3, 2026, 2, 15), W(31, 3, 2026, 2, 15)}
        << TPriceInputs{M("1000"), {}, {}, {}, {}, {}};
    QTest::newRow("over the autumn clock change")
        << TRentalDates{W(24, 10, 2026, 23, 30), W(25, 10, 2026, 23), W(25, 10, 2026, 23)}
        << TPriceInputs{M("1000"), M("0.1"), {}, {}, {}, {}};
    // The planned return would give 30 days, the final one gives 31: 31 * 0.30 - 0.30 = 9.00.
    QTest::newRow("a month") << TRentalDates{W(1, 1, 2026), W(31, 1, 2026), W(1, 2, 2026)}
                             << TPriceInputs{M("0.1"), M("0.2"), {}, {}, {}, M("0.3")};
}

void TestRentalPrice::totalAgreesWithTheDatabase()
{
    // The rental as an insert line writes it (amounts as plain numbers),
    // priced by the database's trigger: its total is the form's to the cent.
    QFETCH(TRentalDates, dates);
    QFETCH(TPriceInputs, inputs);
    // Static because the slot runs once per row against the same database, and each insert needs
    // an ID of its own; the first is 101.
    static int id = 100;
    ++id;
    TDatabase &db = m_copy->Db();
    // The amounts are written into the SQL text, so they must be plain numbers: a grouped "1,000"
    // would read as two values. The dates are bound as parameters instead. TOPLAM is left out of
    // the column list, so the value read back further down comes from the database.
    const QString insert = QStringLiteral(
        "INSERT INTO KIRALAMA (ID, TARIH1, TARIH2, TTARIH, MID, AID, GKIRA, GEK, EKMASRAF, SIGORTA, "
        "KMT, INDIRIM, EK1, EK2, EK3, EK4, YER1, YER2, DURUM, CID, TID, HID, UID) "
        "VALUES (?, ?, ?, ?, 1, 1, %1, %2, %3, %4, %5, %6, 0, 0, 0, 0, 0, 0, 3, 0, -1, 0, 1)")
                               .arg(inputs.DailyRent.PlainText(), inputs.DailyExtras.PlainText(),
                                    inputs.AdditionalCost.PlainText(), inputs.Insurance.PlainText(),
                                    inputs.ExcessKm.PlainText(), inputs.Discount.PlainText());
    QVERIFY2(db.ExecuteSql(insert, {id, dates.Start, dates.PlannedReturn, dates.FinalReturn})
                 == QLatin1String("ok"),
             qPrintable(db.LastError()));
    const TRentalPrice price =
        ComputePrice(inputs, RentalDays(dates.Start.date(), dates.FinalReturn.date()));
    QCOMPARE(TMoney::OfText(db.QueryScalar(QStringLiteral("SELECT TOPLAM FROM KIRALAMA WHERE ID=?"), {id})),
             price.Total);
    // The stored time must read as it was entered. A start at 02:30 on 29.03.2026 would come back
    // as another hour if it passed through local time on the way.
    QCOMPARE(db.QueryScalar(QStringLiteral("SELECT CAST(TARIH1 AS TIME) FROM KIRALAMA WHERE ID=?"), {id}),
             dates.Start.time().toString(QStringLiteral("hh:mm:ss")));
}

// The car has one price of each kind: whole, with cents, NULL and below one unit. A NULL price, an
// unknown car and the ID 0 give no value, which keeps them apart from a real price.
void TestRentalPrice::carPrices()
{
    TDatabase &db = m_copy->Db();
    QCOMPARE(db.ExecuteSql(QStringLiteral("INSERT INTO ARABA (ID, MODEL, PLAKA, KIRA, KIRA7, KIRA15, KIRA30, "
                                          "KM, SAHIBI, DURUM, UID) VALUES "
                                          "(7, 'Egea', '34 EGE 7', 1500, 1350.50, NULL, 0.05, 45210, 1, 0, 1)")),
             QStringLiteral("ok"));
    TRentalPriceQuery query(db);
    QCOMPARE(query.CarDailyPrice(7, TPriceTier::Daily), std::optional<TMoney>(M("1500")));
    // The edit text groups thousands and drops cents that are zero: 1500 reads "1,500", while
    // 1350.50 keeps both decimals.
    QCOMPARE(query.CarDailyPrice(7, TPriceTier::Daily)->EditText(), QStringLiteral("1,500"));
    QCOMPARE(query.CarDailyPrice(7, TPriceTier::Days7)->EditText(), QStringLiteral("1,350.50"));
    // The query does not fill the gap with the default percentage of the daily price; a caller
    // that wants one has to use DefaultTierPrice.
    QCOMPARE(query.CarDailyPrice(7, TPriceTier::Days15), std::nullopt);
    QCOMPARE(query.CarDailyPrice(7, TPriceTier::Days30), std::optional<TMoney>(M("0.05")));
    QCOMPARE(query.CarDailyPrice(99, TPriceTier::Daily), std::nullopt);
    QCOMPARE(query.CarDailyPrice(0, TPriceTier::Daily), std::nullopt);
    QCOMPARE(query.CarKm(7), std::optional<qint64>(45210));
    QCOMPARE(query.CarKm(99), std::nullopt);
}

void TestRentalPrice::settingsValues()
{
    TDatabase &db = m_copy->Db();
    QCOMPARE(db.ExecuteSql(QStringLiteral("UPDATE ZAYARLAR SET KM0=500, KM1=400, KM2=300, KM3=250, KM4=200, "
                                          "KM5=NULL, KMT=2.50, S1=50, S2=0, S3=12.25, S4=NULL WHERE ID=1")),
             QStringLiteral("ok"));
    TRentalPriceQuery query(db);
    // The index is the bracket number, from KM0 to KM5. The last column was set to NULL and must
    // read as an allowance of 0.
    const int expected[KmBracketCount] = {500, 400, 300, 250, 200, 0};
    for (int bracket = 0; bracket < KmBracketCount; ++bracket)
        QCOMPARE(query.KmPerDay(bracket), expected[bracket]);
    QCOMPARE(query.PricePerExcessKm(), M("2.5"));
    // An extra set to 0 and one set to NULL both read as 0, the price for which
    // DailyExtrasAfterToggle gives no value.
    QCOMPARE(query.ExtraPrice(TRentalExtra::Navigation), M("50"));
    QCOMPARE(query.ExtraPrice(TRentalExtra::AdditionalDriver), M("0"));
    QCOMPARE(query.ExtraPrice(TRentalExtra::BabySeat), M("12.25"));
    QCOMPARE(query.ExtraPrice(TRentalExtra::AdditionalCost), M("0"));
}

// 3 days falls in KM1 and 5 days in KM2, so one object holds two brackets at once and each can be
// kept or read again without the other.
void TestRentalPrice::kmPerDayIsKeptUntilForgotten()
{
    TDatabase &db = m_copy->Db();
    QCOMPARE(db.ExecuteSql(QStringLiteral("UPDATE ZAYARLAR SET KM1=300, KM2=0 WHERE ID=1")), QStringLiteral("ok"));
    TRentalPriceQuery query(db);
    TKmPerDay perDay;
    QCOMPARE(perDay.PerDay(query, KmBracketOfDays(3)), 300);
    QCOMPARE(perDay.PerDay(query, KmBracketOfDays(5)), 0);
    QCOMPARE(db.ExecuteSql(QStringLiteral("UPDATE ZAYARLAR SET KM1=350, KM2=280 WHERE ID=1")), QStringLiteral("ok"));
    // Kept once read; an allowance of 0 is read again.
    QCOMPARE(perDay.PerDay(query, KmBracketOfDays(3)), 300);
    // The earlier read gave 0, which is not kept, so the new 280 shows at once while the 3-day
    // bracket still answers with its old 300.
    QCOMPARE(perDay.PerDay(query, KmBracketOfDays(5)), 280);
    // The settings page saved an allowance: the next computation reads it.
    perDay.Forget();
    // Forget drops the kept 300, and the next call reads the 350 that has been in the database
    // since the update.
    QCOMPARE(perDay.PerDay(query, KmBracketOfDays(3)), 350);
}

// Supplies main() with the clock-change zone set. With the usual Qt Test macro the local times
// would follow the machine's own zone, and theZoneHasClockChanges could fail.
QUELVARIN_TEST_MAIN_WITH_CLOCK_CHANGES(TestRentalPrice)

#include "testRentalPrice.moc"
