/*
 * Checks how a line edit for decimal numbers treats each key, first as a pure rule and then
 * through real key events. The rule takes the text, the caret and the key, and answers with the
 * key to pass on, the new caret and whether the next character is to be selected. The typing tests
 * install the filter on a QLineEdit and compare the final text, so they also cover how the answers
 * are applied one key after another.
 */
#include "DecimalKeyFilter.h"

#include <QLineEdit>
#include <QtTest>

class TestDecimalKeyFilter : public QObject
{
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
    void typing_data();
    void typing();
};

void TestDecimalKeyFilter::rule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QChar>("outKey");
    QTest::addColumn<int>("outCaret");
    QTest::addColumn<bool>("selectNext");
    // A null QChar has two uses: as input it is a key without a character, as output it means the
    // key is swallowed.
    const QChar none;
    QTest::newRow("comma becomes point") << "12" << 2 << QChar(',') << QChar('.') << 2 << false;
    // The point is at index 2, so the caret lands at 3 whether it came from the left, as here from
    // 1, or from the right, as from 4 in the next row.
    QTest::newRow("second point jumps behind first") << "12.5" << 1 << QChar('.') << none << 3 << false;
    QTest::newRow("comma with a point") << "12.5" << 4 << QChar(',') << none << 3 << false;
    QTest::newRow("minus swallowed") << "12" << 0 << QChar('-') << none << 0 << false;
    QTest::newRow("letter swallowed") << "12" << 2 << QChar('a') << none << 2 << false;
    QTest::newRow("digit inside integer") << "1500" << 2 << QChar('7') << QChar('7') << 2 << false;
    // The caret stands before the 5, which gets selected so that the 7 replaces it. At the end of
    // the decimals there is nothing to select, so there the digit is simply added.
    QTest::newRow("digit in decimals overwrites") << "12.50" << 3 << QChar('7') << QChar('7') << 3 << true;
    QTest::newRow("digit at the end of decimals") << "12.5" << 4 << QChar('7') << QChar('7') << 4 << false;
    QTest::newRow("digit before the point") << "12.50" << 2 << QChar('7') << QChar('7') << 2 << false;
    // Directly behind the point, at 3, such a key moves the caret in front of it, to 2; elsewhere
    // the caret stays.
    QTest::newRow("no-character key behind point") << "12.5" << 3 << none << none << 2 << false;
    QTest::newRow("no-character key elsewhere") << "12.5" << 4 << none << none << 4 << false;
    // Backspace and enter are control characters that must get through, or the field couldn't be
    // corrected or confirmed; tab is not among them.
    QTest::newRow("backspace") << "12.5" << 4 << QChar(8) << QChar(8) << 4 << false;
    QTest::newRow("enter") << "12" << 2 << QChar(13) << QChar(13) << 2 << false;
    QTest::newRow("tab swallowed") << "12" << 2 << QChar(9) << none << 2 << false;
}

void TestDecimalKeyFilter::rule()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QChar, key);
    QFETCH(QChar, outKey);
    QFETCH(int, outCaret);
    QFETCH(bool, selectNext);
    const TDecimalKey r = DecimalKeyRule(text, caret, key);
    QCOMPARE(r.key, outKey);
    QCOMPARE(r.caret, outCaret);
    QCOMPARE(r.selectNext, selectNext);
}

void TestDecimalKeyFilter::typing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("comma behind 12") << "12" << 2 << "," << "12.";
    QTest::newRow("grouped typing") << "" << 0 << "1,5" << "1.5";
    // The point moves the caret from 1 to 3 without changing the text, then the 9 overwrites the
    // 5.
    QTest::newRow("second point") << "12.5" << 1 << ".9" << "12.9";
    QTest::newRow("minus") << "12" << 0 << "-" << "12";
    QTest::newRow("inside 1500") << "1500" << 2 << "7" << "15700";
    // The 7 replaces the 5 and leaves the caret at 4, where the 5 replaces the 0, giving 12.75.
    QTest::newRow("decimals overwritten") << "12.50" << 3 << "75" << "12.75";
    QTest::newRow("statement text") << "" << 0 << "1);DROP" << "1";
}

void TestDecimalKeyFilter::typing()
{
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QLineEdit edit;
    InstallDecimalKeyFilter(&edit);
    edit.setText(start);
    // setText puts the cursor at the end, so the position has to be set after it.
    edit.setCursorPosition(caret);
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.text(), result);
}

// QLineEdit is a widget and needs a QApplication, so the guiless main wouldn't do here.
QTEST_MAIN(TestDecimalKeyFilter)
#include "testDecimalKeyFilter.moc"
