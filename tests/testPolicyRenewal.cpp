// The yearly renewal of insurance policies without the form: the follow-up's
// date, what a save renews by status and follow-up, and the follow-up as
// the local database holds it.
#include "PolicyRenewal.h"
#include "TestDatabase.h"

#include <QtTest>

// Qt Test keeps the values of a table's columns as QVariant, so the optional has to be a known
// metatype before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(std::optional<TFollowUp>)

class TestPolicyRenewal : public QObject
{
    Q_OBJECT
private slots:
    void renewalDate_data();
    void renewalDate();
    void decision_data();
    void decision();
    void followUpOfThePolicy();
};

void TestPolicyRenewal::renewalDate_data()
{
    QTest::addColumn<QDate>("expiry");
    QTest::addColumn<QDate>("renewal");
    QTest::newRow("an ordinary year") << QDate(2025, 3, 15) << QDate(2026, 3, 15);
    QTest::newRow("29 February: 365 days, not a calendar year") << QDate(2024, 2, 29) << QDate(2025, 2, 28);
    // The renewal falls 365 days after the expiry. From 1 March 2023 to 1 March 2024 there are 366
    // days because of 29 February, so 365 days end on that 29th.
    QTest::newRow("over a leap day: one day earlier") << QDate(2023, 3, 1) << QDate(2024, 2, 29);
    QTest::newRow("31 December of a leap year") << QDate(2024, 12, 31) << QDate(2025, 12, 31);
    // The same count keeps the renewal within the year: 2024 has 366 days, so 365 days after its
    // first day is its last.
    QTest::newRow("1 January of a leap year") << QDate(2024, 1, 1) << QDate(2024, 12, 31);
}

void TestPolicyRenewal::renewalDate()
{
    QFETCH(QDate, expiry);
    QFETCH(QDate, renewal);
    QCOMPARE(RenewalDate(expiry), renewal);
}

// As the rows name them, a policy's status is 0 due, 1 continues, 2 completed, 3 don't follow and
// -1 none; for a follow-up -1 means hidden. The column "text" holds the values to insert or the
// assignment of an update, and "target" is the follow-up's id, which stays 0 unless there is an
// update.
void TestPolicyRenewal::decision_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<std::optional<TFollowUp>>("followUp");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("target");
    const std::optional<TFollowUp> none;
    const auto followUp = [](int status) { return std::optional<TFollowUp>(TFollowUp{20, status}); };
    // The values of the new row for policy 12 of car 7: the car, the expiry of 15.03.2025 plus 365
    // days, an empty note, status 0 for due, and 12 as the policy it follows.
    const QString insert = "7,'15.03.2026','',0,12";
    QTest::newRow("continues, none yet: a follow-up") << 1 << none << int(TRenewalStep::Insert) << insert << 0;
    QTest::newRow("completed, none yet: a follow-up") << 2 << none << int(TRenewalStep::Insert) << insert << 0;
    QTest::newRow("continues, one due: left alone") << 1 << followUp(0) << int(TRenewalStep::None) << "" << 0;
    QTest::newRow("completed, one continuing: left alone") << 2 << followUp(1) << int(TRenewalStep::None) << "" << 0;
    // A hidden follow-up is brought back under its own id 20. Inserting here would leave the
    // policy with two follow-ups.
    QTest::newRow("continues, one hidden: back to due") << 1 << followUp(-1) << int(TRenewalStep::Update) << "DURUM=0," << 20;
    QTest::newRow("completed, one hidden: back to due") << 2 << followUp(-1) << int(TRenewalStep::Update) << "DURUM=0," << 20;
    QTest::newRow("don't follow, one due: hidden") << 3 << followUp(0) << int(TRenewalStep::Update) << "DURUM=-1," << 20;
    // Hiding does not depend on how far the follow-up has come: a completed one is hidden just as
    // a due one is.
    QTest::newRow("don't follow, one completed: hidden") << 3 << followUp(2) << int(TRenewalStep::Update) << "DURUM=-1," << 20;
    QTest::newRow("don't follow, none: nothing") << 3 << none << int(TRenewalStep::None) << "" << 0;
    QTest::newRow("due: nothing") << 0 << none << int(TRenewalStep::None) << "" << 0;
    QTest::newRow("due, one hidden: nothing") << 0 << followUp(-1) << int(TRenewalStep::None) << "" << 0;
    QTest::newRow("no status: nothing") << -1 << none << int(TRenewalStep::None) << "" << 0;
}

void TestPolicyRenewal::decision()
{
    QFETCH(int, status);
    QFETCH(std::optional<TFollowUp>, followUp);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, target);
    const TRenewalStep step = DecideRenewal(status, 12, 7, QDate(2025, 3, 15), followUp);
    QCOMPARE(int(step.Kind), kind);
    // A step fills Values for an insert and Assignment for an update. For None the expected text
    // is empty, so Assignment must be empty as well.
    QCOMPARE(kind == TRenewalStep::Insert ? step.Values : step.Assignment, text);
    QCOMPARE(step.FollowUpId, target);
}

void TestPolicyRenewal::followUpOfThePolicy()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    // The sixth value, OID, links a follow-up to its policy: row 20 follows 12, row 30 follows 13,
    // and row 12 follows none. Row 20 has no status.
    for (const char *row : {"(12, 7, '15.03.2025', '', 1, 0, 1)", "(20, 7, '15.03.2026', '', null, 12, 1)",
                            "(30, 7, '15.03.2026', '', 2, 13, 1)"})
        QCOMPARE(db.ExecuteSql(QStringLiteral("INSERT INTO BAKIM (ID, AID, TARIH, NOTU, DURUM, OID, UID) VALUES ")
                               + QLatin1String(row)),
                 QStringLiteral("ok"));
    TPolicyQuery query(db);
    const std::optional<TFollowUp> ofTwelve = query.FollowUpOf(12);
    QVERIFY(ofTwelve);
    QCOMPARE(ofTwelve->Id, 20);
    // A Null status is no status: the follow-up counts as hidden.
    QCOMPARE(ofTwelve->Status, int(PolicyNoStatus));
    QCOMPARE(query.FollowUpOf(13)->Status, 2);
    QVERIFY(!query.FollowUpOf(20));
    // Finding no follow-up for 20 is an ordinary answer and must not set the failure mark. This is
    // checked before the injector goes in.
    QVERIFY(!query.Failed());
    // A read that fails is told apart from none.
    db.SetFailureInjector([](const QString &sql) -> std::optional<QSqlError> {
        // The match is on the text of the query's condition. If that is ever worded differently,
        // the injector no longer fires and the two checks below fail.
        if (sql.contains(QLatin1String("OID = ?")))
            return QSqlError(QStringLiteral("lost"), QStringLiteral("connection lost"), QSqlError::ConnectionError);
        return std::nullopt;
    });
    // The result is the same empty optional as for a policy without a follow-up. A caller has to
    // ask Failed before it takes that as a reason to insert one.
    QVERIFY(!query.FollowUpOf(12));
    QVERIFY(query.Failed());
}

QTEST_GUILESS_MAIN(TestPolicyRenewal)
#include "testPolicyRenewal.moc"
