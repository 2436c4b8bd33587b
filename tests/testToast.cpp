/*
 * Drives the program's single toast over a 400 by 300 panel and checks its place, size, fade and
 * reuse. ShowToast puts the toast into the host set by SetToastHost and starts its timer; a Tick
 * lowers the opacity by 0.1, and the tenth hides and detaches the toast. The fade tests call Tick
 * directly without running the event loop, so the timer cannot add ticks of its own. The last test
 * lets the real timer do the work.
 */
#include "Toast.h"

#include <QtTest>

class TestToast : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void placedAtTheBottomCentre();
    void fadeTicks_data();
    void fadeTicks();
    void tenthTickHidesAndDetaches();
    void wideTextTakesPanelWidth();
    void newToastRestarts();
    void oneToastForTheProgram();
    void timerDrivesTheFade();

private:
    QWidget *m_panel = nullptr;
};

void TestToast::init()
{
    m_panel = new QWidget;
    m_panel->resize(400, 300);
    // isVisible is true for a child only if its parent is shown too, so the visibility checks rest
    // on this call.
    m_panel->show();
    SetToastHost(m_panel);
}

void TestToast::cleanup()
{
    // Deleting a widget deletes its children, and the one toast has to outlive the panel. After a
    // full fade it has no parent, so there is nothing to detach.
    if (Toast().parentWidget() == m_panel)
        Toast().setParent(nullptr);
    delete m_panel;
    m_panel = nullptr;
}

void TestToast::placedAtTheBottomCentre()
{
    ShowToast(QStringLiteral("Saved"), 250);
    TToast &t = Toast();
    QVERIFY(t.isVisible());
    QCOMPARE(t.parentWidget(), m_panel);
    const QFontMetrics fm(t.font());
    const int textWidth = fm.horizontalAdvance(QStringLiteral("Saved"));
    QVERIFY2(t.width() >= textWidth + 20 && t.width() <= textWidth + 22, qPrintable(QString::number(t.width())));
    QCOMPARE(t.height(), fm.height() + 20);
    QCOMPARE(t.x(), (400 - t.width()) / 2);
    QCOMPARE(t.y(), 300 - t.height() - 80);
    QCOMPARE(t.Opacity(), 1.0);
    QVERIFY(t.FadeTimer().isActive());
    // The step of 250 does not apply yet: the toast first stands at full opacity for 1000 ms.
    QCOMPARE(t.FadeTimer().interval(), 1000);
}

void TestToast::fadeTicks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<double>("opacity");
    QTest::newRow("1") << 1 << 0.9;
    QTest::newRow("5") << 5 << 0.5;
    QTest::newRow("9") << 9 << 0.1;
}

void TestToast::fadeTicks()
{
    QFETCH(int, ticks);
    QFETCH(double, opacity);
    ShowToast(QStringLiteral("Saved"), 250);
    TToast &t = Toast();
    int elapsed = t.FadeTimer().interval();
    for (int i = 1; i <= ticks; ++i) {
        t.Tick();
        // The interval that follows the last tick has not passed yet, so it is left out: 5 ticks
        // take 1000 + 4*250 = 2000 ms.
        if (i < ticks)
            elapsed += t.FadeTimer().interval();
    }
    QCOMPARE(t.Opacity(), opacity);
    QVERIFY(t.isVisible());
    QCOMPARE(t.FadeTimer().interval(), 250);
    QCOMPARE(elapsed, 1000 + (ticks - 1) * 250);
}

void TestToast::tenthTickHidesAndDetaches()
{
    ShowToast(QStringLiteral("Saved"), 250);
    TToast &t = Toast();
    int elapsed = t.FadeTimer().interval();
    for (int i = 1; i < 10; ++i) {
        t.Tick();
        elapsed += t.FadeTimer().interval();
    }
    QVERIFY(t.isVisible());
    t.Tick();
    QCOMPARE(elapsed, 3250); // gone 3.25 s after it appeared
    QVERIFY(!t.isVisible());
    QCOMPARE(t.parentWidget(), nullptr);
    QVERIFY(!t.FadeTimer().isActive());
}

void TestToast::wideTextTakesPanelWidth()
{
    const QString text = QStringLiteral("The record cannot be saved because the customer field is empty, "
                                        "choose a customer first and then save the rental again");
    ShowToast(text, 250);
    TToast &t = Toast();
    // Makes sure the text really is wider than the panel with this font, or the width check below
    // would prove nothing.
    QVERIFY(QFontMetrics(t.font()).horizontalAdvance(text) > 400);
    QCOMPARE(t.width(), 400);
    QCOMPARE(t.x(), 0);
    QVERIFY(t.height() > QFontMetrics(t.font()).height() * 2 + 20 - 1); // wrapped
    QCOMPARE(t.y(), 300 - t.height() - 80);
}

void TestToast::newToastRestarts()
{
    ShowToast(QStringLiteral("First"), 250);
    TToast &t = Toast();
    // Six ticks leave opacity 0.4 and interval 250, so the checks below can tell a restart from a
    // fade that carried on.
    for (int i = 0; i < 6; ++i)
        t.Tick();
    ShowToast(QStringLiteral("Second"), 250);
    QCOMPARE(&Toast(), &t);
    QCOMPARE(t.Text(), QStringLiteral("Second"));
    QCOMPARE(t.Ticks(), 0);
    QCOMPARE(t.Opacity(), 1.0);
    QCOMPARE(t.FadeTimer().interval(), 1000);
}

void TestToast::oneToastForTheProgram()
{
    ShowToast(QStringLiteral("One"), 250);
    TToast *first = &Toast();
    for (int i = 0; i < 10; ++i)
        first->Tick();
    // Ten ticks have detached the toast, so this call has to put it back under the panel.
    ShowToast(QStringLiteral("Two"), 250);
    QCOMPARE(&Toast(), first);
    QCOMPARE(first->parentWidget(), m_panel);
    QVERIFY(first->isVisible());
}

void TestToast::timerDrivesTheFade()
{
    // Steps of 10 ms end the fade after about 1000 + 9*10 = 1090 ms, well within the limit of
    // 3000.
    ShowToast(QStringLiteral("Saved"), 10);
    TToast &t = Toast();
    QVERIFY(t.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!t.isVisible(), 3000);
    QCOMPARE(t.Ticks(), 10);
}

QTEST_MAIN(TestToast)
#include "testToast.moc"
