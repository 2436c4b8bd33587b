// The splitter of the SQL scripts that the upgrade runs statement by
// statement.
#include "SqlScript.h"

#include <QtTest>

class TestSqlScript : public QObject
{
    Q_OBJECT
private slots:
    void split_data();
    void split();
};

// The statements come back without their terminators and without the blanks around them: "B ;"
// gives "B".
void TestSqlScript::split_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("statements");
    QTest::newRow("plain statements") << "A;\nB ;\n" << QStringList{"A", "B"};
    QTest::newRow("terminator inside quotes") << "INSERT 'a;b';C;" << QStringList{"INSERT 'a;b'", "C"};
    // While ^ is the terminator, the semicolons of the body split nothing. The SET TERM lines only
    // switch the terminator and are not statements themselves, and after the second one Z ends at
    // its semicolon again.
    QTest::newRow("PSQL body between SET TERM")
        << "SET TERM ^ ;\nCREATE P AS BEGIN X; Y; END^\nSET TERM ; ^\nZ;"
        << QStringList{"CREATE P AS BEGIN X; Y; END", "Z"};
    // The comment must not keep SET TERM from being recognised, and here it is dropped together
    // with that line.
    QTest::newRow("a comment before SET TERM")
        << "/* What the file holds; with a ; inside. */\n\nSET TERM ^ ;\nCREATE P AS BEGIN X; END^\nSET TERM ; ^\n"
        << QStringList{"CREATE P AS BEGIN X; END"};
    QTest::newRow("a comment goes with the statement after it")
        << "/* first */\nA;\n/* second */ B;" << QStringList{"/* first */\nA", "/* second */ B"};
    QTest::newRow("comments at the end make no statement") << "A;\n/* the end */\n" << QStringList{"A"};
    // The semicolon in the line comment ends nothing.
    QTest::newRow("line comments are dropped") << "-- note; with a terminator\nA;" << QStringList{"A"};
}

void TestSqlScript::split()
{
    QFETCH(QString, script);
    QFETCH(QStringList, statements);
    QCOMPARE(SplitSqlScript(script), statements);
}

QTEST_GUILESS_MAIN(TestSqlScript)
#include "testSqlScript.moc"
