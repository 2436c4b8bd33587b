// Whether a rental may have its car: the clashing rentals the query reads,
// the decision over them (questions for touching clashes, a toast for a
// real one), the questions put in order, and the whole check on a database
// copy.
#include "BookRows.h"
#include "ClockChangeMain.h"
#include "FakePlatform.h"
#include "LanguageLists.h"
#include "RentalAvailability.h"
#include "RentalPrice.h"

#include <QtTest>

// Checks the availability rules at three depths, each feeding the next: DecideAvailability is run
// on clash lists built in memory, TRentalClashQuery on rows stored by AddRental, and
// TRentalAvailability::Check runs read, decision and dialogs together. initTestCase must come
// first, because it fills the texts and opens the database copy that the later tests share. Rows
// stay on that copy from one test to the next, so a test that stores rentals takes a fresh car
// number, and it is the car that keeps the tests apart. TScriptedPlatform stands in for the user,
// and callbacks write their outcome into locals that the test then compares.
Q_DECLARE_METATYPE(TRentalClash)
Q_DECLARE_METATYPE(TAvailabilityRequest)

namespace {

// Goes through WallClock and not a plain local QDateTime, so a time that the zone's clocks skip,
// such as 02:30 on 29.03.2026, can still be written in a test. The hour defaults to 10:00, so W(5,
// 1, 2026) and W(5, 1, 2026, 10) are the same moment.
QDateTime W(int day, int month, int year, int hour = 10, int minute = 0)
{
    return WallClock(QDate(year, month, day), QTime(hour, minute));
}

// The customer id is fixed at 1 and the name defaults to that of customer 1 in initTestCase. A
// rental stored by AddRental with its default customer can therefore be compared with a Clash as a
// whole.
TRentalClash Clash(int id, int status, const QDateTime &start, const QDateTime &end,
                   const QString &name = QStringLiteral("Ayşe Yılmaz"))
{
    return TRentalClash{id, 1, name, start, end, status};
}

// The parameters are ordered by how often tests change them, while the struct takes car and rental
// id first. An id of 0 stands for a rental not saved yet, so no stored rental is left out of the
// clashes.
TAvailabilityRequest Request(const QDateTime &start, const QDateTime &end, int status = StatusReservation,
                             int car = 1, int id = 0)
{
    return TAvailabilityRequest{car, id, start, end, status};
}

// Keeps the order of the questions, so comparing the result with a list of ids checks the sequence
// as well as the content.
QList<int> Ids(const QList<TAvailabilityQuestion> &questions)
{
    QList<int> ids;
    for (const TAvailabilityQuestion &q : questions)
        ids << q.Clash.Id;
    return ids;
}

QList<int> Ids(const QList<TRentalClash> &clashes)
{
    QList<int> ids;
    for (const TRentalClash &c : clashes)
        ids << c.Id;
    return ids;
}

// A desktop whose yes/no dialog answers from a script (No once it is used
// up), at once or only when the test says so.
class TScriptedPlatform : public TFakePlatform
{
public:
    // Used from the front, one entry for each question. It is not read while deferred is set.
    QList<bool> answers;
    bool deferred = false;
    // Callbacks of questions still open, oldest first. The test answers one by taking it out and
    // calling it.
    QList<std::function<void(bool)>> pending;

    void AskYesNo(const QString &text, std::function<void(bool yes)> answer) override
    {
        // The text is recorded before the answer is given, since the answer may ask the next
        // question from inside this call and the texts have to stay in asking order.
        questions << text;
        if (deferred) {
            pending << answer;
            return;
        }
        // The emptiness test has to come first, because takeFirst needs a list with an entry. With
        // the script used up the result is false, so an unexpected extra question counts as No.
        answer(!answers.isEmpty() && answers.takeFirst());
    }
};

// Handed to TAvailabilityTexts::Of and expected back as the first line of the questions and the
// toast in texts().
const QString Car = QStringLiteral("Clio 34 ABC 12");

} // namespace

// QtTest creates one object for the whole run, so the members below carry over from test to test
// and from data row to data row.
class TestRentalAvailability : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds the tests through these private slots and runs them in the order declared, with
    // initTestCase ahead of the others. A slot ending in _data fills the table for the slot of the
    // same name, which then runs once per row. AddRental is kept out of this section so that it
    // isn't run as a test.
    void initTestCase();
    void statusRules();
    void rentalIdOf_data();
    void rentalIdOf();
    void decision_data();
    void decision();
    void clashesInAnyOrder();
    void texts();
    void failedReadRefuses();
    void askInOrder_data();
    void askInOrder();
    void askInOrderWaitsForEachAnswer();
    void query_data();
    void query();
    void queryOrdersByStartWithNames();
    void queryLeavesOutTheRentalItself();
    void queryOfAnEmptyFormId();
    void queryOverTheSkippedHour();
    void queryOnAMissingFile();
    void check_data();
    void check();
    void checkSkipsReturnedAndCancelled_data();
    void checkSkipsReturnedAndCancelled();

private:
    // Inserts a rental of a car on the shared copy.
    void AddRental(int id, int car, int status, const QDateTime &start, const QDateTime &end,
                   int customer = 1);

    TLanguageLists m_lists;
    TAvailabilityTexts m_texts;
    // Held by pointer so that the database is opened in initTestCase, where a failure is reported
    // as a test failure, and not while the test object is being constructed.
    std::unique_ptr<TTestDatabase> m_copy;
    // Raised before use, so the first car handed out is 101. A new number for each data row keeps
    // rentals stored by earlier rows out of the result.
    int m_nextCar = 100;
    // Also raised before use, so generated ids begin at 1001 and can't collide with the fixed ids
    // 30 to 60 that some tests insert.
    int m_nextRental = 1000;
};

// When a check in here fails, QtTest runs none of the tests, so the others can rely on m_copy and
// the texts being ready.
void TestRentalAvailability::initTestCase()
{
    FillLanguageLists(2, m_lists);
    m_texts = TAvailabilityTexts::Of(m_lists, Car);
    // Shows that list 2 gave the English wording. The literal texts expected further down depend
    // on it.
    QCOMPARE(m_texts.OtherRecordAtTime, QStringLiteral("there is another record"));
    m_copy = std::make_unique<TTestDatabase>();
    QVERIFY(m_copy->IsValid());
    TBookRows rows(m_copy->Db());
    // Rentals name their customer by id, so both customers are stored before any rental. The
    // apostrophe in the second name also shows that such a name passes through storing and reading
    // unchanged.
    QVERIFY(rows.Customer(1, QStringLiteral("Ayşe Yılmaz")));
    QVERIFY(rows.Customer(2, QStringLiteral("John O'Neil")));
}

// A QVERIFY that fails in here marks the test as failed but returns from this helper only, so the
// calling test goes on with its next line.
void TestRentalAvailability::AddRental(int id, int car, int status, const QDateTime &start,
                                       const QDateTime &end, int customer)
{
    TBookRows rows(m_copy->Db());
    // A test may put several rentals on one car, so the car is inserted only on its first use. The
    // count comes back as text, hence the comparison with "0".
    if (m_copy->Db().QueryScalar(QStringLiteral("SELECT COUNT(*) FROM ARABA WHERE ID=?"), {car})
        == QLatin1String("0"))
        QVERIFY(rows.Car(car, QStringLiteral("P %1").arg(car)));
    // The end is bound twice, to TARIH2 and to TTARIH. The seven values must follow the order of
    // the question marks, which skip the constants 1000, 0, -1, 0 and 1.
    QVERIFY(rows.Exec(QStringLiteral("INSERT INTO KIRALAMA (ID, TARIH1, TARIH2, MID, AID, GKIRA, DURUM, CID, "
                                     "TID, TTARIH, HID, UID) VALUES (?, ?, ?, ?, ?, 1000, ?, 0, -1, ?, 0, 1)"),
                      {id, start, end, customer, car, status, end}));
}

// Blocking and being checked are separate rules, and the pre-reservation is where they part: it
// never holds the car against another rental, yet saving one is still checked against the rentals
// that do.
void TestRentalAvailability::statusRules()
{
    QVERIFY(!BlocksCar(StatusPreReservation));
    QVERIFY(BlocksCar(StatusReservation));
    QVERIFY(BlocksCar(StatusOut));
    for (int status : {StatusNone, StatusReturned, StatusReturnedDefective, StatusCancelled})
        QVERIFY(!BlocksCar(status));
    for (int status : {StatusPreReservation, StatusReservation, StatusOut})
        QVERIFY(NeedsAvailabilityCheck(status));
    for (int status : {StatusNone, StatusReturned, StatusReturnedDefective, StatusCancelled})
        QVERIFY(!NeedsAvailabilityCheck(status));
    QVERIFY(ShowsFinalReturn(StatusReturned));
    QVERIFY(!ShowsFinalReturn(StatusReturnedDefective));
    // The return fields are closed while the car is out and open once the rental is returned. A
    // cancelled rental has them open too, although it shows no sign of a return.
    QVERIFY(!ReturnFieldsOpen(StatusOut));
    QVERIFY(ReturnFieldsOpen(StatusReturned));
    QVERIFY(ReturnFieldsOpen(StatusCancelled));
    // StatusNone gives -1 and not an index of a real picture, so callers must expect a negative
    // value.
    QCOMPARE(StatusImageIndex(StatusNone), -1);
    QCOMPARE(StatusImageIndex(StatusPreReservation), 5);
    QCOMPARE(StatusImageIndex(StatusCancelled), 10);
}

// The form id is text and may hold anything. The rows pin down that only plain digits forming a
// positive int count as an id; all else gives 0, the value of a new rental.
void TestRentalAvailability::rentalIdOf_data()
{
    QTest::addColumn<QString>("formId");
    QTest::addColumn<int>("id");
    QTest::newRow("saved rental") << "12" << 12;
    QTest::newRow("new rental") << "0" << 0;
    QTest::newRow("reply without an id") << "" << 0;
    QTest::newRow("negative") << "-3" << 0;
    // A leading blank is refused here, although QString::toInt alone would accept " 12" as 12.
    QTest::newRow("blank around") << " 12" << 0;
    QTest::newRow("not a number") << "x" << 0;
    QTest::newRow("decimal") << "1.5" << 0;
    QTest::newRow("statement text") << "1 or 1=1" << 0;
    // These two rows sit on either side of the int limit: 2147483647 is kept, and one more gives 0
    // instead of wrapping to a negative id.
    QTest::newRow("largest INTEGER") << "2147483647" << 2147483647;
    QTest::newRow("beyond INTEGER") << "2147483648" << 0;
}

void TestRentalAvailability::rentalIdOf()
{
    QFETCH(QString, formId);
    QFETCH(int, id);
    QCOMPARE(RentalIdOf(formId), id);
}

void TestRentalAvailability::decision_data()
{
    // Structs can be columns because of the Q_DECLARE_METATYPE lines at the top. QtTest also wants
    // each streamed value to have exactly the column's type, which is why the empty lists are
    // spelled out with theirs.
    QTest::addColumn<TAvailabilityRequest>("request");
    QTest::addColumn<QList<TRentalClash>>("clashes");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("refusingId");
    QTest::addColumn<QList<int>>("questions");
    // The usual request runs from 5 January 10:00 to 9 January 10:00. A blocking clash is only a
    // question if it returns on the 5th or starts on the 9th; one that does neither refuses.
    const TAvailabilityRequest r = Request(W(5, 1, 2026, 10), W(9, 1, 2026, 10));
    QTest::newRow("no clash") << r << QList<TRentalClash>{} << false << 0 << QList<int>{};
    // The two rentals overlap from 10:00 to 14:00 on the 5th. As the other car is due back that
    // same day, the user is asked and the rental isn't refused.
    QTest::newRow("returns at 14:00 on the start day")
        << r << QList<TRentalClash>{Clash(11, StatusReservation, W(1, 1, 2026), W(5, 1, 2026, 14))} << false
        << 0 << QList<int>{11};
    // The request is moved to end on the 8th at 15:00, so a rental starting at 12:00 that day
    // overlaps by three hours at the return end.
    QTest::newRow("starts at 12:00 on the planned return day")
        << Request(W(5, 1, 2026, 10), W(8, 1, 2026, 15))
        << QList<TRentalClash>{Clash(11, StatusReservation, W(8, 1, 2026, 12), W(12, 1, 2026))} << false << 0
        << QList<int>{11};
    QTest::newRow("a pre-reservation never blocks")
        << r << QList<TRentalClash>{Clash(11, StatusPreReservation, W(6, 1, 2026), W(7, 1, 2026))} << false
        << 0 << QList<int>{};
    QTest::newRow("a touching pre-reservation asks nothing")
        << r << QList<TRentalClash>{Clash(11, StatusPreReservation, W(1, 1, 2026), W(5, 1, 2026, 14))}
        << false << 0 << QList<int>{};
    QTest::newRow("a reservation inside the range")
        << r << QList<TRentalClash>{Clash(11, StatusReservation, W(6, 1, 2026), W(7, 1, 2026))} << true << 11
        << QList<int>{};
    QTest::newRow("a car out spanning the range")
        << r << QList<TRentalClash>{Clash(11, StatusOut, W(1, 1, 2026), W(20, 1, 2026))} << true << 11
        << QList<int>{};
    // The pre-reservation comes first by start but must not end the search: rental 12 behind it is
    // the one that refuses.
    QTest::newRow("pre-reservation first, then a reservation")
        << r
        << QList<TRentalClash>{Clash(11, StatusPreReservation, W(4, 1, 2026), W(6, 1, 2026)),
                               Clash(12, StatusReservation, W(6, 1, 2026), W(7, 1, 2026))}
        << true << 12 << QList<int>{};
    // Rental 12 starts on the 5th, the request's first day, but returns on the 6th. Sharing the
    // start day is not enough; the clash would have to end on it, so this one refuses.
    QTest::newRow("reservation first, then a pre-reservation")
        << r
        << QList<TRentalClash>{Clash(12, StatusReservation, W(5, 1, 2026, 12), W(6, 1, 2026)),
                               Clash(11, StatusPreReservation, W(7, 1, 2026), W(8, 1, 2026))}
        << true << 12 << QList<int>{};
    // The later clash is listed first on purpose. The expected 11, 12 shows that the decision
    // sorts by start and doesn't rely on the caller's order.
    QTest::newRow("two touching clashes, asked by start")
        << r
        << QList<TRentalClash>{Clash(12, StatusOut, W(9, 1, 2026, 8), W(12, 1, 2026)),
                               Clash(11, StatusReservation, W(1, 1, 2026), W(5, 1, 2026, 14))}
        << false << 0 << QList<int>{11, 12};
    // Rental 11 alone would be a question. Because 12 lies inside the range the answer is settled,
    // so the question list has to be empty and the user isn't asked for nothing.
    QTest::newRow("a touching clash and a real one: refused without asking")
        << r
        << QList<TRentalClash>{Clash(11, StatusReservation, W(1, 1, 2026), W(5, 1, 2026, 14)),
                               Clash(12, StatusReservation, W(7, 1, 2026), W(8, 1, 2026))}
        << true << 12 << QList<int>{};
    QTest::newRow("the first real clash by start is named")
        << r
        << QList<TRentalClash>{Clash(13, StatusOut, W(8, 1, 2026), W(8, 1, 2026, 20)),
                               Clash(12, StatusReservation, W(6, 1, 2026), W(7, 1, 2026))}
        << true << 12 << QList<int>{};
    // Both start on the 6th at 10:00, so the start can't decide. The id does, which keeps the
    // named clash the same whatever order the rows arrive in.
    QTest::newRow("same start: the lower id first")
        << r
        << QList<TRentalClash>{Clash(14, StatusReservation, W(6, 1, 2026), W(7, 1, 2026)),
                               Clash(13, StatusOut, W(6, 1, 2026), W(8, 1, 2026))}
        << true << 13 << QList<int>{};
    // The other rental lies wholly within 10:00 to 18:00, yet it returns on the start day. The day
    // rule wins over the plain overlap, and the user is asked.
    QTest::newRow("a one-day rental inside the start day")
        << Request(W(5, 1, 2026, 10), W(5, 1, 2026, 18))
        << QList<TRentalClash>{Clash(11, StatusReservation, W(5, 1, 2026, 12), W(5, 1, 2026, 14))} << false
        << 0 << QList<int>{11};
    // The query would not read a returned rental, but the decision ignores one by itself as well,
    // so it doesn't depend on the list being filtered.
    QTest::newRow("a returned rental does not block")
        << r << QList<TRentalClash>{Clash(11, StatusReturned, W(6, 1, 2026), W(7, 1, 2026))} << false << 0
        << QList<int>{};
    QTest::newRow("a pre-reservation is checked too")
        << Request(W(5, 1, 2026, 10), W(9, 1, 2026, 10), StatusPreReservation)
        << QList<TRentalClash>{Clash(11, StatusReservation, W(6, 1, 2026), W(7, 1, 2026))} << true << 11
        << QList<int>{};
    QTest::newRow("handing over is checked too")
        << Request(W(5, 1, 2026, 10), W(9, 1, 2026, 10), StatusOut)
        << QList<TRentalClash>{Clash(11, StatusOut, W(6, 1, 2026), W(7, 1, 2026))} << true << 11
        << QList<int>{};
}

void TestRentalAvailability::decision()
{
    QFETCH(TAvailabilityRequest, request);
    QFETCH(QList<TRentalClash>, clashes);
    QFETCH(bool, refused);
    QFETCH(int, refusingId);
    QFETCH(QList<int>, questions);
    const TAvailabilityDecision decision = DecideAvailability(request, clashes, m_texts);
    QVERIFY(decision.Checked);
    QCOMPARE(decision.Refused, refused);
    // Checked before the clash is read below, because reading an empty optional is undefined. For
    // lists that were read, a refusal and a named clash go together; failedReadRefuses covers the
    // refusal without one.
    QCOMPARE(decision.RefusingClash.has_value(), refused);
    if (refused) {
        // The id is compared in refused rows only, so the 0 in the other rows is just a filler.
        QCOMPARE(decision.RefusingClash->Id, refusingId);
        QVERIFY(!decision.Toast.isEmpty());
    } else {
        QVERIFY(decision.Toast.isEmpty());
    }
    QCOMPARE(Ids(decision.Questions), questions);
}

void TestRentalAvailability::clashesInAnyOrder()
{
    // The rows as the database may hand them over, in every order: the
    // decision is the same.
    const TAvailabilityRequest r = Request(W(5, 1, 2026, 10), W(9, 1, 2026, 10));
    QList<TRentalClash> rows{Clash(11, StatusPreReservation, W(2, 1, 2026), W(6, 1, 2026)),
                             Clash(12, StatusReservation, W(3, 1, 2026), W(5, 1, 2026, 14)),
                             Clash(13, StatusOut, W(9, 1, 2026, 8), W(11, 1, 2026))};
    // next_permutation stops once it has passed the last order, so it visits all six orders of
    // three rows only when it begins from the sorted one. Both calls must use the same comparison.
    std::sort(rows.begin(), rows.end(), [](const TRentalClash &a, const TRentalClash &b) { return a.Id < b.Id; });
    do {
        const TAvailabilityDecision decision = DecideAvailability(r, rows, m_texts);
        QVERIFY(!decision.Refused);
        // Rental 11 is a pre-reservation and drops out. Rental 12 returns on the 5th and 13 starts
        // on the 9th, so these two are asked, in that sequence for each order of the input.
        QCOMPARE(Ids(decision.Questions), QList<int>({12, 13}));
    } while (std::next_permutation(rows.begin(), rows.end(),
                                   [](const TRentalClash &a, const TRentalClash &b) { return a.Id < b.Id; }));
}

void TestRentalAvailability::texts()
{
    const TAvailabilityRequest r = Request(W(5, 1, 2026, 10), W(8, 1, 2026, 15));
    const TAvailabilityDecision asks = DecideAvailability(
        r,
        QList<TRentalClash>{Clash(11, StatusReservation, W(1, 1, 2026), W(5, 1, 2026, 14)),
                            Clash(12, StatusOut, W(8, 1, 2026, 12), W(10, 1, 2026), QStringLiteral("John O'Neil"))},
        m_texts);
    QCOMPARE(asks.Questions.size(), 2);
    QCOMPARE(asks.Questions.at(0).Kind, TClashKind::ReturnsOnStartDay);
    // The lines are split by \r\n: the car, the customer with the status name, the clock time with
    // the notice, and the closing question. The time is the clash's end here, 14:00, as that is
    // the moment the car comes back.
    QCOMPARE(asks.Questions.at(0).Text,
             QStringLiteral("Clio 34 ABC 12\r\nAyşe Yılmaz RESERVATION\r\n14:00 there is another record\r\n"
                            "Does it record this way?"));
    QCOMPARE(asks.Questions.at(1).Kind, TClashKind::StartsOnReturnDay);
    // For a clash on the return day the time shown is the clash's start, 12:00, because that is
    // when the car is needed again.
    QCOMPARE(asks.Questions.at(1).Text,
             QStringLiteral("Clio 34 ABC 12\r\nJohn O'Neil IT IS DELIVERED\r\n12:00 there is another record\r\n"
                            "Does it record this way?"));

    const TAvailabilityDecision refuses = DecideAvailability(
        r, QList<TRentalClash>{Clash(13, StatusOut, W(6, 1, 2026), W(7, 1, 2026, 18, 30))}, m_texts);
    // The toast gives both ends of the clash with date and seconds, since it may span days, and it
    // ends with a line break after the range.
    QCOMPARE(refuses.Toast, QStringLiteral("Clio 34 ABC 12\r\nAyşe Yılmaz IT IS DELIVERED\r\n"
                                           "06.01.2026 10:00:00 - 07.01.2026 18:30:00\r\n"));

    // In Turkish, the status names of the Turkish list.
    TLanguageLists turkish;
    // List 1 is Turkish and list 2, used elsewhere, English. The language changes the status name,
    // the notice after the time and the closing question; the car and the customer stay as given.
    FillLanguageLists(1, turkish);
    const TAvailabilityDecision turkishAsk = DecideAvailability(
        r, QList<TRentalClash>{Clash(11, StatusReservation, W(1, 1, 2026), W(5, 1, 2026, 14))},
        TAvailabilityTexts::Of(turkish, Car));
    QCOMPARE(turkishAsk.Questions.at(0).Text,
             QStringLiteral("Clio 34 ABC 12\r\nAyşe Yılmaz REZERVASYON\r\n14:00 saatinde başka bir kayıt var\r\n"
                            "Bu şekilde kayıt yapıyor mu?"));
}

void TestRentalAvailability::failedReadRefuses()
{
    // nullopt and an empty list mean opposite things: an empty list says nothing clashes and lets
    // the rental through, while nullopt says the rentals could not be read, so the car is refused
    // with the error text and no clash to name.
    const TAvailabilityDecision decision =
        DecideAvailability(Request(W(5, 1, 2026), W(9, 1, 2026)), std::nullopt, m_texts);
    QVERIFY(decision.Refused);
    QVERIFY(!decision.RefusingClash);
    QCOMPARE(decision.Toast, QStringLiteral("An error has been explored in the process"));
    // A status that needs no check needs no read either.
    QVERIFY(!DecideAvailability(Request(W(5, 1, 2026), W(9, 1, 2026), StatusReturned), std::nullopt, m_texts)
                 .Refused);
}

void TestRentalAvailability::askInOrder_data()
{
    QTest::addColumn<int>("questionCount");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("asked");
    // With nothing to ask, the result is Yes and still arrives through the callback.
    QTest::newRow("none") << 0 << QList<bool>{} << true << 0;
    QTest::newRow("one, Yes") << 1 << QList<bool>{true} << true << 1;
    QTest::newRow("one, No") << 1 << QList<bool>{false} << false << 1;
    QTest::newRow("two, Yes and Yes") << 2 << QList<bool>{true, true} << true << 2;
    QTest::newRow("two, Yes and No") << 2 << QList<bool>{true, false} << false << 2;
    // The second answer is a Yes that must stay unused: one No settles the result, so only one
    // question is asked.
    QTest::newRow("two, No stops at the first") << 2 << QList<bool>{false, true} << false << 1;
}

void TestRentalAvailability::askInOrder()
{
    QFETCH(int, questionCount);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, yes);
    QFETCH(int, asked);
    QList<TAvailabilityQuestion> questions;
    // The clashes get null dates, since only the prepared text of a question is shown here.
    for (int i = 0; i < questionCount; ++i)
        questions << TAvailabilityQuestion{Clash(i + 1, StatusReservation, {}, {}), TClashKind::ReturnsOnStartDay,
                                           QStringLiteral("question %1").arg(i + 1)};
    TScriptedPlatform platform;
    platform.answers = answers;
    int calls = 0;
    // Starts as the opposite of the expected value, so a callback that is never called can't pass
    // the comparison by luck.
    bool result = !yes;
    AskInOrder(platform, questions, [&](bool answer) {
        ++calls;
        result = answer;
    });
    // Callers may save the rental in this callback, so a second call would be as wrong as none.
    QCOMPARE(calls, 1);
    QCOMPARE(result, yes);
    QCOMPARE(platform.questions.size(), asked);
    for (int i = 0; i < asked; ++i)
        QCOMPARE(platform.questions.at(i), QStringLiteral("question %1").arg(i + 1));
}

void TestRentalAvailability::askInOrderWaitsForEachAnswer()
{
    // A dialog that answers later: the next question waits for the answer,
    // and the result comes after the last one.
    QList<TAvailabilityQuestion> questions;
    for (int i = 1; i <= 2; ++i)
        questions << TAvailabilityQuestion{Clash(i, StatusReservation, {}, {}), TClashKind::ReturnsOnStartDay,
                                           QStringLiteral("question %1").arg(i)};
    TScriptedPlatform platform;
    platform.deferred = true;
    // Left empty until the callback runs, which tells "not answered yet" apart from No.
    std::optional<bool> result;
    AskInOrder(platform, questions, [&](bool answer) { result = answer; });
    QCOMPARE(platform.questions, QStringList({"question 1"}));
    QVERIFY(!result);
    // takeFirst removes the callback before it runs. That matters, because running it asks
    // question 2, which appends to the same list.
    platform.pending.takeFirst()(true);
    QCOMPARE(platform.questions, QStringList({"question 1", "question 2"}));
    QVERIFY(!result);
    // The result is set during this call, as no question is left after the second Yes.
    platform.pending.takeFirst()(true);
    QCOMPARE(result, std::optional<bool>(true));
}

void TestRentalAvailability::query_data()
{
    QTest::addColumn<QDateTime>("otherStart");
    QTest::addColumn<QDateTime>("otherEnd");
    QTest::addColumn<int>("otherStatus");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<bool>("clashes");
    // The two ends are treated differently. A rental that ends at the very moment the new one
    // starts is not read, while one that starts at the moment the new one ends is, as the 12:00
    // row on the 8th shows. Changing a strict comparison to a loose one, or the reverse, breaks
    // one of these rows.
    QTest::newRow("until 10:00 on the 5th, new from 10:00 on the 5th")
        << W(1, 1, 2026) << W(5, 1, 2026, 10) << int(StatusReservation) << W(5, 1, 2026, 10) << W(9, 1, 2026)
        << false;
    QTest::newRow("until 14:00 on the 5th, new from 10:00 on the 5th")
        << W(1, 1, 2026) << W(5, 1, 2026, 14) << int(StatusReservation) << W(5, 1, 2026, 10) << W(9, 1, 2026)
        << true;
    // Both rentals fall on the 8th, but the new one is over at 09:00, three hours before the other
    // starts. The query goes by the time and not just by the day.
    QTest::newRow("new ends 09:00 on the 8th, other starts 12:00")
        << W(8, 1, 2026, 12) << W(12, 1, 2026) << int(StatusReservation) << W(5, 1, 2026) << W(8, 1, 2026, 9)
        << false;
    QTest::newRow("new ends 15:00 on the 8th, other starts 12:00")
        << W(8, 1, 2026, 12) << W(12, 1, 2026) << int(StatusReservation) << W(5, 1, 2026) << W(8, 1, 2026, 15)
        << true;
    QTest::newRow("new ends the minute the other starts: they touch")
        << W(8, 1, 2026, 12) << W(12, 1, 2026) << int(StatusReservation) << W(5, 1, 2026) << W(8, 1, 2026, 12)
        << true;
    QTest::newRow("other inside") << W(6, 1, 2026) << W(7, 1, 2026) << int(StatusOut) << W(5, 1, 2026)
                                  << W(9, 1, 2026) << true;
    QTest::newRow("other spans") << W(1, 1, 2026) << W(20, 1, 2026) << int(StatusOut) << W(5, 1, 2026)
                                 << W(9, 1, 2026) << true;
    // The query returns pre-reservations although they never block; leaving them aside is up to
    // the decision.
    QTest::newRow("a pre-reservation is read") << W(6, 1, 2026) << W(7, 1, 2026) << int(StatusPreReservation)
                                               << W(5, 1, 2026) << W(9, 1, 2026) << true;
    QTest::newRow("returned") << W(6, 1, 2026) << W(7, 1, 2026) << int(StatusReturned) << W(5, 1, 2026)
                              << W(9, 1, 2026) << false;
    QTest::newRow("returned with defects") << W(6, 1, 2026) << W(7, 1, 2026) << int(StatusReturnedDefective)
                                           << W(5, 1, 2026) << W(9, 1, 2026) << false;
    QTest::newRow("cancelled") << W(6, 1, 2026) << W(7, 1, 2026) << int(StatusCancelled) << W(5, 1, 2026)
                               << W(9, 1, 2026) << false;
    QTest::newRow("the days before") << W(1, 1, 2026) << W(4, 1, 2026) << int(StatusOut) << W(5, 1, 2026)
                                     << W(9, 1, 2026) << false;
}

void TestRentalAvailability::query()
{
    QFETCH(QDateTime, otherStart);
    QFETCH(QDateTime, otherEnd);
    QFETCH(int, otherStatus);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(bool, clashes);
    // Each row gets its own car, so rentals stored for earlier rows can't turn up in this result.
    const int car = ++m_nextCar;
    const int other = ++m_nextRental;
    AddRental(other, car, otherStatus, otherStart, otherEnd);
    // A rental of another car in the same days never clashes.
    AddRental(++m_nextRental, car + 5000, StatusOut, start, end);
    TRentalClashQuery query(m_copy->Db());
    const auto found = query.Clashes(Request(start, end, StatusReservation, car));
    QVERIFY(found.has_value());
    QCOMPARE(Ids(*found), clashes ? QList<int>{other} : QList<int>{});
    if (clashes) {
        // Compares the whole row and not just the id, so dates, status and customer must come back
        // from the database as they were stored.
        QCOMPARE(found->first(), Clash(other, otherStatus, otherStart, otherEnd));
    }
}

void TestRentalAvailability::queryOrdersByStartWithNames()
{
    const int car = ++m_nextCar;
    // Inserted as 31, 32, 30, so neither insertion order nor id order matches the expected order
    // by start: 32 on the 3rd, 31 on the 7th, 30 on the 8th.
    AddRental(31, car, StatusReservation, W(7, 2, 2026), W(8, 2, 2026), 2);
    AddRental(32, car, StatusPreReservation, W(3, 2, 2026), W(6, 2, 2026), 1);
    AddRental(30, car, StatusOut, W(8, 2, 2026, 12), W(12, 2, 2026), 2);
    TRentalClashQuery query(m_copy->Db());
    const auto found = query.Clashes(Request(W(5, 2, 2026), W(9, 2, 2026), StatusReservation, car));
    QVERIFY(found.has_value());
    QCOMPARE(Ids(*found), QList<int>({32, 31, 30}));
    QCOMPARE(found->at(0).CustomerName, QStringLiteral("Ayşe Yılmaz"));
    QCOMPARE(found->at(1).CustomerName, QStringLiteral("John O'Neil"));
    QCOMPARE(found->at(1).CustomerId, 2);
    // The pre-reservation found first hides nothing: the reservation after
    // it refuses.
    const TAvailabilityDecision decision = DecideAvailability(
        Request(W(5, 2, 2026), W(9, 2, 2026), StatusReservation, car), found, m_texts);
    QVERIFY(decision.Refused);
    // Rental 30 also clashes, as it starts on the 8th, a day before the planned return, but 31
    // starts earlier and is the one named.
    QCOMPARE(decision.RefusingClash->Id, 31);
}

void TestRentalAvailability::queryLeavesOutTheRentalItself()
{
    const int car = ++m_nextCar;
    AddRental(40, car, StatusReservation, W(5, 3, 2026), W(9, 3, 2026));
    // Starts at 08:00 on the 9th, two hours before rental 40 ends, so the query has one row to
    // find once 40 itself is left out.
    AddRental(41, car, StatusReservation, W(9, 3, 2026, 8), W(12, 3, 2026));
    TRentalClashQuery query(m_copy->Db());
    // Editing rental 40 with its own dates: only the other rental.
    QCOMPARE(Ids(*query.Clashes(Request(W(5, 3, 2026), W(9, 3, 2026), StatusReservation, car, 40))),
             QList<int>{41});
    // Alone on its car, a rental never clashes with itself.
    const int alone = ++m_nextCar;
    AddRental(42, alone, StatusOut, W(5, 3, 2026), W(9, 3, 2026));
    QCOMPARE(Ids(*query.Clashes(Request(W(5, 3, 2026), W(9, 3, 2026), StatusOut, alone, 42))), QList<int>{});
}

void TestRentalAvailability::queryOfAnEmptyFormId()
{
    // A save repeated after a reply without an id: FormID is empty, the
    // rental is new, and the check reads the clashes as for a new rental.
    const int car = ++m_nextCar;
    AddRental(50, car, StatusReservation, W(5, 4, 2026), W(9, 4, 2026));
    TRentalClashQuery query(m_copy->Db());
    // RentalIdOf turns the empty text into 0, which matches no stored rental, so rental 50 is
    // still found although the request lies inside its dates.
    const auto found = query.Clashes(
        Request(W(6, 4, 2026), W(7, 4, 2026), StatusReservation, car, RentalIdOf(QString())));
    QVERIFY(found.has_value());
    QCOMPARE(Ids(*found), QList<int>{50});
}

void TestRentalAvailability::queryOverTheSkippedHour()
{
    // main() runs the test in a zone whose clocks skip 02:00-03:00 on
    // 29.03.2026: a rental from 02:30 that night is read back as stored and
    // clashes by its wall-clock times.
    QVERIFY(!QDateTime(QDate(2026, 3, 29), QTime(2, 30)).isValid());
    const int car = ++m_nextCar;
    AddRental(60, car, StatusReservation, W(29, 3, 2026, 2, 30), W(30, 3, 2026));
    TRentalClashQuery query(m_copy->Db());
    // Ends at 02:15, fifteen minutes before rental 60 starts, so nothing is found. With 02:45
    // below the two overlap by fifteen minutes, although none of these times exists on a local
    // clock that night.
    const auto before = query.Clashes(Request(W(28, 3, 2026), W(29, 3, 2026, 2, 15), StatusReservation, car));
    QVERIFY(before.has_value());
    QCOMPARE(Ids(*before), QList<int>{});
    const auto touching = query.Clashes(Request(W(28, 3, 2026), W(29, 3, 2026, 2, 45), StatusReservation, car));
    QVERIFY(touching.has_value());
    QCOMPARE(Ids(*touching), QList<int>{60});
    // A time moved out of the gap on its way through the database would come back as something
    // other than 02:30.
    QCOMPARE(touching->first().Start, W(29, 3, 2026, 2, 30));
    // section counts from 0, so 2, 2 picks the third line of the question, the one with the time.
    // The request ends on the 29th, the day rental 60 starts, which makes this a question and not
    // a refusal.
    QCOMPARE(DecideAvailability(Request(W(28, 3, 2026), W(29, 3, 2026, 2, 45), StatusReservation, car), touching,
                                m_texts)
                 .Questions.first()
                 .Text.section(QStringLiteral("\r\n"), 2, 2),
             QStringLiteral("02:30 there is another record"));
}

void TestRentalAvailability::queryOnAMissingFile()
{
    // The folder exists but holds no file, so opening the database fails. The folder is removed
    // when the test ends.
    QTemporaryDir empty;
    TDatabase missing(QStringLiteral("missing"));
    missing.SetCredentials(QStringLiteral("sysdba"), QStringLiteral("masterkey"));
    missing.SetDatabaseFile(empty.path() + QStringLiteral("/none.gdb"));
    TRentalClashQuery query(missing);
    QVERIFY(!query.Clashes(Request(W(5, 1, 2026), W(9, 1, 2026))).has_value());

    TScriptedPlatform platform;
    TRentalAvailability availability(missing, platform);
    QStringList toasts;
    std::optional<bool> available;
    availability.Check(Request(W(5, 1, 2026), W(9, 1, 2026)), m_texts,
                       [&](const QString &toast) { toasts << toast; }, [&](bool free) { available = free; });
    // The result callback must run on failure too, or a save waiting for it would hang. The answer
    // is false, as the car can't be shown to be free.
    QCOMPARE(available, std::optional<bool>(false));
    QCOMPARE(toasts, QStringList{m_texts.ProcessError});
}

void TestRentalAvailability::check_data()
{
    // Only the status and the two dates of these clashes are stored. The id 0 is a filler that
    // check() replaces with the next free number.
    QTest::addColumn<QList<TRentalClash>>("rentals"); // stored on a car of their own
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("available");
    QTest::addColumn<int>("questionsAsked");
    QTest::addColumn<bool>("toast");
    // This rental: 05.05.2026 10:00 to 09.05.2026 10:00.
    QTest::newRow("free") << QList<TRentalClash>{} << QList<bool>{} << true << 0 << false;
    QTest::newRow("pre-reservation, then a reservation")
        << QList<TRentalClash>{Clash(0, StatusPreReservation, W(4, 5, 2026), W(6, 5, 2026)),
                               Clash(0, StatusReservation, W(7, 5, 2026), W(8, 5, 2026))}
        << QList<bool>{} << false << 0 << true;
    // The reservation returns on the 6th and not on the start day, the 5th, so it refuses without
    // a question.
    QTest::newRow("reservation, then a pre-reservation")
        << QList<TRentalClash>{Clash(0, StatusReservation, W(4, 5, 2026), W(6, 5, 2026)),
                               Clash(0, StatusPreReservation, W(7, 5, 2026), W(8, 5, 2026))}
        << QList<bool>{} << false << 0 << true;
    QTest::newRow("two touching, Yes and Yes")
        << QList<TRentalClash>{Clash(0, StatusReservation, W(1, 5, 2026), W(5, 5, 2026, 14)),
                               Clash(0, StatusOut, W(9, 5, 2026, 8), W(12, 5, 2026))}
        << QList<bool>{true, true} << true << 2 << false;
    // A No makes the car unavailable but shows no toast, since the user made that choice; the
    // toast belongs to refusals by the check itself.
    QTest::newRow("two touching, Yes and No")
        << QList<TRentalClash>{Clash(0, StatusReservation, W(1, 5, 2026), W(5, 5, 2026, 14)),
                               Clash(0, StatusOut, W(9, 5, 2026, 8), W(12, 5, 2026))}
        << QList<bool>{true, false} << false << 2 << false;
    QTest::newRow("two touching, No") << QList<TRentalClash>{Clash(0, StatusReservation, W(1, 5, 2026), W(5, 5, 2026, 14)),
                                                             Clash(0, StatusOut, W(9, 5, 2026, 8), W(12, 5, 2026))}
                                      << QList<bool>{false} << false << 1 << false;
    // One pre-reservation touches the start day and one lies inside the range. Neither asks or
    // refuses, so the rental goes through in silence.
    QTest::newRow("only pre-reservations")
        << QList<TRentalClash>{Clash(0, StatusPreReservation, W(1, 5, 2026), W(5, 5, 2026, 14)),
                               Clash(0, StatusPreReservation, W(6, 5, 2026), W(7, 5, 2026))}
        << QList<bool>{} << true << 0 << false;
}

void TestRentalAvailability::check()
{
    QFETCH(QList<TRentalClash>, rentals);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, available);
    QFETCH(int, questionsAsked);
    QFETCH(bool, toast);
    const int car = ++m_nextCar;
    for (const TRentalClash &rental : rentals)
        AddRental(++m_nextRental, car, rental.Status, rental.Start, rental.PlannedReturn);
    TScriptedPlatform platform;
    platform.answers = answers;
    TRentalAvailability availability(m_copy->Db(), platform);
    QStringList toasts;
    // An optional, so a callback that never ran fails the comparison even in rows that expect
    // false.
    std::optional<bool> result;
    availability.Check(Request(W(5, 5, 2026), W(9, 5, 2026), StatusReservation, car), m_texts,
                       [&](const QString &text) { toasts << text; }, [&](bool free) { result = free; });
    QCOMPARE(result, std::optional<bool>(available));
    QCOMPARE(platform.questions.size(), questionsAsked);
    QCOMPARE(toasts.size(), toast ? 1 : 0);
    // In both rows with a toast the blocking rental is a reservation, so its English status name
    // must appear in the text.
    if (toast)
        QVERIFY(toasts.first().contains(QStringLiteral("RESERVATION")));
}

void TestRentalAvailability::checkSkipsReturnedAndCancelled_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("available");
    QTest::newRow("returned") << int(StatusReturned) << true;
    QTest::newRow("returned with defects") << int(StatusReturnedDefective) << true;
    QTest::newRow("cancelled") << int(StatusCancelled) << true;
    // The control row: the same stored rental refuses a car being handed over, which proves that
    // the rows above pass because of their status and not for want of a clash.
    QTest::newRow("out") << int(StatusOut) << false;
}

void TestRentalAvailability::checkSkipsReturnedAndCancelled()
{
    // A rental saved as returned or cancelled is saved whatever else holds
    // the car; one handed over is checked.
    QFETCH(int, status);
    QFETCH(bool, available);
    const int car = ++m_nextCar;
    // Lies from the 6th to the 7th, well inside the requested 5th to 9th, so it would refuse
    // outright and never lead to a question.
    AddRental(++m_nextRental, car, StatusOut, W(6, 6, 2026), W(7, 6, 2026));
    TScriptedPlatform platform;
    TRentalAvailability availability(m_copy->Db(), platform);
    QStringList toasts;
    std::optional<bool> result;
    availability.Check(Request(W(5, 6, 2026), W(9, 6, 2026), status, car), m_texts,
                       [&](const QString &text) { toasts << text; }, [&](bool free) { result = free; });
    QCOMPARE(result, std::optional<bool>(available));
    // A toast must appear exactly when the car is refused, so one comparison covers both
    // directions.
    QCOMPARE(toasts.isEmpty(), available);
    QVERIFY(platform.questions.isEmpty());
}

// Supplies main(), which sets the zone with clock changes that queryOverTheSkippedHour needs. The
// .moc include after it is required because a class with Q_OBJECT is defined in this .cpp and not
// in a header.
QUELVARIN_TEST_MAIN_WITH_CLOCK_CHANGES(TestRentalAvailability)

#include "testRentalAvailability.moc"
