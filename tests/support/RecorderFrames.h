/*
 * Builds a frame factory whose frames write the window's calls into one QStringList, so that a
 * test can compare the order of calls across different frames. The factory's makers hold a
 * reference to that list and pass it to each frame they create, so the list must outlive both the
 * factory and the frames. Most overrides only log; a few also change frame or window state, or go
 * on into the base class.
 */
#pragma once
// Frames for the main window's tests: every operation the window calls is
// written to one shared log as "Kind.Operation(arguments)".
#include "DBModul.h"
#include "FrameHost.h"
#include "MainList.h"
#include "RecordFrame.h"
#include "TabTable.h"
#include "WindowServices.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

// One class stands for every kind in RecordFrameKinds(); the kind given to the constructor chooses
// the log prefix and whether there is a payment button.
class TRecorderRecordFrame : public TRentalFrame
{
public:
    TRecorderRecordFrame(TFrameKind kind, TWindowServices &window, QWidget *parent, QStringList &log)
        : TRentalFrame(kind, window, parent), m_log(log)
    {
        // The array holds the addresses of the button members, so the loop fills the members
        // themselves. The buttons start hidden, which leaves the frame without an edit in
        // progress, and they belong to the frame as their parent.
        for (QAbstractButton **button : {&btnKaydet, &btnEdit, &btncancel, &btnGeri, &btnKaydet2, &btncancel2}) {
            *button = new QPushButton(this);
            (*button)->hide();
        }
        // Only a kind whose tab row has Payments gets this button.
        if (TabRow(TabOfFrame(kind)).Payments)
            btnOdeme = new QPushButton(this);
        TTitle = new QLabel(this);
        fmAlt = new QWidget(this);
    }
    void Log(const QString &entry) { m_log << FrameKindName(Kind()) + '.' + entry; }

    void Show() override { Log("Show"); }
    void Hide() override { Log("Hide"); }
    // Besides logging, this puts the form on record "0" and marks it open, so code that reads this
    // state afterwards finds a cleared form.
    void FormClear() override { Log("FormClear"); SetForm("0"); OpenFrm = true; }
    void DetayGetir(const QString &id, const QString &second) override
    {
        Log("DetayGetir(" + id + '|' + second + ')');
    }
    // The list model is left untouched, so a logged call adds no rows.
    void Liste(const TListArgs &a, TMainListModel &) override
    {
        // The first arg fills %1; the four texts then go into %2 to %5 in a single pass, so a
        // search text such as "%3" is logged as it is and not replaced by a later argument.
        Log(QString("Liste(%1|%2|%3|%4|%5)").arg(a.Kind).arg(a.Search, a.Status, a.First, a.Last));
    }
    void KayitListe(const QString &search, TMainListModel &) override { Log("KayitListe(" + search + ')'); }
    void ArabaListe(TMainListModel &) override { Log("ArabaListe"); }
    void NewForCar(int carId) override { Log("NewForCar(" + QString::number(carId) + ')'); }
    void FocusFirstField() override { Log("FocusFirstField"); }
    void fopenYeni(QWidget *sender) override
    {
        // Logged before the base class runs, so anything its work adds to the log comes after this
        // entry.
        Log("fopenYeni");
        TRentalFrame::fopenYeni(sender);
    }
    void btncancel2Click() override
    {
        Log("btncancel2Click");
        TRentalFrame::btncancel2Click();
    }

private:
    QStringList &m_log;
};

class TRecorderReportFrame : public TReportFrame
{
public:
    TRecorderReportFrame(QWidget *parent, QStringList &log)
        : TReportFrame(TFrameKind::List, parent), m_log(log) {}
    void Log(const QString &entry) { m_log << "List." + entry; }

    // The last text given to SetTitle, which is kept here and not logged; SetETitle is logged
    // instead.
    QString title;
    void Show() override { Log("Show"); }
    void Hide() override { Log("Hide"); }
    void KasaRaporu(int account, TMainListModel &) override { Log("KasaRaporu(" + QString::number(account) + ')'); }
    void KiraGelirleri(TMainListModel &) override { Log("KiraGelirleri"); }
    void KiralamaDetay(const QString &first, const QString &last, const QString &car) override
    {
        Log("KiralamaDetay(" + first + '|' + last + '|' + car + ')');
    }
    void AylikCari(TMainListModel &, const QDate &first, const QDate &last) override
    {
        // An invalid date formats as an empty text, so two of them give "AylikCari(|)".
        Log("AylikCari(" + first.toString("dd.MM.yyyy") + '|' + last.toString("dd.MM.yyyy") + ')');
    }
    void KiraGelirliste(const QString &carId) override { Log("KiraGelirliste(" + carId + ')'); }
    void AylikCariRapor(const QDate &first, const QDate &last) override
    {
        Log("AylikCariRapor(" + first.toString("dd.MM.yyyy") + '|' + last.toString("dd.MM.yyyy") + ')');
    }
    void SetTitle(const QString &text) override { title = text; }
    void ClearETitle() override { Log("ClearETitle"); }
    void SetETitle(const QString &text) override { Log("SetETitle(" + text + ')'); }

private:
    QStringList &m_log;
};

class TRecorderLoginFrame : public TLoginFrame
{
public:
    TRecorderLoginFrame(QWidget *parent, QStringList &log) : TLoginFrame(TFrameKind::Login, parent), m_log(log) {}
    void Show() override { m_log << "Login.Show"; }
    void Hide() override { m_log << "Login.Hide"; }
    void LoginOpen() override { m_log << "Login.LoginOpen"; }
    void ClearLoginFields() override { m_log << "Login.ClearLoginFields"; }

private:
    QStringList &m_log;
};

class TRecorderSettingsFrame : public TSettingsFrame
{
public:
    TRecorderSettingsFrame(TWindowServices &window, QWidget *parent, QStringList &log)
        : TSettingsFrame(TFrameKind::Ayarlar, parent), m_window(window), m_log(log) {}
    void Show() override { m_log << "Ayarlar.Show"; }
    void fopen(int page) override
    {
        m_log << "Ayarlar.fopen(" + QString::number(page) + ')';
        // The window is called after the entry is written, so frame calls that result from it are
        // logged behind fopen.
        m_window.NewAddButtonHide();
    }

private:
    TWindowServices &m_window;
    QStringList &m_log;
};

class TRecorderPickerFrame : public TPickerFrame
{
public:
    TRecorderPickerFrame(TWindowServices &window, QWidget *parent, QStringList &log)
        : TPickerFrame(TFrameKind::Picker, parent), m_window(window), m_log(log) {}
    void Show() override { m_log << "Picker.Show"; }
    // Closes the picker through the window's host, then sets the back state to Consume; the entry
    // is written before either step.
    void Exit() override
    {
        m_log << "Picker.Exit";
        m_window.Host().HideFrame(TFrameKind::Picker);
        m_window.SetBackState(TBackState::Consume);
    }

private:
    TWindowServices &m_window;
    QStringList &m_log;
};

// makes counts how often each kind was created.
inline TFrameFactory RecorderFrames(QStringList &log, QMap<TFrameKind, int> *makes = nullptr)
{
    TFrameFactory factory;
    // With no map nothing is counted. Otherwise operator[] starts a missing kind at 0, so its
    // first creation gives 1. The map is held by pointer and must live as long as makers may run.
    auto counted = [makes](TFrameKind kind) {
        if (makes)
            ++(*makes)[kind];
    };
    // Each maker copies kind and counted, because both are gone once this function returns, while
    // log refers to the caller's list.
    for (TFrameKind kind : RecordFrameKinds())
        factory.Register(kind, [kind, &log, counted](TWindowServices &w, QWidget *parent) -> THostedFrame * {
            counted(kind);
            return new TRecorderRecordFrame(kind, w, parent, log);
        });
    factory.Register(TFrameKind::List, [&log, counted](TWindowServices &, QWidget *parent) -> THostedFrame * {
        counted(TFrameKind::List);
        return new TRecorderReportFrame(parent, log);
    });
    factory.Register(TFrameKind::Login, [&log](TWindowServices &, QWidget *parent) -> THostedFrame * {
        return new TRecorderLoginFrame(parent, log);
    });
    factory.Register(TFrameKind::Ayarlar, [&log](TWindowServices &w, QWidget *parent) -> THostedFrame * {
        return new TRecorderSettingsFrame(w, parent, log);
    });
    factory.Register(TFrameKind::Picker, [&log, counted](TWindowServices &w, QWidget *parent) -> THostedFrame * {
        counted(TFrameKind::Picker);
        return new TRecorderPickerFrame(w, parent, log);
    });
    return factory;
}
