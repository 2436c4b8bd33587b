// The record id rule the frames and the uploads share.
#include "RecordId.h"

#include <QtTest>

class TestRecordId : public QObject
{
    Q_OBJECT
private slots:
    void idAboveZero_data();
    void idAboveZero();
};

void TestRecordId::idAboveZero_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("saved");
    QTest::newRow("server id") << "57" << true;
    QTest::newRow("leading zeros") << "007" << true;
    QTest::newRow("new record") << QString(NewRecordId) << false;
    QTest::newRow("insert on its way") << "" << false;
    // Nothing but digits passes: signs and blanks are refused, even where a number conversion
    // would accept them.
    QTest::newRow("negative") << "-3" << false;
    QTest::newRow("plus sign") << "+5" << false;
    QTest::newRow("blank around") << " 12" << false;
    // Ids become part of SQL text such as "where id=5", so text after the digits must not get
    // through.
    QTest::newRow("statement text") << "12 OR 1=1" << false;
    // Nineteen nines exceed 9223372036854775807, the largest signed 64-bit number, although both
    // have 19 digits.
    QTest::newRow("too long for a number") << QString(19, '9') << false;
}

void TestRecordId::idAboveZero()
{
    QFETCH(QString, id);
    QFETCH(bool, saved);
    QCOMPARE(IdAboveZero(id), saved);
}

QTEST_MAIN(TestRecordId)
#include "testRecordId.moc"
