// Transactions and savepoints of the database helpers, and how a failure is
// told: a statement's own fault or a failure of the database itself.
#include "Database.h"
#include "TestDatabase.h"

#include <QSqlError>
#include <QtTest>

namespace {

// Puts the engine's message in the database text and its SQL code in the native error code,
// leaving the driver text empty. The type defaults to StatementError even for rows that expect a
// database failure, so those rows can only be told apart by code and text.
QSqlError EngineError(const QString &sqlCode, const QString &text,
                      QSqlError::ErrorType type = QSqlError::StatementError)
{
    return QSqlError(QString(), text, type, sqlCode);
}

// Gives the ids above 100 in ascending order, joined by a space, so one string comparison checks
// both which rows exist and that there are no others. No such rows give an empty string. Ids up to
// 100 are left out, so rows in that range can't disturb the expected values.
QString Users(TDatabase &db)
{
    QStringList ids;
    db.OpenList(QStringLiteral("Select ID from TUSERS where ID > 100 order by ID"));
    for (TListResult &l = db.SQLListe(); !l.Eof(); l.Next())
        ids << l.Text(QStringLiteral("ID"));
    return ids.join(QLatin1Char(' '));
}

// Returns the answer of ExecuteSql, which the tests compare with "ok" for success and "x" for
// failure. The id is bound to the placeholder, so it doesn't appear in the statement text;
// injectedFailure depends on that.
QString AddUser(TDatabase &db, int id)
{
    return db.ExecuteSql(QStringLiteral("INSERT INTO TUSERS (ID, ADI) VALUES (?, 'u')"), {id});
}

} // namespace

// QTest stores the values of a data column in a QVariant, which needs the enum to be a registered
// metatype. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TDbFailure)

class TestDatabaseTransactions : public QObject
{
    Q_OBJECT
private slots:
    // QTest finds the table of a test by name: the slot with the suffix _data runs first, and the
    // test then runs once per row.
    void failureKinds_data();
    void failureKinds();
    void engineFailuresOfStatements_data();
    void engineFailuresOfStatements();
    void noDatabaseIsADatabaseFailure();
    void commitAndRollback();
    void savepointUndoesOneChange();
    void nestedTransactionIsASavepoint();
    void injectedFailure();
};

// Sorts engine errors into the two kinds of failure. The code alone isn't enough: -901 occurs in
// both kinds, so its rows pin down that the message decides.
void TestDatabaseTransactions::failureKinds_data()
{
    QTest::addColumn<QSqlError>("error");
    QTest::addColumn<TDbFailure>("kind");
    const TDbFailure statement = TDbFailure::Statement;
    const TDbFailure database = TDbFailure::Database;
    // A default QSqlError carries no error and must give None, not fall through to one of the
    // failure kinds.
    QTest::newRow("no error") << QSqlError() << TDbFailure::None;
    QTest::newRow("duplicate key") << EngineError("-803", "violation of PRIMARY or UNIQUE KEY constraint") << statement;
    QTest::newRow("syntax") << EngineError("-104", "Token unknown") << statement;
    QTest::newRow("unknown column") << EngineError("-206", "Column unknown") << statement;
    QTest::newRow("unknown table") << EngineError("-204", "Table unknown") << statement;
    QTest::newRow("conversion") << EngineError("-413", "conversion error from string") << statement;
    QTest::newRow("foreign key") << EngineError("-530", "violation of FOREIGN KEY constraint") << statement;
    QTest::newRow("not null") << EngineError("-625", "validation error for column") << statement;
    QTest::newRow("trigger exception") << EngineError("-836", "exception 1") << statement;
    QTest::newRow("string too long") << EngineError("-802", "string right truncation") << statement;
    // The counterpart of the later -901 rows: the same code, but a text that speaks of a cursor
    // and not of the file, the connection or a lock, so it stays the statement's own fault.
    QTest::newRow("-901 of a statement") << EngineError("-901", "Attempt to reclose a closed cursor") << statement;
    QTest::newRow("I/O error (file gone)")
        << EngineError("-902", "I/O error during \"open\" operation for file \"ADBY.GDB\" - Error while trying "
                               "to open file - No such file or directory")
        << database;
    // The text begins with the savepoint and names the I/O error only in its middle, so a check of
    // the beginning of the message would miss it.
    QTest::newRow("disk full, as the engine reports it")
        << EngineError("-901", "Error during savepoint backout - transaction invalidated - I/O error during "
                               "\"write\" operation for file \"ADBY.GDB\" - Error while trying to write to file - "
                               "No space left on device")
        << database;
    QTest::newRow("connection lost") << EngineError("-924", "Connection lost to database") << database;
    QTest::newRow("lost database connection") << EngineError("-901", "Connection lost to database") << database;
    QTest::newRow("network error") << EngineError("-902", "Unable to complete network request to host") << database;
    QTest::newRow("invalid handle") << EngineError("-904", "invalid database handle (no active connection)") << database;
    QTest::newRow("shutdown") << EngineError("-902", "connection shutdown") << database;
    // Once the transaction itself is invalid, the statement that happened to report it isn't to
    // blame, so this counts as a failure of the database.
    QTest::newRow("transaction invalid") << EngineError("-532", "transaction marked invalid") << database;
    QTest::newRow("deadlock") << EngineError("-913", "deadlock") << database;
    // Conflicts with other transactions count as database failures too, although the same
    // statement might succeed at another time.
    QTest::newRow("lock conflict") << EngineError("-901", "lock conflict on no wait transaction") << database;
    QTest::newRow("corrupt file") << EngineError("-902", "database file appears corrupt") << database;
    // With an empty engine code and a text that tells nothing, the error type is what separates
    // this row from the next: ConnectionError gives Database, StatementError gives Statement.
    QTest::newRow("no engine code, connection") << EngineError("", "Could not open", QSqlError::ConnectionError)
                                                << database;
    QTest::newRow("no engine code, statement") << EngineError("", "Unable to execute", QSqlError::StatementError)
                                               << statement;
}

void TestDatabaseTransactions::failureKinds()
{
    QFETCH(QSqlError, error);
    QFETCH(TDbFailure, kind);
    // FailureOf is called on the class, so the sorting is checked without opening a database.
    QCOMPARE(TDatabase::FailureOf(error), kind);
}

// What the engine itself answers to failing statements.
void TestDatabaseTransactions::engineFailuresOfStatements_data()
{
    QTest::addColumn<QString>("sql");
    // Id 101 is a duplicate only because the test adds that user before it runs the row's
    // statement.
    QTest::newRow("duplicate key") << "INSERT INTO TUSERS (ID, ADI) VALUES (101, 'again')";
    QTest::newRow("syntax") << "UPDAT TUSERS SET ADI='x'";
    QTest::newRow("unknown column") << "UPDATE TUSERS SET NOSUCH=1";
    QTest::newRow("unknown table") << "DELETE FROM NOSUCH";
    // The condition has to match the row added by the test. An update that finds no row would have
    // no value to store and might not fail at all.
    QTest::newRow("conversion") << "UPDATE TUSERS SET YETKI='abc' WHERE ID=101";
    // 200 characters are meant to exceed the width of the column. If ADI were ever widened to hold
    // them, the update would succeed and this row would fail.
    QTest::newRow("too long") << "UPDATE TUSERS SET ADI='" + QString(200, QLatin1Char('x')) + "' WHERE ID=101";
    QTest::newRow("null key") << "INSERT INTO TUSERS (ADI) VALUES ('no id')";
}

// Runs each bad statement against a real engine in a test database of its own, so the kinds
// expected in failureKinds are also checked against errors the engine really raises.
void TestDatabaseTransactions::engineFailuresOfStatements()
{
    QFETCH(QString, sql);
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    QCOMPARE(AddUser(db, 101), QStringLiteral("ok"));
    QCOMPARE(db.ExecuteSql(sql), QStringLiteral("x"));
    QCOMPARE(db.LastFailure(), TDbFailure::Statement);
    // A statement's own fault must leave the connection usable: the next insert succeeds, and that
    // success resets LastFailure to None.
    QCOMPARE(AddUser(db, 102), QStringLiteral("ok"));
    QCOMPARE(db.LastFailure(), TDbFailure::None);
}

void TestDatabaseTransactions::noDatabaseIsADatabaseFailure()
{
    TDatabase db(QStringLiteral("missing"));
    db.SetCredentials(QStringLiteral("sysdba"), QStringLiteral("masterkey"));
    // The folder doesn't exist, so the file can't be opened. No connect call is made here:
    // ExecuteSql and BeginTransaction have to report the failed opening themselves, one by
    // answering "x", the other by returning false.
    db.SetDatabaseFile(QDir::tempPath() + QStringLiteral("/no-such-folder-here/ADBY.GDB"));
    QCOMPARE(db.ExecuteSql(QStringLiteral("DELETE FROM KASA")), QStringLiteral("x"));
    QCOMPARE(db.LastFailure(), TDbFailure::Database);
    QVERIFY(!db.BeginTransaction());
    QCOMPARE(db.LastFailure(), TDbFailure::Database);
}

void TestDatabaseTransactions::commitAndRollback()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    QVERIFY(db.BeginTransaction());
    QVERIFY(db.InTransaction());
    QCOMPARE(AddUser(db, 101), QStringLiteral("ok"));
    QCOMPARE(AddUser(db, 102), QStringLiteral("ok"));
    // Inside the transaction its own rows are seen.
    QCOMPARE(Users(db), QStringLiteral("101 102"));
    // Takes back both inserts at once and ends the transaction, so the list read next is empty.
    db.RollbackTransaction();
    QVERIFY(!db.InTransaction());
    QCOMPARE(Users(db), QString());

    QVERIFY(db.BeginTransaction());
    QCOMPARE(AddUser(db, 103), QStringLiteral("ok"));
    QVERIFY(db.CommitTransaction());
    // Committed: still there on a new connection.
    db.Disconnect();
    // Reading after Disconnect opens a new connection without an explicit call. Uncommitted rows
    // would have been lost with the old connection, so seeing 103 proves the commit.
    QCOMPARE(Users(db), QStringLiteral("103"));
    // Outside a transaction every statement is committed on its own.
    QCOMPARE(AddUser(db, 104), QStringLiteral("ok"));
    db.Disconnect();
    QCOMPARE(Users(db), QStringLiteral("103 104"));
    // With no transaction open there is nothing to commit, and the call answers false.
    QVERIFY(!db.CommitTransaction());
}

void TestDatabaseTransactions::savepointUndoesOneChange()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    // A savepoint exists only within a transaction, so setting one before BeginTransaction is
    // refused.
    QVERIFY(!db.Savepoint(QStringLiteral("CHANGE")));
    QVERIFY(db.BeginTransaction());
    QVERIFY(db.Savepoint(QStringLiteral("CHANGE")));
    QCOMPARE(AddUser(db, 101), QStringLiteral("ok"));
    // Set again: replaces the earlier one, so 101 stays when rolling back.
    QVERIFY(db.Savepoint(QStringLiteral("CHANGE")));
    QCOMPARE(AddUser(db, 102), QStringLiteral("ok"));
    // Undoes 102 only, as the savepoint was last set after 101. The transaction stays open, and
    // the same name can be set again for the next change. After the commit 101 and 103 remain.
    QVERIFY(db.RollbackToSavepoint(QStringLiteral("CHANGE")));
    QVERIFY(db.Savepoint(QStringLiteral("CHANGE")));
    QCOMPARE(AddUser(db, 103), QStringLiteral("ok"));
    QVERIFY(db.CommitTransaction());
    db.Disconnect();
    QCOMPARE(Users(db), QStringLiteral("101 103"));
}

void TestDatabaseTransactions::nestedTransactionIsASavepoint()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    QVERIFY(db.BeginTransaction());
    QCOMPARE(AddUser(db, 101), QStringLiteral("ok"));
    // A second BeginTransaction doesn't fail and doesn't commit the first; it opens an inner
    // level. Each commit or rollback then closes the innermost level, so the calls have to be
    // paired.
    QVERIFY(db.BeginTransaction());
    QCOMPARE(AddUser(db, 102), QStringLiteral("ok"));
    db.RollbackTransaction(); // the inner one only
    QVERIFY(db.InTransaction());
    QVERIFY(db.BeginTransaction());
    QCOMPARE(AddUser(db, 103), QStringLiteral("ok"));
    QVERIFY(db.CommitTransaction()); // into the outer one
    QVERIFY(db.InTransaction());
    QCOMPARE(Users(db), QStringLiteral("101 103"));
    // The inner commit made 103 part of the outer transaction only. Rolling back the outer one
    // therefore removes it together with 101, and nothing is left.
    db.RollbackTransaction();
    QCOMPARE(Users(db), QString());
}

void TestDatabaseTransactions::injectedFailure()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    QStringList asked;
    // The injector is asked with the text of each statement. An error it returns is taken as the
    // engine's answer, and nullopt lets the statement run. The lambda holds asked by reference, so
    // asked has to live as long as the injector is set.
    db.SetFailureInjector([&](const QString &sql) -> std::optional<QSqlError> {
        asked << sql;
        if (sql.contains(QLatin1String("102")) || sql == QLatin1String("COMMIT"))
            return EngineError("-902", "I/O error during \"write\" operation");
        return std::nullopt;
    });
    QCOMPARE(AddUser(db, 101), QStringLiteral("ok"));
    // The id is written into the text here because the injector looks for 102 there. AddUser would
    // bind it to the placeholder and the failure would never fire.
    QCOMPARE(db.ExecuteSql(QStringLiteral("INSERT INTO TUSERS (ID) VALUES (102)")), QStringLiteral("x"));
    QCOMPARE(db.LastFailure(), TDbFailure::Database);
    QVERIFY(db.LastError().contains(QLatin1String("I/O error")));
    QVERIFY(db.BeginTransaction());
    QCOMPARE(AddUser(db, 103), QStringLiteral("ok"));
    // A commit that fails leaves nothing of the transaction.
    QVERIFY(!db.CommitTransaction());
    QCOMPARE(db.LastFailure(), TDbFailure::Database);
    QVERIFY(!db.InTransaction());
    // An empty function takes the injector out, so the final reading goes to the engine
    // undisturbed. It finds 101, which was committed on its own, but not 103, which went down with
    // the failed commit.
    db.SetFailureInjector({});
    QCOMPARE(Users(db), QStringLiteral("101"));
    // Transaction control passes through the injector as well, which is what makes it possible to
    // let COMMIT fail above.
    QVERIFY(asked.contains(QStringLiteral("SET TRANSACTION")));
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included because the
// class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestDatabaseTransactions)
#include "testDatabaseTransactions.moc"
