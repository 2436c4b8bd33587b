/*
 * Shows the settings as a stack of pages over the current tab, stores changes in the local
 * database and sends the shared ones to the server. fopen picks a page and remembers it; the
 * entries of the list page lead to further pages, and the back button uses the remembered page to
 * choose between the list and closing the frame. Server calls go through Requests(), which may
 * give null, so callers test the pointer first. Number fields and account slots are written
 * locally even when the request fails, while a password change and the account deletion touch
 * local data only after the server has agreed.
 */
#include "frmAyarlar.h"

#include "AccountSlots.h"
#include "BuildSettings.h"
#include "DBModul.h"
#include "DecimalKeyFilter.h"
#include "DeviceInfo.h"
#include "FrameCaptions.h"
#include "LoginRows.h"
#include "PaintedPictures.h"
#include "PasswordHash.h"
#include "Platform.h"
#include "PrivacyPolicy.h"
#include "SettingsRequests.h"
#include "ShellLinks.h"
#include "SyncModule.h"
#include "TabTable.h"
#include "Toast.h"
#include "ui_frmAyarlar.h"

#include <QButtonGroup>
#include <QEvent>
#include <QListWidgetItem>
#include <QRadioButton>

namespace {

// Captions and messages of this frame (English in brackets).
namespace Cap {
constexpr int DeleteRegistration = 256; // "Should account registration information be deleted?"
constexpr int DeleteAllData = 257;      // "Should all saved data be deleted?"
constexpr int DeletionReceived = 259;   // "Your requests have been received, your records will be deleted ..."
constexpr int NotAuthorized = 261;      // "You are not authorized to delete this account."
constexpr int OldPasswordWrong = 266;   // "Old Password Incorrect"
constexpr int PasswordsDiffer = 267;    // "Different from Entered Passwords"
constexpr int PasswordShort = 268;      // "The password should be 6 characters at least"
constexpr int PasswordChanged = 270;    // "The password was changed."
constexpr int Failed = 271;             // "Transaction Failed!!"
} // namespace Cap
namespace M {
constexpr int Settings = 2;            // "Settings"
constexpr int CashAccounts = 86;       // "Cash Calculations"
constexpr int AccountCodeExists = 87;  // "Account Code exists"
constexpr int ClickToChange = 88;      // "Click to change"
constexpr int AccountListHeader = 124; // "Account Code, Account Name"
constexpr int AddUserFree = 159;       // "Add New User for Free"
constexpr int AddUserSteps = 160;      // "1. New device application download. 2. Sign up 3. Confirmation."
constexpr int UserRights = 174;        // "User Authorizations"
constexpr int ChangePassword = 175;    // "Change Password"
} // namespace M

// The limit is inclusive: a new password of 5 characters is refused, one of 6 passes this check.
constexpr int MinPasswordLength = 6;
// A support site's address is taken only from this length on.
constexpr int MinSupportSiteLength = 11;
// Compared as text with the session's role. The user list reads the same role as a number and
// compares it with 10, so both places have to change together.
const QString AdministratorRole = QStringLiteral("10");
const QString DeletionAccepted = QStringLiteral("Ok");

// Heights of the list rows (users, account slots, the account header).
constexpr int UserRowHeight = 44;
constexpr int SlotRowHeight = 30;
constexpr int HeaderRowHeight = 20;

// Only these kinds of widget are translated when the frame is built; texts on other widgets are
// set by the code of their page.
constexpr TCaptionClasses SettingsCaptionClasses =
    TCaptionClass::Label | TCaptionClass::Edit | TCaptionClass::CheckBox | TCaptionClass::Button;

// The store hints of the page on adding a user or device, and their
// Turkish forms.
struct TStoreHint
{
    const char *english;
    const char *turkish;
};
// The order matches lblStore1 to lblStore3, which OpenNewUserPage fills by index. The Turkish
// texts hold letters outside Latin-1, so they are read with fromUtf8.
const TStoreHint StoreHints[] = {
    {"Download on the App Store", "App Store'dan indirin"},
    {"Download for the desktop", "Masaüstü için indirin"},
    {"Get it on Google Play", "Google Play'den edinin"},
};

// The maker's web address as the page shows it: no scheme, no closing "/".
QString WithoutScheme(const QString &address)
{
    // Only the leading scheme and the closing slashes go, so a path inside the address stays.
    // lblWebsiteClick builds its link from the shortened text and has to put a scheme back in
    // front.
    QString t = address;
    for (const char *scheme : {"https://", "http://"})
        if (t.startsWith(QLatin1String(scheme)))
            t = t.mid(int(qstrlen(scheme)));
    while (t.endsWith(QLatin1Char('/')))
        t.chop(1);
    return t;
}

} // namespace

// Builds the pages and connects them once; stored values are read later, when a page opens. The
// captions come from the data module's language lists here, so those lists must be filled before
// the frame is made.
TfmAyarlar::TfmAyarlar(TWindowServices &window, QWidget *parent)
    : TSettingsFrame(TFrameKind::Ayarlar, parent)
    , ui(std::make_unique<Ui::TfmAyarlar>())
    , m_window(window)
{
    // Creates every widget that ui points to, so it has to run before anything below touches them.
    ui->setupUi(this);
    // The frame lies over the record frame of the tab: its own background
    // covers it.
    setAttribute(Qt::WA_StyledBackground, true);
    const TLanguageLists &lists = DMod().Lang;
    TranslateFrameCaptions(this, lists, SettingsCaptionClasses);
    // Message 175 names the entry in every language.
    ui->_lbl3->setText(Message(M::ChangePassword));
    // Both language versions are loaded here; opening the privacy page then only switches which of
    // the two is visible.
    ui->mEnPP->setPlainText(PrivacyPolicyText(false));
    ui->mTRPP->setPlainText(PrivacyPolicyText(true));
    ui->imgReset->setPixmap(LockPicture());
    // The positions matter: 0 is blank, 1 is Admin and 2 is Users. lbYetkiItemClick selects by
    // these indexes and cbyetkiChange reads them back.
    ui->cbyetki->addItems({QString(), QStringLiteral("Admin"), QStringLiteral("Users")});

    // This table is the only link between a number field and its database column. Loading, the
    // event filter and saving all go through it, so a field left out here would be neither filled
    // nor saved.
    m_fields = {{ui->edtKM0, TSettingColumn::KM0},           {ui->edtKM1, TSettingColumn::KM1},
                {ui->edtKM2, TSettingColumn::KM2},           {ui->edtKM3, TSettingColumn::KM3},
                {ui->edtKM4, TSettingColumn::KM4},           {ui->edtKM5, TSettingColumn::KM5},
                {ui->edtKMT, TSettingColumn::KMT},           {ui->edtNavigasyon, TSettingColumn::S1},
                {ui->edtEkSurucu, TSettingColumn::S2},       {ui->edtBebek, TSettingColumn::S3},
                {ui->edtOzel, TSettingColumn::S4}};
    for (const auto &[field, column] : std::as_const(m_fields)) {
        InstallDecimalKeyFilter(field);
        field->installEventFilter(this);
        // Return saves through the same method as leaving the field. The field is copied into the
        // capture under its own name because a structured binding cannot be captured directly
        // before C++20.
        connect(field, &QLineEdit::returnPressed, this, [this, f = field] { edtedtExit(f); });
    }

    // One handler serves all the entries and tells them apart by their Tag property, or by the
    // button itself where the Tag names no other page.
    for (QAbstractButton *entry : {static_cast<QAbstractButton *>(ui->ListBoxItem20), static_cast<QAbstractButton *>(ui->lblSatinAl),
                                   static_cast<QAbstractButton *>(ui->ListBoxItem2), static_cast<QAbstractButton *>(ui->_lbl2),
                                   static_cast<QAbstractButton *>(ui->_lbl3), static_cast<QAbstractButton *>(ui->ListBoxItem24),
                                   static_cast<QAbstractButton *>(ui->ListBoxItem3)})
        connect(entry, &QAbstractButton::clicked, this, [this, entry] { SettingsList1ItemClick(entry); });
    connect(ui->btnGeri, &QPushButton::clicked, this, &TfmAyarlar::btnGeriClick);
    // clicked comes from the user only, unlike toggled, so the setChecked calls that load or reset
    // the box do not run Switch1Click.
    connect(ui->Switch1, &QCheckBox::clicked, this, &TfmAyarlar::Switch1Click);

    // Each radio button sits in a row widget of its own, and Qt's automatic exclusivity works only
    // among children of one parent. The group is what keeps a single language checked.
    auto *languages = new QButtonGroup(this);
    for (QRadioButton *radio : ui->vsDil->findChildren<QRadioButton *>()) {
        languages->addButton(radio);
        m_radios << radio;
        connect(radio, &QRadioButton::clicked, this, [this, radio] { rbClick(radio); });
    }

    // The page on adding a user or device: the store pages and the web site.
    const std::pair<QPushButton *, const char *> links[] = {{ui->Image1, BuildSettings::AppStorePage},
                                                            {ui->Image2, BuildSettings::DesktopStorePage},
                                                            {ui->Image3, BuildSettings::AndroidStorePage},
                                                            {ui->Image4, BuildSettings::MakerWebAddress}};
    const char *const linkTexts[] = {"App Store", "Desktop", "Google Play", "Web"};
    for (int i = 0; i < 4; ++i) {
        QPushButton *image = links[i].first;
        image->setText(QString::fromLatin1(linkTexts[i]));
        // The tooltip is also the storage for the target: ImageClick opens whatever address it
        // holds, so changing the tooltip changes the link.
        image->setToolTip(QString::fromLatin1(links[i].second));
        connect(image, &QPushButton::clicked, this, [this, image] { ImageClick(image); });
    }
    ui->lblWebsite->setText(WithoutScheme(QString::fromLatin1(BuildSettings::MakerWebAddress)));
    connect(ui->lblWebsite, &QPushButton::clicked, this, &TfmAyarlar::lblWebsiteClick);

    connect(ui->lbYetki, &QListWidget::itemClicked, this, &TfmAyarlar::lbYetkiItemClick);
    // activated is sent for a choice by the user, not for setCurrentIndex, so showing a user's
    // role does not send a rights change.
    connect(ui->cbyetki, &QComboBox::activated, this, &TfmAyarlar::cbyetkiChange);
    connect(ui->edtDurum, &QCheckBox::clicked, this, &TfmAyarlar::edtDurumSwitch);

    connect(ui->lbHesap, &QListWidget::itemClicked, this, &TfmAyarlar::lbHesapItemClick);
    for (QRadioButton *kind : {ui->rbKasa, ui->rbBankalar, ui->rbKartlar})
        connect(kind, &QRadioButton::toggled, this, [this](bool on) {
            // A change of kind sends toggled twice, once for the button going off and once for the
            // one going on; only the second is acted on.
            if (on)
                rbKasaChange();
        });
    // The bank combo fills itself on first focus, and the button row takes clicks of its own; both
    // are handled in eventFilter.
    ui->cbHesaplar->installEventFilter(this);
    ui->pnlK5->installEventFilter(this);
    connect(ui->btnHEkle, &QPushButton::clicked, this, [this] { btnHEkleClick(ui->btnHEkle); });
    connect(ui->btnKIptal, &QPushButton::clicked, this, [this] { btnHEkleClick(ui->btnKIptal); });

    connect(ui->PasKaydet, &QPushButton::clicked, this, &TfmAyarlar::btnPasKaydetClick);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and that class is
// known once ui_frmAyarlar.h is included.
TfmAyarlar::~TfmAyarlar() = default;

TDMod &TfmAyarlar::DMod() const
{
    return m_window.DMod();
}

// Callers must be ready for null and ask again for each action rather than keep the pointer.
TSettingsRequests *TfmAyarlar::Requests()
{
    return SyncRequests(m_requests);
}

// Messages and captions are two separate lists with their own numbers: constants from M belong
// here, those from Cap belong to Caption(). Mixing them up would compile and show an unrelated
// text.
QString TfmAyarlar::Message(int n) const
{
    return DMod().Lang.Message(n);
}

QString TfmAyarlar::Caption(int n) const
{
    return DMod().Lang.Caption(n);
}

bool TfmAyarlar::eventFilter(QObject *watched, QEvent *event)
{
    // The test is whether a column was found, not its value, so a column numbered 0 would count as
    // well. Line edits outside m_fields, such as the password fields, fall through.
    if (auto *field = qobject_cast<QLineEdit *>(watched); field && ColumnOf(field)) {
        if (event->type() == QEvent::FocusIn)
            edtedtEnter(field);
        else if (event->type() == QEvent::FocusOut)
            edtedtExit(field);
    } else if (watched == ui->cbHesaplar && event->type() == QEvent::FocusIn) {
        cbHesaplarEnter();
    } else if (watched == ui->pnlK5 && event->type() == QEvent::MouseButtonRelease) {
        // A click on the button row itself saves as well.
        btnHEkleClick(ui->pnlK5);
    }
    // The event is passed on in every case, so a watched widget still does its own focus and mouse
    // handling.
    return TSettingsFrame::eventFilter(watched, event);
}

// --- Pages -------------------------------------------------------------------

namespace {

// The pages of TABAyar by their number, in the layout's order.
constexpr int PageNumbers[] = {TfmAyarlar::PageList,      TfmAyarlar::PagePassword, TfmAyarlar::PageUsers,
                               TfmAyarlar::PageLanguages, TfmAyarlar::PagePrivacy,  TfmAyarlar::PageNewUser,
                               TfmAyarlar::PageAccounts};

} // namespace

// Translates the stack's position into a page number. An empty stack (index -1) or a position
// beyond the table counts as the list page. PageNumbers must follow the layout's order, or pages
// would be mistaken for one another.
int TfmAyarlar::Page() const
{
    const int index = ui->TABAyar->currentIndex();
    return index >= 0 && index < int(std::size(PageNumbers)) ? PageNumbers[index] : PageList;
}

void TfmAyarlar::SetPage(int page)
{
    // A number that is not in the table leaves the current page showing.
    const auto at = std::find(std::begin(PageNumbers), std::end(PageNumbers), page);
    if (at != std::end(PageNumbers))
        ui->TABAyar->setCurrentIndex(int(at - std::begin(PageNumbers)));
}

// Entry point for the main window. The page may be opened directly, without passing the list.
void TfmAyarlar::fopen(int page)
{
    SetPage(page);
    // btnGeriClick compares against this: only a screen opened on the list goes back to the list.
    // This is why the list's values need loading only when the list itself is opened.
    SettingsPageOpened = page;
    ui->lTitle->clear();
    // Back points where the screen's start is.
    ui->btnGeri->setText(layoutDirection() == Qt::RightToLeft ? QStringLiteral("\u2192") : QStringLiteral("\u2190"));
    if (page == PageNewUser)
        OpenNewUserPage();
    else if (page == PageAccounts)
        OpenAccountsPage();
    m_window.NewAddButtonHide();
    if (page == PageList) {
        ui->Title->setText(Message(M::Settings));
        LoadListPage();
    }
}

void TfmAyarlar::OpenNewUserPage()
{
    ui->Title->clear();
    ui->lblYeniUser->setText(Message(M::AddUserFree));
    ui->lblUserMetin->setText(Message(M::AddUserSteps));
    // Language index 1 is Turkish; every other language gets the English store hints.
    const bool turkish = DMod().DilIndex == 1;
    QLabel *const hints[] = {ui->lblStore1, ui->lblStore2, ui->lblStore3};
    for (int i = 0; i < 3; ++i)
        hints[i]->setText(QString::fromUtf8(turkish ? StoreHints[i].turkish : StoreHints[i].english));
}

void TfmAyarlar::LoadListPage()
{
    // Without a stored settings row the fields keep what they show. Otherwise the column's enum
    // value is the index into the array, and SettingFieldText turns the stored value into the
    // shown one.
    const std::optional<std::array<QString, SettingColumnCount>> values = TSettingsRows(DMod().Db).Read();
    if (values)
        for (const auto &[field, column] : std::as_const(m_fields))
            field->setText(SettingFieldText(column, values->at(size_t(column))));
    TLoginRows rows(DMod().Db, DMod().Platform());
    ui->Switch1->setChecked(rows.RememberOn());
    const std::optional<TLoginRows::TCompanyLine> company = rows.ActiveCompany();
    ui->_lbl6->setText(QStringLiteral("Firm  No: ") + (company ? company->Code : QString()));
}

// An entry whose Tag is another page number opens that page. A Tag equal to PageList marks an
// action instead, chosen by comparing the button, and leaves the page as it is.
void TfmAyarlar::SettingsList1ItemClick(QAbstractButton *entry)
{
    const int tag = entry->property("Tag").toInt();
    if (tag == PageList) {
        if (entry == ui->lblSatinAl)
            lblSatinAlClick();
        else if (entry == ui->ListBoxItem2)
            ListBoxItem2Click();
        else if (entry == ui->ListBoxItem3)
            _lbl1Click();
        return;
    }
    SetPage(tag);
    ui->lTitle->clear();
    switch (tag) {
    case PagePassword:
        ui->Title->setText(Message(M::ChangePassword));
        break;
    case PageUsers:
        ui->Title->setText(Message(M::UserRights));
        // The refresh comes before UserListe, which reads the local rows. With no requests object
        // the list still appears, from what is stored locally.
        if (TSettingsRequests *requests = Requests())
            requests->ReloadUsers(false);
        UserListe();
        break;
    case PageLanguages:
        OpenLanguagesPage();
        break;
    case PagePrivacy: {
        ui->Title->clear();
        const bool turkish = DMod().DilIndex == 1;
        ui->mTRPP->setVisible(turkish);
        ui->mEnPP->setVisible(!turkish);
        break;
    }
    default:
        break;
    }
}

void TfmAyarlar::btnGeriClick()
{
    // Opened on the list and moved to the password page, the first press returns to the list and
    // the second closes the frame. Opened directly on the accounts page, the first press closes
    // it.
    if (Page() == PageList || SettingsPageOpened != PageList) {
        m_window.Host().HideFrame(TFrameKind::Ayarlar);
        m_window.TabMenu(RentalsTab);
        ui->lTitle->clear();
        return;
    }
    SetPage(PageList);
    ui->lTitle->clear();
    ui->Title->setText(Message(M::Settings));
}

// The box has already changed when this runs, so a refusal has to set it back.
void TfmAyarlar::Switch1Click(bool on)
{
    TDMod &d = DMod();
    TLoginRows rows(d.Db, d.Platform());
    if (!on) {
        rows.SetRemember(false);
        return;
    }
    // Remembering keeps the session's password; one that is not this
    // login's (a session begun without it) is not stored.
    if (!rows.PasswordMatches(d.SessionPass) || !rows.SetRemember(true, d.SessionPass))
        ui->Switch1->setChecked(false);
}

// --- Number fields -----------------------------------------------------------

std::optional<TSettingColumn> TfmAyarlar::ColumnOf(const QLineEdit *field) const
{
    // Compares pointers. An empty result means the line edit is not a settings number, and
    // eventFilter relies on that to leave other fields alone.
    for (const auto &[f, column] : m_fields)
        if (f == field)
            return column;
    return std::nullopt;
}

void TfmAyarlar::edtedtEnter(QLineEdit *field)
{
    // One member serves all the fields, since Qt sends the focus-out of the old field before the
    // focus-in of the next. The old field is thus finished before its starting text is
    // overwritten.
    SettingValueOnEnter = field->text().trimmed();
}

// Turns the typed text into a stored value, rewrites the field in its standard form, and saves
// only a real change. Text that equals the starting text after trimming ends here at once.
void TfmAyarlar::edtedtExit(QLineEdit *field)
{
    const std::optional<TSettingColumn> column = ColumnOf(field);
    const QString typed = field->text().trimmed();
    if (!column || typed == SettingValueOnEnter)
        return;
    const std::optional<QString> plain = SettingValueOfText(*column, typed);
    if (!plain) {
        // No number: the field keeps what it held.
        field->setText(SettingValueOnEnter);
        return;
    }
    // Values are compared, not spellings: a different way of writing the same number is only
    // tidied up and not sent. A starting text that was no number, such as an unreadable one,
    // counts as changed.
    const bool changed = SettingValueOfText(*column, SettingValueOnEnter) != plain;
    field->setText(SettingFieldText(*column, *plain));
    // Return and then the focus leaving save once.
    SettingValueOnEnter = field->text().trimmed();
    if (!changed)
        return;
    // The local row first, also when the request then fails.
    TSettingsRows(DMod().Db).Write(*column, *plain);
    // Without a requests object the new value stays local for now.
    if (TSettingsRequests *requests = Requests())
        requests->SettingUpdate(*column, *plain);
    // The callback may be unset, so it is tested before the call; calling an empty std::function
    // would throw.
    if (IsKmAllowance(*column) && DMod().KmPerDayChanged)
        DMod().KmPerDayChanged();
}

// --- Languages ---------------------------------------------------------------

void TfmAyarlar::OpenLanguagesPage()
{
    TDMod &d = DMod();
    for (QRadioButton *radio : std::as_const(m_radios))
        if (radio->property("Tag").toInt() == d.DilIndex)
            radio->setChecked(true);
    // The desktop's language first; with an English desktop, the current one.
    int first = LanguageIndexFromCode(d.Platform());
    // Index 2 is English. With an English desktop and current language 1, the row of language 1
    // moves to the top; when both are 2, nothing moves.
    if (first == 2)
        first = d.DilIndex;
    for (QRadioButton *radio : std::as_const(m_radios)) {
        QWidget *row = radio->parentWidget();
        if (radio->property("Tag").toInt() == first && first != 2 && row) {
            // The row is taken out of the layout before it goes in at position 0. The loop runs
            // over m_radios, not over the layout, so moving rows does not disturb it.
            ui->lyvsDil->removeWidget(row);
            ui->lyvsDil->insertWidget(0, row);
        }
    }
    ui->Title->clear();
}

void TfmAyarlar::rbClick(QRadioButton *radio)
{
    TDMod &d = DMod();
    const int language = radio->property("Tag").toInt();
    // Clicking the language already in use must not end the program.
    if (language == d.DilIndex)
        return;
    ui->vsDil->setEnabled(false);
    d.DilIndex = language;
    // Stored before the program is told to close, since the choice has to outlast this run.
    TSettingsRows(d.Db).SetLanguage(language);
    FillLanguageLists(language, d.Lang);
    ui->pToolBar->setEnabled(false);
    ui->pnlReset->show();
    ui->pnlReset->raise();
    d.Platform().ShowMessage(QStringLiteral("RESTARTING"));
    // Nothing switches live: the new language comes with the next start.
    m_window.CloseProgram();
}

// --- Links -------------------------------------------------------------------

void TfmAyarlar::lblSatinAlClick()
{
    TDMod &d = DMod();
    TSettingsRequests *requests = Requests();
    // With no requests object an empty reply stands in, which leads to the maker's address below.
    const TAccountReply reply = requests ? requests->SupportSite(d.DilIndex) : TAccountReply{};
    const QString site = reply.Replied ? reply.Text : QString();
    const bool web = site.startsWith(QLatin1String("http://")) || site.startsWith(QLatin1String("https://"));
    // The server's address only when it is a web link with a host.
    if (site.size() >= MinSupportSiteLength && web && OpenDocument(d.Platform(), site))
        return;
    OpenDocument(d.Platform(), QString::fromLatin1(BuildSettings::MakerWebAddress));
}

void TfmAyarlar::ListBoxItem2Click()
{
    OpenDocument(DMod().Platform(), QString::fromLatin1(BuildSettings::SupportChatLink));
}

void TfmAyarlar::ImageClick(QAbstractButton *image)
{
    OpenDocument(DMod().Platform(), image->toolTip());
}

void TfmAyarlar::lblWebsiteClick()
{
    // The label shows the address without its scheme, so one is added; it is https whatever the
    // configured address began with.
    OpenDocument(DMod().Platform(), QStringLiteral("https://") + ui->lblWebsite->text());
}

// --- Users' rights -------------------------------------------------------------

void TfmAyarlar::UserListe()
{
    // While this flag is set, the handlers of the role combo and the status switch send nothing to
    // the server.
    m_fillingRights = true;
    ui->lbYetki->setUpdatesEnabled(false);
    ui->lbYetki->clear();
    for (const TCompanyUser &user : TSettingsRows(DMod().Db).CompanyUsers()) {
        auto *item = new QListWidgetItem(ui->lbYetki);
        item->setText(user.Name + QStringLiteral("  ") + (user.IsAdmin() ? QStringLiteral("Admin") : QStringLiteral("Users"))
                      + QLatin1Char('\n') + user.Email + QStringLiteral("  ")
                      + (user.IsActive() ? QStringLiteral("Active") : QStringLiteral("Passive")));
        // Each row carries the user's id, role, status and address, so a click can fill the panel
        // without reading the database again.
        item->setData(UserIdRole, user.Id);
        item->setData(UserYetkiRole, user.Yetki);
        item->setData(UserDurumRole, user.Durum);
        item->setData(UserEmailRole, user.Email);
        item->setSizeHint(QSize(0, UserRowHeight));
    }
    ui->lbYetki->setUpdatesEnabled(true);
    m_fillingRights = false;
}

void TfmAyarlar::lbYetkiItemClick(QListWidgetItem *item)
{
    if (!item)
        return;
    // Filling the panel must not count as a change by the user, so the flag stays set until the
    // last control is done.
    m_fillingRights = true;
    const qlonglong id = item->data(UserIdRole).toLongLong();
    const bool admin = item->data(UserYetkiRole).toInt() == 10;
    const bool active = item->data(UserDurumRole).toInt() == 1;
    // From here on the role combo and the switch act on this user; 0 or less means nobody is
    // chosen.
    m_user = id;
    ui->lblusers->setText(item->data(UserEmailRole).toString());
    ui->lblDurum->setText(active ? QStringLiteral("Active") : QStringLiteral("Passive"));
    ui->edtDurum->setChecked(active);
    ui->cbyetki->setCurrentIndex(admin ? 1 : 2);
    // Only an administrator changes rights, and never his own.
    const TDMod &d = DMod();
    // The session's user id is kept as text, so the numeric id is converted before the comparison.
    // For user 7 signed in as "7" the panel stays disabled, even for an administrator.
    ui->pYetki->setEnabled(d.SessionYetki == AdministratorRole && d.SessionUID != QString::number(id));
    m_fillingRights = false;
}

void TfmAyarlar::cbyetkiChange(int index)
{
    TSettingsRequests *requests = Requests();
    if (m_fillingRights || m_user <= 0 || !requests)
        return;
    // The list and the panel are refreshed afterwards whatever the answer, so a refused change
    // shows the role as it still stands.
    requests->UserRightsChange(m_user, index == 1 ? TUserRight::Admin : TUserRight::User);
    ReloadUsersAfterChange();
}

void TfmAyarlar::edtDurumSwitch(bool on)
{
    TSettingsRequests *requests = Requests();
    if (m_fillingRights || m_user <= 0 || !requests)
        return;
    requests->UserRightsChange(m_user, on ? TUserRight::Active : TUserRight::Passive);
    ReloadUsersAfterChange();
}

void TfmAyarlar::ReloadUsersAfterChange()
{
    // The list line repeats the one of the page's opening within seconds:
    // asked for fresh, so that the list shows the server's rights now.
    if (TSettingsRequests *requests = Requests())
        requests->ReloadUsers(true);
    // Rebuilding the list deletes the old items, so the chosen user is looked up again by id
    // below. The click handler is called directly because setCurrentItem sends no itemClicked.
    UserListe();
    // The panel shows the chosen user as the server has him now.
    for (int i = 0; i < ui->lbYetki->count(); ++i) {
        QListWidgetItem *item = ui->lbYetki->item(i);
        if (item->data(UserIdRole).toLongLong() == m_user) {
            ui->lbYetki->setCurrentItem(item);
            lbYetkiItemClick(item);
        }
    }
}

// --- Cash accounts -------------------------------------------------------------

void TfmAyarlar::OpenAccountsPage()
{
    ui->Title->setText(Message(M::CashAccounts));
    ui->pnlKUst->hide();
    // The cached names are used if there are any; an empty combo is filled later, when it gets the
    // focus.
    if (ui->cbHesaplar->count() == 0)
        ui->cbHesaplar->addItems(DMod().Lookups.AccountNames1());
    ListeHesap();
}

// Lists every slot under a header. With slots 1 and 2 in use and 3 and 4 empty, the rows read "1,
// ...", "2, ...", the "click to change" text for slot 3, and nothing for slot 4.
void TfmAyarlar::ListeHesap()
{
    QListWidget *list = ui->lbHesap;
    list->setUpdatesEnabled(false);
    list->clear();
    auto *header = new QListWidgetItem(Message(M::AccountListHeader), list);
    // Without flags the header is neither selectable nor enabled, and lbHesapItemClick tests for
    // exactly that.
    header->setFlags(Qt::NoItemFlags);
    header->setSizeHint(QSize(0, HeaderRowHeight));
    bool firstEmpty = true;
    for (const TAccountSlotLine &line : TAccountSlots(DMod().Db).Lines()) {
        auto *item = new QListWidgetItem(list);
        item->setData(SlotIdRole, line.Id);
        item->setSizeHint(QSize(0, SlotRowHeight));
        if (!line.Text.isEmpty()) {
            item->setText(QString::number(line.Id) + QStringLiteral(", ") + line.Text);
        } else if (firstEmpty) {
            item->setText(Message(M::ClickToChange));
            firstEmpty = false;
        }
    }
    list->setUpdatesEnabled(true);
}

void TfmAyarlar::HideAccountEditor()
{
    ui->pnlKUst->hide();
    // Slot 0 means that nothing is being edited, and btnHEkleClick refuses to save in that state.
    m_slot = 0;
}

void TfmAyarlar::lbHesapItemClick(QListWidgetItem *item)
{
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    // Rows without text are the empty slots after the first one; clicking them closes the editor,
    // so new accounts are entered in the first empty slot.
    if (item->text().isEmpty()) {
        HideAccountEditor();
        return;
    }
    // The slot is read from the database, as the row holds only its id and the combined text.
    const std::optional<TAccountSlot> slot = TAccountSlots(DMod().Db).Slot(item->data(SlotIdRole).toInt());
    if (!slot) {
        HideAccountEditor();
        return;
    }
    ui->pnlKUst->show();
    m_slot = slot->Id;
    ui->edtHesap->setText(slot->Code);
    ui->edtHesapAd->setText(slot->Name);
    ui->edtGun->setText(slot->Days ? QString::number(*slot->Days) : QString());
    switch (slot->Kind) {
    case TAccountKind::Bank:
        ui->rbBankalar->setChecked(true);
        break;
    case TAccountKind::Card:
        ui->rbKartlar->setChecked(true);
        // The bank names must be in the combo before an index can be set. Ids and names are
        // matched by position, and an unknown bank gives index -1, which leaves the combo without
        // a choice.
        cbHesaplarEnter();
        ui->cbHesaplar->setCurrentIndex(int(DMod().Lookups.AccountIds1().indexOf(QString::number(slot->BankId))));
        break;
    case TAccountKind::Cash:
        ui->rbKasa->setChecked(true);
        break;
    }
    // The radio buttons report only a change. If the slot has the kind that was checked before, no
    // signal comes, so the bank row is updated here as well.
    rbKasaChange();
    ui->edtHesap->setFocus();
}

void TfmAyarlar::rbKasaChange()
{
    ui->pnlK4->setVisible(ui->rbKartlar->isChecked());
}

void TfmAyarlar::cbHesaplarEnter()
{
    // Loads only into an empty combo, so entering it again keeps the current choice. Saving an
    // account clears the combo, which makes the next entry load fresh names.
    if (ui->cbHesaplar->count() != 0)
        return;
    TLookupCaches &lookups = DMod().Lookups;
    lookups.LoadAccountListType1();
    ui->cbHesaplar->addItems(lookups.AccountNames1());
}

// Serves both buttons and the row they sit on: the cancel button closes the editor, and any other
// sender saves.
void TfmAyarlar::btnHEkleClick(QObject *sender)
{
    if (sender == ui->btnKIptal) {
        HideAccountEditor();
        ui->Title->setText(Message(M::CashAccounts));
        return;
    }
    TDMod &d = DMod();
    TAccountSlots accounts(d.Db);
    // Nothing is saved unless a slot is open and still exists in the database.
    if (m_slot <= 0 || !accounts.Slot(m_slot))
        return;
    TAccountSlot slot;
    slot.Id = m_slot;
    slot.Code = ui->edtHesap->text().trimmed();
    slot.Name = ui->edtHesapAd->text().trimmed();
    // An empty code and one used by another slot are refused with the same message. The slot's own
    // id is passed along so that keeping its code does not count as a duplicate. The editor stays
    // open with what was typed.
    if (slot.Code.isEmpty() || accounts.CodeTakenByOther(slot.Code, slot.Id)) {
        ui->Title->setText(Message(M::AccountCodeExists));
        return;
    }
    slot.Kind = ui->rbKartlar->isChecked() ? TAccountKind::Card
        : ui->rbBankalar->isChecked()      ? TAccountKind::Bank
                                           : TAccountKind::Cash;
    const int bank = ui->cbHesaplar->currentIndex();
    // Only positions above 0 are looked up; no choice (-1) and position 0 both give bank id 0.
    slot.BankId = bank > 0 ? d.Lookups.AccountIds1().value(bank).toInt() : 0;
    slot.Days = TAccountSlots::DaysOfText(ui->edtGun->text());

    TSyncModule *sync = TSyncModule::Instance();
    if (TSettingsRequests *requests = Requests())
        requests->AccountSlotUpdate(slot);
    if (sync)
        sync->Round.AutoNetUploading();
    // Locally at once, also when the request failed; the other devices get
    // it through the server.
    accounts.Write(slot);
    // The account lists of the forms follow the change now, not at the next
    // start; the bank combo here reads them again when it is entered.
    d.Lookups.LoadAccountListType1();
    // Both account lists are reloaded after the write, since reading them earlier would bring back
    // the old names.
    d.Lookups.LoadAccountListType2();
    ui->cbHesaplar->clear();
    HideAccountEditor();
    ListeHesap();
    ui->Title->setText(Message(M::CashAccounts));
}

// --- Password --------------------------------------------------------------------

void TfmAyarlar::btnPasKaydetClick()
{
    // The button stays disabled until the answer has been dealt with, so one change cannot be
    // started on top of another.
    ui->PasKaydet->setEnabled(false);
    TDMod &d = DMod();
    TLoginRows rows(d.Db, d.Platform());
    const QString old = ui->edtPasEski->text();
    const QString password = ui->edtPas1->text();
    QString error;
    // All four checks run and a later failure replaces an earlier one. With a wrong old password
    // and a new one of 4 allowed characters, the message is the one about length.
    if (!rows.PasswordMatches(old))
        error = Caption(Cap::OldPasswordWrong);
    if (password != ui->edtPas2->text())
        error = Caption(Cap::PasswordsDiffer);
    if (password.size() < MinPasswordLength)
        error = Caption(Cap::PasswordShort);
    if (!PasswordAllowed(password))
        error = PasswordCharactersHint();
    ui->lTitle->setText(error);
    if (error.isEmpty()) {
        TSettingsRequests *requests = Requests();
        const TAccountReply reply = requests ? requests->PasswordChange(password, old) : TAccountReply{};
        // Local data changes only after the server has accepted the new password. On failure the
        // stored password, the session and the typed fields stay as they were.
        if (TSettingsRequests::PasswordChanged(reply)) {
            // The key of the new password (the password itself only while
            // it is remembered), and the session goes on with it.
            rows.StorePassword(password);
            d.SessionPass = password;
            ui->edtPasEski->clear();
            ui->edtPas1->clear();
            ui->edtPas2->clear();
            ui->lTitle->setText(Caption(Cap::PasswordChanged));
        } else {
            ui->lTitle->setText(Caption(Cap::Failed));
        }
    }
    ui->PasKaydet->setEnabled(true);
    // While it was disabled the focus moved on, out of the page.
    ui->PasKaydet->setFocus();
}

// --- Account deletion -------------------------------------------------------------

void TfmAyarlar::_lbl1Click()
{
    TDMod &d = DMod();
    // The role is taken from the stored login row, not from the session fields in memory; no row
    // counts as not authorized.
    const std::optional<TLoginRows::TLogin> session = TLoginRows(d.Db, d.Platform()).SessionRow();
    if (!session || session->Yetki != AdministratorRole) {
        ShowToast(Caption(Cap::NotAuthorized), 250);
        return;
    }
    TPlatform &platform = d.Platform();
    // The three questions are nested because each answer arrives in a callback. Only three times
    // yes reaches DeleteAccount; any no ends the chain with nothing sent. The platform is captured
    // by reference and must outlive the open question.
    platform.AskYesNo(Caption(Cap::DeleteRegistration), [this, &platform](bool yes) {
        if (!yes)
            return;
        platform.AskYesNo(Caption(Cap::DeleteAllData), [this, &platform](bool yes) {
            if (!yes)
                return;
            platform.AskYesNo(Caption(Cap::DeletionReceived), [this](bool yes) {
                if (yes)
                    DeleteAccount();
            });
        });
    });
}

void TfmAyarlar::DeleteAccount()
{
    TSettingsRequests *requests = Requests();
    // Any reply other than the accepted one leaves the login, the local data and the screen
    // untouched.
    if (!requests || !requests->AccountDeletion().Is(DeletionAccepted))
        return;
    TDMod &d = DMod();
    // A new session first: a round or an upload still on its way belongs to
    // the account that is gone, and what it brings is dropped; a batch being
    // applied is rolled back before the database is cleared.
    d.ResetLoginIdentity();
    d.SessionYetki.clear();
    d.SessionEmail.clear();
    d.tLogin.stop();
    if (TSyncModule *sync = TSyncModule::Instance())
        sync->Round.ForgetSession();
    TLoginRows rows(d.Db, d.Platform());
    // Done before the local data is cleared.
    rows.SetRemember(false);
    rows.DBClear(d.DilIndex);
    // The lookup caches are read again from the cleared database; otherwise the forms would go on
    // offering the deleted account's entries.
    d.Lookups.LoadAll();
    ui->Switch1->setChecked(false);
    m_window.Host().HideFrame(TFrameKind::Ayarlar);
    // Leaves the hidden frame on its list page. The window switches to the login last, when the
    // session and the data are already gone.
    SetPage(PageList);
    m_window.ReturnToLogin();
}

void RegisterSettingsFrame(TFrameFactory &factory)
{
    // The frame is created on request and belongs to the given parent, which deletes it by Qt's
    // ownership rules. The window services are kept by reference and must outlive the frame.
    factory.Register(TFrameKind::Ayarlar, [](TWindowServices &window, QWidget *parent) -> THostedFrame * {
        return new TfmAyarlar(window, parent);
    });
}
