// The rows of the rental tab's lists and the rental's statement from a
// fixture: every group header once in the procedure's order, the rows of
// each group, the month rows and their range, one month's returns, the
// search, today's cars, the statement, a list that fails part-way; and the
// tab in the main window, whose rows open what they stand for.
#include "BookRows.h"
#include "DBModul.h"
#include "FakePlatform.h"
#include "LanguageLists.h"
#include "MainListView.h"
#include "RecorderFrames.h"
#include "RentalFrames.h"
#include "RentalLists.h"
#include "RentalStatus.h"
#include "SqlText.h"
#include "StartupNetwork.h"
#include "StatusPictures.h"
#include "anaFrm.h"

#include <QtTest>

namespace {

// Handed to each TRentalLists the fixture makes. The month caption test builds its expected month
// name from this same locale, so the result does not follow the machine's own language settings.
const QLocale English(QLocale::English, QLocale::UnitedStates);

// The moment the rental list's procedure compares with is the database's
// clock, so the fixture lies around the real today.
QDateTime Day(int offset, int hour = 10)
{
    // Moments fall on a whole hour, 10:00 unless told otherwise: Day(-1) is yesterday at 10:00,
    // Day(0, 20) this evening at 20:00.
    return QDateTime(QDate::currentDate().addDays(offset), QTime(hour, 0));
}

// Flattens a list into one string, so that order and grouping are compared at once. A header gives
// its trimmed caption, a row of another kind its Tag: the header RECEIVED over rentals 109 and 113
// becomes "RECEIVED|109|113".
QString Kinds(const QVector<TListRow> &rows)
{
    QStringList out;
    for (const TListRow &row : rows)
        out << (row.Kind == sitHeader ? row.Caption.trimmed() : QString::number(row.Tag));
    return out.join(QLatin1Char('|'));
}

// A database per test with one car (5, "AB 1") and one customer (9, "ALI"), which the rentals of
// the tests refer to. Tests add further cars and customers under other ids.
struct TFixture
{
    TFixture() : b(t.Db())
    {
        FillLanguageLists(2, lists);
        QVERIFY(t.IsValid());
        QVERIFY(b.Car(5, "AB 1"));
        QVERIFY(b.Customer(9, "ALI"));
    }
    // Takes the current time anew on each call, and a fresh object reads what the test has
    // inserted since the last one.
    TRentalLists Lists() { return TRentalLists(t.Db(), lists, QDateTime::currentDateTime(), English); }
    // Adds a rental of car 5 to customer 9. By default the daily price is 0 and the one-off price
    // 1000, so the total is 1,000 however many days it lasts. It returns void because QVERIFY
    // leaves the function with a plain return.
    void Rental(int id, int state, int startDay, int endDay, double daily = 0, double oneOff = 1000)
    {
        QVERIFY(b.Rental(id, 9, 5, Day(startDay), Day(endDay), daily, 1, 0, oneOff));
        // The row goes in with state 1 and is then moved to the wanted state. The values are bound
        // in the order of the question marks: state first, then id.
        QVERIFY(b.Exec("UPDATE KIRALAMA SET DURUM=? WHERE ID=?", {state, id}));
    }
    // Must stay declared before b: members are built in this order, and b's initializer already
    // calls t.Db().
    TTestDatabase t;
    TBookRows b;
    TLanguageLists lists;
};

} // namespace

// Qt Test runs the private slots in this order and feeds each slot from its _data partner where
// there is one. No slot relies on another, as those that need a database build their own TFixture.
class TestRentalLists : public QObject
{
    Q_OBJECT
private slots:
    void groupMessages();
    void monthRowsRange_data();
    void monthRowsRange();
    void durationLosesOnlyTheSign_data();
    void durationLosesOnlyTheSign();
    void everyGroupOnceInTheProceduresOrder();
    void rowsOfTheGroups();
    void rangeStartsWithCountsAndMonths();
    void oneMonthsReturns();
    void searchFindsCustomersAndPlates();
    void todaysCars();
    void statementOfARental();
    void aFailingListKeepsItsRows();
    void theTabInTheWindow();
};

void TestRentalLists::groupMessages()
{
    TLanguageLists lists;
    FillLanguageLists(2, lists);
    QStringList headers;
    // Counts through the group numbers, so the groups must stay consecutive and in this order for
    // the eight captions to match.
    for (int group = GroupPreReservations; group <= GroupPaymentWaiting; ++group)
        headers << lists.Message(RentalGroupMessage(group));
    QCOMPARE(headers, (QStringList{"WAITING FOR APPROVAL", "TO BE DELIVERED", "DELIVERED", "LATE DELIVERY",
                                   "TO BE RECEIVED", "RECEIVED", "IT IS CANCELLED", "PAYMENT WAITING"}));
    // A number that stands for no group gives message 0.
    QCOMPARE(RentalGroupMessage(8), 0);
}

void TestRentalLists::monthRowsRange_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    // The start goes back to the first of the month two before, the end forward to the first of
    // the month after: March becomes 1 January, April becomes 1 May.
    QTest::newRow("15.03 to 20.04") << QDate(2026, 3, 15) << QDate(2026, 4, 20) << QDate(2026, 1, 1)
                                    << QDate(2026, 5, 1);
    // Two months before January falls in the previous year, so the year has to move with the
    // month.
    QTest::newRow("over the year's end") << QDate(2027, 1, 10) << QDate(2027, 1, 20) << QDate(2026, 11, 1)
                                         << QDate(2027, 2, 1);
    // Starting on the first day or ending on the last shifts nothing: 1 March still gives 1
    // January, and 31 December gives 1 January of the next year.
    QTest::newRow("from the first of a month") << QDate(2026, 3, 1) << QDate(2026, 12, 31) << QDate(2026, 1, 1)
                                               << QDate(2027, 1, 1);
    // Here the first date lies after the last. Each end is worked out from its own date: 1 April
    // gives 1 February, 29 February gives 1 March.
    QTest::newRow("a leap February") << QDate(2024, 4, 1) << QDate(2024, 2, 29) << QDate(2024, 2, 1)
                                     << QDate(2024, 3, 1);
}

void TestRentalLists::monthRowsRange()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QCOMPARE(MonthRowsRange(first, last), std::make_pair(from, to));
}

void TestRentalLists::durationLosesOnlyTheSign_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("text");
    const QDateTime now(QDate(2026, 12, 21), QTime(10, 0));
    // 26 hours are one day and two hours. The moment is past, so the bare duration would start
    // with a minus, which this group drops.
    QTest::newRow("out since yesterday") << int(GroupOut) << now.addSecs(-26 * 3600) << "1 Day 02:00";
    // A future moment has no minus. Cutting the first character regardless would turn "1 Day
    // 02:00" into " Day 02:00".
    QTest::newRow("out from tomorrow keeps its first digit") << int(GroupOut) << now.addSecs(26 * 3600)
                                                             << "1 Day 02:00";
    // Under a day the day part is left out altogether.
    QTest::newRow("returned an hour ago") << int(GroupReturned) << now.addSecs(-3600) << "01:00";
    QTest::newRow("a reservation keeps the sign") << int(GroupReservations) << now.addSecs(-3600) << "-01:00";
    QTest::newRow("overdue keeps the sign") << int(GroupOverdue) << now.addSecs(-3 * 86400) << "-3 Day 00:00";
}

void TestRentalLists::durationLosesOnlyTheSign()
{
    QFETCH(int, group);
    QFETCH(QDateTime, moment);
    QFETCH(QString, text);
    // The reference time must equal the "now" of the data function, since the moments there are
    // offsets from it.
    QCOMPARE(RentalRowDuration(group, moment, QDateTime(QDate(2026, 12, 21), QTime(10, 0)), "Day"), text);
}

void TestRentalLists::everyGroupOnceInTheProceduresOrder()
{
    TFixture x;
    QVERIFY(x.b.RentalsOfEveryGroup(QDate::currentDate()));
    const QVector<TListRow> rows = x.Lists().Groups(QDate::currentDate().addDays(-2), QDate::currentDate().addDays(12));
    // Fourteen rentals, 101 to 114, each listed once. Within a group they are not sorted by id:
    // 106 stands before 102.
    QCOMPARE(Kinds(rows), QString("WAITING FOR APPROVAL|106|102|TO BE DELIVERED|108|101|DELIVERED|103|"
                                  "LATE DELIVERY|104|111|TO BE RECEIVED|112|107|RECEIVED|109|113|"
                                  "IT IS CANCELLED|110|PAYMENT WAITING|114|105"));
    for (const TListRow &row : rows) {
        QCOMPARE(row.Height, row.Kind == sitHeader ? 21 : 41);
        // Tag1 stays 0 on these rows, whereas month rows keep the year there and today's cars the
        // car's id.
        QCOMPARE(row.Tag1, 0);
    }
}

void TestRentalLists::rowsOfTheGroups()
{
    TFixture x;
    QVERIFY(x.b.Customer(8, "Deniz Aksoy"));
    // A reservation in 3 days, a car out since yesterday, one out from
    // tomorrow, a returned rental owing 300 of 1,000 and one paid up.
    x.Rental(201, StatusReservation, 3, 5);
    x.Rental(202, StatusOut, -1, 20);
    x.Rental(203, StatusOut, 1, 20);
    // This rental ended 50 days ago, far outside the range asked for below. It is listed all the
    // same because money is still owed on it.
    x.Rental(204, StatusReturned, -60, -50);
    QVERIFY(x.b.Entry(301, 9, 1, 700, Day(-50), 204));
    x.Rental(205, StatusReturned, -3, -1);
    QVERIFY(x.b.Entry(302, 9, 1, 1000, Day(-1), 205));
    const QDateTime now = QDateTime::currentDateTime();
    const QVector<TListRow> rows = x.Lists().Groups(QDate::currentDate().addDays(-2), QDate::currentDate().addDays(12));
    // Keyed by rental id, so the checks do not depend on the order of the groups. Headers are
    // skipped, as they carry no rental.
    QMap<int, TListRow> byId;
    for (const TListRow &row : rows)
        if (row.Kind == sitDefault)
            byId[row.Tag] = row;
    QCOMPARE(byId.keys(), (QList<int>{201, 202, 203, 204, 205}));
    const TListRow &reservation = byId[201];
    QCOMPARE(reservation.Caption, QString("ALI"));
    QCOMPARE(reservation.Details[0], QString("Clio AB 1"));
    // Sixteen characters hold the date and the time to the minute, as in "21.12.2026 10:00".
    QCOMPARE(reservation.Details[1], DateTimeText(Day(3)).left(16));
    QCOMPARE(reservation.Detail, DurationText(Day(3), now, "Day"));
    QCOMPARE(reservation.PictureIndex, StatusImageIndex(StatusReservation));
    // The cars out show the time since their start without the sign, and
    // one that leaves tomorrow keeps its first digit.
    QCOMPARE(byId[202].Detail, DurationText(Day(-1), now, "Day").mid(1));
    QCOMPARE(byId[203].Detail, DurationText(Day(1), now, "Day"));
    QVERIFY(byId[203].Detail.at(0).isDigit());
    // Waiting for payment: the total and the open amount without sign.
    const TListRow &owing = byId[204];
    QCOMPARE(owing.Detail, QString("1,000"));
    // 1,000 less the 700 collected. The open amount has two decimals, the total above none.
    QCOMPARE(owing.Details[1], QString("300.00"));
    QCOMPARE(owing.PictureIndex, int(StatusPicture::PaidPartly));
    // Paid up and returned within the range: no open amount, the return.
    QCOMPARE(byId[205].Details[1], DateTimeText(Day(-1)).left(16));
    QCOMPARE(byId[205].Detail, DurationText(Day(-1), now, "Day").mid(1));
}

void TestRentalLists::rangeStartsWithCountsAndMonths()
{
    TFixture x;
    QVERIFY(x.b.Car(6, "CD 2"));
    x.Rental(201, StatusOut, -1, 2);
    const QDate today = QDate::currentDate();
    const QVector<TListRow> rows = x.Lists().Range(today.addDays(-1), today.addDays(9));
    // Guards the fixed indexes below. Even a range within one month gives four month rows, after
    // the row of counts.
    QVERIFY(rows.size() > 3);
    const TListRow &counts = rows.at(0);
    QCOMPARE(counts.Kind, sitSearchBar);
    QCOMPARE(counts.Tag, FleetCountsTag);
    QCOMPARE(counts.Tag1, FleetCountsTag);
    // Of the two cars, number 5 is out with rental 201 and number 6 is free.
    QCOMPARE(counts.Details[0], QString("1")); // free
    QCOMPARE(counts.Details[1], QString("1")); // out
    // The months from two before the range's to the one after it.
    const auto [from, to] = MonthRowsRange(today.addDays(-1), today.addDays(9));
    int months = 0;
    for (const TListRow &row : rows)
        months += row.Kind == sitItem2;
    // Both end months have a row, hence the 1 added: January to May is 5 - 1 + 1 = 5 rows.
    QCOMPARE(months, int((to.year() - from.year()) * 12 + to.month() - from.month() + 1));
    const TListRow &first = rows.at(1);
    QCOMPARE(first.Kind, sitItem2);
    // Month and year together identify the row, since a range may pass the year's end.
    QCOMPARE(first.Tag, from.month());
    QCOMPARE(first.Tag1, from.year());
    // For January 2026 this reads "1-31.01.2026 January".
    QCOMPARE(first.Caption, QStringLiteral("1-%1.%2 %3")
                                .arg(from.daysInMonth())
                                .arg(from.toString("MM.yyyy"), English.monthName(from.month())));
    QCOMPARE(first.Details[0], QString("0.00"));
    // The outstanding rental of this month: 1,000 outstanding.
    for (const TListRow &row : rows)
        if (row.Kind == sitItem2 && row.Tag == Day(2).date().month() && row.Tag1 == Day(2).date().year()) {
            // The rental counts in the month it ends, Day(2). On the last two days of a month that
            // is next month's row, not today's.
            QCOMPARE(row.Details[1], QString("1,000.00"));
            QCOMPARE(row.Details[2], QString("1,000.00"));
        }
}

void TestRentalLists::oneMonthsReturns()
{
    TFixture x;
    QVERIFY(x.b.Rental(1, 9, 5, At(2, 3, 2026), At(5, 3, 2026), 500, 3));
    QVERIFY(x.b.Rental(2, 9, 5, At(10, 3, 2026), At(10, 3, 2026, 18), 500, 2));
    // Runs through the whole of March but ends on 2 April, so March's list leaves it out: the end
    // date decides.
    QVERIFY(x.b.Rental(3, 9, 5, At(20, 2, 2026), At(2, 4, 2026), 500, 1));
    QVERIFY(x.b.Rental(4, 9, 5, At(28, 3, 2026), At(31, 3, 2026), 500, 3));
    QVERIFY(x.b.Entry(10, 9, 1, 500, At(28, 3, 2026), 4));
    const QVector<TListRow> rows = x.Lists().Month(QDate(2026, 3, 1), QDate(2026, 3, 31));
    // The latest return comes first: the 31st, the 10th, then the 5th.
    QCOMPARE(Kinds(rows), QString("01.03.2026 - 31.03.2026|4|2|1"));
    const TListRow &returned = rows.at(1);
    QCOMPARE(returned.Caption, QString("Clio AB 1"));
    QCOMPARE(returned.Details[0], QString("28.03.2026 - 31.03.2026"));
    QCOMPARE(returned.Detail, QString("3 Daily"));
    // Three days from the 28th to the 31st at 500 each. The 500 already collected is not taken
    // off.
    QCOMPARE(returned.Details[1], QString("1,500"));
    QCOMPARE(returned.PictureIndex, int(StatusPicture::Free));
    // A same-day rental counts one day; one not returned shows its
    // payment state or the open look.
    QCOMPARE(rows.at(2).Detail, QString("1 Daily"));
    QCOMPARE(rows.at(2).PictureIndex, int(StatusPicture::Running));
    QCOMPARE(rows.at(3).Details[1], QString("1,500"));
}

void TestRentalLists::searchFindsCustomersAndPlates()
{
    TFixture x;
    QVERIFY(x.b.Customer(10, "Abdullah Yılmaz", "A1", "0532 111"));
    QVERIFY(x.b.Customer(11, "O'Brien"));
    QVERIFY(x.b.Car(12, "AB 123"));
    QVERIFY(x.b.Car(13, "XY 9"));
    QVERIFY(x.b.Rental(1, 10, 13, At(1, 3, 2026), At(2, 3, 2026), 500, 1));
    QVERIFY(x.b.Rental(2, 11, 12, At(1, 3, 2026), At(2, 3, 2026), 500, 1));
    QVERIFY(x.b.Rental(3, 11, 13, At(1, 3, 2026), At(2, 3, 2026), 500, 1));
    TRentalLists lists = x.Lists();
    QVector<TListRow> rows = lists.Search("ab");
    // Rental 2 matches by its plate "AB 123", rental 1 by its customer Abdullah. Rental 3 has
    // neither, and car 5 "AB 1" matches but was never rented. The case of the letters does not
    // matter.
    QCOMPARE(Kinds(rows), QString("Register Sequencing|2|1"));
    QCOMPARE(rows.at(1).Caption, QString("2. O'Brien"));
    QCOMPARE(rows.at(1).Details[0], QString("Clio AB 123"));
    QCOMPARE(rows.at(1).Details[1], QString("01.03.2026"));
    QCOMPARE(rows.at(2).Caption, QString("1. Abdullah Yılmaz"));
    // The text is bound, never part of the statement.
    QCOMPARE(Kinds(lists.Search("O'BRIEN")), QString("Register Sequencing|3|2"));
    // A mobile number finds its customer's rentals.
    QCOMPARE(Kinds(lists.Search("0532")), QString("Register Sequencing|1"));
    // Upper-cased alike on both sides: "yıl" finds "Yılmaz".
    QCOMPARE(Kinds(lists.Search("yıl")), QString("Register Sequencing|1"));
    // At most 250, newest first.
    for (int id = 10; id < 265; ++id)
        QVERIFY(x.b.Rental(id, 10, 13, At(1, 4, 2026), At(2, 4, 2026), 500, 1));
    rows = lists.Search("ABDULLAH");
    // The loop adds 255 rentals, 10 to 264, to the customer's rental 1, which makes 256. The list
    // keeps 250 under its header, 251 rows, running from 264 down to 264 - 249 = 15.
    QCOMPARE(rows.size(), 251);
    QCOMPARE(rows.at(1).Tag, 264);
    QCOMPARE(rows.at(250).Tag, 15);
}

void TestRentalLists::todaysCars()
{
    TFixture x;
    QVERIFY(x.b.Car(6, "CD 2"));
    // The price a free car's row shows below, written out as "1,500.50".
    QVERIFY(x.b.Exec("UPDATE ARABA SET SAHIBI=2, KIRA=1500.5 WHERE ID=6"));
    QVERIFY(x.b.Car(7, "EF 3"));
    // Car 5 reserved from this evening, car 7 out until tomorrow.
    QVERIFY(x.b.Rental(20, 9, 5, Day(0, 20), Day(3, 20), 1000, StatusReservation));
    QVERIFY(x.b.Rental(21, 9, 7, Day(-2), Day(1), 1000, StatusOut));
    const QDateTime now = QDateTime::currentDateTime();
    const QVector<TListRow> rows = x.Lists().TodaysCars();
    const QString today = DateText(QDate::currentDate());
    QCOMPARE(rows.at(0).Caption, " " + today + " 00:00 - " + today + " 23:59 Status");
    QMap<int, TListRow> byCar;
    for (const TListRow &row : rows.mid(1))
        byCar[row.Tag1] = row;
    // Tag1 holds the car and Tag its rental, so every car is found here, including the free one,
    // whose Tag is 0.
    QCOMPARE(byCar.keys(), (QList<int>{5, 6, 7}));
    const TListRow &reserved = byCar[5];
    QCOMPARE(reserved.Tag, 20);
    QCOMPARE(reserved.PictureIndex, int(StatusPicture::ToDeliver));
    QCOMPARE(reserved.Details[0], DateText(Day(0).date()) + "-" + DateText(Day(3).date()) + ", 3 Day");
    // A reserved car shows when it leaves; the car that is out, further down, shows when it is due
    // back.
    QCOMPARE(reserved.Details[1], DateTimeText(Day(0, 20)).left(16));
    QCOMPARE(reserved.Detail, DurationText(Day(0, 20), now, "Day"));
    const TListRow &free = byCar[6];
    QCOMPARE(free.Tag, 0);
    QCOMPARE(free.PictureIndex, int(StatusPicture::Free));
    QCOMPARE(free.Caption, QString("Clio CD 2"));
    QCOMPARE(free.Details[0], QString("FOR RENT"));
    QCOMPARE(free.Detail, QString("1,500.50"));
    const TListRow &out = byCar[7];
    QCOMPARE(out.Tag, 21);
    QCOMPARE(out.PictureIndex, int(StatusPicture::Out));
    QCOMPARE(out.Details[1], DateTimeText(Day(1)).left(16));
    QCOMPARE(out.Detail, DurationText(Day(1), now, "Day"));
}

void TestRentalLists::statementOfARental()
{
    TFixture x;
    // Returned: the rental's debit of 1,000 (dated at its start); 400
    // collected, then 600.
    x.Rental(30, StatusReturned, -5, -2);
    QVERIFY(x.b.Entry(40, 9, 1, 400, Day(-2), 30));
    TRentalStatement statement = x.Lists().Statement(9, 30);
    // Three rows: the debit that comes with the rental, the collection and the closing balance
    // line.
    QCOMPARE(statement.Rows.size(), 3);
    const TListRow &debit = statement.Rows.at(0);
    QCOMPARE(debit.Kind, sitItem3);
    QCOMPARE(debit.Details[0], DateText(Day(-5).date()));
    QCOMPARE(debit.Details[1], QString("1,000"));
    // Details[1] is the entry's amount and Details[2] the balance after it: 1,000, then 600 once
    // 400 is collected.
    QCOMPARE(debit.Details[2], QString("1,000"));
    QCOMPARE(debit.Height, 32);
    const TListRow &collection = statement.Rows.at(1);
    QCOMPARE(collection.Kind, sitItem2);
    QCOMPARE(collection.Tag, 40);
    QCOMPARE(collection.Details[1], QString("400"));
    QCOMPARE(collection.Details[2], QString("600"));
    const TListRow &balance = statement.Rows.at(2);
    // The balance line stands for no entry, so its Tag is 0, while the collection carries its
    // entry's id 40.
    QCOMPARE(balance.Tag, 0);
    QCOMPARE(balance.ImageIndex, 4);
    QCOMPARE(balance.Kind, sitItem3);
    QCOMPARE(balance.Details[1], QString("600"));
    // LastState is optional, so it is tested for a value before it is read. With 600 still open
    // the state is not 0.
    QVERIFY(statement.LastState && *statement.LastState != 0);
    // Settled: the balance line's state is 0, the payment button goes off.
    QVERIFY(x.b.Entry(41, 9, 1, 600, Day(-1), 30));
    statement = x.Lists().Statement(9, 30);
    QCOMPARE(statement.Rows.last().Details[2], QString("0.00"));
    QCOMPARE(statement.LastState, std::optional<int>(0));
    // A rental without entries has no statement.
    QVERIFY(x.Lists().Statement(9, 31).Rows.isEmpty());
    // The debit and the two collections. The balance line is not counted, as it is no entry.
    QCOMPARE(x.Lists().AccountEntryCount(9, 30), 3);
    QCOMPARE(x.Lists().AccountEntryCount(9, 0), 0);
}

void TestRentalLists::aFailingListKeepsItsRows()
{
    TFixture x;
    x.Rental(201, StatusOut, -1, 2);
    // Only statements naming KIRALIKBUL fail, as if the connection had dropped; for the others
    // nullopt lets them run normally.
    x.t.Db().SetFailureInjector([](const QString &statement) -> std::optional<QSqlError> {
        if (statement.contains("KIRALIKBUL"))
            return QSqlError("lost", "connection lost", QSqlError::ConnectionError, "-902");
        return std::nullopt;
    });
    // Qt Test fails the test if this message never comes, so the line also checks that the error
    // was reported.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("error raised, with message : "));
    const QDate today = QDate::currentDate();
    const QVector<TListRow> rows = x.Lists().Range(today.addDays(-1), today.addDays(9));
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.at(0).Kind, sitSearchBar);
    // The counts and month rows gathered before the failure stay. Neither a group header nor
    // rental 201 follows them.
    for (const TListRow &row : rows)
        QVERIFY(row.Kind == sitSearchBar || row.Kind == sitItem2);
}

// The rentals tab lists itself when the window hands over to it; real mouse
// clicks on its rows: the fleet's counts list today's cars, a month row that
// month's returns.
void TestRentalLists::theTabInTheWindow()
{
    TFixture x;
    QVERIFY(x.b.Car(6, "CD 2"));
    QVERIFY(x.b.Rental(201, 9, 5, Day(1), Day(3), 1000, StatusReservation));
    QVERIFY(x.b.Rental(202, 9, 6, Day(-2), Day(30), 1000, StatusOut));
    // The fixture's connection is closed before the window's own data module opens the same file.
    x.t.Db().Disconnect();
    TFakePlatform platform;
    // The window must share the real today, because the rentals above are placed around it.
    platform.now = QDateTime::currentDateTime();
    TNoStartupNetwork network;
    TDMod dmod{platform, network};
    FillLanguageLists(2, dmod.Lang);
    dmod.Db.SetCredentials(QStringLiteral("sysdba"), QStringLiteral("masterkey"));
    dmod.Db.SetDatabaseFile(x.t.File());
    QStringList log;
    TFrameFactory frames = RecorderFrames(log);
    // Registered after the recorder frames and before the window is built, since the window
    // receives the factory in its constructor.
    RegisterRentalFrames(frames);
    Tafrm w(dmod, frames);
    w.show();
    // The start-up is driven by hand: the handlers that end the logo animation and the fade are
    // called directly, and the login timer is stopped and its handler run once, so the test waits
    // for neither.
    w.saiAnimatedLogoAnimationFinished();
    w.fanFadeOutTransitionFinish();
    w.tLogin.stop();
    w.tLogin2Timer();
    // The clicks below aim at row rectangles, which need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    TMainListModel &list = w.ListItems();
    QList<int> rentals;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Row(i).Kind == sitDefault)
            rentals << list.Row(i).Tag;
    QCOMPARE(rentals, (QList<int>{201, 202}));

    auto *view = w.findChild<TMainListView *>("Liste");
    QVERIFY(view);
    // Scrolls first, because a row outside the visible part has no spot to click. The rectangle is
    // in viewport coordinates, so the click goes to the viewport and not to the view.
    const auto click = [&](int row) {
        view->scrollTo(list.index(row));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(list.index(row)).center());
    };
    // The fleet's counts: today's cars, the car out first.
    QCOMPARE(list.Row(0).Kind, sitSearchBar);
    click(0);
    // The click refills the same model, so the reference taken above now shows today's cars.
    QCOMPARE(list.Row(0).Kind, sitHeader);
    QVERIFY(list.Row(0).Caption.contains(DateText(QDate::currentDate()) + " 00:00"));
    QCOMPARE(list.Row(1).Tag, 202);
    QCOMPARE(list.Row(1).Tag1, 6);
    // Back to the range, then this month's row: the month's returns.
    w.btnAramaClick();
    // Stays -1 until this month's row is found, which also ends the loop at the first match.
    int month = -1;
    for (int i = 0; i < list.Count() && month < 0; ++i)
        if (list.Row(i).Kind == sitItem2 && list.Row(i).Tag == QDate::currentDate().month())
            month = i;
    QVERIFY(month >= 0);
    click(month);
    const QDate today = QDate::currentDate();
    QCOMPARE(list.Row(0).Caption.trimmed(), DateText(QDate(today.year(), today.month(), 1)) + " - "
                                                + DateText(QDate(today.year(), today.month(), today.daysInMonth())));
    // Closes the window's connection while the fixture still exists: x was built first and is
    // destroyed last.
    dmod.Db.Disconnect();
}

// Supplies main() and runs the slots. The .moc include must follow, since the Q_OBJECT class is
// declared in this source file and not in a header.
QTEST_MAIN(TestRentalLists)
#include "testRentalLists.moc"
