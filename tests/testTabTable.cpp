// The tab table: one row per tab code, and what the rows must agree on so
// that the window, the filters, the dispatch and edit mode can read them.
#include "LanguageLists.h"
#include "TabTable.h"

#include <QtTest>

class TestTabTable : public QObject
{
    Q_OBJECT
private slots:
    void rowsAreWellFormed();
    void titles_data();
    void titles();
    void codesWithoutRow_data();
    void codesWithoutRow();
    void recordFrames();
    void listArguments_data();
    void listArguments();
};

void TestTabTable::rowsAreWellFormed()
{
    QList<int> codes;
    for (const TTabRow &row : TabRows()) {
        // Names the row in the failure messages, since a plain loop gives Qt Test no data row to
        // report.
        const QByteArray what = "tab " + QByteArray::number(row.Code);
        QVERIFY2(!codes.contains(row.Code), what);
        // codes holds the rows already passed, so last() is the code of the row before. The
        // current code is appended after both checks, or it would count as its own duplicate.
        QVERIFY2(codes.isEmpty() || codes.last() < row.Code, what + ": rows in code order");
        codes << row.Code;
        QVERIFY2(row.Title.Source != TTabTitle::None, what);
        QVERIFY2(row.List.Op != TListOp::None, what);
        switch (row.Kind) {
        case TTabKind::Record:
            // A record tab shows its own record frame, the add button, and
            // lists through the record frame protocol.
            QVERIFY2(row.Frame != TFrameKind::None && row.Frame != TFrameKind::List, what);
            QVERIFY2(row.AddButton, what);
            QVERIFY2(row.List.Op == TListOp::SearchOrRange || row.List.Op == TListOp::Range, what);
            QVERIFY2(row.Click != TRowClick::OtherTabs && row.Click != TRowClick::CarIncome
                         && row.Click != TRowClick::MonthReport, what);
            QVERIFY2(!row.Grid, what);
            break;
        case TTabKind::Report:
            // Report tabs share the one List frame, so what belongs to a record must be unset: no
            // add button, no payments, no list lock in edit mode, and no list operation of the
            // record frame protocol.
            QCOMPARE(row.Frame, TFrameKind::List);
            QVERIFY2(!row.AddButton && !row.Payments && !row.EditLocksList(), what);
            QVERIFY2(row.List.Op != TListOp::SearchOrRange && row.List.Op != TListOp::Range, what);
            break;
        case TTabKind::None:
            QFAIL(what + ": a row without a kind");
        }
    }
    // The inner parentheses keep the commas of the list from being read as further macro
    // arguments. Codes 9 and 10 are a gap between the record and report tabs.
    QCOMPARE(codes, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14}));
}

void TestTabTable::titles_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("title");
    QTest::newRow("rentals") << 1 << "Rental Car";
    QTest::newRow("cars") << 2 << "Cars";
    QTest::newRow("customers") << 3 << "Client Information";
    QTest::newRow("accounts") << 4 << "Money Transactions";
    QTest::newRow("policies") << 5 << "Insurance policy";
    QTest::newRow("fines") << 6 << "Car Fines";
    QTest::newRow("cash box") << 7 << "Case Processes";
    QTest::newRow("transfers") << 8 << "Taxi Transfer";
    QTest::newRow("cash report") << 11 << "Cash Register Reports";
    QTest::newRow("income") << 12 << "Rental Income";
    QTest::newRow("calendar") << 13 << "Car Calendar";
    QTest::newRow("monthly") << 14 << "Monthly Current Income";
    // 31 has no row, so TabTitle must give an empty text instead of failing.
    QTest::newRow("settings") << 31 << "";
}

void TestTabTable::titles()
{
    QFETCH(int, tab);
    QFETCH(QString, title);
    TLanguageLists english;
    FillLanguageLists(2, english);
    QCOMPARE(TabTitle(tab, english), title);
}

void TestTabTable::codesWithoutRow_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("before the login") << 0;
    QTest::newRow("between the record and report tabs") << 9;
    QTest::newRow("settings") << 30;
    QTest::newRow("close") << 101;
}

void TestTabTable::codesWithoutRow()
{
    QFETCH(int, code);
    // A code without a row still yields one to read, with kind, frame and panel None, so callers
    // tell it by its Kind and not by a null.
    const TTabRow &row = TabRow(code);
    QCOMPARE(row.Kind, TTabKind::None);
    QCOMPARE(row.Frame, TFrameKind::None);
    QCOMPARE(row.Panel, TFilterPanel::None);
    QVERIFY(!row.AddButton);
    // Edit mode before the login locks the list as on a record tab.
    QVERIFY(row.EditLocksList());
}

void TestTabTable::recordFrames()
{
    const QList<TFrameKind> kinds = RecordFrameKinds();
    QCOMPARE(kinds.size(), 9);
    QVERIFY(kinds.contains(TFrameKind::Konum));
    for (int tab = 1; tab <= 8; ++tab) {
        QVERIFY(kinds.contains(FrameOfTab(tab)));
        // Mapping each tab to its frame and back proves the eight frames distinct. With Konum,
        // which maps to 0, they make up the nine kinds counted above.
        QCOMPARE(TabOfFrame(FrameOfTab(tab)), tab);
    }
    QCOMPARE(TabOfFrame(TFrameKind::Konum), 0);
    QCOMPARE(TabOfFrame(TFrameKind::List), 0);
    // Record types and tabs differ in 1 and 2.
    QCOMPARE(TabOfRecordType(1), 2);
    QCOMPARE(TabOfRecordType(2), 1);
    for (int code : {3, 4, 5, 6, 7, 8})
        QCOMPARE(TabOfRecordType(code), code);
    QCOMPARE(TabOfRecordType(0), 0);
    // 11 is a tab code but no record type, so it gives 0, the same answer as for 0 itself.
    QCOMPARE(TabOfRecordType(11), 0);
}

void TestTabTable::listArguments_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("args"); // kind|search|status|first|last

    // Filter defaults of 21.12.2026 10:00.
    QTest::newRow("rentals take a kind, not the text") << 1 << "0|||20.12.2026|30.12.2026";
    // The first bound keeps the time of day, 10:00, while the last runs to 23:59 of the next day.
    QTest::newRow("cars: date and time, status 0") << 2 << "0|T|0|21.12.2026 10:00|22.12.2026 23:59";
    QTest::newRow("customers: the text only") << 3 << "0|T|||";
    // From 21 December the range reaches back to 1 October and on to the last day of February, so
    // it also crosses the year end.
    QTest::newRow("accounts") << 4 << "0|T||01.10.2026|28.02.2027";
    QTest::newRow("policies") << 5 << "0|T||14.12.2026|28.12.2026";
    QTest::newRow("transfers ignore the text") << 8 << "0|||20.12.2026|30.12.2026";
    QTest::newRow("calendar: all cars") << 13 << "0||0|19.12.2026|02.01.2027";
}

void TestTabTable::listArguments()
{
    QFETCH(int, tab);
    QFETCH(QString, args);
    // A fixed date and time keeps the expected ranges independent of the day the test runs.
    const TListArgs a = TabListArgs(TabRow(tab), FilterDefaults(QDateTime(QDate(2026, 12, 21), QTime(10, 0))),
                                    QStringLiteral("T"));
    // The number needs its own arg call. The four texts go in together, in one pass, so a percent
    // sign within one is not taken for a place marker.
    QCOMPARE(QString("%1|%2|%3|%4|%5").arg(a.Kind).arg(a.Search, a.Status, a.First, a.Last), args);
}

QTEST_MAIN(TestTabTable)
#include "testTabTable.moc"
