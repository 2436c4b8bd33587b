#pragma once
#include "LoginCheck.h"
#include "RecordFrame.h"

#include <QTimer>

#include <memory>

struct TPlaceLevel;

namespace Ui {
class TfmLogin;
}
class QAbstractButton;
class QGraphicsEffect;
class QRadioButton;
class TAccountRequests;
class TDMod;
class TLoginRows;
struct TAccountReply;

// The login frame: stands in the main window's panel before anyone works.
// Its pages (tbLogin, switched by index, no visible headers):
//   0 login, 1 language choice (first start), 2 registration menu, 3 user
//   page, 4 company page, 5 company inquiry, 6 waiting for approval,
//   7 an administrator's approval of a waiting user, 8 privacy policy.
// A login is matched against the local login row (a salted key of the
// password, TLoginRows), then the login check asks the server on a worker
// thread; its answer leads to the working screens, a wrong-password message,
// the waiting page or the approval page. Without an answer a matched login
// goes on offline; a password that matched nothing locally goes on only
// when the server accepts it.
//
// Registration resets the local database first (DBClear), registers the
// company and its administrator or a user who joins a company, and writes
// the server's rows locally, each read as literals and bound.
class TfmLogin : public TLoginFrame
{
    Q_OBJECT
public:
    enum Page {
        PageLogin = 0, PageLanguage, PageRegistration, PageUser, PageCompany, PageInquiry,
        PageWaiting, PageConfirmation, PagePrivacy
    };

    TfmLogin(TWindowServices &window, QWidget *parent);
    ~TfmLogin() override;

    void LoginOpen() override;
    void ClearLoginFields() override;

    // Login page.
    void btnLoginClick();
    void btnKLoginClick();
    void btnEskiKayitClick();
    void sbPassStayClick(bool on);
    void thcLoginAfterExecute(const QString &reply);
    void OpenAfrm();

    // Language page and translation.
    void rbChange(QRadioButton *radio);
    void LoginDilSetting();

    // Registration.
    void btnYeniClick();
    void btnYenikayitClick();
    void btnMevcutClick();
    void btnGizlilikClick();
    void btnFirmaSorgulaClick();
    void btnFirmaBumaClick();
    void btnEkUserClick();
    void btnfirmakayitsonClick();
    // The company page; the countries are imported first on a fresh file.
    void OpenCompanyPage();
    void edtUEmailExit();
    void edtUPas1Exit();
    void edtFirmaCepEnter(QWidget *field);
    void edtKonumClick(QWidget *field);

    // Approval.
    void ApprovalPageRequest();
    void btnOnaylaClick();
    void btnOnayiptalClick();
    void btnOnaytestClick();
    void tOnayTimer();
    void AutoLoginTimer();

    void DBClear();

    int Page() const;
    void SetPage(int page);
    Ui::TfmLogin &Ui() const { return *ui; }
    TLoginCheck &Check() { return m_check; }

    QTimer AutoLogin;
    QTimer tOnay;
    // The page the user page was reached from: 2 new company, 5 joining.
    int RegistrationOrigin = 0;
    // The waiting user's id on the confirmation page.
    QString PendingUid;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TDMod &DMod() const;
    TLoginRows Rows() const;
    TAccountRequests *Requests();
    QString Message(int n) const;
    QString Caption(int n) const;
    void tbLoginChange(int page);
    void StartCheck();
    void HandOver();
    void ShowStatus(const QString &text);
    void SetBusy(QWidget *spinner, QAbstractButton *button, bool busy);
    QString ReplyError(const TAccountReply &reply) const;
    void ShowWaiting();
    void GlowsOff();
    QString DeviceId() const;
    QString SystemLanguage() const;
    void PrepareNewRegistrationPages();
    // The place import of the company page, which runs before any login:
    // as a device without a company.
    void ImportPlaces(const TPlaceLevel &level);

    std::unique_ptr<Ui::TfmLogin> ui;
    TWindowServices &m_window;
    TLoginCheck m_check;
    std::unique_ptr<TAccountRequests> m_requests;
    QList<QRadioButton *> m_radios;
    // What the check in flight started from: a local match, or a typed
    // password that matched nothing here (then only the server can let it in).
    bool m_checkUnmatched = false;
    // The password of this run's registration or login, kept in memory for
    // the login that follows an approval; never written unless remembered.
    QString m_heldPassword;
    int m_privacyNext = 0;
    QGraphicsEffect *efAdi, *efKulTelfon, *efUEmail, *efUPas1, *efUPas2;
    QGraphicsEffect *efUlke, *efSehir, *efFirmaadi, *efFAdi, *efFirmaCep;
};

// Makes the login frame the frame host's frame of its kind.
void RegisterLoginFrame(TFrameFactory &factory = ProgramFrames());
