#pragma once
#include "WindowServices.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace Ui {
class Tafrm;
}
class QWidget;
class TDMod;
class TFrameHost;
class TRecordFrame;
class TfmEnabled;

// Edit mode of the main window: the header buttons of the current tab's
// record frame, the backdrop over the list column, the icon menu's lock,
// the floating add button, and what the back key does (TBackState). It
// also keeps what lies over the record frame (TSubFormState) and the open
// sub-form, since both decide whether edit mode may change and what the
// back key closes. The current tab is the data module's ActiveTab; its row
// in the tab table says whether edit mode locks the list.
class TEditModeController : public QObject
{
    Q_OBJECT
public:
    // menuText restores the window's titles (Tafrm::MenuText).
    TEditModeController(Ui::Tafrm &ui, QWidget &window, TDMod &dmod, TFrameHost &host,
                        std::function<void()> menuText, QObject *parent = nullptr);

    void New();
    void Edit();
    void Cancel();
    void NewAddButtonHide();
    void NewAddButtonShow();
    // A new record begun from the window (the current-account frame's new
    // button): cleared, its footer hidden, the focus on its first field.
    void btnYeniClick();
    void AddButtonClick();
    void BackRectangleClick();
    bool BackdropShown() const;
    // The add button at the bottom centre of the window.
    void PlaceAddButton();

    // Escape (27) or the back key by the back state; true when consumed.
    bool FormKeyUp(int key);
    TBackState BackState() const { return m_backState; }
    void SetBackState(TBackState state) { m_backState = state; }

    void OpenSubForm(TFrameKind kind, QWidget *sender);
    void SubFormClosed(THostedFrame *frame);
    // The open sub-form: the one opened through OpenSubForm, or the frame on
    // top while a frame has opened one itself.
    TRecordFrame *OpenSubFormFrame() const;
    TSubFormState SubFormState() const { return m_subFormState; }
    void SetSubFormState(TSubFormState state) { m_subFormState = state; }

    TRecordFrame *RecordFrameOfTab(int tab) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowBackdrop();

    Ui::Tafrm &ui;
    QWidget &m_window;
    TDMod &m_dmod;
    TFrameHost &m_host;
    std::function<void()> MenuText;
    QPointer<TfmEnabled> m_fmEnabled;
    QPointer<TRecordFrame> m_subForm;
    TBackState m_backState = TBackState::Idle;
    TSubFormState m_subFormState = TSubFormState::None;
};
