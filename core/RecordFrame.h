#pragma once
#include "FrameHost.h"

#include <QDate>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QLabel;
class TMainListModel;

// The interfaces of the frames the main window hosts. The window talks to
// frames only through these; the stand-ins (StandInFrame.h) implement them
// until the real frames register with the frame factory.

// What a list operation is asked for. Each frame reads the fields it needs:
// the rentals and transfers a kind and a date range, the cars a search text,
// a status and a date-time range, the customers a search text, the others a
// search text and a date range. Dates and times are "dd.mm.yyyy" and
// "dd.mm.yyyy hh:nn" texts.
struct TListArgs
{
    int Kind = 0;
    QString Search;
    QString Status;
    QString First;
    QString Last;

    bool operator==(const TListArgs &) const = default;
};

// A frame that edits one record at a time (rentals, cars, customers, ...).
class TRecordFrame : public THostedFrame
{
    Q_OBJECT
public:
    TRecordFrame(TFrameKind kind, Tafrm &window, QWidget *parent);

    Tafrm &Window() const { return m_window; }

    // Id of the record shown; "0" a new record; empty while an insert is on
    // its way to the server.
    QString FormID = QStringLiteral("0");
    // The controls hold a complete state: a change now is the user's.
    bool OpenFrm = false;
    // Edit mode has not started yet for the record shown.
    bool Changing = true;
    // The lookup control of the calling frame while open as a sub-form.
    QPointer<QWidget> ESender;

    // The header controls the main window's edit mode sets; a frame without
    // one of them leaves it null.
    QAbstractButton *btnKaydet = nullptr;   // save a new record
    QAbstractButton *btnEdit = nullptr;     // save changes
    QAbstractButton *btncancel = nullptr;   // discard
    QAbstractButton *btnGeri = nullptr;     // back (stays hidden)
    QAbstractButton *btnOdeme = nullptr;    // add a payment (rentals, transfers)
    QAbstractButton *btnKaydet2 = nullptr;  // sub-form save
    QAbstractButton *btncancel2 = nullptr;  // sub-form close
    QLabel *TTitle = nullptr;               // the small header label
    QWidget *fmAlt = nullptr;               // the record footer

    virtual void SetForm(const QString &id);
    virtual void FormClear() = 0;
    // second: the customer id (current accounts) or cash account (cash box).
    virtual void DetayGetir(const QString &id, const QString &second = QString()) = 0;
    virtual void Liste(const TListArgs &args, TMainListModel &list) = 0;
    virtual void KayitListe(const QString &search, TMainListModel &list);
    virtual bool HataTest() { return true; }
    // The first change: new-record mode for "0", edit mode otherwise.
    virtual void StartEditMode();
    virtual void cNew() {}
    virtual void cEdit() {}
    virtual void cCancel();
    // A new record was begun from the window: the focus goes to the first
    // field (the cash box unlocks its entry panels first).
    virtual void FocusFirstField() {}

    // Sub-form mode (cars, customers, transfers, locations).
    virtual void fopenYeni(QWidget *sender);
    // Closes the sub-form: hidden, its buttons hidden, the window out of
    // sub-form mode.
    virtual void btncancel2Click();

private:
    Tafrm &m_window;
};

// The rental frame adds what the main list's rows of the rental tab open.
class TRentalFrame : public TRecordFrame
{
    Q_OBJECT
public:
    using TRecordFrame::TRecordFrame;
    // The cars and their state today.
    virtual void ArabaListe(TMainListModel &list) = 0;
    // A new rental for the car with that id.
    virtual void NewForCar(int carId) = 0;
};

// The report frame of tabs 11 to 14.
class TReportFrame : public THostedFrame
{
    Q_OBJECT
public:
    using THostedFrame::THostedFrame;
    virtual void KasaRaporu(int account, TMainListModel &list) = 0;
    virtual void KiraGelirleri(TMainListModel &list) = 0;
    // Into the frame's own list.
    virtual void KiralamaDetay(const QString &first, const QString &last, const QString &car) = 0;
    virtual void AylikCari(TMainListModel &list, const QDate &first, const QDate &last) = 0;
    virtual void KiraGelirliste(const QString &carId) = 0;
    virtual void AylikCariRapor(const QDate &first, const QDate &last) = 0;
    virtual void SetTitle(const QString &text) = 0;
    virtual void ClearETitle() = 0;
};

class TLoginFrame : public THostedFrame
{
    Q_OBJECT
public:
    using THostedFrame::THostedFrame;
    virtual void LoginOpen() = 0;
};

class TSettingsFrame : public THostedFrame
{
    Q_OBJECT
public:
    using THostedFrame::THostedFrame;
    // Opens on a page: 0 the list of settings, 11 adding a user or device.
    virtual void fopen(int page) = 0;
};

class TPickerFrame : public THostedFrame
{
    Q_OBJECT
public:
    using THostedFrame::THostedFrame;
    // Leaves the picker without a choice.
    virtual void Exit() = 0;
};
