// The fine frame's statements without the frame: who had a car at a moment
// (on a fixture of rentals), and the rows of the fine lists.
#include "BookRows.h"
#include "FineQuery.h"

#include <QtTest>

// Needed for the renter column, as QTest keeps its values in a QVariant.
Q_DECLARE_METATYPE(TRenter)

namespace {

// Car 5 on 02.03.2024: customer 9 from 10:00 to 18:00 (returned), customer
// 13 from 16:00 to 20:00 (out), a cancelled rental of customer 11 and a
// pre-reservation of customer 12 over the whole day. Car 6: customer 14
// from 01.03 to 04.03 without a final return.
bool Fixture(TBookRows &b)
{
    // The && chain stops at the first failed insert, and the tests check the result before they
    // ask anything. Cars and customers go in before the rentals that refer to them.
    bool ok = b.Car(5, "AB 1") && b.Car(6, "XY 9");
    for (int id : {9, 11, 12, 13, 14})
        ok = ok && b.Customer(id, QStringLiteral("C%1").arg(id));
    // The arguments run from rental id, customer and car to start and end, and the last one is the
    // state: 3 returned, 2 out, 5 cancelled, 0 pre-reserved. Rental 104 then loses its TTARIH, so
    // only its planned return is left to bound it.
    ok = ok && b.Rental(100, 9, 5, At(2, 3, 2024, 10), At(2, 3, 2024, 18), 50, 3)
         && b.Rental(101, 13, 5, At(2, 3, 2024, 16), At(2, 3, 2024, 20), 50, 2)
         && b.Rental(102, 11, 5, At(2, 3, 2024, 0), At(2, 3, 2024, 23, 59), 50, 5)
         && b.Rental(103, 12, 5, At(2, 3, 2024, 0, 30), At(2, 3, 2024, 23, 59), 50, 0)
         && b.Rental(104, 14, 6, At(1, 3, 2024, 9), At(4, 3, 2024, 9), 50, 2)
         && b.Exec(QStringLiteral("UPDATE KIRALAMA SET TTARIH = NULL WHERE ID = 104"));
    return ok;
}

} // namespace

class TestFineQuery : public QObject
{
    Q_OBJECT
private slots:
    void renterAt_data();
    void renterAt();
    void aFailedLookUpIsToldApart();
    void rangeAndSearchRows();
};

void TestFineQuery::renterAt_data()
{
    QTest::addColumn<int>("car");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<TRenter>("renter");
    // The normal answer when no rental fits. It differs from Failed, which means that the question
    // couldn't be answered.
    const TRenter nobody{TRenter::NoRenter, 0};
    const auto found = [](int customer) { return TRenter{TRenter::Found, customer}; };
    QTest::newRow("inside the rental") << 5 << At(2, 3, 2024, 14) << found(9);
    // Both ends are exclusive: at 10:00 sharp the rental hasn't begun yet, and at 20:00 sharp the
    // last one is already over.
    QTest::newRow("at its very start: strict") << 5 << At(2, 3, 2024, 10) << nobody;
    QTest::newRow("a minute after the start") << 5 << At(2, 3, 2024, 10, 1) << found(9);
    // At 17:00 rentals 100 and 101 both cover the moment. The one that began at 16:00 wins over
    // the one from 10:00.
    QTest::newRow("two rentals: the later start") << 5 << At(2, 3, 2024, 17) << found(13);
    QTest::newRow("at the first one's end") << 5 << At(2, 3, 2024, 18) << found(13);
    QTest::newRow("at the last one's end: strict") << 5 << At(2, 3, 2024, 20) << nobody;
    // Only the cancelled rental and the pre-reservation cover these.
    QTest::newRow("cancelled and pre-reserved: ignored") << 5 << At(2, 3, 2024, 8) << nobody;
    QTest::newRow("late evening: ignored as well") << 5 << At(2, 3, 2024, 22) << nobody;
    QTest::newRow("another car") << 6 << At(2, 3, 2024, 14) << found(14);
    // Rental 104 is planned until 4 March 09:00, so it still covers the evening before; one minute
    // past that time, in the next row, it no longer does.
    QTest::newRow("without a final return: to the planned one") << 6 << At(3, 3, 2024, 23) << found(14);
    QTest::newRow("after the planned return") << 6 << At(4, 3, 2024, 9, 1) << nobody;
    // Car 0 stands for no choice and must give nobody, not an error.
    QTest::newRow("no car chosen") << 0 << At(2, 3, 2024, 14) << nobody;
}

void TestFineQuery::renterAt()
{
    QFETCH(int, car);
    QFETCH(QDateTime, moment);
    QFETCH(TRenter, renter);
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(Fixture(b));
    QCOMPARE(TFineQuery(t.Db()).RenterAt(car, moment), renter);
}

void TestFineQuery::aFailedLookUpIsToldApart()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(Fixture(b));
    // Only statements that read the rentals fail, so the fixture, written before the injector is
    // set, is unaffected. Without a state of its own, a lock conflict would look like a car that
    // nobody had rented.
    t.Db().SetFailureInjector([](const QString &sql) -> std::optional<QSqlError> {
        if (sql.contains(QLatin1String("FROM KIRALAMA")))
            return QSqlError(QStringLiteral("lock"), QStringLiteral("lock conflict"), QSqlError::TransactionError);
        return std::nullopt;
    });
    QCOMPARE(TFineQuery(t.Db()).RenterAt(5, At(2, 3, 2024, 14)).State, TRenter::Failed);
}

void TestFineQuery::rangeAndSearchRows()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(Fixture(b));
    QVERIFY(b.Fine(300, 5, 9, At(2, 3, 2024, 14, 30), 80));
    // No hour is given, and the expected row below shows that At then takes 10:00.
    QVERIFY(b.Fine(301, 6, 14, At(5, 3, 2024), 1250.5));
    QVERIFY(b.Fine(302, 6, 13, At(5, 4, 2024), 95)); // outside the range
    TFineQuery query(t.Db());
    QStringList rows;
    // The search text is two spaces and must act like an empty one: both fines of March come back,
    // newest first. Fine 302 of April is left out by the range.
    for (const TListRow &r : query.RangeRows(QDate(2024, 3, 1), QDate(2024, 3, 31), QStringLiteral("  ")))
        rows << QStringList{r.Caption, r.Detail, r.Details[0], r.Details[1], QString::number(r.Tag)}.join('|');
    QCOMPARE(rows, (QStringList{"Clio XY 9|05.03.2024 10:00:00|C14|1250.5|301",
                                "Clio AB 1|02.03.2024 14:30:00|C9|80|300"}));
    // The search: customer or car, any case, newest first, no range.
    rows.clear();
    // Lower-case "xy" finds the plate XY 9, so both fines of car 6 appear, including 302, which
    // the range had excluded. The fine's id is in the caption as well as in Tag.
    for (const TListRow &r : query.SearchRows(QStringLiteral("xy")))
        rows << QStringList{r.Caption, r.Details[0], r.Details[1], QString::number(r.Tag)}.join('|');
    QCOMPARE(rows, (QStringList{"302. C13|Clio 05.04.2024|95|302", "301. C14|Clio 05.03.2024|1250.5|301"}));
    // "c9" matches customer C9 alone, while an empty search gives all three fines.
    QCOMPARE(query.SearchRows(QStringLiteral("c9")).size(), 1);
    QCOMPARE(query.SearchRows(QString()).size(), 3);
}

QTEST_GUILESS_MAIN(TestFineQuery)
#include "testFineQuery.moc"
