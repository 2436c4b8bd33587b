/*
 * Turns a step of edit mode into a look for a record frame's header buttons and puts that look on
 * a frame. ButtonLookOf touches no widget, so a look can be compared without a frame. No edit flag
 * is kept here: FrameIsEditing reads the cancel button, which ApplyButtonLook sets.
 */
#include "EditMode.h"

#include "RecordFrame.h"
#include "TabTable.h"

#include <QAbstractButton>

TFrameButtonLook ButtonLookOf(TEditStep step, int tab)
{
    const bool payments = TabRow(tab).Payments;
    TFrameButtonLook look;
    switch (step) {
    case TEditStep::NewAddButtonHide:
        look.Edit = false;
        look.Cancel = true;
        look.Save = true;
        look.Back = false;
        // On other tabs the value stays empty, so btnOdeme is left untouched.
        if (payments)
            look.PaymentEnabled = false;
        break;
    case TEditStep::Edit:
        look.Edit = true;
        look.Cancel = true;
        look.Save = false;
        break;
    case TEditStep::Cancel:
        look.Edit = false;
        look.Cancel = false;
        look.Save = false;
        break;
    case TEditStep::NewAddButtonShow:
        look.Edit = false;
        look.Cancel = false;
        look.Save = false;
        if (payments)
            look.PaymentEnabled = true;
        break;
    }
    return look;
}

namespace {
void SetVisible(QAbstractButton *button, const std::optional<bool> &visible)
{
    if (button && visible)
        button->setVisible(*visible);
}
} // namespace

void ApplyButtonLook(TRecordFrame &frame, const TFrameButtonLook &look)
{
    SetVisible(frame.btnEdit, look.Edit);
    SetVisible(frame.btncancel, look.Cancel);
    SetVisible(frame.btnKaydet, look.Save);
    SetVisible(frame.btnGeri, look.Back);
    if (frame.btnOdeme && look.PaymentEnabled)
        frame.btnOdeme->setEnabled(*look.PaymentEnabled);
}

bool FrameIsEditing(const TRecordFrame &frame)
{
    // isHidden is the button's own flag, so a frame under a hidden parent still counts as editing;
    // isVisible would deny it.
    return frame.btncancel && !frame.btncancel->isHidden();
}
