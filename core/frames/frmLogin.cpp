/*
 * Brings the user into the program by login, registration, joining a company or restoring an
 * account on a new device. LoginOpen picks the starting page from the stored login rows; the paths
 * then meet in HandOver, which passes control to the main window. A login is matched against the
 * local rows first, and the server's reply in thcLoginAfterExecute decides what follows. The other
 * paths fetch company and user rows from the server, store them, and write the session values in
 * DMod. m_heldPassword carries this run's password over the wait for approval, while
 * RegistrationOrigin and m_privacyNext remember which path led to a shared page.
 */
#include "frmLogin.h"

#include "AccountRequests.h"
#include "BuildSettings.h"
#include "DBModul.h"
#include "DeviceInfo.h"
#include "FrameCaptions.h"
#include "Glow.h"
#include "InterposerObject.h"
#include "LayoutDirection.h"
#include "LoginRows.h"
#include "MessageNumbers.h"
#include "PasswordHash.h"
#include "Platform.h"
#include "PrivacyPolicy.h"
#include "RecordId.h"
#include "ReviewAccounts.h"
#include "ServerRows.h"
#include "ShellLinks.h"
#include "SqlText.h"
#include "SyncModule.h"
#include "TextChecks.h"
#include "Toast.h"
#include "ui_frmLogin.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGraphicsEffect>
#include <QRadioButton>

namespace {

// Captions and messages of this frame (English in brackets).
namespace Cap {
constexpr int Login = 55;             // "Login"
constexpr int RememberPassword = 255; // "Remember Password"
constexpr int ConfirmUser = 224;      // "Confirm User"
constexpr int CancelUser = 225;       // "Cancel User"
} // namespace Cap
namespace M {
constexpr int WrongLogin = 96;       // "Email or Password is Wrong"
constexpr int StillWaiting = 98;     // "The authorization has been waiting to be confirmed, ..."
constexpr int NoMobile = 105;        // "Insert the Firm Warrant Number"
constexpr int NoOwner = 107;         // "Insert the Firm Owner's Name and Surname..."
constexpr int NoCompanyName = 108;   // "Insert the Firm Name..."
constexpr int EmailTaken = 109;      // "Mail has been registered on the database before..."
constexpr int User = 110;            // "User:"
constexpr int FirmId = 111;          // "Firm ID:"
constexpr int WaitingNotice = 113;   // "Attention!  To insert the database you need to be accepted ..."
constexpr int ConsultFirm = 114;     // "Consult The Firm"
constexpr int PasswordsDiffer = 115; // "Passwords are different"
constexpr int PasswordShort = 116;   // "Password should be 6 characters at least"
constexpr int NoEmail = 118;         // "Insert a Valid E-mail"
constexpr int NameShort = 119;       // "Insert Name and Surname as Extended"
constexpr int WrongRestore = 120;    // "The E-Mail or Password is wrong"
constexpr int PleaseWait = 123;      // "Please wait..."
constexpr int NewVersion = 125;      // "New Version. Please Update..."
constexpr int NewCompany = 127;      // "Create new company"
constexpr int JoinCompany = 128;     // "Add New User to Registered Company"
constexpr int EnterFirmId = 148;     // "Enter your Firm ID as shown below, \nmust be registered before"
constexpr int FirmNotFound = 149;    // "Fırm ID Not Found"
constexpr int AddNewUser = 156;      // "Add New User"
constexpr int ProcessError = 80;     // "An error has been explored in the process"
} // namespace M

// The suffix of the window caption for each page.
const char *const PageCaptions[] = {" Login", " Language", " New Registration", " Recording 1", " Recording 2",
                                    " Company Inquiry", " Waiting for approval", " Confirmation",
                                    " Privacy Policy"};

// The login check's status letters.
constexpr QChar StatusAccepted('1');
constexpr QChar StatusWrongPassword('9');
constexpr QChar StatusWaiting('0');
constexpr QChar StatusApprovalWaiting('5');
// The version flags of the login check.
constexpr int VersionAsksUpdate = 2;
constexpr int VersionBlocksSaving = 3;

constexpr int MinPasswordLength = 6;
// A typed code is sent from 11 characters on, while a restore reply counts as a company code at
// exactly 12.
constexpr int MinCompanyCodeLength = 11;
constexpr int CompanyCodeLength = 12;
// Counted after trimming, and asked of a user who joins a company, not of one who founds it.
constexpr int MinJoiningNameLength = 5;
// An account restore's reply of this text: wrong e-mail or password.
const QString RestoreRefused = QStringLiteral("2");
// Between the company row and the user row of an account restore.
const QString RestoreSeparator = QStringLiteral("[;}");

constexpr TCaptionClasses LoginCaptionClasses =
    TCaptionClass::Label | TCaptionClass::Edit | TCaptionClass::CheckBox | TCaptionClass::Button;

} // namespace

TfmLogin::TfmLogin(TWindowServices &window, QWidget *parent)
    : TLoginFrame(TFrameKind::Login, parent)
    , ui(std::make_unique<Ui::TfmLogin>())
    , m_window(window)
{
    ui->setupUi(this);
    // Its own background, also over the working screens after an account
    // deletion.
    setAttribute(Qt::WA_StyledBackground, true);
    // Both texts are loaded once; PrepareNewRegistrationPages later shows the one for the current
    // language.
    ui->mEnPP->setPlainText(PrivacyPolicyText(false));
    ui->mTRPP->setPlainText(PrivacyPolicyText(true));
    // Every caption keeps its designed key from here on.
    TranslateKeyedCaptions(this, DMod().Lang, LoginCaptionClasses);

    // Both timers fire once per start. After an approval they run together: tOnay starts the
    // upload after 1 second, and AutoLogin presses the login button at 40 seconds.
    AutoLogin.setInterval(40000);
    AutoLogin.setSingleShot(true);
    connect(&AutoLogin, &QTimer::timeout, this, &TfmLogin::AutoLoginTimer);
    tOnay.setInterval(1000);
    tOnay.setSingleShot(true);
    connect(&tOnay, &QTimer::timeout, this, &TfmLogin::tOnayTimer);
    // StartCheck just sends the question; the login goes on in this callback.
    m_check.Completed = [this](const QString &reply) { thcLoginAfterExecute(reply); };

    // The effects are kept by pointer so that a failed check can switch on the glow of its own
    // field and GlowsOff can switch them off together.
    efAdi = InstallGlow(ui->edtAdi);
    efKulTelfon = InstallGlow(ui->edtKulTelfon);
    efUEmail = InstallGlow(ui->edtUEmail);
    efUPas1 = InstallGlow(ui->edtUPas1);
    efUPas2 = InstallGlow(ui->edtUPas2);
    efUlke = InstallGlow(ui->edtUlke);
    efSehir = InstallGlow(ui->edtSehir);
    efFirmaadi = InstallGlow(ui->edtFirmaadi);
    efFAdi = InstallGlow(ui->edtFAdi);
    efFirmaCep = InstallGlow(ui->edtFirmaCep);

    connect(ui->tbLogin, &QStackedWidget::currentChanged, this, &TfmLogin::tbLoginChange);
    connect(ui->btnLogin, &QPushButton::clicked, this, &TfmLogin::btnLoginClick);
    connect(ui->btnKLogin, &QPushButton::clicked, this, &TfmLogin::btnKLoginClick);
    connect(ui->btnYeni, &QPushButton::clicked, this, &TfmLogin::btnYeniClick);
    // clicked comes from the user alone, so the setChecked calls in LoginOpen and in the handler
    // itself do not run it again.
    connect(ui->sbPass, &QCheckBox::clicked, this, &TfmLogin::sbPassStayClick);
    // Enter presses the login button that is shown: btnLogin for an account known here, btnKLogin
    // for a new device.
    connect(ui->edtPass, &QLineEdit::returnPressed, this, [this] {
        (ui->btnLogin->isVisible() ? ui->btnLogin : ui->btnKLogin)->click();
    });
    // The group makes the radios exclude one another even where they sit in different parent
    // widgets.
    auto *group = new QButtonGroup(this);
    for (QRadioButton *radio : ui->tabDilsec->findChildren<QRadioButton *>()) {
        group->addButton(radio);
        m_radios << radio;
        connect(radio, &QRadioButton::clicked, this, [this, radio] { rbChange(radio); });
    }
    for (QPushButton *b : {ui->btnYenikayit, ui->btnYenikayit2})
        connect(b, &QPushButton::clicked, this, &TfmLogin::btnYenikayitClick);
    for (QPushButton *b : {ui->btnMevcut, ui->btnMevcut2})
        connect(b, &QPushButton::clicked, this, &TfmLogin::btnMevcutClick);
    connect(ui->btnGirisGeri, &QPushButton::clicked, this, [this] { SetPage(PageLogin); });
    connect(ui->cbOnay, &QCheckBox::toggled, ui->btnGizlilik, &QWidget::setEnabled);
    connect(ui->btnGizlilik, &QPushButton::clicked, this, &TfmLogin::btnGizlilikClick);
    connect(ui->btnFirmaSorgula, &QPushButton::clicked, this, &TfmLogin::btnFirmaSorgulaClick);
    connect(ui->edtFirmaKodu, &QLineEdit::returnPressed, this, &TfmLogin::btnFirmaSorgulaClick);
    connect(ui->btnFirmaBuma, &QPushButton::clicked, this, &TfmLogin::btnFirmaBumaClick);
    connect(ui->btnFirmageri, &QPushButton::clicked, this, [this] { SetPage(PageRegistration); });
    connect(ui->btnEkUser, &QPushButton::clicked, this, &TfmLogin::btnEkUserClick);
    // The user page is reached from two sides, so going back depends on where the registration
    // began.
    connect(ui->Button7, &QPushButton::clicked, this, [this] {
        SetPage(RegistrationOrigin == PageInquiry ? PageInquiry : PageRegistration);
    });
    connect(ui->edtUEmail, &QLineEdit::editingFinished, this, &TfmLogin::edtUEmailExit);
    connect(ui->edtUPas1, &QLineEdit::editingFinished, this, &TfmLogin::edtUPas1Exit);
    connect(ui->btnfirmakayitson, &QPushButton::clicked, this, &TfmLogin::btnfirmakayitsonClick);
    connect(ui->Button5, &QPushButton::clicked, this, [this] { SetPage(PageUser); });
    // The owner entered on the company page also becomes the user's name.
    connect(ui->edtFAdi, &QLineEdit::editingFinished, this, [this] { ui->edtAdi->setText(ui->edtFAdi->text()); });
    // Mouse release and focus have no signal on these fields, so eventFilter watches for them.
    for (QWidget *field : {static_cast<QWidget *>(ui->edtUlke), static_cast<QWidget *>(ui->edtSehir),
                           static_cast<QWidget *>(ui->edtFirmaCep), static_cast<QWidget *>(ui->edtFirmaTel)})
        field->installEventFilter(this);
    connect(ui->btnOnayla, &QPushButton::clicked, this, &TfmLogin::btnOnaylaClick);
    connect(ui->btnOnayiptal, &QPushButton::clicked, this, &TfmLogin::btnOnayiptalClick);
    connect(ui->btnOnaytest, &QPushButton::clicked, this, &TfmLogin::btnOnaytestClick);
}

TfmLogin::~TfmLogin() = default;

TDMod &TfmLogin::DMod() const
{
    return m_window.DMod();
}

TLoginRows TfmLogin::Rows() const
{
    return TLoginRows(DMod().Db, DMod().Platform());
}

// Can give null; the callers then use an empty TAccountReply in place of the server's answer.
TAccountRequests *TfmLogin::Requests()
{
    return SyncRequests(m_requests);
}

QString TfmLogin::Message(int n) const
{
    return DMod().Lang.Message(n);
}

QString TfmLogin::Caption(int n) const
{
    return DMod().Lang.Caption(n);
}

int TfmLogin::Page() const
{
    return ui->tbLogin->currentIndex();
}

void TfmLogin::SetPage(int page)
{
    ui->tbLogin->setCurrentIndex(page);
    // currentChanged stays silent when the page is already current, so the caption is set here
    // directly as well.
    tbLoginChange(page);
}

void TfmLogin::tbLoginChange(int page)
{
    // A page number without a caption, such as -1 for an empty stack, leaves the window title as
    // it was.
    if (page < 0 || page >= int(std::size(PageCaptions)))
        return;
    window()->setWindowTitle(Message(Msg::WindowCaption) + DMod().PlatformName
                             + QString::fromLatin1(PageCaptions[page]));
}

QString TfmLogin::DeviceId() const
{
    return GetDeviceId(DMod().Platform());
}

QString TfmLogin::SystemLanguage() const
{
    return GetDeviceInfo(DMod().Platform(), QStringLiteral("Lang"));
}

// The filter only looks on: the event goes to the base class afterwards, so the fields still
// handle their own clicks and focus.
bool TfmLogin::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && (watched == ui->edtUlke || watched == ui->edtSehir))
        edtKonumClick(static_cast<QWidget *>(watched));
    else if (event->type() == QEvent::FocusIn && (watched == ui->edtFirmaCep || watched == ui->edtFirmaTel))
        edtFirmaCepEnter(static_cast<QWidget *>(watched));
    return TLoginFrame::eventFilter(watched, event);
}

// --- Login page ----------------------------------------------------------

void TfmLogin::LoginOpen()
{
    TDMod &d = DMod();
    d.Online = true;
    // The frame speaks the stored language in every case (the language page
    // and the settings change it).
    LoginDilSetting();
    ui->btnLogin->setText(Caption(Cap::Login));
    ui->btnKLogin->setText(Caption(Cap::Login));
    ui->lbSifreHatirla->setText(Caption(Cap::RememberPassword));
    ui->Layout4->hide();
    ui->lyLust->hide();

    // Three starts are possible: a stored session e-mail leads to the login page, a waiting one to
    // the waiting page, and with neither the user picks a language or logs in as on a new device.
    TLoginRows rows = Rows();
    const QString email = rows.SessionEmail();
    // SqlFailed is a marker returned in place of a value; unchecked, it would be shown and used as
    // an e-mail address.
    d.SessionEmail = email == SqlFailed ? QString() : email;
    if (!d.SessionEmail.isEmpty()) {
        const std::optional<TLoginRows::TLogin> session = rows.SessionRow();
        if (session) {
            // The ids must be set before the user name is looked up by SessionUID further down.
            d.SessionFID = session->Fid;
            d.SessionUID = session->Uid;
        }
        ui->edtEmail->SetEText(d.SessionEmail);
        const bool remember = rows.RememberOn();
        ui->sbPass->setChecked(remember);
        const QString remembered = remember ? rows.RememberedPassword() : QString();
        // Loaded through the remembering setter: an untouched field is the
        // remembered password, a typed one is the user's.
        ui->edtPass->SetEText(remembered);
        // The remembered password serves the requests before the login
        // check (the user list of the line below).
        if (!remembered.isEmpty())
            d.SessionPass = remembered;
        // The company's user list may not be here yet (a fresh registration):
        // the login row knows its own user's name.
        QString userName = d.Lookups.UserNameById(d.SessionUID);
        if (userName.isEmpty() && session)
            userName = session->Name;
        if (const std::optional<TLoginRows::TCompanyLine> company = rows.ActiveCompany())
            ui->lblbilgi->setText(Message(M::FirmId) + QLatin1Char(' ') + company->Code + QStringLiteral("\r\n")
                                  + Message(M::User) + QLatin1Char(' ') + userName + QStringLiteral("\r\n")
                                  + company->Name);
        // The account is known here, so the local login button replaces the one that restores from
        // the server.
        ui->btnLogin->show();
        ui->btnKLogin->hide();
        ui->btnYeni->hide();
        ui->lSifre->show();
        SetPage(PageLogin);
    } else if (const QString waiting = rows.WaitingEmail(); !waiting.isEmpty() && waiting != SqlFailed) {
        ShowWaiting();
    } else {
        ui->btnYenikayit->setText(Message(M::NewCompany));
        ui->btnYenikayit2->setText(Message(M::NewCompany));
        ui->btnMevcut->setText(Message(M::JoinCompany));
        ui->btnMevcut2->setText(Message(M::JoinCompany));
        ui->lSifre->hide();
        // The mark is used up here, so it leads to the language page once.
        if (d.Tag == 1) {
            SetPage(PageLanguage);
            d.Tag = 0;
        } else {
            btnEskiKayitClick();
        }
    }
    ui->Layout3->show();
}

void TfmLogin::ClearLoginFields()
{
    // The timers stop first; an AutoLogin still running would press the login button on the
    // emptied fields.
    AutoLogin.stop();
    tOnay.stop();
    m_heldPassword.clear();
    ui->edtEmail->SetEText(QString());
    ui->edtPass->SetEText(QString());
    ui->sbPass->setChecked(false);
    ui->lblbilgi->clear();
    ui->Layout4->hide();
}

void TfmLogin::ShowWaiting()
{
    ui->lbBasvuru->setText(Message(M::WaitingNotice) + QLatin1Char(' ') + Rows().WaitingCompanyName()
                           + QLatin1Char(' ') + Message(M::ConsultFirm));
    SetPage(PageWaiting);
}

// lbldurum and lblHata share Layout4, so showing one hides the other; a failed restore does the
// reverse.
void TfmLogin::ShowStatus(const QString &text)
{
    ui->lbldurum->setText(text);
    ui->lbldurum->show();
    ui->lblHata->hide();
    ui->Layout4->show();
}

void TfmLogin::StartCheck()
{
    TSyncModule *sync = TSyncModule::Instance();
    TLineIdentity identity;
    if (sync)
        identity = TLineIdentity::Of(sync->Ctx);
    // The button stays off until thcLoginAfterExecute has a final reply, so a second check cannot
    // be started from it meanwhile.
    ui->btnLogin->setEnabled(false);
    m_check.Start(identity, DMod().ClientVersion1, DMod().ClientVersion2);
}

void TfmLogin::btnLoginClick()
{
    TDMod &d = DMod();
    TLoginRows rows = Rows();
    const QString email = ui->edtEmail->text().trimmed();
    const QString typed = ui->edtPass->text();
    ui->Layout4->hide();
    // A match in the local rows needs no server to be valid. m_checkUnmatched tells the reply
    // handler which case it was: false lets a login without an answer open the local data, true
    // does not.
    if (const std::optional<TLoginRows::TLogin> match = rows.Match(email, typed)) {
        d.SessionUID = match->Uid;
        d.SessionFID = match->Fid;
        d.SessionYetki = match->Yetki;
        d.SessionPass = typed;
        m_heldPassword = typed;
        rows.NoteLogin(d.Platform().Now().date());
        m_checkUnmatched = false;
        StartCheck();
    } else if (const std::optional<TLoginRows::TLogin> session = rows.SessionRow();
               session && ui->edtPass->Changed() && !typed.isEmpty()) {
        // A password other than the one known here: only the server can
        // tell whether it is the account's new one.
        d.SessionUID = session->Uid;
        d.SessionFID = session->Fid;
        d.SessionYetki = session->Yetki;
        d.SessionPass = typed;
        m_checkUnmatched = true;
        StartCheck();
    } else {
        // Zeros replace the ids and password of an earlier attempt, so a refused login keeps no
        // session.
        d.SessionUID = d.SessionFID = d.SessionYetki = QStringLiteral("0");
        d.SessionPass = QStringLiteral("0");
        ShowStatus(Message(M::WrongLogin));
    }
    if (IsRightToLeftLanguage(d.DilIndex))
        m_window.ArapcaSetting();
}

void TfmLogin::thcLoginAfterExecute(const QString &reply)
{
    // An interim reply. Returning here leaves the login button off until the real one comes.
    if (reply == QLatin1String(TLoginCheck::Waiting))
        return;
    TDMod &d = DMod();
    const TLoginAnswer answer = TLoginAnswer::Of(reply);
    // The version flag is handled apart from the status: both messages appear and the login goes
    // on. With flag 3 VersionCurrent is also set to 0.
    if (answer.Version == VersionAsksUpdate) {
        d.Platform().AskYesNo(Message(M::NewVersion), [&d](bool yes) {
            if (yes)
                OpenDocument(d.Platform(), QString::fromLatin1(BuildSettings::MakerWebAddress));
        });
    } else if (answer.Version == VersionBlocksSaving) {
        d.VersionCurrent = 0;
        d.Platform().ShowMessage(Message(M::NewVersion));
    }
    const QString typed = ui->edtPass->text();
    // The approval status counts as accepted too, because this user's own login is good and it is
    // another user who waits to be confirmed.
    const bool accepted = answer.Status == StatusAccepted || answer.Status == StatusApprovalWaiting;
    // The server accepted a password other than the one known here: it is
    // the account's password from now on.
    if (accepted && ui->edtPass->Changed() && m_checkUnmatched) {
        Rows().StorePassword(typed);
        d.SessionPass = typed;
        m_heldPassword = typed;
    }
    // Order matters at the end of this chain: an unmatched password is stopped before the last
    // branch. Typed offline, it shows the no-connection text; with a reply of unknown status it
    // shows the wrong-login text. A locally matched password goes through in both cases.
    if (answer.Status == StatusApprovalWaiting) {
        ApprovalPageRequest();
    } else if (answer.Status == StatusWrongPassword) {
        ShowStatus(Message(M::WrongLogin));
    } else if (answer.Status == StatusAccepted) {
        HandOver();
    } else if (answer.Status == StatusWaiting) {
        Rows().SetWaiting();
        ShowWaiting();
    } else if (m_checkUnmatched) {
        // No answer: an unknown password never opens the local data.
        ShowStatus(answer.Replied() ? Message(M::WrongLogin) : Message(Msg::NoConnection));
    } else {
        // No answer (offline) or an unknown one: a local login works on the
        // local data.
        HandOver();
    }
    ui->btnLogin->setEnabled(true);
}

void TfmLogin::HandOver()
{
    m_window.LoginHandOver();
}

void TfmLogin::OpenAfrm()
{
    HandOver();
}

// Works like a press of the button and reads the fields as they are then, so e-mail and password
// must be filled in before the timer starts.
void TfmLogin::AutoLoginTimer()
{
    AutoLogin.stop();
    btnLoginClick();
}

// The stored setting decides, not the box. If it is off, it goes on only with a password that
// matches the local one, else the box is unchecked again; if it is on, it goes off without asking
// for one.
void TfmLogin::sbPassStayClick(bool on)
{
    Q_UNUSED(on);
    TLoginRows rows = Rows();
    if (!rows.RememberOn()) {
        const QString typed = ui->edtPass->text();
        if (rows.PasswordMatches(typed)) {
            rows.SetRemember(true, typed);
        } else {
            ui->sbPass->setChecked(false);
            ShowToast(QStringLiteral("Şifre Yanlış"), 250);
        }
    } else {
        rows.SetRemember(false);
        ui->sbPass->setChecked(false);
    }
}

// Turns the login page to the new-device login: btnKLogin, which restores the account from the
// server, stands in for btnLogin, and registering is offered.
void TfmLogin::btnEskiKayitClick()
{
    ui->Layout3->show();
    ui->btnYeni->show();
    SetPage(PageLogin);
    ui->btnLogin->hide();
    ui->btnKLogin->show();
    DMod().SessionFID = QStringLiteral("0");
    ui->btnMevcut->setText(Message(M::JoinCompany));
}

// --- Language ------------------------------------------------------------

void TfmLogin::rbChange(QRadioButton *radio)
{
    TDMod &d = DMod();
    // The index comes from the radio's Tag property and the code from its object name after the
    // first two letters: a radio named rbEN would give EN.
    d.DilIndex = radio->property("Tag").toInt();
    d.DilCode = radio->objectName().mid(2);
    d.Db.ExecuteSql(QStringLiteral("Update ZAYARLAR set D=? where ID=1"), {d.DilIndex});
    // The texts of the new language must be loaded before LoginDilSetting translates the frame
    // from them.
    FillLanguageLists(d.DilIndex, d.Lang);
    LoginDilSetting();
    ui->btnYenikayit->setText(Message(M::NewCompany));
    ui->btnMevcut->setText(Message(M::JoinCompany));
    btnEskiKayitClick();
}

void TfmLogin::LoginDilSetting()
{
    TranslateKeyedCaptions(this, DMod().Lang, LoginCaptionClasses);
    // This caption is a message and not a keyed caption, so it is set after the translation has
    // run over the frame.
    ui->cbYenikayit->setText(Message(M::JoinCompany));
    if (DMod().RightToLeft)
        m_window.ArapcaSetting();
}

// --- Registration ----------------------------------------------------------

void TfmLogin::btnYeniClick()
{
    SetPage(PageRegistration);
}

// Language index 1 shows mTRPP; every other index shows mEnPP.
void TfmLogin::PrepareNewRegistrationPages()
{
    const bool turkish = DMod().DilIndex == 1;
    ui->mTRPP->setVisible(turkish);
    ui->mEnPP->setVisible(!turkish);
}

// Runs twice for a user who has not agreed yet. The first call leads to the privacy page and notes
// 1 in m_privacyNext; btnGizlilikClick then calls it again with the box checked, and the user page
// opens.
void TfmLogin::btnYenikayitClick()
{
    if (ui->cbOnay->isChecked()) {
        // Someone founding a company gives name and phone on the company page, so the user page
        // hides them.
        ui->lblAdi->hide();
        ui->lblTel->hide();
        ui->lyenikul->hide();
        ui->lblFirmaEkle->clear();
        RegistrationOrigin = PageRegistration;
        SetPage(PageUser);
        return;
    }
    ui->lyenikul->hide();
    ui->lblFirmaEkle->clear();
    PrepareNewRegistrationPages();
    m_privacyNext = 1;
    SetPage(PagePrivacy);
}

// The joining counterpart of btnYenikayitClick, with 2 noted as the way on after the privacy page.
void TfmLogin::btnMevcutClick()
{
    if (ui->cbOnay->isChecked()) {
        // The message text holds a backslash and an n as two characters; they become a real line
        // break here.
        ui->lblSorgu->setText(Message(M::EnterFirmId).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
        ui->lblAdi->show();
        ui->lblTel->show();
        SetPage(PageInquiry);
        return;
    }
    PrepareNewRegistrationPages();
    m_privacyNext = 2;
    SetPage(PagePrivacy);
}

// The button is enabled only while cbOnay is checked, so the handler called here takes its agreed
// branch and does not come back to the privacy page.
void TfmLogin::btnGizlilikClick()
{
    if (m_privacyNext == 1)
        btnYenikayitClick();
    else if (m_privacyNext == 2)
        btnMevcutClick();
    TDMod &d = DMod();
    // LoginDilSetting mirrors the layout by this flag, so it is renewed from the current language
    // before the call.
    d.RightToLeft = IsRightToLeftLanguage(d.DilIndex);
    if (d.RightToLeft)
        LoginDilSetting();
}

QString TfmLogin::ReplyError(const TAccountReply &reply) const
{
    // No reply line: the channel has shown its no-connection toast; the
    // page says it too instead of blaming the user's values.
    return reply.Replied ? Message(M::ProcessError) : Message(Msg::NoConnection);
}

void TfmLogin::btnFirmaSorgulaClick()
{
    const QString code = ui->edtFirmaKodu->text().trimmed();
    // Hidden first and shown again only for a company that was found. btnKLoginClick reads the
    // button's state as the result of this call.
    ui->btnFirmaBuma->hide();
    if (code.size() < MinCompanyCodeLength) {
        ui->lblFirmabul->setText(Message(M::FirmNotFound));
        return;
    }
    TAccountRequests *requests = Requests();
    const TAccountReply reply = requests ? requests->CompanyLookup(code) : TAccountReply{};
    if (reply.Accepted()) {
        ui->lblFirmabul->setText(reply.Text);
        ui->btnFirmaBuma->show();
        ui->lblFirmaEkle->setText(reply.Text + QStringLiteral("\r\n") + Message(M::AddNewUser));
        ui->lyenikul->show();
        // Marks the joining path: btnEkUserClick then registers with this company, and Button7
        // leads back to the inquiry.
        RegistrationOrigin = PageInquiry;
    } else {
        ui->lblFirmabul->setText(reply.Replied ? Message(M::FirmNotFound) : Message(Msg::NoConnection));
    }
}

void TfmLogin::btnFirmaBumaClick()
{
    // Tested again because the code can be edited after the inquiry, and the field is read once
    // more when the user joins.
    if (ui->edtFirmaKodu->text().trimmed().size() >= MinCompanyCodeLength)
        SetPage(PageUser);
}

void TfmLogin::edtUEmailExit()
{
    // The glow is the error mark, so it is on while the address is not valid.
    efUEmail->setEnabled(!IsValidEmail(ui->edtUEmail->text().trimmed()));
}

void TfmLogin::edtUPas1Exit()
{
    if (ui->edtUPas1->text().size() >= MinPasswordLength) {
        efUPas1->setEnabled(false);
        // Only the message about the length is taken away here; another error in the same label
        // stays.
        if (ui->lblHata3->text() == Message(M::PasswordShort))
            ui->lblHata3->clear();
    } else {
        ui->lblHata3->setText(Message(M::PasswordShort));
        efUPas1->setEnabled(true);
    }
}

void TfmLogin::SetBusy(QWidget *spinner, QAbstractButton *button, bool busy)
{
    spinner->setVisible(busy);
    button->setEnabled(!busy);
}

void TfmLogin::GlowsOff()
{
    for (QGraphicsEffect *g : {efAdi, efKulTelfon, efUEmail, efUPas1, efUPas2, efUlke, efSehir, efFirmaadi, efFAdi,
                               efFirmaCep})
        g->setEnabled(false);
}

// Checks the user page and then follows RegistrationOrigin: a founder goes on to the company page
// with nothing registered so far, while a joining user is registered here and ends on the waiting
// page.
void TfmLogin::btnEkUserClick()
{
    TDMod &d = DMod();
    ui->lblHata3->setText(Message(M::PleaseWait));
    // The cleaned address is put back into the field, because btnfirmakayitsonClick reads it from
    // there later.
    ui->edtUEmail->setText(ui->edtUEmail->text().trimmed().toLower());
    SetBusy(ui->AniIndi2, ui->btnEkUser, true);
    DBClear();
    const QString email = ui->edtUEmail->text();
    const QString password = ui->edtUPas1->text();
    GlowsOff();
    // The checks below all run, so every wrong field glows, but a later message replaces an
    // earlier one. With "abc" and "abd" as passwords and an empty e-mail, three fields glow and,
    // if the name passes, the text asks for the e-mail.
    QString error;
    if (password != ui->edtUPas2->text()) {
        efUPas1->setEnabled(true);
        efUPas2->setEnabled(true);
        error = Message(M::PasswordsDiffer);
    }
    if (password.size() < MinPasswordLength) {
        efUPas1->setEnabled(true);
        error = Message(M::PasswordShort);
    }
    if (!PasswordAllowed(password)) {
        // The request line ends its fields at these characters.
        efUPas1->setEnabled(true);
        error = PasswordCharactersHint();
    }
    if (email.isEmpty() || !IsValidEmail(email)) {
        efUEmail->setEnabled(true);
        error = Message(M::NoEmail);
    }
    if (RegistrationOrigin == PageInquiry && ui->edtAdi->text().trimmed().size() < MinJoiningNameLength) {
        efAdi->setEnabled(true);
        error = Message(M::NameShort);
    }
    TAccountRequests *requests = Requests();
    // The server is asked only when the local checks have passed. A reply of "0" means the address
    // is taken, and another non-empty text lets it through.
    if (error.isEmpty()) {
        const TAccountReply taken = requests ? requests->EmailTakenCheck(email) : TAccountReply{};
        if (!taken.Replied || taken.Text.isEmpty()) {
            error = Message(Msg::NoConnection);
        } else if (taken.Text == QLatin1String("0")) {
            error = email + QLatin1Char(' ') + Message(M::EmailTaken);
            efUEmail->setEnabled(true);
        }
    }
    // Needed before each return from here on; without it the spinner would keep running and the
    // button stay off.
    const auto finish = [this] { SetBusy(ui->AniIndi2, ui->btnEkUser, false); };
    if (!error.isEmpty()) {
        ui->lblHata3->setText(error);
        finish();
        return;
    }
    ui->lblHata3->clear();
    GlowsOff();
    if (RegistrationOrigin == PageRegistration) {
        OpenCompanyPage();
        finish();
        return;
    }
    if (RegistrationOrigin != PageInquiry) {
        finish();
        return;
    }
    // Joining a company: its row from the server, then this user.
    TLoginRows rows = Rows();
    // requests is not null here: without it the e-mail check above got an empty reply and the
    // method returned with an error.
    const TAccountReply record = requests->CompanyRecordRequest(ui->edtFirmaKodu->text().trimmed());
    const std::optional<QVariantList> company =
        record.Accepted() ? ServerRowValues(CompanyRowTable(), record.Text) : std::nullopt;
    // The company row goes in before the user is registered, because CompanyId() below reads the
    // id from it.
    if (!company || !rows.InsertCompany(*company)) {
        // An accepted reply at this point means that the row could not be read or stored;
        // otherwise the request itself failed.
        ui->lblHata3->setText(record.Accepted() ? Message(M::ProcessError) : ReplyError(record));
        finish();
        return;
    }
    TNewUser user;
    user.CompanyId = rows.CompanyId();
    user.DeviceId = DeviceId();
    user.Name = ui->edtAdi->text();
    user.Email = email;
    user.Password = password;
    user.Mobile = ui->edtKulTelfon->text();
    user.SystemLanguage = SystemLanguage();
    user.LanguageCode = d.DilCode;
    user.Platform = d.PlatformName;
    const TAccountReply registered = requests->UserRegistration(user);
    // The reply must be a whole number above zero to count as the user's id; "0" or other text
    // ends the registration.
    const std::optional<qlonglong> uid = registered.Accepted() ? WholeNumber(registered.Text) : std::nullopt;
    if (!uid || *uid <= 0) {
        ui->lblHata3->setText(ReplyError(registered));
        finish();
        return;
    }
    // The local users are replaced only after the server has given the new id.
    rows.DeleteUsers();
    if (!rows.InsertUser(TAccountRequests::LocalUserRow(*uid, user, d.Platform().Now()), password)) {
        ui->lblHata3->setText(Message(M::ProcessError));
        finish();
        return;
    }
    // Kept in memory so that btnOnaytestClick can log the user in without asking for the password
    // again.
    m_heldPassword = password;
    ShowWaiting();
    finish();
}

void TfmLogin::OpenCompanyPage()
{
    SetPage(PageCompany);
    // The page needs a country, and a fresh file has none.
    ImportPlaces(TPlaceLevel::AllCountries());
}

// Places are needed before a session exists, so the request goes out with company -1, user 0 and
// the placeholder password. Without a sync module nothing is requested.
void TfmLogin::ImportPlaces(const TPlaceLevel &level)
{
    TSyncModule *sync = TSyncModule::Instance();
    if (!sync)
        return;
    TLineIdentity identity = TLineIdentity::Of(sync->Ctx);
    identity.Fid = QStringLiteral("-1");
    identity.Uid = QStringLiteral("0");
    identity.Pass = QString::fromLatin1(BuildSettings::PlaceholderPassword);
    sync->Places.StartIfMissing(level, identity);
}

void TfmLogin::btnfirmakayitsonClick()
{
    TDMod &d = DMod();
    ui->lblHata4->setText(Message(M::PleaseWait));
    SetBusy(ui->AniIndi3, ui->btnfirmakayitson, true);
    DBClear();
    d.SessionFID = QStringLiteral("-1");
    d.RequestOp = QStringLiteral("1");
    d.SessionUID = QStringLiteral("0");
    d.SessionPass = QString::fromLatin1(BuildSettings::PlaceholderPassword);
    const auto finish = [this] { SetBusy(ui->AniIndi3, ui->btnfirmakayitson, false); };

    GlowsOff();
    QString error;
    bool failed = false;
    // Marks one field and keeps its message; the last failing check decides the text. With mobile
    // and firm name both empty, both glow and the firm name is asked for. The flag records the
    // failure apart from the text, since the country check gives nothing but blanks.
    const auto fail = [&](QGraphicsEffect *glow, const QString &message) {
        glow->setEnabled(true);
        error = message;
        failed = true;
    };
    if (ui->edtFirmaCep->text().trimmed().isEmpty())
        fail(efFirmaCep, Message(M::NoMobile));
    // The id counts, not the text: a country has to be chosen in the picker, which writes its id
    // into the field.
    if (ui->edtUlke->HelpContext() == 0)
        fail(efUlke, QStringLiteral("  "));
    if (ui->edtFAdi->text().trimmed().isEmpty())
        fail(efFAdi, Message(M::NoOwner));
    if (ui->edtFirmaadi->text().trimmed().isEmpty())
        fail(efFirmaadi, Message(M::NoCompanyName));
    if (failed) {
        ui->lblHata4->setText(error);
        finish();
        return;
    }
    ui->lblHata4->clear();

    TAccountRequests *requests = Requests();
    TNewCompany company{ui->edtFirmaadi->text(), ui->edtFAdi->text(),     ui->edtUEmail->text(),
                        ui->edtFirmaWeb->text(), ui->edtFirmaCep->text(), ui->edtFirmaTel->text()};
    const TAccountReply registered = requests ? requests->CompanyRegistration(company) : TAccountReply{};
    const std::optional<TAccountRequests::TRegisteredCompany> codes = TAccountRequests::RegisteredCompany(registered);
    if (!codes) {
        ui->lblHata4->setText(ReplyError(registered));
        finish();
        return;
    }
    TNewUser user;
    // The id is taken from the server's reply, since the company has no local row yet.
    user.CompanyId = QString::number(codes->Fid);
    user.DeviceId = DeviceId();
    // The owner's name steps in when the user name is empty.
    user.Name = ui->edtAdi->text().isEmpty() ? ui->edtFAdi->text() : ui->edtAdi->text();
    user.Email = ui->edtUEmail->text();
    user.Password = ui->edtUPas1->text();
    user.Mobile = ui->edtFirmaCep->text();
    user.SystemLanguage = SystemLanguage();
    user.Country = ui->edtUlke->text();
    user.State = ui->edtSehir->text();
    user.LanguageCode = d.DilCode;
    user.CountryId = QString::number(ui->edtUlke->HelpContext());
    user.Platform = d.PlatformName;
    user.FirstOfCompany = true;
    const TAccountReply userReply = requests->UserRegistration(user);
    const std::optional<qlonglong> uid = userReply.Accepted() ? WholeNumber(userReply.Text) : std::nullopt;
    if (!uid || *uid <= 0) {
        ui->lblHata4->setText(ReplyError(userReply));
        finish();
        return;
    }
    TLoginRows rows = Rows();
    // The local rows are replaced only once the server has given both the company's codes and the
    // user's id, so a refusal above does not get this far.
    rows.DeleteRegisteredRows();
    const QDateTime now = d.Platform().Now();
    // The values go by position, so their order has to stay as InsertCompany expects it. An empty
    // web address or phone becomes a null value instead of an empty text.
    const QVariantList companyRow{codes->Fid,
                                  codes->Code,
                                  codes->RCode,
                                  company.Name.trimmed(),
                                  company.Owner.trimmed(),
                                  company.Email.trimmed(),
                                  company.Web.trimmed().isEmpty() ? QVariant() : QVariant(company.Web.trimmed()),
                                  company.Mobile.trimmed(),
                                  company.Phone.trimmed().isEmpty() ? QVariant() : QVariant(company.Phone.trimmed()),
                                  QStringLiteral("1"),
                                  1,
                                  now,
                                  QVariant()};
    // The user row is tried only when the company row went in; a failure of either ends here.
    if (!rows.InsertCompany(companyRow) || !rows.InsertUser(TAccountRequests::LocalUserRow(*uid, user, now), user.Password)) {
        ui->lblHata4->setText(Message(M::ProcessError));
        finish();
        return;
    }
    // The new company's administrator is active at once.
    SetPage(PageLogin);
    ui->edtEmail->SetEText(user.Email);
    // Read back from the stored row, the real ids replace the -1 and 0 set for the registration.
    if (const std::optional<TLoginRows::TLogin> session = rows.SessionRow()) {
        d.SessionUID = session->Uid;
        d.SessionFID = session->Fid;
        d.SessionYetki = session->Yetki;
        d.SessionEmail = session->Email;
    }
    d.SessionPass = user.Password;
    m_heldPassword = user.Password;
    OpenAfrm();
    // From now on the account is known here, so the login page keeps just the local login button.
    ui->btnYeni->hide();
    ui->btnKLogin->hide();
    ui->btnLogin->show();
    d.Db.ExecuteSql(QStringLiteral("update TUPDATE SET SAAT=?"), {now.time()});
    d.Online = true;
    ui->btnLogin->setEnabled(true);
    finish();
}

void TfmLogin::edtKonumClick(QWidget *field)
{
    // The host may give no frame or one of another kind; the cast then yields null and the click
    // does nothing.
    auto *picker = qobject_cast<TPickerFrame *>(m_window.Host().ShowFrame(TFrameKind::Picker));
    if (!picker)
        return;
    TPickerArgs args;
    // The cities depend on the chosen country, so its id goes along; the country list needs no
    // argument.
    if (field == ui->edtSehir)
        args.Id = ui->edtUlke->HelpContext();
    m_window.SetBackState(TBackState::PickerOpen);
    picker->Open(field, args, [this](const TPickerChoice &choice) {
        // The picker has already written text and id into the field. A city needs nothing more; a
        // country also resets what depends on it.
        if (choice.Sender != ui->edtUlke)
            return;
        // A country: the city field starts again; without states it is off.
        ui->edtSehir->clear();
        ui->edtSehir->SetHelpContext(0);
        ui->edtSehir->setEnabled(choice.SubEntries > 0);
        // Its states are the city field's list.
        if (choice.SubEntries > 0)
            ImportPlaces(TPlaceLevel::StatesOf(choice.Id));
        const QString phoneCode = DMod().Db.QueryScalar(
            QStringLiteral("select PHONECODE from XCOUNTRIES where ID=?"), {choice.Id});
        if (choice.SubEntries > 0 && phoneCode != SqlFailed) {
            // The tooltips double as storage: edtFirmaCepEnter takes the phone code from there.
            ui->edtFirmaCep->setToolTip(phoneCode);
            ui->edtFirmaTel->setToolTip(phoneCode);
        }
    });
}

void TfmLogin::edtFirmaCepEnter(QWidget *field)
{
    auto *edit = qobject_cast<QLineEdit *>(field);
    // The code is filled in only when the field is empty, so a number already typed is kept.
    if (edit && edit->text().isEmpty() && !edit->toolTip().isEmpty())
        edit->setText(edit->toolTip());
}

// --- New device --------------------------------------------------------------

void TfmLogin::btnKLoginClick()
{
    TDMod &d = DMod();
    const QString email = ui->edtEmail->text().trimmed();
    const QString typed = ui->edtPass->text();
    // Compared before the local rows are cleared or the server is asked: a match fills the session
    // from the review account and opens the program with Online off.
    if (const std::optional<TReviewLogin> review =
            ReviewLogin(TReviewAccounts::OfBuild(), email, typed, d.Platform().Now().date())) {
        d.Online = false;
        d.SessionUID = review->Uid;
        d.SessionFID = review->Fid;
        d.SessionPass = review->Pass;
        d.SessionYetki = QStringLiteral("1");
        OpenAfrm();
        return;
    }
    ui->lyLust->show();
    ui->lbKurulum->setText(Message(M::PleaseWait));
    ui->btnKLogin->setEnabled(false);
    // Undoes the waiting state in one place: error shown, spinner layer hidden, button on again.
    // The exits that do not call it must do this themselves.
    const auto failed = [this](const QString &reason) {
        ui->Layout4->show();
        ui->lblHata->setText(reason);
        ui->lblHata->show();
        ui->lbldurum->hide();
        ui->lbKurulum->clear();
        ui->btnKLogin->setEnabled(true);
        ui->lyLust->hide();
    };
    DBClear();
    TAccountRequests *requests = Requests();
    const TAccountReply reply = requests ? requests->AccountRestore(DeviceId(), email, typed) : TAccountReply{};
    // The reply is told apart by its form, in this order: empty means no connection, "2" a
    // refusal, 12 characters without the separator a company code, and the rest is read as a
    // company row and a user row.
    if (!reply.Replied || reply.Text.isEmpty()) {
        failed(Message(Msg::NoConnection));
        return;
    }
    if (reply.Text == RestoreRefused) {
        failed(Message(M::WrongRestore));
        return;
    }
    if (reply.Text.size() == CompanyCodeLength && !reply.Text.contains(RestoreSeparator)) {
        // Registered there, but to register again as a user of this company.
        ui->lyLust->hide();
        ui->lbKurulum->clear();
        ui->btnKLogin->setEnabled(true);
        ui->edtFirmaKodu->setText(reply.Text);
        btnFirmaSorgulaClick();
        // isHidden asks for the button's own flag. isVisible would be false here even after a hit,
        // because the inquiry page is not the current one.
        if (!ui->btnFirmaBuma->isHidden()) {
            RegistrationOrigin = PageInquiry;
            ui->lblAdi->show();
            ui->lblTel->show();
            ui->edtUEmail->setText(email);
            SetPage(PageUser);
        }
        return;
    }
    ui->lblHata->hide();
    const std::optional<TAccountRequests::TRestoredRows> restored = TAccountRequests::RestoredRows(reply.Text);
    if (!restored) {
        failed(Message(M::ProcessError));
        return;
    }
    TLoginRows rows = Rows();
    rows.DeleteCompanies();
    if (!rows.InsertCompany(restored->Company)) {
        failed(Message(M::ProcessError));
        return;
    }
    rows.DeleteUsers();
    if (!rows.InsertUser(restored->User, typed)) {
        // The company row is taken out again, so a failed restore does not leave a company without
        // its user.
        rows.DeleteCompanies();
        failed(Message(M::ProcessError));
        return;
    }
    ui->btnKLogin->hide();
    ui->btnLogin->show();
    ui->btnKLogin->setEnabled(true);
    ui->btnYeni->hide();
    ui->lyLust->hide();
    ui->lbKurulum->clear();
    // The login field now holds a password typed for this account.
    ui->edtEmail->SetEText(email);
    ui->edtPass->SetEText(typed);
    m_heldPassword = typed;
    if (const std::optional<TLoginRows::TLogin> login = rows.AnyLoginRow()) {
        d.SessionFID = login->Fid;
        d.SessionUID = login->Uid;
    }
    d.SessionPass = typed;
    // The login follows by itself after 40 seconds; the user row was stored with the same typed
    // password that now stands in the field.
    AutoLogin.start();
    d.tLogin.start();
}

// --- Approval --------------------------------------------------------------

void TfmLogin::ApprovalPageRequest()
{
    ui->btnOnayla->setText(Caption(Cap::ConfirmUser));
    ui->btnOnayiptal->setText(Caption(Cap::CancelUser));
    SetPage(PageConfirmation);
    TAccountRequests *requests = Requests();
    // Asked afresh every time: after an answer the same line follows within
    // the duplicate window, and a further waiting user must still be found.
    const TAccountReply reply = requests ? requests->PendingApprovalQuery(true) : TAccountReply{};
    // The reply is an id and a text, parted at the first comma: "57,Ada, Sales" gives user 57 and
    // "Ada, Sales". Testing for above 0 refuses both a reply without a comma and one that starts
    // with it.
    const qsizetype comma = reply.Text.indexOf(QLatin1Char(','));
    const std::optional<qlonglong> uid = comma > 0 ? WholeNumber(reply.Text.left(comma)) : std::nullopt;
    if (reply.Accepted() && uid && *uid > 0) {
        PendingUid = QString::number(*uid);
        ui->lblUseronay->setText(reply.Text.mid(comma + 1));
        return;
    }
    // Nobody is waiting. The emptied id keeps the two answer buttons from sending anything, and
    // the login goes on into the program.
    PendingUid.clear();
    HandOver();
}

// The local state changes only after the server's "ok". The login then runs again whatever the
// answer was, and its check leads to the next waiting user or into the program.
void TfmLogin::btnOnaylaClick()
{
    TAccountRequests *requests = Requests();
    if (requests && !PendingUid.isEmpty() && requests->ApprovalAnswer(true, PendingUid).Is(QStringLiteral("ok")))
        Rows().SetUserState(PendingUid.toLongLong(), 1);
    btnLoginClick();
}

// Follows the same steps as the confirmation, but stores -1 as the user's state.
void TfmLogin::btnOnayiptalClick()
{
    TAccountRequests *requests = Requests();
    if (requests && !PendingUid.isEmpty() && requests->ApprovalAnswer(false, PendingUid).Is(QStringLiteral("ok")))
        Rows().SetUserState(PendingUid.toLongLong(), -1);
    btnLoginClick();
}

void TfmLogin::btnOnaytestClick()
{
    TDMod &d = DMod();
    TLoginRows rows = Rows();
    d.SessionFID = rows.CompanyId();
    const std::optional<TLoginRows::TLogin> login = rows.AnyLoginRow();
    TAccountRequests *requests = Requests();
    // Without requests or a login row the empty reply fails the test below, so login is certain to
    // hold a row after it.
    const TAccountReply reply =
        requests && login ? requests->ApprovalTest(login->Uid) : TAccountReply{};
    if (!reply.Is(QStringLiteral("1"))) {
        ui->lbBasvuru->setText(rows.CompanyName() + QStringLiteral("\r\n") + Message(M::StillWaiting));
        return;
    }
    rows.ActivateLogin();
    d.SessionUID = login->Uid;
    d.SessionFID = login->Fid;
    d.SessionYetki = login->Yetki;
    d.SessionEmail = login->Email;
    ui->edtEmail->SetEText(login->Email);
    ui->lblHata->hide();
    ui->btnOnaytest->setEnabled(false);
    ui->AniIndicator1->show();
    ui->lyLust->show();
    ui->lblBekle->setText(Message(M::PleaseWait));
    ui->btnKLogin->hide();
    ui->btnYeni->hide();
    ui->btnLogin->show();
    ui->lSifre->show();
    // The password of this run's registration logs the user in after the
    // first synchronisation; a program started again since then asks for it.
    if (!m_heldPassword.isEmpty()) {
        d.SessionPass = m_heldPassword;
        ui->edtPass->SetEText(m_heldPassword);
        AutoLogin.start();
    } else {
        ui->edtPass->SetEText(QString());
    }
    // The upload runs from the timer, one second after this handler has returned, which leaves the
    // window time to paint the waiting text.
    tOnay.start();
}

void TfmLogin::tOnayTimer()
{
    tOnay.stop();
    TDMod &d = DMod();
    // The login button is off while the upload runs, and the login page comes up after it. With a
    // held password AutoLogin does the rest; without one the focus goes to the password field.
    ui->btnLogin->setEnabled(false);
    if (TSyncModule *sync = TSyncModule::Instance())
        sync->Round.ALLNetUpload();
    d.Db.ExecuteSql(QStringLiteral("update TUPDATE SET SAAT=?"), {d.Platform().Now().time()});
    ui->btnLogin->setEnabled(true);
    ui->lyLust->hide();
    ui->lbKurulum->clear();
    SetPage(PageLogin);
    if (m_heldPassword.isEmpty())
        ui->edtPass->setFocus();
}

void TfmLogin::DBClear()
{
    Rows().DBClear(DMod().DilIndex);
}

void RegisterLoginFrame(TFrameFactory &factory)
{
    factory.Register(TFrameKind::Login, [](TWindowServices &window, QWidget *parent) -> THostedFrame * {
        return new TfmLogin(window, parent);
    });
}
