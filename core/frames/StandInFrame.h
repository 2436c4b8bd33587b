#pragma once
#include "RecordFrame.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

// Placeholders for the frames that are not built yet. Each shows its title
// on a dashed card so that it is plainly not the real screen, and behaves
// like the real frame towards the main window (edit-mode buttons, sub-form
// close, picker exit, settings back), listing nothing.

// Fills the factory with a stand-in for every frame kind.
void RegisterStandInFrames(TFrameFactory &factory);

class TStandInRecordFrame : public TRentalFrame
{
    Q_OBJECT
public:
    TStandInRecordFrame(TFrameKind kind, TWindowServices &window, QWidget *parent);

    void Show() override;
    void Hide() override;
    void FormClear() override;
    void DetayGetir(const QString &id, const QString &second = QString()) override;
    void Liste(const TListArgs &args, TMainListModel &list) override;
    void KayitListe(const QString &search, TMainListModel &list) override;
    void ArabaListe(TMainListModel &list) override;
    void NewForCar(int carId) override;

private:
    QLabel *m_record;
};

class TStandInReportFrame : public TReportFrame
{
    Q_OBJECT
public:
    TStandInReportFrame(TWindowServices &window, QWidget *parent);

    void KasaRaporu(int account, TMainListModel &list) override;
    void KiraGelirleri(TMainListModel &list) override;
    void KiralamaDetay(const QString &first, const QString &last, const QString &car) override;
    void AylikCari(TMainListModel &list, const QDate &first, const QDate &last) override;
    void KiraGelirliste(const QString &carId) override;
    void AylikCariRapor(const QDate &first, const QDate &last) override;
    void SetTitle(const QString &text) override;
    void ClearETitle() override;
    void SetETitle(const QString &text) override;

private:
    QLabel *m_title;
    QLabel *m_eTitle;
};

class TStandInLoginFrame : public TLoginFrame
{
    Q_OBJECT
public:
    TStandInLoginFrame(TWindowServices &window, QWidget *parent);
    void LoginOpen() override;

private:
    QPushButton *m_enter;
};

class TStandInSettingsFrame : public TSettingsFrame
{
    Q_OBJECT
public:
    TStandInSettingsFrame(TWindowServices &window, QWidget *parent);
    void fopen(int page) override;

private:
    TWindowServices &m_window;
    QLabel *m_page;
};

class TStandInPickerFrame : public TPickerFrame
{
    Q_OBJECT
public:
    TStandInPickerFrame(TWindowServices &window, QWidget *parent);
    void Exit() override;

private:
    TWindowServices &m_window;
};

class TStandInFrame : public THostedFrame
{
    Q_OBJECT
public:
    TStandInFrame(TFrameKind kind, const QString &title, QWidget *parent);
};
