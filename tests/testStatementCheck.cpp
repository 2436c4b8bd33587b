// Reading statement text from outside: literal lists, assignments and the
// single plain data statement on an allowed table.
#include "StatementCheck.h"

#include <QtTest>

namespace {

// Compares in capitals only. As "delete from kasa" passes below, IsPlainDataStatement has to hand
// over the table name in capitals.
bool Allowed(const QString &table)
{
    return table == QLatin1String("KASA") || table == QLatin1String("MUSTERI");
}

} // namespace

// Each reader takes the whole text or refuses all of it; a valid beginning followed by something
// else yields no partial result.
class TestStatementCheck : public QObject
{
    Q_OBJECT
private slots:
    void literalLists_data();
    void literalLists();
    void literalValues();
    void assignments_data();
    void assignments();
    void plainDataStatements_data();
    void plainDataStatements();
};

void TestStatementCheck::literalLists_data()
{
    QTest::addColumn<QString>("text");
    // The literals as read, joined by "|"; empty: refused.
    QTest::addColumn<QString>("literals");
    // A quoted literal keeps its quotes and its doubled quotes in the text field; only TextValue
    // resolves them.
    QTest::newRow("what SqlText writes") << "7,'21.12.2026 10:30','O''Neil',150.5,-1,Null"
                                         << "7|'21.12.2026 10:30'|'O''Neil'|150.5|-1|Null";
    // The blanks around an item are dropped, but the word null keeps the case it was written in.
    QTest::newRow("blanks around items") << " 1 , 'a' ,null " << "1|'a'|null";
    QTest::newRow("separators inside a text") << "'a,b;c)--d'" << "'a,b;c)--d'";
    QTest::newRow("non-ASCII inside a text") << "'Ayşe Æ 张伟'" << "'Ayşe Æ 张伟'";
    // An empty text is refused and does not count as a list without items.
    QTest::newRow("empty") << "" << "";
    QTest::newRow("empty item") << "1,,2" << "";
    QTest::newRow("trailing comma") << "1,2," << "";
    QTest::newRow("subquery") << "1,(SELECT 1 FROM RDB$DATABASE)" << "";
    QTest::newRow("expression") << "1+1" << "";
    QTest::newRow("name") << "1,ADI" << "";
    QTest::newRow("function") << "UPPER('a')" << "";
    QTest::newRow("unterminated text") << "1,'abc" << "";
    // The list ends at the closing bracket, which is no part of a literal, so the leading 1
    // doesn't save the rest.
    QTest::newRow("second statement") << "1); DELETE FROM KASA; --" << "";
    QTest::newRow("comment") << "1 /* x */" << "";
    QTest::newRow("parameter") << "?" << "";
    QTest::newRow("number forms SqlText never writes") << ".5" << "";
    QTest::newRow("point without decimals") << "5." << "";
    QTest::newRow("exponent") << "1e5" << "";
    // Two minus signs start a comment in SQL, so this must not be read as a negated number.
    QTest::newRow("double sign") << "--1" << "";
}

void TestStatementCheck::literalLists()
{
    QFETCH(QString, text);
    QFETCH(QString, literals);
    const std::optional<QList<TSqlLiteral>> read = ReadLiteralList(text);
    // Empty expected literals mean a refusal, so the optional must have a value exactly when the
    // column is filled.
    QCOMPARE(read.has_value(), !literals.isEmpty());
    // Ends the row before the optional is read; the check above has already confirmed the refusal.
    if (!read)
        return;
    QStringList texts;
    for (const TSqlLiteral &l : *read)
        texts << l.text;
    QCOMPARE(texts.join(QLatin1Char('|')), literals);
}

void TestStatementCheck::literalValues()
{
    const std::optional<QList<TSqlLiteral>> read = ReadLiteralList(QStringLiteral("'O''Neil',-12,1.5,NULL,''"));
    QVERIFY(read);
    QCOMPARE(read->at(0).kind, TSqlLiteral::Text);
    // TextValue takes off the outer quotes and makes one quote of each doubled pair.
    QCOMPARE(read->at(0).TextValue(), QStringLiteral("O'Neil"));
    // Integer gives no value for a text, so a caller can tell it from a real 0.
    QCOMPARE(read->at(0).Integer(), std::nullopt);
    QCOMPARE(read->at(1).Integer(), std::optional<qlonglong>(-12));
    QCOMPARE(read->at(2).kind, TSqlLiteral::Number);
    // 1.5 is a Number but no integer, and it is not cut to 1.
    QCOMPARE(read->at(2).Integer(), std::nullopt);
    QCOMPARE(read->at(3).kind, TSqlLiteral::Null);
    // '' is a valid literal with an empty value, not a Null literal.
    QCOMPARE(read->at(4).TextValue(), QString());
}

void TestStatementCheck::assignments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("items"); // empty: refused
    // The comma inside the quotes belongs to the value, so the text has three assignments and not
    // four.
    QTest::newRow("what the frames send") << "NOTU='edited, by B',DURUM=1,KM=Null"
                                          << "NOTU='edited, by B'|DURUM=1|KM=Null";
    QTest::newRow("time value with colons") << "SAAT1='10:30:00'" << "SAAT1='10:30:00'";
    // Blanks around the column, the equals sign and the value are dropped; those inside a quoted
    // text are kept.
    QTest::newRow("blanks") << " ADI = 'x' , CID=-3 " << "ADI='x'|CID=-3";
    // A value is exactly one literal. Whatever follows it other than a comma refuses the whole
    // list, which also rules out the WHERE clause below.
    QTest::newRow("expression") << "NOTU=NOTU||'x'" << "";
    QTest::newRow("subquery") << "NOTU=(SELECT ADI FROM TUSERS)" << "";
    QTest::newRow("where clause") << "NOTU='x' WHERE 1=1" << "";
    QTest::newRow("second statement") << "NOTU='x'; DELETE FROM KASA" << "";
    // A bare column name is no literal, so one column can't be copied into another.
    QTest::newRow("column as value") << "NOTU=ADI" << "";
    QTest::newRow("no column") << "='x'" << "";
    QTest::newRow("trailing comma") << "NOTU='x'," << "";
    QTest::newRow("empty") << "" << "";
}

void TestStatementCheck::assignments()
{
    QFETCH(QString, text);
    QFETCH(QString, items);
    const std::optional<QList<TSqlAssignment>> read = ReadAssignments(text);
    QCOMPARE(read.has_value(), !items.isEmpty());
    if (!read)
        return;
    QStringList texts;
    for (const TSqlAssignment &a : *read)
        texts << a.column + QLatin1Char('=') + a.value.text;
    QCOMPARE(texts.join(QLatin1Char('|')), items);
}

void TestStatementCheck::plainDataStatements_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("plain");
    // A semicolon inside quotes is data and doesn't end the statement.
    QTest::newRow("insert") << "INSERT INTO KASA (ID,NOTU) VALUES (1,'a;b')" << true;
    QTest::newRow("update") << "UPDATE MUSTERI SET ADI='x', NOTU=Null Where ID=5" << true;
    // Brackets after IN and NOT are allowed, whereas a bracket after another name, as in
    // UPPER(NOTU) below, reads as a function call and refuses the statement.
    QTest::newRow("delete") << "DELETE FROM KASA WHERE ID IN (1,2) AND NOT (CID=-3)" << true;
    QTest::newRow("lower case") << "delete from kasa where id=1" << true;
    QTest::newRow("table not allowed") << "DELETE FROM ARABA" << false;
    // An allowed name with something behind a point is not that table, and the quoted form is
    // refused as well, even though it spells KASA.
    QTest::newRow("qualified table") << "DELETE FROM KASA.X" << false;
    QTest::newRow("quoted table") << "DELETE FROM \"KASA\"" << false;
    QTest::newRow("create") << "CREATE TABLE KASA (A INTEGER)" << false;
    QTest::newRow("drop") << "DROP TABLE KASA" << false;
    QTest::newRow("alter") << "ALTER TABLE KASA DROP NOTU" << false;
    QTest::newRow("grant") << "GRANT ALL ON KASA TO PUBLIC" << false;
    // Reading is refused too, although the table is allowed: only INSERT, UPDATE and DELETE pass.
    QTest::newRow("select") << "SELECT * FROM KASA" << false;
    QTest::newRow("execute block") << "EXECUTE BLOCK AS BEGIN DELETE FROM KASA; END" << false;
    QTest::newRow("execute procedure") << "EXECUTE PROCEDURE X" << false;
    QTest::newRow("subquery") << "UPDATE KASA SET NOTU=(SELECT MAX(ADI) FROM TUSERS)" << false;
    QTest::newRow("subquery in where") << "DELETE FROM KASA WHERE ID IN (SELECT ID FROM MUSTERI)" << false;
    QTest::newRow("exists") << "DELETE FROM KASA WHERE EXISTS (1)" << false;
    QTest::newRow("function call") << "UPDATE KASA SET NOTU=UPPER(NOTU)" << false;
    QTest::newRow("generator") << "UPDATE KASA SET ID=GEN_ID(G,1)" << false;
    QTest::newRow("next value") << "UPDATE KASA SET ID=NEXT VALUE FOR G" << false;
    QTest::newRow("returning") << "DELETE FROM KASA RETURNING NOTU" << false;
    // The first statement would pass alone; the semicolon outside quotes refuses the text.
    QTest::newRow("two statements") << "DELETE FROM KASA WHERE ID=1; DELETE FROM MUSTERI" << false;
    // Even a closing semicolon with nothing after it is refused, so callers have to pass the
    // statement without one.
    QTest::newRow("trailing semicolon") << "DELETE FROM KASA;" << false;
    QTest::newRow("line comment") << "DELETE FROM KASA -- WHERE ID=1" << false;
    QTest::newRow("block comment") << "DELETE /* */ FROM KASA" << false;
    QTest::newRow("parameter") << "DELETE FROM KASA WHERE ID=?" << false;
    QTest::newRow("variable") << "DELETE FROM KASA WHERE ID=:X" << false;
    // The sign before the 1 is the full-width equals sign, not the ASCII one. Such characters are
    // accepted only inside quotes.
    QTest::newRow("non-ASCII outside a text") << "DELETE FROM KASA WHERE ID＝1" << false;
    QTest::newRow("unterminated text") << "UPDATE KASA SET NOTU='x" << false;
    // This starts with an allowed word and names an allowed table, but it is a statement form of
    // its own and is refused.
    QTest::newRow("update or insert") << "UPDATE OR INSERT INTO KASA (ID) VALUES (1)" << false;
    QTest::newRow("merge") << "MERGE INTO KASA USING MUSTERI ON 1=1" << false;
    QTest::newRow("empty") << "" << false;
}

void TestStatementCheck::plainDataStatements()
{
    QFETCH(QString, sql);
    QFETCH(bool, plain);
    // The list of tables is the caller's: the check gets it as a function and has no table names
    // of its own in this call.
    QCOMPARE(IsPlainDataStatement(sql, Allowed), plain);
}

QTEST_GUILESS_MAIN(TestStatementCheck)
#include "testStatementCheck.moc"
