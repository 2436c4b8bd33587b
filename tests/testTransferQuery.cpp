// The transfer tab's lists without the frame: the months summed around a
// range, the month rows and their sums, the transfers of a range and of a
// month, the search, and what a status choice stamps.
#include "BookRows.h"
#include "TransferQuery.h"
#include "TransferStatus.h"

#include <QtTest>

// QTest keeps data columns as metatypes, so this makes TStatusStamp usable with addColumn and
// QFETCH in the status test.
Q_DECLARE_METATYPE(TStatusStamp)

namespace {

// A transfer of customer 1 with car 5 unless car is 0.
bool Transfer(TBookRows &b, int id, const QDateTime &first, const QDateTime &last, int status, double leg1,
              double leg2, int tripType = TripBoth, int car = 5)
{
    // Car 0 is bound as a null QVariant, so AID is stored as NULL instead of pointing at a car 0.
    // The trip type goes to EK1 and the status to DURUM, the reverse of their order in the
    // parameter list. The result must be checked by the caller, otherwise a failed insert shows up
    // later as a wrong list.
    return b.Exec(QStringLiteral("INSERT INTO TRANSFER (ID, TARIH1, TARIH2, MID, AID, TUTAR1, TUTAR2, EK1, DURUM, "
                                 "TID, UID) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, -1, 1)"),
                  {id, first, last, car == 0 ? QVariant() : QVariant(car), leg1, leg2, tripType, status});
}

// Flattens every row into eight fields joined by bars: caption, detail, the three details,
// picture, Tag and Tag1. An empty field leaves two bars side by side, so the expected strings also
// pin which columns stay blank.
QStringList Texts(const QVector<TListRow> &rows)
{
    QStringList texts;
    for (const TListRow &r : rows)
        texts << QStringList{r.Caption, r.Detail, r.Details[0], r.Details[1], r.Details[2],
                             QString::number(r.PictureIndex), QString::number(r.Tag), QString::number(r.Tag1)}
                     .join('|');
    return texts;
}

} // namespace

// The two _data slots feed the tests of the same name. Each database test makes its own
// TTestDatabase, so ids starting at 1 can be reused from test to test.
class TestTransferQuery : public QObject
{
    Q_OBJECT
private slots:
    void monthSpan_data();
    void monthSpan();
    void statusStamps_data();
    void statusStamps();
    void monthRowsAndSums();
    void transfersOfARange();
    void transfersOfAMonth();
    void search();
};

void TestTransferQuery::monthSpan_data()
{
    // The span starts on the first day of the month two before the range's first date and ends on
    // the first day of the month after its last date. For 15 to 20 May that is 1 March and 1 June;
    // monthRowsAndSums expects a June row for the same range, so the second date names the last
    // month listed.
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::newRow("within May") << QDate(2025, 5, 15) << QDate(2025, 5, 20) << QDate(2025, 3, 1) << QDate(2025, 6, 1);
    QTest::newRow("the first of a month") << QDate(2025, 5, 1) << QDate(2025, 5, 31) << QDate(2025, 3, 1)
                                          << QDate(2025, 6, 1);
    // December minus two is October of the same year, while January plus one is February of the
    // next, so each end has to carry its own year.
    QTest::newRow("over the new year") << QDate(2024, 12, 20) << QDate(2025, 1, 5) << QDate(2024, 10, 1)
                                       << QDate(2025, 2, 1);
    // November has no 31st: the day must be dropped to the first before it can do harm in the
    // month arithmetic.
    QTest::newRow("January back into November") << QDate(2025, 1, 31) << QDate(2025, 2, 28) << QDate(2024, 11, 1)
                                                << QDate(2025, 3, 1);
    QTest::newRow("a leap February") << QDate(2024, 2, 29) << QDate(2024, 2, 29) << QDate(2023, 12, 1)
                                     << QDate(2024, 3, 1);
}

void TestTransferQuery::monthSpan()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QCOMPARE(TransferMonthSpan(first, last), std::make_pair(from, to));
}

void TestTransferQuery::statusStamps_data()
{
    // The expected stamp reads as the status to store, then whether the first leg and whether the
    // last leg is stamped.
    QTest::addColumn<int>("tripType");
    QTest::addColumn<int>("status");
    QTest::addColumn<TStatusStamp>("stamp");
    QTest::newRow("both legs, reservation") << int(TripBoth) << 1 << TStatusStamp{1, false, false};
    QTest::newRow("both legs, first done") << int(TripBoth) << 2 << TStatusStamp{2, true, false};
    QTest::newRow("both legs, last done") << int(TripBoth) << 3 << TStatusStamp{3, false, true};
    QTest::newRow("both legs, cancelled") << int(TripBoth) << 4 << TStatusStamp{4, false, false};
    QTest::newRow("both legs, back to pre-reservation") << int(TripBoth) << 0 << TStatusStamp{0, false, false};
    // With one leg there is no separate last leg to wait for, so choosing 2 is stored as 3 and
    // both legs are stamped.
    QTest::newRow("arrival, first done completes it") << int(TripArrival) << 2 << TStatusStamp{3, true, true};
    QTest::newRow("departure, first done completes it") << int(TripDeparture) << 2 << TStatusStamp{3, true, true};
    // The status stays 1 here, unlike the rows above, yet both flags are set: for one leg the
    // flags do not depend on the trip being finished.
    QTest::newRow("arrival, reservation stamps both") << int(TripArrival) << 1 << TStatusStamp{1, true, true};
    // The trip type is a bare 3 instead of a named value, and must give the same stamp as an
    // arrival or a departure with status 2.
    QTest::newRow("a stored type 3 counts as one leg") << 3 << 2 << TStatusStamp{3, true, true};
}

void TestTransferQuery::statusStamps()
{
    QFETCH(int, tripType);
    QFETCH(int, status);
    QFETCH(TStatusStamp, stamp);
    QCOMPARE(StatusStampOf(tripType, status), stamp);
}

void TestTransferQuery::monthRowsAndSums()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Customer(1, "Deniz") && b.Car(5, "AB 1"));
    // May: pending 100+50, first leg done (100 in, 50 open), done 150 in,
    // cancelled nowhere; April's first leg, May's last leg: May's.
    QVERIFY(Transfer(b, 1, At(3, 5, 2025), At(4, 5, 2025), 1, 100, 50));
    QVERIFY(Transfer(b, 2, At(5, 5, 2025), At(6, 5, 2025), 2, 100, 50));
    QVERIFY(Transfer(b, 3, At(7, 5, 2025), At(8, 5, 2025), 3, 100, 50));
    QVERIFY(Transfer(b, 4, At(9, 5, 2025), At(9, 5, 2025), 4, 100, 50));
    QVERIFY(Transfer(b, 5, At(28, 4, 2025), At(2, 5, 2025), 0, 1000, 200.5));
    TTransferQuery query(t.Db());
    // The locale is passed in, so the month names and number separators do not depend on the
    // machine running the test.
    const QStringList rows = Texts(query.MonthRows(QDate(2025, 5, 15), QDate(2025, 5, 20), QLocale(QLocale::English)));
    // May's figures are money in, money open and their sum. In: 100 from transfer 2 and 150 from
    // transfer 3, 250. Open: 150 from transfer 1, 50 from transfer 2 and 1,200.50 from transfer 5,
    // 1,400.50. Cancelled transfer 4 adds nothing. Tag and Tag1 carry month and year, and months
    // without transfers still get a row of zeros.
    QCOMPARE(rows, (QStringList{"1-31.03.2025 March||0.00|0.00|0.00|-1|3|2025",
                                "1-30.04.2025 April||0.00|0.00|0.00|-1|4|2025",
                                "1-31.05.2025 May||250.00|1,400.50|1,650.50|-1|5|2025",
                                "1-30.06.2025 June||0.00|0.00|0.00|-1|6|2025"}));
    // The month's name is the user's own locale's.
    QCOMPARE(query.MonthRows(QDate(2025, 5, 15), QDate(2025, 5, 20), QLocale(QLocale::Turkish)).at(2).Caption,
             QString::fromUtf8("1-31.05.2025 Mayıs"));
    const QVector<TListRow> months = query.MonthRows(QDate(2025, 5, 15), QDate(2025, 5, 20), QLocale::c());
    QCOMPARE(months.at(0).Kind, sitItem2);
    QCOMPARE(months.at(0).Height, TMainListModel::RecordHeight);
}

void TestTransferQuery::transfersOfARange()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Customer(1, "Deniz") && b.Car(5, "AB 1"));
    // It starts in April and ends in May, and is listed for April under 12.05.2025: one leg inside
    // the range is enough, and a finished transfer shows its last leg.
    QVERIFY(Transfer(b, 1, At(10, 4, 2025, 8), At(12, 5, 2025, 20, 30), 3, 100, 50));   // done, last leg in May
    QVERIFY(Transfer(b, 2, At(11, 4, 2025, 9), At(13, 4, 2025, 21), 4, 100, 50));       // cancelled
    // A reservation shows its first leg, 14.04.2025 at 07:15. The amount is the sum of both legs,
    // grouped and without decimals: 1,200. The picture is 7 plus the status, here 8.
    QVERIFY(Transfer(b, 3, At(14, 4, 2025, 7, 15), At(15, 4, 2025, 22), 1, 1200, 0));   // reservation
    // It has the earliest first leg of all, 9 April, but sorts after transfers 5 and 3, because
    // with the first leg done its date is the last leg's, 20 April.
    QVERIFY(Transfer(b, 4, At(9, 4, 2025, 6), At(20, 4, 2025, 23, 45), 2, 10, 5));      // first leg done
    // A total of zero is expected as an empty field, not as 0.
    QVERIFY(Transfer(b, 5, At(12, 4, 2025, 10), At(12, 4, 2025, 10), 0, 0, 0));         // pre-reservation
    QVERIFY(Transfer(b, 6, At(1, 6, 2025), At(2, 6, 2025), 1, 10, 10));                 // outside
    // Open ones first by their date, then finished, then cancelled.
    QCOMPARE(Texts(TTransferQuery(t.Db()).RangeRows(QDate(2025, 4, 1), QDate(2025, 4, 30))),
             (QStringList{"Deniz|12.04.2025||10:00||7|5|0", "Deniz|14.04.2025|1,200|07:15||8|3|0",
                          "Deniz|20.04.2025|15|23:45||9|4|0", "Deniz|12.05.2025|150|20:30||10|1|0",
                          "Deniz|13.04.2025|150|21:00||11|2|0"}));
}

void TestTransferQuery::transfersOfAMonth()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Customer(1, "Deniz") && b.Car(5, "AB 1"));
    // The month is decided by the last leg, so a transfer begun on 28 April belongs to May. Both
    // dates are shown, the first in Detail and the last in the second of the three details.
    QVERIFY(Transfer(b, 1, At(28, 4, 2025), At(2, 5, 2025), 1, 100, 50));
    // The final minute of 31 May must still count, which a comparison with that day's midnight
    // would miss. An arrival leaves the first date blank.
    QVERIFY(Transfer(b, 2, At(31, 5, 2025, 9), At(31, 5, 2025, 23, 59), 3, 80, 0, TripArrival));
    QVERIFY(Transfer(b, 3, At(20, 5, 2025), At(1, 6, 2025, 0, 0), 1, 10, 10)); // June's
    // Midnight of 1 May is inside the month, while midnight of 1 June above is outside.
    QVERIFY(Transfer(b, 4, At(1, 5, 2025, 0, 0), At(1, 5, 2025, 0, 0), 0, 5, 5));
    QCOMPARE(Texts(TTransferQuery(t.Db()).MonthTransfers(QDate(2025, 5, 1), QDate(2025, 5, 31))),
             (QStringList{"Deniz|01.05.2025|10|01.05.2025||7|4|0", "Deniz|28.04.2025|150|02.05.2025||8|1|0",
                          "Deniz||80|31.05.2025||10|2|0"}));
}

void TestTransferQuery::search()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Customer(1, "Deniz") && b.Car(5, "AB 1"));
    // Ten more than the 250 rows a search returns. The newest ids come first, so ids 260 down to
    // 11 remain, which is why the last Tag is 11.
    for (int id = 1; id <= 260; ++id)
        QVERIFY(Transfer(b, id, At(1, 5, 2025), At(2, 5, 2025), 1, 10, 10));
    // Its id is the highest, yet the first row expected below is 260: a transfer without a car is
    // left out of the search.
    QVERIFY(Transfer(b, 261, At(3, 5, 2025), At(4, 5, 2025), 1, 10, 10, TripBoth, 0)); // no car
    TTransferQuery query(t.Db());
    const QVector<TListRow> all = query.SearchRows(QString());
    QCOMPARE(all.size(), 250);
    QCOMPARE(all.first().Caption, QString("260. Deniz"));
    QCOMPARE(all.first().Details[0], QString("Clio AB 1"));
    QCOMPARE(all.first().Details[1], QString("01.05.2025"));
    QCOMPARE(all.last().Tag, 11);
    // Lower-case text finds the customer "Deniz" and, on the next line, the plate "AB 1", so case
    // does not matter and both are searched. The limit of 250 holds for a filtered search too.
    QCOMPARE(query.SearchRows(QStringLiteral("deniz")).size(), 250);
    QCOMPARE(query.SearchRows(QStringLiteral("ab 1")).size(), 250);
    QVERIFY(query.SearchRows(QStringLiteral("nobody")).isEmpty());
}

QTEST_GUILESS_MAIN(TestTransferQuery)
#include "testTransferQuery.moc"
