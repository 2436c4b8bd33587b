/*
 * Moves the main window in and out of edit mode and decides what the back key closes. Entry goes
 * through NewAddButtonHide, which sets the frame's buttons, the back state and, on tabs that lock
 * the list, the backdrop; NewAddButtonShow takes that lock off again. Edit and btnYeniClick build
 * on this entry and then change the buttons or the title. The backdrop's state lives in the Tag of
 * pnlToolBarAlt, while the back state and the sub-form state are members that other code may also
 * set.
 */
#include "EditModeController.h"

#include "BackKey.h"
#include "DBModul.h"
#include "EditMode.h"
#include "FrameGuard.h"
#include "FrameHost.h"
#include "InterposerObject.h"
#include "MessageNumbers.h"
#include "RecordFrame.h"
#include "TabTable.h"
#include "frmAdd.h"
#include "frmEnabled.h"
#include "ui_anaFrm.h"

#include <QEvent>

TEditModeController::TEditModeController(Ui::Tafrm &form, QWidget &window, TDMod &dmod, TFrameHost &host,
                                         std::function<void()> menuText, QObject *parent)
    : QObject(parent), ui(form), m_window(window), m_dmod(dmod), m_host(host), MenuText(std::move(menuText))
{
    ui.pListe->installEventFilter(this);
    connect(ui.fmNewAdd, &TfmNewAdd::btnAddClick, this, &TEditModeController::AddButtonClick);
}

bool TEditModeController::eventFilter(QObject *watched, QEvent *event)
{
    // The backdrop is no part of a layout, so it follows pListe by hand; before its first use
    // there is none to resize.
    if (watched == ui.pListe && event->type() == QEvent::Resize && m_fmEnabled)
        m_fmEnabled->setGeometry(ui.pListe->rect());
    return QObject::eventFilter(watched, event);
}

TRecordFrame *TEditModeController::RecordFrameOfTab(int tab) const
{
    // Null for a tab without a record frame, so callers test the result before using it.
    return IsRecordTab(tab) ? m_host.FrameAs<TRecordFrame>(FrameOfTab(tab)) : nullptr;
}

// --- Backdrop and add button ----------------------------------------------

bool TEditModeController::BackdropShown() const
{
    return ui.pnlToolBarAlt->Tag() == 1;
}

void TEditModeController::ShowBackdrop()
{
    // Made on first use and kept, so the click is connected once per backdrop; were it destroyed,
    // the QPointer would turn null and a new one be made.
    if (!m_fmEnabled) {
        m_fmEnabled = new TfmEnabled(ui.pListe, m_dmod.Lang);
        connect(m_fmEnabled, &TfmEnabled::BackRectangleClick, this, &TEditModeController::BackRectangleClick);
    }
    m_fmEnabled->setGeometry(ui.pListe->rect());
    m_fmEnabled->raise();
    m_fmEnabled->show();
    // What lies beneath takes no keyboard focus and no keys either.
    ui.mListe->setEnabled(false);
}

void TEditModeController::PlaceAddButton()
{
    // Half of the width left over goes to each side; the top lies 150 above the window's bottom
    // edge, so a window 900 high gives y = 750.
    ui.fmNewAdd->PlaceCircle(QPoint((m_window.width() - TfmNewAdd::Size) / 2, m_window.height() - 150));
}

// --- Edit mode ------------------------------------------------------------

void TEditModeController::NewAddButtonHide()
{
    const int tab = m_dmod.ActiveTab;
    if (TRecordFrame *frame = RecordFrameOfTab(tab))
        ApplyButtonLook(*frame, ButtonLookOf(TEditStep::NewAddButtonHide, tab));
    MenuText();
    const bool locks = TabRow(tab).EditLocksList();
    // Set on both paths, so a state left from an earlier tab does not survive the entry.
    m_backState = locks ? TBackState::Consume : TBackState::Idle;
    if (locks) {
        ShowBackdrop();
        ui.pnlMenu->setEnabled(false);
        ui.pnlToolBarAlt->SetTag(1);
    }
    ui.fmNewAdd->hide();
}

void TEditModeController::New()
{
    NewAddButtonHide();
}

void TEditModeController::Edit()
{
    // An open sub-form holds edit mode as it is; Cancel refuses for the same reason.
    if (m_subFormState != TSubFormState::None)
        return;
    // The full entry comes first, with its lock and backdrop. The Edit step then turns only Edit
    // and Save round; Back and the payment button keep what the entry gave them.
    NewAddButtonHide();
    const int tab = m_dmod.ActiveTab;
    if (TRecordFrame *frame = RecordFrameOfTab(tab))
        ApplyButtonLook(*frame, ButtonLookOf(TEditStep::Edit, tab));
    // The title is restored before the prefix goes on, else a second Edit would put the word there
    // twice.
    MenuText();
    ui.Title->setText(m_dmod.Lang.Message(Msg::Edit) + QLatin1Char(' ') + ui.Title->text());
}

void TEditModeController::Cancel()
{
    if (m_subFormState != TSubFormState::None)
        return;
    const int tab = m_dmod.ActiveTab;
    if (TabRow(tab).EditLocksList())
        NewAddButtonShow();
    if (TRecordFrame *frame = RecordFrameOfTab(tab))
        ApplyButtonLook(*frame, ButtonLookOf(TEditStep::Cancel, tab));
    MenuText();
}

void TEditModeController::NewAddButtonShow()
{
    PlaceAddButton();
    ui.fmNewAdd->show();
    ui.fmNewAdd->raise();
    // The add button has just been raised to the top, so a logo still showing must be raised again
    // to stay above it.
    if (!ui.saiAnimatedLogo->isHidden())
        ui.saiAnimatedLogo->raise();
    const int tab = m_dmod.ActiveTab;
    if (TRecordFrame *frame = RecordFrameOfTab(tab))
        ApplyButtonLook(*frame, ButtonLookOf(TEditStep::NewAddButtonShow, tab));
    // The Tag is the guard: without a backdrop the list and the menu were not locked here and stay
    // as they are.
    if (BackdropShown()) {
        if (m_fmEnabled)
            m_fmEnabled->hide();
        ui.mListe->setEnabled(true);
        ui.pnlToolBarAlt->SetTag(0);
        ui.pnlMenu->setEnabled(true);
    }
}

void TEditModeController::btnYeniClick()
{
    New();
    if (TRecordFrame *frame = RecordFrameOfTab(m_dmod.ActiveTab)) {
        frame->FormClear();
        if (frame->fmAlt)
            frame->fmAlt->hide();
        frame->FocusFirstField();
    }
    MenuText();
    ui.Title->setText(m_dmod.Lang.Message(Msg::New) + QLatin1Char(' ') + ui.Title->text());
}

void TEditModeController::AddButtonClick()
{
    // Cleared before edit mode starts, the reverse of btnYeniClick, and without a prefix in the
    // title.
    if (TRecordFrame *frame = RecordFrameOfTab(m_dmod.ActiveTab))
        Guarded("add button: clearing the record frame", [frame] { frame->FormClear(); });
    NewAddButtonHide();
}

void TEditModeController::BackRectangleClick()
{
    const int tab = m_dmod.ActiveTab;
    if (!IsRecordTab(tab))
        return;
    TRecordFrame *frame = RecordFrameOfTab(tab);
    // While the frame is editing, a click on the backdrop does nothing. A missing frame counts as
    // not editing, so the window cannot stay locked for it.
    if (frame && FrameIsEditing(*frame))
        return;
    // The frame left edit mode by other means: end the look as a whole.
    NewAddButtonShow();
    MenuText();
}

// --- Back key -------------------------------------------------------------

bool TEditModeController::FormKeyUp(int key)
{
    if (!IsBackKey(key))
        return false;
    const TBackKeyStep step = BackKeyStep(m_backState);
    switch (step.Action) {
    case TBackAction::ClosePicker:
        // With the picker absent or hidden nothing is closed, yet the key is still consumed and
        // the state moves on.
        if (auto *picker = m_host.FrameAs<TPickerFrame>(TFrameKind::Picker); picker && !picker->isHidden())
            Guarded("back key: closing the picker", [picker] { picker->Exit(); });
        break;
    case TBackAction::CloseSubForm:
        if (TRecordFrame *subForm = OpenSubFormFrame())
            Guarded("back key: closing the sub-form", [subForm] { subForm->btncancel2Click(); });
        break;
    case TBackAction::Consume:
    case TBackAction::None:
        break;
    }
    // Stored after the action, so it replaces any back state set while closing. From SubFormOpen
    // the first press closes the sub-form and leaves Consume, the second is consumed and leaves
    // Idle, and the third passes through.
    m_backState = step.NewState;
    return step.Consumed();
}

// --- Sub-forms ------------------------------------------------------------

void TEditModeController::OpenSubForm(TFrameKind kind, QWidget *sender)
{
    // Set before the frame is shown, so code running during ShowFrame already finds Edit and
    // Cancel blocked; taken back below if no record frame comes.
    m_subFormState = TSubFormState::Open;
    auto *frame = qobject_cast<TRecordFrame *>(m_host.ShowFrame(kind));
    if (!frame) {
        m_subFormState = TSubFormState::None;
        return;
    }
    m_subForm = frame;
    frame->fopenYeni(sender);
}

void TEditModeController::SubFormClosed(THostedFrame *frame)
{
    // Another frame's closing leaves the remembered sub-form alone, but both states below are
    // reset either way.
    if (m_subForm == frame)
        m_subForm = nullptr;
    m_subFormState = TSubFormState::None;
    m_backState = TBackState::Consume;
}

TRecordFrame *TEditModeController::OpenSubFormFrame() const
{
    if (m_subForm && !m_subForm->isHidden())
        return m_subForm;
    // A sub-form opened by a frame itself: the frame on top.
    if (m_subFormState != TSubFormState::None)
        return qobject_cast<TRecordFrame *>(m_host.CurrentFrame());
    return nullptr;
}
