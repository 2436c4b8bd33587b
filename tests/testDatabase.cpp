// The database helpers: failure values, blank statements, bound values and
// the column text rule, on a copy of the real database file.
#include "ColumnText.h"
#include "TestDatabase.h"

#include <QtTest>

#include <csignal>

// Checks the answers of TDatabase's helpers: scalar and executor calls report failure as "x",
// while list calls return 0. Slots with a _data partner run once per row, and a run that needs the
// database makes its own TTestDatabase, so its changes do not reach the next run. Two tests go
// beyond plain statements: one points the connection at a file that does not exist, the other
// starts a second program on the copy and stops it with a signal. The last test calls ColumnText
// directly and opens no database.
class TestDatabase : public QObject
{
    Q_OBJECT
private slots:
    void blankStatementsFail_data();
    void blankStatementsFail();
    void scalarResults_data();
    void scalarResults();
    void executorResults_data();
    void executorResults();
    void boundValuesAreNotStatementText();
    void boundDatesAndNumbersKeepTheirValue();
    void emptyListStatementKeepsPreviousRows();
    void listSurvivesOtherStatements();
    void missingFileFailsEveryHelper();
    void terminationSignalEndsTheProgramWithItsDetach_data();
    void terminationSignalEndsTheProgramWithItsDetach();
    void columnText_data();
    void columnText();
};

void TestDatabase::blankStatementsFail_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("   ");
    QTest::newRow("line breaks and tabs") << QStringLiteral("\r\n\t ");
}

void TestDatabase::blankStatementsFail()
{
    QFETCH(QString, sql);
    TTestDatabase t(10);
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    // Closed first, so that the check at the end can tell whether one of the calls below opened
    // the connection again.
    db.Disconnect();
    QCOMPARE(db.QueryScalar(sql), QStringLiteral("x"));
    QCOMPARE(db.QueryScalarOpen(sql), QStringLiteral("x"));
    QCOMPARE(db.ExecuteSql(sql), QStringLiteral("x"));
    QCOMPARE(db.ExecuteSqlOpen(sql), QStringLiteral("x"));
    QCOMPARE(db.OpenList(sql), 0);
    QCOMPARE(db.OpenList2(sql), 0);
    QCOMPARE(db.OpenList3(sql), 0);
    QCOMPARE(db.OpenListNoConnect(sql), 0);
    // A blank statement does not even open the connection.
    QVERIFY(!db.Connected());
}

void TestDatabase::scalarResults_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    QTest::newRow("value") << "Select VERID From TVER where ID=1" << "10";
    // An empty answer means no row or a null column, and "x" means the statement failed. Callers
    // can tell failure from absence, but not a missing row from a null.
    QTest::newRow("no row is empty, not x") << "Select VERID From TVER where ID=2" << "";
    QTest::newRow("null is empty") << "Select LTARIH From ZAYARLAR where ID=1" << "";
    QTest::newRow("syntax error") << "Selec VERID From TVER" << "x";
    QTest::newRow("unknown table") << "Select 1 From NOSUCHTABLE" << "x";
    QTest::newRow("leading blanks trimmed") << "   Select METIN From TYER where ID=1  " << "OFİS";
}

void TestDatabase::scalarResults()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    TTestDatabase t(10);
    QVERIFY(t.IsValid());
    QCOMPARE(t.Db().QueryScalar(sql), expected);
    QCOMPARE(t.Db().QueryScalarOpen(sql), expected);
}

void TestDatabase::executorResults_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    QTest::newRow("update") << "Update ZAYARLAR set LSAY=5 where ID=1" << "ok";
    // "ok" only says that the statement ran. A caller that must know whether a row was changed has
    // to read it back.
    QTest::newRow("update of no row is still ok") << "Update ZAYARLAR set LSAY=5 where ID=99" << "ok";
    // TVER already holds a row with ID 1, so the insert breaks its key and leaves the table as it
    // was.
    QTest::newRow("constraint") << "Insert into TVER (ID, VERID) values (1, 3)" << "x";
    QTest::newRow("syntax") << "Updat ZAYARLAR set LSAY=5" << "x";
}

void TestDatabase::executorResults()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    TTestDatabase t(10);
    QVERIFY(t.IsValid());
    QCOMPARE(t.Db().ExecuteSql(sql), expected);
    // The same statement runs a second time here, so a new row in the table must give the same
    // answer when repeated.
    QCOMPARE(t.Db().ExecuteSqlOpen(sql), expected);
    // Every statement commits on its own: a failure leaves the helpers usable.
    QCOMPARE(t.Db().QueryScalar(QStringLiteral("Select VERID From TVER where ID=1")), QStringLiteral("10"));
}

void TestDatabase::boundValuesAreNotStatementText()
{
    TTestDatabase t(10);
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    // Spliced into the statement, the quote after Brien would end the literal and the rest would
    // be read as SQL. Bound, the whole text must come back unchanged.
    const QString hostile = QStringLiteral("O'Brien'); DELETE FROM TYER; --");
    QCOMPARE(db.ExecuteSql(QStringLiteral("Update TYER set METIN=? where ID=?"), {hostile, 2}), QStringLiteral("ok"));
    QCOMPARE(db.QueryScalar(QStringLiteral("Select METIN From TYER where ID=?"), {2}), hostile);
    // Still 100 rows, so the DELETE inside the value was stored as text and not run.
    QCOMPARE(db.QueryScalar(QStringLiteral("Select count(*) From TYER")), QStringLiteral("100"));
    // A colon inside a bound value is no placeholder.
    QCOMPARE(db.ExecuteSql(QStringLiteral("Update TYER set METIN=? where ID=3"), {QStringLiteral("a :b :c")}), QStringLiteral("ok"));
    QCOMPARE(db.QueryScalar(QStringLiteral("Select METIN From TYER where ID=3")), QStringLiteral("a :b :c"));
}

void TestDatabase::boundDatesAndNumbersKeepTheirValue()
{
    TTestDatabase t(10);
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    // Midnight is chosen on purpose: the text read back must still carry 00:00:00 and not shrink
    // to a bare date.
    const QDateTime start(QDate(2026, 3, 4), QTime(0, 0));
    QCOMPARE(db.ExecuteSql(QStringLiteral("Insert into KASA (ID, HID, TARIH, GIRIS, CIKIS) values (?, ?, ?, ?, ?)"),
                           {7, 1, start, 1500.5, 0}),
             QStringLiteral("ok"));
    QCOMPARE(db.QueryScalar(QStringLiteral("Select TARIH From KASA where ID=7")), QStringLiteral("04.03.2026 00:00:00"));
    QCOMPARE(db.QueryScalar(QStringLiteral("Select GIRIS From KASA where ID=7")), QStringLiteral("1500.5"));
    QCOMPARE(db.QueryScalar(QStringLiteral("Select CIKIS From KASA where ID=7")), QStringLiteral("0"));
}

void TestDatabase::emptyListStatementKeepsPreviousRows()
{
    TTestDatabase t(10);
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    QCOMPARE(db.OpenList(QStringLiteral("Select ID, METIN From TYER where ID<=3 order by ID")), 3);
    QCOMPARE(db.OpenList(QStringLiteral("  ")), 0);
    // The 0 returned for the blank statement is not the size of the list. The three rows of the
    // earlier call are still there, and the list still stands on the first of them.
    QCOMPARE(db.SQLListe().RecordCount(), 3);
    QCOMPARE(db.SQLListe().Text(QStringLiteral("METIN")), QStringLiteral("OFİS"));
    // A failing statement empties the list.
    QCOMPARE(db.OpenList(QStringLiteral("Select nothing From TYER")), 0);
    QVERIFY(db.SQLListe().Eof());
}

void TestDatabase::listSurvivesOtherStatements()
{
    TTestDatabase t(10);
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    QCOMPARE(db.OpenList2(QStringLiteral("Select ID From TYER where ID<=5 order by ID")), 5);
    QStringList seen;
    for (TListResult &list = db.SQLListe2(); !list.Eof(); list.Next()) {
        seen << list.Text(QStringLiteral("ID"));
        // Writes a row back unchanged and commits while the list is half read. A list tied to an
        // open cursor or transaction could lose its place here.
        db.ExecuteSql(QStringLiteral("Update TYER set METIN=METIN where ID=1"));
        db.QueryScalar(QStringLiteral("Select count(*) From TYER"));
    }
    QCOMPARE(seen, QStringList({"1", "2", "3", "4", "5"}));
}

void TestDatabase::missingFileFailsEveryHelper()
{
    TDatabase db(QStringLiteral("missing"));
    db.SetCredentials(QStringLiteral("sysdba"), QStringLiteral("masterkey"));
    QTemporaryDir dir;
    db.SetDatabaseFile(dir.path() + QStringLiteral("/ADBY.GDB"));
    // RDB$DATABASE is a system table found in any Firebird database, so this valid statement can
    // fail here only because there is no file to connect to.
    QCOMPARE(db.QueryScalar(QStringLiteral("Select 1 from RDB$DATABASE")), QStringLiteral("x"));
    QCOMPARE(db.ExecuteSql(QStringLiteral("Update TVER set VERID=1")), QStringLiteral("x"));
    QCOMPARE(db.OpenList(QStringLiteral("Select 1 from RDB$DATABASE")), 0);
    // The engine must not have made a file in its place.
    QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/ADBY.GDB")));
}

void TestDatabase::terminationSignalEndsTheProgramWithItsDetach_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

// A signal handled in the event loop leaves errno at EINTR; the engine's
// detach must still end (it used to spin and keep the file locked).
void TestDatabase::terminationSignalEndsTheProgramWithItsDetach()
{
    QFETCH(int, signal);
    TTestDatabase t(10);
    QVERIFY(t.IsValid());
    // The embedded engine opens a file in one process at a time.
    t.Db().Disconnect();

    QProcess program;
    // The helper program is expected beside the test executable, and it gets the path of the copy
    // as its only argument.
    program.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/quelvarin_signalexit"));
    program.setArguments({t.File()});
    program.start();
    QVERIFY(program.waitForStarted());
    // The comma expression first gives QProcess up to 100 ms to take in output, then looks at it
    // with peek, which leaves "ready" in the buffer for the comparison at the end.
    QTRY_VERIFY_WITH_TIMEOUT((program.waitForReadyRead(100), program.peek(64).startsWith("ready")), 15000);
    // Idle in its event loop, as a user's program is when it is stopped.
    QTest::qWait(200);
    ::kill(pid_t(program.processId()), signal);
    const bool ended = program.waitForFinished(15000);
    // A program that hangs is killed before the check below, because a failing QVERIFY2 leaves the
    // function at once and the child would still hold the file.
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY2(ended, "the program did not end after the signal");
    // A process ended by the signal's default action is reported as CrashExit. NormalExit with
    // code 0 shows that the program handled the signal and left by itself.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // The output must be these two lines in this order, so the detach was completed before the
    // program ended. The empty piece after the last line break is skipped.
    QCOMPARE(QString::fromLatin1(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
             QStringList({"ready", "detached"}));
    // The file is free again.
    QVERIFY(t.Db().Connect());
}

void TestDatabase::columnText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("null") << QVariant() << "";
    // A null variant that has a type converts to 0 as an int, so the null test must come before
    // any choice by type.
    QTest::newRow("typed null") << QVariant(QMetaType::fromType<int>()) << "";
    QTest::newRow("integer") << QVariant(12345) << "12345";
    QTest::newRow("negative") << QVariant(-3) << "-3";
    // Too large for 32 bits, so a conversion through int would change the number.
    QTest::newRow("big integer") << QVariant(qlonglong(9876543210)) << "9876543210";
    QTest::newRow("decimal text") << QVariant(QStringLiteral("1500.5")) << "1500.5";
    // Qt's default of six significant digits would turn this into 1.23457e+06. The value is exact
    // in binary, so all its digits can be expected.
    QTest::newRow("double no grouping") << QVariant(1234567.25) << "1234567.25";
    QTest::newRow("double whole") << QVariant(1500.0) << "1500";
    // Plain formatting of a negative zero gives "-0", so the sign has to be dropped.
    QTest::newRow("negative zero") << QVariant(-0.0) << "0";
    QTest::newRow("date") << QVariant(QDate(2026, 1, 2)) << "02.01.2026";
    QTest::newRow("time") << QVariant(QTime(9, 5, 7)) << "09:05:07";
    QTest::newRow("timestamp") << QVariant(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 1))) << "31.12.2026 23:59:01";
    // The time stays at midnight too, so a timestamp column has one shape in all its rows.
    QTest::newRow("midnight kept") << QVariant(QDateTime(QDate(2026, 12, 31), QTime(0, 0))) << "31.12.2026 00:00:00";
}

void TestDatabase::columnText()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    QCOMPARE(ColumnText(value), expected);
}

// Builds a main with a QCoreApplication and no GUI, which applicationDirPath and the event loop
// waits above rely on. The moc file is included below because the Q_OBJECT class is declared in
// this .cpp.
QTEST_GUILESS_MAIN(TestDatabase)
#include "testDatabase.moc"
