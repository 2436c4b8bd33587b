#include "AccountEntry.h"

#include "LanguageLists.h"

bool IsSettledKind(int kind)
{
    return kind == EntryCollection || kind == EntryDebit;
}

bool IsScheduledKind(int kind)
{
    return kind == EntryScheduledCollection || kind == EntryScheduledPayment;
}

int ScheduledKindOf(int kind)
{
    return IsSettledKind(kind) ? kind + 2 : kind;
}

int SettledKindOf(int kind)
{
    return IsScheduledKind(kind) ? kind - 2 : kind;
}

int AccountKindOfPayment(int payment)
{
    switch (payment) {
    case PaymentTransfer: return 1;
    case PaymentCard: return 2;
    default: return 0;
    }
}

TDueStep DueStepOf(int days, int kind, TKindState state)
{
    TDueStep step;
    switch (days) {
    case 0: step.Pushed = TDueButton::Now; break;
    case 7: step.Pushed = TDueButton::Days7; break;
    case 15: step.Pushed = TDueButton::Days15; break;
    default:
        step.Pushed = TDueButton::Other;
        step.OtherDays = days;
        break;
    }
    step.Kind = kind;
    step.State = state;
    if (days != 0) {
        // Any other day than today, past days too, is a plan.
        step.Kind = ScheduledKindOf(kind);
    } else if (state == TKindState::KindButtonPressed) {
        step.Kind = SettledKindOf(kind);
        step.State = TKindState::Normal;
        step.Glow = TDueStep::TGlow::Off;
    } else if (state == TKindState::Normal && IsScheduledKind(kind)) {
        // Back to today, but still a plan: the user is asked to choose a
        // kind button. A settled entry has nothing to choose.
        step.Glow = TDueStep::TGlow::On;
    }
    // The pictures follow the kind: while it is scheduled both kind buttons
    // show their scheduled pictures with the debit button pushed, and the
    // amount shows which of the two plans it is.
    step.ScheduledIcons = IsScheduledKind(step.Kind);
    step.DebitPushed = step.ScheduledIcons || step.Kind == EntryDebit;
    if (step.Kind == EntryScheduledCollection)
        step.AmountIcon = PictureCollection;
    else if (step.Kind == EntryScheduledPayment)
        step.AmountIcon = PictureDebit;
    return step;
}

QString OtherDaysCaption(int days, const TLanguageLists &lists)
{
    return QString::number(days) + QLatin1Char(' ') + lists.Message(155);
}
