#pragma once
// The main window as its frames see it, without the window: a frame host on
// a panel of its own, a main list, filter dates, the back-key and sub-form
// states, and a log of what the frame asked the window to do
// ("New", "Edit", "Cancel", "OpenSubForm(Musteri)", ...). A test of one
// frame makes its frame with this.
#include "FrameHost.h"
#include "MainList.h"
#include "RecordFrame.h"
#include "WindowServices.h"

#include <QStringList>
#include <QWidget>

class TFakeWindowServices : public TWindowServices
{
public:
    TFakeWindowServices(TDMod &dmod, const TFrameFactory &frames)
        : m_dmod(dmod), m_host(&panel, frames, *this)
    {
        panel.resize(400, 600);
    }

    void New() override { log << "New"; }
    void Edit() override { log << "Edit"; }
    void Cancel() override { log << "Cancel"; }
    void NewAddButtonHide() override { log << "NewAddButtonHide"; }
    void NewAddButtonShow() override { log << "NewAddButtonShow"; }
    void OpenSubForm(TFrameKind kind, QWidget *sender) override
    {
        log << "OpenSubForm(" + FrameKindName(kind) + ')';
        subForm = TSubFormState::Open;
        if (auto *frame = qobject_cast<TRecordFrame *>(m_host.ShowFrame(kind)))
            frame->fopenYeni(sender);
    }
    void SubFormClosed(THostedFrame *frame) override
    {
        log << "SubFormClosed(" + FrameKindName(frame->Kind()) + ')';
        subForm = TSubFormState::None;
        back = TBackState::Consume;
    }
    TSubFormState SubFormState() const override { return subForm; }
    void SetSubFormState(TSubFormState state) override { subForm = state; }
    TBackState BackState() const override { return back; }
    void SetBackState(TBackState state) override { back = state; }
    TMainListModel &ListItems() const override { return list; }
    TFilterDates Filters() const override { return filters; }
    TFrameHost &Host() const override { return m_host; }
    TDMod &DMod() const override { return m_dmod; }
    void SetListTitle(const QString &text) override { listTitle = text; }
    void TabMenu(int tab) override { log << "TabMenu(" + QString::number(tab) + ')'; }
    void LoginHandOver() override { log << "LoginHandOver"; }
    void ArapcaSetting() override { log << "ArapcaSetting"; }
    void ReturnToLogin() override
    {
        log << "ReturnToLogin";
        if (auto *login = qobject_cast<TLoginFrame *>(m_host.ShowFrame(TFrameKind::Login))) {
            login->ClearLoginFields();
            login->LoginOpen();
        }
    }
    void CloseProgram() override { log << "CloseProgram"; }

    QStringList log;
    QString listTitle;
    TFilterDates filters;
    TBackState back = TBackState::Idle;
    TSubFormState subForm = TSubFormState::None;
    QWidget panel;
    mutable TMainListModel list;

private:
    TDMod &m_dmod;
    mutable TFrameHost m_host;
};
