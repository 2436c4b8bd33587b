/*
 * Shows and edits one cash movement: account, moment, amount, direction and note, with the
 * account's balance beside them. DetayGetir picks the record and lets the base frame load it,
 * FillControls spreads the row over the fields, and Columns turns them back into SQL values once
 * Checks has found no error. The account's id lives in edtHesapno's HelpContext, its kind in
 * m_accountKind and the direction in pnlGirisCikis's Tag, so code that changes one of them must
 * keep the others and the balance in step. Movements with an id below 1 are locked and can lead to
 * the record they came from.
 */
#include "frmKasa.h"
#include "ui_frmKasa.h"

#include "DBModul.h"
#include "DecimalKeyFilter.h"
#include "FrameCaptions.h"
#include "FrameHost.h"
#include "LookupControls.h"
#include "MainList.h"
#include "MemoLimit.h"
#include "MoneyLists.h"
#include "MoneyQueries.h"
#include "Platform.h"
#include "SqlText.h"
#include "TabTable.h"
#include "UpperCaseInput.h"

#include <QButtonGroup>
#include <QGraphicsEffect>

namespace {

// The settings page of the cash accounts.
constexpr int CashAccountsPage = 12;

} // namespace

TfmKasa::TfmKasa(TWindowServices &window, QWidget *parent)
    : TRecordFrame(TFrameKind::Kasa, window, parent), ui(std::make_unique<Ui::TfmKasa>())
{
    ui->setupUi(this);
    edtHesapno = ui->edtHesapno;
    lbTutar = ui->lbTutar;
    pnlGirisCikis = ui->pnlGirisCikis;
    rbCikis = ui->rbCikis;
    rbGiris = ui->rbGiris;
    edtOdeme = ui->edtOdeme;
    edtTarih = ui->edtTarih;
    edtSaat = ui->edtSaat;
    edtNotlar = ui->edtNotlar;
    btnGit = ui->btnGit;
    btnDetay = ui->btnDetay;
    btnHesap = ui->btnHesap;
    btnKaydet = ui->btnKaydet;
    btnEdit = ui->btnEdit;
    btncancel = ui->btncancel;
    btnGeri = ui->btnGeri;
    TTitle = ui->TTitle;
    Title = ui->Title;
    fmAlt = ui->fmAlt;
    efHesapno = AddGlow(edtHesapno);
    efMebla = AddGlow(edtOdeme);
    BindRecord(RecordType, QStringLiteral("KASA"));

    btnGeri->hide();
    TranslateFrameCaptions(this, Window().DMod().Lang,
                           TCaptionClass::Label | TCaptionClass::Edit | TCaptionClass::CheckBox
                               | TCaptionClass::DateEdit | TCaptionClass::Button | TCaptionClass::ButtonHint);
    InstallUpperCaseInput(edtHesapno);
    InstallDecimalKeyFilter(edtOdeme);
    LimitMemoLength(edtNotlar, NoteLimit);

    // Of these two buttons rbCikis stands for DirectionIn and rbGiris for DirectionOut, here and
    // in ClearControls, FillControls and rbGirisChange. Change the pairing in all of them or in
    // none.
    auto *direction = new QButtonGroup(this);
    direction->addButton(rbCikis);
    direction->addButton(rbGiris);
    connect(direction, &QButtonGroup::buttonClicked, this, &TfmKasa::rbGirisChange);
    connect(edtHesapno, &QLineEdit::textChanged, this, &TfmKasa::edtHesapnoChangeTracking);
    // Qt emits textEdited for the user's own edits but not for setText or clear, unlike the
    // textChanged above. That is how a typed code is told from a name the program wrote.
    connect(edtHesapno, &QLineEdit::textEdited, this, [this] { m_accountTyped = true; });
    connect(edtOdeme, &QLineEdit::textChanged, this, &TfmKasa::edtOdemeChangeTracking);
    connect(edtNotlar, &QPlainTextEdit::textChanged, this, &TfmKasa::edtOdemeChangeTracking);
    connect(edtTarih, &QDateEdit::dateChanged, this, &TfmKasa::edtTarihClosePicker);
    connect(edtSaat, &QTimeEdit::timeChanged, this, &TfmKasa::edtSaatChange);
    ConnectHeaderButtons();
    connect(btnDetay, &QAbstractButton::clicked, this, &TfmKasa::btnDetayClick);
    connect(btnHesap, &QAbstractButton::clicked, this, &TfmKasa::btnSilClick);
    connect(btnGit, &QAbstractButton::clicked, this, &TfmKasa::btnGitClick);
    // The note field is watched too, though eventFilter has no branch of its own for it: its
    // events go straight on to the base class.
    for (QWidget *field : {static_cast<QWidget *>(edtHesapno), static_cast<QWidget *>(edtOdeme),
                           static_cast<QWidget *>(edtTarih), static_cast<QWidget *>(edtNotlar)})
        field->installEventFilter(this);
}

// Defined here, where ui_frmKasa.h is included, because deleting through the unique_ptr needs the
// complete Ui type.
TfmKasa::~TfmKasa() = default;

void TfmKasa::FocusFirstField()
{
    // A disabled field cannot take the focus, so the rows are opened first.
    KasaEnable(1);
    edtHesapno->setFocus();
}

void TfmKasa::KasaEnable(int n)
{
    const bool open = n >= 1;
    for (QWidget *row : {ui->pnlHesap, ui->pnlTarih, ui->pnlTutar, ui->pnlNotlar,
                         static_cast<QWidget *>(pnlGirisCikis)})
        row->setEnabled(open);
    // A movement that may not change has no footer (no pictures, no
    // delete); an open one keeps the footer its load gave it.
    if (!open && fmAlt)
        fmAlt->hide();
}

// --- Clear and load -------------------------------------------------------

void TfmKasa::ClearControls()
{
    lbTutar->clear();
    edtHesapno->clear();
    // Any value below 1 means no account: KasaHesapla then shows no balance, btnDetayClick does
    // nothing and Checks fails.
    edtHesapno->SetHelpContext(-1);
    m_accountKind = QStringLiteral("-1");
    m_accountTyped = false;
    edtOdeme->clear();
    edtNotlar->clear();
    // The clock is read once, so date and time belong to the same moment even around midnight.
    // Seconds are dropped: 14:35:48 becomes 14:35.
    const QDateTime now = Window().DMod().Platform().Now();
    edtTarih->setDate(now.date());
    edtSaat->setTime(QTime(now.time().hour(), now.time().minute()));
    pnlGirisCikis->SetTag(DirectionOut);
    rbGiris->setChecked(true);
    btnGit->hide();
    // This is the one place that resets the origin, as FillControls sets it just for ids below 1.
    m_originType = 0;
    m_originId = 0;
    KasaEnable(1);
}

// With NewRecordId the account is required and is used to find its newest movement; with another
// id it is ignored.
void TfmKasa::DetayGetir(const QString &idText, const QString &account)
{
    QString id = idText;
    if (id == NewRecordId) {
        // The account's newest movement; without one the frame stays as it is.
        if (account.trimmed().isEmpty())
            return;
        const std::optional<int> newest = TKasaQueries(Db()).NewestMovement(IntegerOfText(account));
        if (!newest)
            return;
        id = QString::number(*newest);
    }
    TRecordFrame::DetayGetir(id);
    // The lock follows the id only if the base class really took the record over; otherwise the
    // rows stay as they were. Id 12 opens them, id -12 locks them and hides the footer.
    if (FormID == id)
        KasaEnable(IdAboveZero(id) ? 1 : 0);
}

void TfmKasa::FillControls(const TListResult &row)
{
    const QString moment = row.Text(QStringLiteral("TARIH"));
    edtTarih->SetDatem(moment);
    edtSaat->SetTimes(moment);
    const int account = row.Value(QStringLiteral("HID")).toInt();
    // An account that is no longer found leaves an empty name and kind -1, but its id is still
    // kept in the field.
    const std::optional<TCashAccount> found = TKasaQueries(Db()).Account(account);
    edtHesapno->SetEText(found ? found->Name : QString());
    edtHesapno->SetInteger(account);
    m_accountKind = found ? QString::number(found->Kind) : QStringLiteral("-1");
    m_accountTyped = false;
    edtNotlar->SetText(SplitLines(row.Text(QStringLiteral("NOTU"))));

    const TMoney in = TMoney::OfColumn(row.Value(QStringLiteral("GIRIS")));
    const TMoney out = TMoney::OfColumn(row.Value(QStringLiteral("CIKIS")));
    // A row with both shows what came in.
    const bool incoming = in > TMoney();
    pnlGirisCikis->SetIsChecked(incoming ? DirectionIn : DirectionOut);
    (incoming ? rbCikis : rbGiris)->setChecked(true);
    edtOdeme->SetEText((incoming ? in : out).TextOrEmpty());

    // Example: UID -4 and KID -17 give origin type 4 and id 17. The button appears only if the id
    // is positive and the type has a tab to open.
    if (!IdAboveZero(FormID)) {
        // The database keeps the origin's record type and id negated.
        m_originType = -row.Value(QStringLiteral("UID")).toInt();
        m_originId = -row.Value(QStringLiteral("KID")).toInt();
        btnGit->setToolTip(QString::number(m_originType));
        btnGit->setVisible(m_originId > 0 && TabOfRecordType(m_originType) != 0);
    }
    KasaHesapla();
}

// --- Account, amount, direction ----------------------------------------------

void TfmKasa::AccountChanged()
{
    const int account = edtHesapno->HelpContext();
    const std::optional<TCashAccount> found = account > 0 ? TKasaQueries(Db()).Account(account) : std::nullopt;
    m_accountKind = found ? QString::number(found->Kind) : QStringLiteral("-1");
    KasaHesapla();
    TrackChange(edtHesapno->ChangedInt());
}

void TfmKasa::edtHesapnoClick()
{
    // The click comes through the event filter, which sees it before the widget does, so a locked
    // field must be turned away here. isEnabled is also false when a parent row is disabled.
    if (!edtHesapno->isEnabled())
        return;
    if (auto *picker = qobject_cast<TPickerFrame *>(Window().Host().ShowFrame(TFrameKind::Picker)))
        picker->Open(edtHesapno, TPickerArgs(), [this](const TPickerChoice &) {
            // The picker has put a name into the field, so leaving it later must not look that
            // name up as a code.
            m_accountTyped = false;
            AccountChanged();
        });
}

void TfmKasa::edtHesapnoExit()
{
    // Only a code the user typed is looked up: a name the picker or a load
    // put there is no code.
    if (!m_accountTyped)
        return;
    // Cleared before the lookup, so one typed code is looked up once, however often the field
    // loses the focus afterwards.
    m_accountTyped = false;
    LookupControlText(Window().DMod().Lookups, edtHesapno, TLookupKind::CashAccount, LookupByCode);
    AccountChanged();
}

void TfmKasa::edtHesapnoChangeTracking()
{
    TrackChange(edtHesapno->ChangedInt());
}

void TfmKasa::edtOdemeChangeTracking()
{
    TrackChange(edtOdeme->Changed() || edtNotlar->Changed());
}

void TfmKasa::edtTarihClosePicker()
{
    TrackChange(edtTarih->Changed());
}

void TfmKasa::edtSaatChange()
{
    TrackChange(edtSaat->Changed());
}

void TfmKasa::rbGirisChange(QAbstractButton *button)
{
    // buttonClicked comes from clicks, not from the setChecked calls of a load or a clear. Without
    // an open form the click leaves the Tag alone.
    if (!OpenFrm)
        return;
    pnlGirisCikis->SetTag(button == rbCikis ? DirectionIn : DirectionOut);
    TrackChange(pnlGirisCikis->Changed());
}

void TfmKasa::KasaHesapla()
{
    const int account = edtHesapno->HelpContext();
    if (account < 1) {
        lbTutar->clear();
        return;
    }
    lbTutar->setText(CashBalanceText(TKasaQueries(Db()).AccountBalance(account), Window().DMod().Lang));
}

void TfmKasa::btnDetayClick()
{
    const int account = edtHesapno->HelpContext();
    if (account < 1)
        return;
    TPickerArgs args;
    args.Id = account;
    // The account is captured by value, so the callback uses the one the picker was opened for. A
    // choice of 0 loads nothing, while negative ids pass and open locked.
    if (auto *picker = qobject_cast<TPickerFrame *>(Window().Host().ShowFrame(TFrameKind::Picker)))
        picker->Open(btnDetay, args, [this, account](const TPickerChoice &choice) {
            if (choice.Id != 0)
                DetayGetir(QString::number(choice.Id), QString::number(account));
        });
}

void TfmKasa::btnSilClick()
{
    if (auto *settings = qobject_cast<TSettingsFrame *>(Window().Host().ShowFrame(TFrameKind::Ayarlar)))
        settings->fopen(CashAccountsPage);
}

void TfmKasa::btnGitClick()
{
    // The record the movement comes from, in its own tab.
    const int tab = TabOfRecordType(m_originType);
    const int origin = m_originId;
    if (tab == 0 || origin <= 0)
        return;
    // The tab is switched first, then its frame is fetched and told to load the origin. If the
    // frame is not a TRecordFrame, only the tab changes.
    Window().TabMenu(tab);
    if (auto *frame = Window().Host().FrameAs<TRecordFrame>(FrameOfTab(tab)))
        frame->DetayGetir(QString::number(origin), NewRecordId);
}

bool TfmKasa::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (watched == edtHesapno || watched == edtOdeme)
            Title->setText(static_cast<QLineEdit *>(watched)->placeholderText());
        else if (watched == edtTarih)
            Title->setText(edtTarih->toolTip());
        break;
    case QEvent::FocusOut:
        // Leaving the account field triggers the code lookup, and releasing the mouse on it opens
        // the picker. The event is still passed to the base class in every case.
        if (watched == edtHesapno)
            edtHesapnoExit();
        break;
    case QEvent::MouseButtonRelease:
        if (watched == edtHesapno)
            edtHesapnoClick();
        break;
    default:
        break;
    }
    return TRecordFrame::eventFilter(watched, event);
}

// --- Checks and statement values ------------------------------------------

void TfmKasa::Checks()
{
    if (edtHesapno->HelpContext() <= 0)
        Fail(efHesapno, Message(71));
    // Text that is no amount, zero and negative amounts all fail: the sign is never typed, since
    // the direction decides between GIRIS and CIKIS.
    const std::optional<TMoney> amount = TMoney::FromText(edtOdeme->text());
    if (!amount || *amount <= TMoney())
        Fail(efMebla, Message(66));
}

QString TfmKasa::AmountText() const
{
    return NormalizeNumberText(edtOdeme->text());
}

TRecordColumns TfmKasa::Columns()
{
    const TSkinFMXPanel *direction = pnlGirisCikis;
    const TSkinFMXEdit *amount = edtOdeme;
    const bool in = direction->Tag() == DirectionIn;
    const QString value = AmountText();
    // Amount, kind and direction are captured as they are now, while the change tests ask the
    // controls when they are called. The list must therefore be built after the last edit. For 250
    // coming in, the insert gets GIRIS 250 and CIKIS 0, and the update value reads '250', CIKIS=0.
    // Clearing the other side matters when the direction is switched, or the row would hold both
    // amounts.
    const QString kind = SqlNumber(m_accountKind);
    // GIRIS and CIKIS of a new movement first: the insert takes the first
    // column of each name. The update writes the changed columns in the
    // order after them, the amount as one assignment of both sides.
    return {
        ConstantColumn(QStringLiteral("GIRIS"), in ? value : QStringLiteral("0")),
        ConstantColumn(QStringLiteral("CIKIS"), in ? QStringLiteral("0") : value),
        DateTimeColumn(QStringLiteral("TARIH"), edtTarih, edtSaat),
        LookupColumn(QStringLiteral("HID"), edtHesapno),
        {in ? QStringLiteral("GIRIS") : QStringLiteral("CIKIS"),
         [in, value] { return QLatin1Char('\'') + value + (in ? QStringLiteral("', CIKIS=0") : QStringLiteral("', GIRIS=0")); },
         [direction, amount] { return direction->Changed() || amount->Changed(); }},
        {QStringLiteral("CID"), [kind] { return kind; }, [this] { return edtHesapno->ChangedInt(); }},
        MemoColumn(QStringLiteral("NOTU"), edtNotlar, NoteLimit),
    };
}

// --- Lists ----------------------------------------------------------------

void TfmKasa::RefreshList()
{
    Liste(TabListArgs(TabRow(TabOfFrame(Kind())), Window().Filters()), Window().ListItems());
}

void TfmKasa::Liste(const TListArgs &args, TMainListModel &list)
{
    // Text that does not fit the pattern gives an invalid QDate, which is passed on to Totals as
    // it is.
    const QDate first = QDate::fromString(args.First, QStringLiteral("dd.MM.yyyy"));
    const QDate last = QDate::fromString(args.Last, QStringLiteral("dd.MM.yyyy"));
    list.SetRows(CashTotalsRows(TKasaQueries(Db()).Totals(first, last), Window().DMod().Lang));
}

void TfmKasa::KayitListe(const QString &search, TMainListModel &list)
{
    // Search text " abc " becomes %ABC%. An empty search gives %%, which as a LIKE pattern fits
    // any text.
    const QString pattern = QLatin1Char('%') + search.trimmed().toUpper() + QLatin1Char('%');
    list.SetRows(CashSearchRows(TKasaQueries(Db()).SearchMovements(pattern), Window().DMod().Lang));
}
