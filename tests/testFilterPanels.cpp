// The filter bar's defaults and panels.
#include "FilterPanels.h"
#include "TabTable.h"

#include <QtTest>

// Pins down the start values of the filter bar's date fields for given moments, and which panel
// belongs to which tab. Both come from functions that need no window, so no widget is created.
class TestFilterPanels : public QObject
{
    Q_OBJECT
private slots:
    void defaults_data();
    void defaults();
    void panelOfTab_data();
    void panelOfTab();
};

// The moment is passed in by each row and never read from the clock, so the turn of the year and a
// leap year can be tested on any day.
void TestFilterPanels::defaults_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QDate>("expected");

    const QDateTime endOfYear(QDate(2026, 12, 30), QTime(9, 41, 27));
    // Simple offsets in days: 30 December minus 1 is the 29th, and plus 9 is 8 January of the next
    // year.
    QTest::newRow("rentals from, year end") << endOfYear << "KTarih1" << QDate(2026, 12, 29);
    QTest::newRow("rentals to, into the new year") << endOfYear << "KTarih2" << QDate(2027, 1, 8);
    QTest::newRow("cars from") << endOfYear << "ATarih1" << QDate(2026, 12, 30);
    QTest::newRow("cars to") << endOfYear << "ATarih2" << QDate(2026, 12, 31);
    // The offset only picks the month, and the date then snaps to its edge. 30 December minus 52
    // days is 8 November, so the list starts on 1 November; plus 52 days is 20 February, so it
    // ends on the 28th.
    QTest::newRow("accounts from: month of today - 52") << endOfYear << "CTarih1" << QDate(2026, 11, 1);
    QTest::newRow("accounts to: month of today + 52") << endOfYear << "CTarih2" << QDate(2027, 2, 28);
    QTest::newRow("policies from") << endOfYear << "Tarih1" << QDate(2026, 12, 23);
    QTest::newRow("policies to") << endOfYear << "Tarih2" << QDate(2027, 1, 6);
    QTest::newRow("cash report day is today") << endOfYear << "Tarih" << QDate(2026, 12, 30);
    QTest::newRow("income from") << endOfYear << "GTarih1" << QDate(2026, 11, 1);
    // 32 days after 30 December is 31 January, already the last day of its month. The leap year
    // row below shows the snapping: 20 January 2028 plus 32 days is 21 February, which becomes the
    // 29th.
    QTest::newRow("income to: month of today + 32") << endOfYear << "GTarih2" << QDate(2027, 1, 31);
    QTest::newRow("calendar from") << endOfYear << "MTarih1" << QDate(2026, 12, 28);
    QTest::newRow("calendar to") << endOfYear << "MTarih2" << QDate(2027, 1, 11);
    QTest::newRow("monthly from") << endOfYear << "AyTarih1" << QDate(2026, 11, 1);
    QTest::newRow("monthly to") << endOfYear << "AyTarih2" << QDate(2027, 1, 31);

    const QDateTime newYear(QDate(2027, 1, 2), QTime(0, 5));
    QTest::newRow("new year: rentals from") << newYear << "KTarih1" << QDate(2027, 1, 1);
    // 2 January minus 7 days crosses back over the year to 26 December.
    QTest::newRow("new year: policies from, back in the old year") << newYear << "Tarih1" << QDate(2026, 12, 26);
    QTest::newRow("new year: calendar from") << newYear << "MTarih1" << QDate(2026, 12, 31);
    // 52 days back from 2 January is 11 November, so the start is the same 1 November as in the
    // row of 30 December.
    QTest::newRow("new year: accounts from") << newYear << "CTarih1" << QDate(2026, 11, 1);
    QTest::newRow("new year: accounts to") << newYear << "CTarih2" << QDate(2027, 2, 28);
    QTest::newRow("new year: income to, a leap February ahead") << QDateTime(QDate(2028, 1, 20), QTime(8, 0))
                                                                << "GTarih2" << QDate(2028, 2, 29);
    QTest::newRow("first of a year") << QDateTime(QDate(2027, 1, 1), QTime(12, 0)) << "KTarih1" << QDate(2026, 12, 31);
}

void TestFilterPanels::defaults()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, field);
    QFETCH(QDate, expected);

    const TFilterDates f = FilterDefaults(now);
    // Maps the field names used in the rows to the members, so one test body serves all of them. A
    // new date field has to be added here before a row can name it.
    const QMap<QString, QDate> dates{
        {"KTarih1", f.KTarih1}, {"KTarih2", f.KTarih2}, {"ATarih1", f.ATarih1}, {"ATarih2", f.ATarih2},
        {"CTarih1", f.CTarih1}, {"CTarih2", f.CTarih2}, {"Tarih1", f.Tarih1}, {"Tarih2", f.Tarih2},
        {"Tarih", f.Tarih}, {"GTarih1", f.GTarih1}, {"GTarih2", f.GTarih2}, {"MTarih1", f.MTarih1},
        {"MTarih2", f.MTarih2}, {"AyTarih1", f.AyTarih1}, {"AyTarih2", f.AyTarih2}};
    // A misspelt field name would otherwise give a null date and a misleading comparison.
    QVERIFY(dates.contains(field));
    QCOMPARE(dates.value(field), expected);
    // The car filter starts now (to the minute) and ends at 23:59.
    QCOMPARE(f.ASaat1, QTime(now.time().hour(), now.time().minute()));
    QCOMPARE(f.ASaat2, QTime(23, 59));
}

// Several tabs share a panel: 1 and 8 use one, and 5, 6 and 7 another. Tabs 3 and 31 have none.
// Tab numbers aren't continuous, so the panel can't be derived from the position.
void TestFilterPanels::panelOfTab_data()
{
    // The panels travel as int, which spares registering the enum as a metatype and lets QCOMPARE
    // print both numbers on a mismatch.
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("panel");
    QTest::newRow("rentals") << 1 << int(TFilterPanel::pLeftKiralama);
    QTest::newRow("cars") << 2 << int(TFilterPanel::pLeftAraba);
    QTest::newRow("customers") << 3 << int(TFilterPanel::None);
    QTest::newRow("accounts") << 4 << int(TFilterPanel::pLeftCari);
    QTest::newRow("policies") << 5 << int(TFilterPanel::pLeftUst);
    QTest::newRow("fines") << 6 << int(TFilterPanel::pLeftUst);
    QTest::newRow("cash box") << 7 << int(TFilterPanel::pLeftUst);
    QTest::newRow("transfers") << 8 << int(TFilterPanel::pLeftKiralama);
    QTest::newRow("cash report") << 11 << int(TFilterPanel::PLeftKasa);
    QTest::newRow("income") << 12 << int(TFilterPanel::PLeftGelir);
    QTest::newRow("calendar") << 13 << int(TFilterPanel::PLeftMuait);
    QTest::newRow("monthly") << 14 << int(TFilterPanel::PLeftAylik);
    QTest::newRow("settings") << 31 << int(TFilterPanel::None);
}

void TestFilterPanels::panelOfTab()
{
    QFETCH(int, tab);
    QFETCH(int, panel);
    QCOMPARE(int(FilterPanelOfTab(tab)), panel);
}

QTEST_MAIN(TestFilterPanels)
#include "testFilterPanels.moc"
