/*
 * Exercises input widgets that remember the value they were loaded with and tell whether the
 * present value differs from it. A test loads a value through the widget's loading method, alters
 * it with simulated keys, clicks or a plain setter, then asks Changed() or, for ids, ChangedInt().
 * Going back to the loaded value must clear the answer, so the result rests on comparing values
 * and not on an "edited" flag. Each test builds its own widgets; only the last one touches
 * application-wide state, the layout direction, and it sets that back.
 */
#include "InterposerObject.h"

#include <QtTest>

class TestInterposerObject : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these private slots in order of declaration. A slot whose name ends in _data
    // supplies rows, and its partner without the suffix runs once for each row.
    void edit();
    void editId();
    void comboBox();
    void comboBoxIndexBeyondList();
    void comboBoxId();
    void dateEdit_data();
    void dateEdit();
    void dateEditUserChange();
    void timeEdit_data();
    void timeEdit();
    void memo_data();
    void memo();
    void memoUserChange();
    void checkBox();
    void button();
    void panel();
    void tagsAreProperties();
    void datesReadLeftToRightInRightToLeftWindows();
};

void TestInterposerObject::edit()
{
    TSkinFMXEdit e;
    e.SetEText(QStringLiteral("abc"));
    QCOMPARE(e.text(), QStringLiteral("abc"));
    QVERIFY(!e.Changed());

    // With the whole text selected, typing replaces it; without this the keys would be added to
    // "abc".
    e.selectAll();
    QTest::keyClicks(&e, QStringLiteral("abd"));
    QCOMPARE(e.text(), QStringLiteral("abd"));
    QVERIFY(e.Changed());

    e.selectAll();
    QTest::keyClicks(&e, QStringLiteral("abc"));
    QVERIFY(!e.Changed());

    // A lookup or any other plain setter counts as a change.
    e.setText(QStringLiteral("Customer"));
    QVERIFY(e.Changed());
    e.SetEText(QStringLiteral("Customer"));
    QVERIFY(!e.Changed());
    // Exact comparison: a trailing blank is a change.
    e.setText(QStringLiteral("Customer "));
    QVERIFY(e.Changed());
}

void TestInterposerObject::editId()
{
    TSkinFMXEdit e;
    // SetInteger sets both the current id and the remembered one, while SetHelpContext moves only
    // the current id. So 42, then -1, then 42 again gives unchanged, changed, unchanged.
    e.SetInteger(42);
    QCOMPARE(e.HelpContext(), 42);
    QVERIFY(!e.ChangedInt());
    e.SetHelpContext(-1); // the picker's "new record" row
    QVERIFY(e.ChangedInt());
    e.SetHelpContext(42);
    QVERIFY(!e.ChangedInt());
    // The text and the id are tracked apart.
    e.setText(QStringLiteral("x"));
    QVERIFY(!e.ChangedInt());
}

void TestInterposerObject::comboBox()
{
    TSkinFMXComboBox c;
    c.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    c.SetItems(1);
    QCOMPARE(c.currentIndex(), 1);
    QVERIFY(!c.Changed());

    QTest::keyClick(&c, Qt::Key_Down); // the user picks the next entry
    QCOMPARE(c.currentIndex(), 2);
    QVERIFY(c.Changed());
    QTest::keyClick(&c, Qt::Key_Up);
    QVERIFY(!c.Changed());

    c.setCurrentIndex(0);
    QVERIFY(c.Changed());
}

void TestInterposerObject::comboBoxIndexBeyondList()
{
    TSkinFMXComboBox c;
    c.addItems({QStringLiteral("a"), QStringLiteral("b")});
    // Two entries allow indices 0 and 1 only, so loading 5 leaves nothing selected (-1). The
    // remembered index stays 5, and as -1 differs from 5 the box counts as changed straight after
    // loading.
    c.SetItems(5);
    QCOMPARE(c.currentIndex(), -1);
    QCOMPARE(c.ZOrjinalCB(), 5);
    QVERIFY(c.Changed());
}

void TestInterposerObject::comboBoxId()
{
    TSkinFMXComboBox c;
    c.SetInteger(7);
    QVERIFY(!c.ChangedInt());
    c.SetHelpContext(8);
    QVERIFY(c.ChangedInt());
    c.SetHelpContext(7);
    QVERIFY(!c.ChangedInt());
}

void TestInterposerObject::dateEdit_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("changed");
    QTest::newRow("date-time text") << "31.01.2025 14:30:00" << "31.01.2025" << false;
    QTest::newRow("date text") << "05.11.2024" << "05.11.2024" << false;
    // The remembered text is what was given, so an unpadded date differs.
    QTest::newRow("unpadded") << "5.1.2024" << "05.01.2024" << true;
    // No date: the shown date stays, and the field counts as changed.
    QTest::newRow("empty") << "" << "01.06.2020" << true;
    // February has no 30th, so this text is treated like the empty one.
    QTest::newRow("no date") << "30.02.2025" << "01.06.2020" << true;
}

void TestInterposerObject::dateEdit()
{
    QFETCH(QString, loaded);
    QFETCH(QString, shown);
    QFETCH(bool, changed);
    TSkinFMXDateEdit d;
    // Gives the field a known date before loading, so that the rows without a valid date can show
    // that SetDatem left 01.06.2020 in place.
    d.setDate(QDate(2020, 6, 1));
    d.SetDatem(loaded);
    QCOMPARE(d.Tarih(), shown);
    QCOMPARE(d.text(), shown);
    QCOMPARE(d.Changed(), changed);
}

void TestInterposerObject::dateEditUserChange()
{
    TSkinFMXDateEdit d;
    d.SetDatem(QStringLiteral("31.01.2025 14:30:00"));
    // The arrow keys step the current section, so the year must be chosen first: 2025 becomes 2026
    // and then 2025 again. The time of day in the loaded text plays no part in the comparison.
    d.setCurrentSection(QDateTimeEdit::YearSection);
    QTest::keyClick(&d, Qt::Key_Up);
    QCOMPARE(d.Tarih(), QStringLiteral("31.01.2026"));
    QVERIFY(d.Changed());
    QTest::keyClick(&d, Qt::Key_Down);
    QVERIFY(!d.Changed());
    d.setDate(QDate(2025, 2, 1));
    QVERIFY(d.Changed());
}

void TestInterposerObject::timeEdit_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("changed");
    QTest::newRow("date-time text") << "31.01.2025 14:30:00" << "14:30" << false;
    QTest::newRow("midnight") << "31.01.2025 00:00:00" << "00:00" << false;
    // A text without a time leaves the earlier 08:15 standing, and the field counts as changed.
    // Midnight written out as 00:00:00 is a real time and loads normally.
    QTest::newRow("date only") << "31.01.2025" << "08:15" << true;
}

void TestInterposerObject::timeEdit()
{
    QFETCH(QString, loaded);
    QFETCH(QString, shown);
    QFETCH(bool, changed);
    TSkinFMXTimeEdit t;
    t.setTime(QTime(8, 15));
    t.SetTimes(loaded);
    QCOMPARE(t.Saat(), shown);
    QCOMPARE(t.text(), shown);
    QCOMPARE(t.Changed(), changed);

    // A fresh load gives the key checks the same start in each row, even after "date only", which
    // ended as changed. The minute section steps from 14:30 to 14:31 and back.
    t.SetTimes(QStringLiteral("31.01.2025 14:30:00"));
    t.setCurrentSection(QDateTimeEdit::MinuteSection);
    QTest::keyClick(&t, Qt::Key_Up);
    QCOMPARE(t.Saat(), QStringLiteral("14:31"));
    QVERIFY(t.Changed());
    QTest::keyClick(&t, Qt::Key_Down);
    QVERIFY(!t.Changed());
    t.setTime(QTime(9, 0));
    QVERIFY(t.Changed());
}

void TestInterposerObject::memo_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("changed");
    // The rows draw the line between layout and content: a break at the end or another style of
    // line break is no change, but an empty line added inside, or a break removed between two
    // lines, is one.
    QTest::newRow("trailing line break") << "a" << "a\n" << false;
    QTest::newRow("line-break style") << "a\r\nb" << "a\nb" << false;
    QTest::newRow("trimmed on load") << "  a  " << "a" << false;
    QTest::newRow("other text") << "a" << "b" << true;
    QTest::newRow("new empty line inside") << "a\nb" << "a\n\nb" << true;
    QTest::newRow("lines joined") << "a\nb" << "ab" << true;
}

void TestInterposerObject::memo()
{
    QFETCH(QString, loaded);
    QFETCH(QString, typed);
    QFETCH(bool, changed);
    TSkinFMXMemo m;
    m.SetText(loaded);
    // The remembered text is the trimmed one, so "  a  " is kept as "a", and the memo must still
    // count as unchanged right after loading.
    QCOMPARE(m.ZOrjinalMemo(), loaded.trimmed());
    QVERIFY(!m.Changed());
    m.setPlainText(typed);
    QCOMPARE(m.Changed(), changed);
}

void TestInterposerObject::memoUserChange()
{
    TSkinFMXMemo m;
    m.SetText(QStringLiteral("first\nsecond"));
    // The cursor goes to the end so that the Return further down adds a trailing break and not one
    // ahead of the text.
    m.moveCursor(QTextCursor::End);
    QTest::keyClicks(&m, QStringLiteral("!"));
    QVERIFY(m.Changed());
    QTest::keyClick(&m, Qt::Key_Backspace);
    QVERIFY(!m.Changed());
    QTest::keyClick(&m, Qt::Key_Return); // a trailing line break only
    QVERIFY(!m.Changed());
}

void TestInterposerObject::checkBox()
{
    TSkinFMXCheckBox c;
    c.SetIsChecked(true);
    QVERIFY(c.IsChecked());
    QVERIFY(!c.Changed());
    QTest::keyClick(&c, Qt::Key_Space);
    QVERIFY(!c.IsChecked());
    QVERIFY(c.Changed());
    QTest::keyClick(&c, Qt::Key_Space);
    QVERIFY(!c.Changed());
    c.setChecked(false);
    QVERIFY(c.Changed());
}

void TestInterposerObject::button()
{
    TSkinFMXButton b;
    b.SetIsChecked(true);
    QVERIFY(b.isChecked());
    QVERIFY(!b.Changed());
    // A click flips the checked state, so the first one leaves the loaded value true and the
    // second returns to it.
    QTest::mouseClick(&b, Qt::LeftButton);
    QVERIFY(!b.isChecked());
    QVERIFY(b.Changed());
    QTest::mouseClick(&b, Qt::LeftButton);
    QVERIFY(!b.Changed());
    b.setChecked(false);
    QVERIFY(b.Changed());

    // A plain button that was never loaded is never changed.
    TSkinFMXButton plain;
    QTest::mouseClick(&plain, Qt::LeftButton);
    QVERIFY(!plain.Changed());
}

void TestInterposerObject::panel()
{
    TSkinFMXPanel p;
    // Unlike the check box and the button, the panel takes a number here, and the number appears
    // as its Tag.
    p.SetIsChecked(3);
    QCOMPARE(p.Tag(), 3);
    QVERIFY(!p.Changed());
    p.SetTag(4); // the user picked another payment kind
    QVERIFY(p.Changed());
    p.SetTag(3);
    QVERIFY(!p.Changed());
}

void TestInterposerObject::tagsAreProperties()
{
    TSkinFMXEdit e;
    // setProperty returns true only for a property declared with Q_PROPERTY; for an unknown name
    // it adds a dynamic property and returns false. The getters then show that the property and
    // the method share one value.
    QVERIFY(e.setProperty("Tag", 2));
    QVERIFY(e.setProperty("HelpContext", 9));
    QCOMPARE(e.Tag(), 2);
    QCOMPARE(e.HelpContext(), 9);
    TSkinFMXPanel p;
    QVERIFY(p.setProperty("Tag", 5));
    QCOMPARE(p.Tag(), 5);
}

void TestInterposerObject::datesReadLeftToRightInRightToLeftWindows()
{
    // Set before the widgets exist, so that the window and its two children are created under the
    // right-to-left direction.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QWidget window;
    TSkinFMXDateEdit date(&window);
    TSkinFMXTimeEdit time(&window);
    date.setDate(QDate(2026, 12, 30));
    time.setTime(QTime(9, 45));
    // Reset ahead of the comparisons, because a failing QCOMPARE leaves the function at once and
    // would skip a reset placed after it.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(date.text(), QStringLiteral("30.12.2026"));
    QCOMPARE(time.text(), QStringLiteral("09:45"));
}

QTEST_MAIN(TestInterposerObject)
#include "testInterposerObject.moc"
