// The codes of an account entry and what its due date does to its kind
// (Daysetting).
#include "AccountEntry.h"
#include "LanguageLists.h"

#include <QtTest>

// Checks how an account entry's due date changes its kind, its state and the buttons and icons
// shown for it, along with the small conversions around that. The rows of dueStep_data each drive
// one run of dueStep, which passes days, kind and state to DueStepOf and compares every field of
// the returned step. The metatype declarations let the test table store and fetch the enum
// columns. The other two slots call their helpers directly, and no slot leaves state behind for
// another.
Q_DECLARE_METATYPE(TDueButton)
Q_DECLARE_METATYPE(TKindState)
Q_DECLARE_METATYPE(TDueStep::TGlow)

class TestAccountEntry : public QObject
{
    Q_OBJECT
private slots:
    void dueStep_data();
    void dueStep();
    void otherDaysCaption();
    void kinds();
};

void TestAccountEntry::dueStep_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("kind");
    QTest::addColumn<TKindState>("state");
    QTest::addColumn<TDueButton>("pushed");
    QTest::addColumn<int>("newKind");
    QTest::addColumn<TKindState>("newState");
    QTest::addColumn<TDueStep::TGlow>("glow");
    // Follows the new kind in these rows: 2 for kind 3, 1 for kind 4, and -1 for the settled kinds
    // 1 and 2.
    QTest::addColumn<int>("amountIcon");

    using S = TKindState;
    using G = TDueStep::TGlow;
    using B = TDueButton;
    // A due date away from today makes the entry a plan, in either direction.
    QTest::newRow("collection in 7 days") << 7 << 1 << S::Normal << B::Days7 << 3 << S::Normal << G::Keep << 2;
    QTest::newRow("debit in 15 days") << 15 << 2 << S::Normal << B::Days15 << 4 << S::Normal << G::Keep << 1;
    QTest::newRow("3 days ahead") << 3 << 1 << S::Normal << B::Other << 3 << S::Normal << G::Keep << 2;
    QTest::newRow("2 days back") << -2 << 2 << S::Normal << B::Other << 4 << S::Normal << G::Keep << 1;
    QTest::newRow("already a plan") << 7 << 3 << S::ScheduledLoaded << B::Days7 << 3 << S::ScheduledLoaded << G::Keep << 2;
    // Today.
    QTest::newRow("today, a collection") << 0 << 1 << S::Normal << B::Now << 1 << S::Normal << G::Keep << -1;
    // This row and the next differ in state: a plan in Normal state turns the glow on, a loaded
    // one keeps it, and neither changes kind.
    QTest::newRow("today, a new plan asks for a kind") << 0 << 3 << S::Normal << B::Now << 3 << S::Normal << G::On << 2;
    QTest::newRow("today, a loaded plan stays") << 0 << 4 << S::ScheduledLoaded << B::Now << 4 << S::ScheduledLoaded << G::Keep << 1;
    // The pressed state is used up by the step: kind 3 settles to 1, the state returns to Normal
    // and the glow goes off.
    QTest::newRow("kind pressed on a collection plan") << 0 << 3 << S::KindButtonPressed << B::Now << 1 << S::Normal << G::Off << -1;
    QTest::newRow("kind pressed on a payment plan") << 0 << 4 << S::KindButtonPressed << B::Now << 2 << S::Normal << G::Off << -1;
}

void TestAccountEntry::dueStep()
{
    QFETCH(int, days);
    QFETCH(int, kind);
    QFETCH(TKindState, state);
    QFETCH(TDueButton, pushed);
    QFETCH(int, newKind);
    QFETCH(TKindState, newState);
    QFETCH(TDueStep::TGlow, glow);
    QFETCH(int, amountIcon);
    const TDueStep step = DueStepOf(days, kind, state);
    QCOMPARE(step.Pushed, pushed);
    // The day count is carried only for the Other button, sign included: -2 gives -2, while 7
    // gives 0 because Days7 already says it.
    QCOMPARE(step.OtherDays, pushed == TDueButton::Other ? days : 0);
    QCOMPARE(step.Kind, newKind);
    QCOMPARE(step.State, newState);
    QCOMPARE(step.Glow, glow);
    QCOMPARE(step.AmountIcon, amountIcon);
    // While a plan, both kind buttons show their plan pictures with the
    // debit button pushed.
    QCOMPARE(step.ScheduledIcons, IsScheduledKind(newKind));
    QCOMPARE(step.DebitPushed, IsScheduledKind(newKind) || newKind == EntryDebit);
}

void TestAccountEntry::otherDaysCaption()
{
    TLanguageLists lists;
    FillLanguageLists(2, lists);
    QCOMPARE(OtherDaysCaption(3, lists), QString("3 Day"));
    QCOMPARE(OtherDaysCaption(-2, lists), QString("-2 Day"));
}

void TestAccountEntry::kinds()
{
    QCOMPARE(ScheduledKindOf(EntryCollection), int(EntryScheduledCollection));
    QCOMPARE(ScheduledKindOf(EntryDebit), int(EntryScheduledPayment));
    // A kind already scheduled maps to itself, so converting twice is harmless; SettledKindOf does
    // the same for a settled debit.
    QCOMPARE(ScheduledKindOf(EntryScheduledPayment), int(EntryScheduledPayment));
    QCOMPARE(SettledKindOf(EntryScheduledCollection), int(EntryCollection));
    QCOMPARE(SettledKindOf(EntryDebit), int(EntryDebit));
    QCOMPARE(AccountKindOfPayment(PaymentTransfer), 1);
    QCOMPARE(AccountKindOfPayment(PaymentCard), 2);
    // Cash and document share 0, so the payment cannot be recovered from the account kind.
    QCOMPARE(AccountKindOfPayment(PaymentCash), 0);
    QCOMPARE(AccountKindOfPayment(PaymentDocument), 0);
}

// No application object is created, so the slots cannot use widgets or an event loop.
QTEST_APPLESS_MAIN(TestAccountEntry)
#include "testAccountEntry.moc"
