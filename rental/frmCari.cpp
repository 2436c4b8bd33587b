/*
 * Edits one entry of a customer's account and shows the customer's balance and statement with it.
 * The Tags of two panels hold the entry kind and the payment kind, and the HelpContext of the
 * customer edit and of the account combo hold their ids; Columns reads these and not the buttons.
 * A load runs from DetayGetir through the inherited step to FillControls, while due date and kind
 * buttons lead to DueStepOf, whose answer Daysetting and ShowKind put on the form. Handlers that
 * would alter such state return early while OpenFrm is false. OpenEntry shows the same form over
 * another one, and m_subForm marks that until btncancel2Click.
 */
#include "frmCari.h"
#include "ui_frmCari.h"

#include "DBModul.h"
#include "DecimalKeyFilter.h"
#include "FrameCaptions.h"
#include "FrameHost.h"
#include "LookupControls.h"
#include "MainList.h"
#include "MainListView.h"
#include "MemoLimit.h"
#include "MoneyLists.h"
#include "MoneyPictures.h"
#include "MoneyQueries.h"
#include "Platform.h"
#include "SqlText.h"
#include "StatementListDelegate.h"
#include "TabTable.h"

#include <QButtonGroup>
#include <QGraphicsEffect>
#include <QKeyEvent>

namespace {

// Height in pixels of one statement line. CariList sizes the list with it: five lines take 160
// pixels plus the frame above and below.
constexpr int StatementLineHeight = 32;
// The mirror entry of a fine (UID -3, KID the fine's id negated) names no
// rental.
constexpr int FineMirrorUser = -3;

// A QButtonGroup is exclusive by default, so checking one button releases the others, even where
// they sit in different panels. The parent owns the group.
QButtonGroup *Group(QObject *parent, std::initializer_list<QAbstractButton *> buttons)
{
    auto *group = new QButtonGroup(parent);
    for (QAbstractButton *button : buttons)
        group->addButton(button);
    return group;
}

// The tag interface is reached by a cross cast from the button; a button without it reads 0.
int TagOf(QAbstractButton *button)
{
    const auto *tags = dynamic_cast<const TControlTags *>(button);
    return tags ? tags->Tag() : 0;
}

} // namespace

TfmCari::TfmCari(TWindowServices &window, QWidget *parent)
    : TRecordFrame(TFrameKind::Cari, window, parent), ui(std::make_unique<Ui::TfmCari>())
{
    // The pointers below are copied from the widgets setupUi creates, so it has to run first.
    ui->setupUi(this);
    lblTarih = ui->lblTarih;
    lblTarih2 = ui->lblTarih2;
    lbTutar = ui->lbTutar;
    lbTutar2 = ui->lbTutar2;
    edtMusteri = ui->edtMusteri;
    pnlBorcAlacak = ui->pnlBorcAlacak;
    rbOdeme = ui->rbOdeme;
    rbBorclanma = ui->rbBorclanma;
    edtOdeme = ui->edtOdeme;
    imgOdeme = ui->imgOdeme;
    pnlOdemeSekli = ui->pnlOdemeSekli;
    rbNakit = ui->rbNakit;
    rbHavale = ui->rbHavale;
    rbKard = ui->rbKard;
    rbEvrak = ui->rbEvrak;
    pnl7 = ui->pnl7;
    cbHesaplar = ui->cbHesaplar;
    pnlZaman = ui->pnlZaman;
    btnNow = ui->btnNow;
    btn7 = ui->btn7;
    btn15 = ui->btn15;
    btnDay = ui->btnDay;
    pnl3 = ui->pnl3;
    edtTarih1 = ui->edtTarih1;
    edtSaat1 = ui->edtSaat1;
    edtNotlar = ui->edtNotlar;
    pnlO = ui->pnlO;
    CList = ui->CList;
    btnYeniEkle = ui->btnYeniEkle;
    btnKaydet = ui->btnKaydet;
    btnEdit = ui->btnEdit;
    btncancel = ui->btncancel;
    btncancel2 = ui->btncancel2;
    btnGeri = ui->btnGeri;
    TTitle = ui->TTitle;
    Title = ui->Title;
    fmAlt = ui->fmAlt;
    efMusteri = AddGlow(edtMusteri);
    efFiyat = AddGlow(edtOdeme);
    efHata = AddGlow(pnlBorcAlacak);
    BindRecord(RecordType, QStringLiteral("CARI"));

    btnGeri->hide();
    TranslateFrameCaptions(this, Window().DMod().Lang,
                           TCaptionClass::Label | TCaptionClass::Edit | TCaptionClass::CheckBox
                               | TCaptionClass::DateEdit | TCaptionClass::ComboBox | TCaptionClass::Button
                               | TCaptionClass::ButtonHint);
    // Kept after the translation and before any use, because Daysetting replaces the caption by
    // one with a number of days and needs the plain one to go back to.
    m_dayCaption = btnDay->text();

    const QSize pictureSize(24, 24);
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(rbOdeme), static_cast<QAbstractButton *>(rbBorclanma),
                                    static_cast<QAbstractButton *>(rbNakit), static_cast<QAbstractButton *>(rbHavale),
                                    static_cast<QAbstractButton *>(rbKard), static_cast<QAbstractButton *>(rbEvrak)})
        button->setIconSize(pictureSize);
    rbNakit->setIcon(PaymentKindPicture(PaymentCash));
    rbHavale->setIcon(PaymentKindPicture(PaymentTransfer));
    rbKard->setIcon(PaymentKindPicture(PaymentCard));
    rbEvrak->setIcon(PaymentKindPicture(PaymentDocument));
    // The list's statement lines: credit rows sitItem2, debit rows sitItem3.
    CList->setItemDelegate(new TStatementListDelegate(sitItem2, sitItem3, CList));
    InstallDecimalKeyFilter(edtOdeme);
    LimitMemoLength(edtNotlar, NoteLimit);
    // Clicks on the label do nothing of their own: its Tag names the
    // statement for the picker that a statement's header row opens.
    lblTarih->setAttribute(Qt::WA_TransparentForMouseEvents);

    // buttonClicked reports clicks and not setChecked(), so loading an entry can set these buttons
    // without running the handlers.
    connect(Group(this, {rbOdeme, rbBorclanma}), &QButtonGroup::buttonClicked, this, &TfmCari::rbTipiChange);
    connect(Group(this, {rbNakit, rbHavale, rbKard, rbEvrak}), &QButtonGroup::buttonClicked, this,
            &TfmCari::rbOdemeSekliChange);
    QButtonGroup *due = Group(this, {btnNow, btn7, btn15, btnDay});
    // Three of the buttons carry their number of days in the Tag. btnDay stands for any other
    // number and only opens the date field.
    connect(due, &QButtonGroup::buttonClicked, this, [this](QAbstractButton *button) {
        if (button == btnDay)
            btnDayClick();
        else
            btnZamanClick(button);
    });
    connect(cbHesaplar, &QComboBox::currentIndexChanged, this, &TfmCari::cbHesaplarChange);
    connect(edtMusteri, &QLineEdit::textChanged, this, &TfmCari::edtEdtTracking);
    connect(edtNotlar, &QPlainTextEdit::textChanged, this, &TfmCari::edtEdtTracking);
    connect(edtOdeme, &QLineEdit::textChanged, this, &TfmCari::edtOdemeChangeTracking);
    connect(edtTarih1, &QDateEdit::dateChanged, this, &TfmCari::edtTarih1ClosePicker);
    connect(edtSaat1, &QTimeEdit::timeChanged, this, &TfmCari::edtSaat1Change);
    ConnectHeaderButtons();
    connect(btnYeniEkle, &QAbstractButton::clicked, this, &TfmCari::btnYeniEkleClick);
    connect(CList, &TMainListView::ClickItem, this, &TfmCari::CListClickItem);
    for (QWidget *field : {static_cast<QWidget *>(edtMusteri), static_cast<QWidget *>(edtOdeme),
                           static_cast<QWidget *>(cbHesaplar), static_cast<QWidget *>(edtTarih1),
                           static_cast<QWidget *>(edtNotlar)})
        field->installEventFilter(this);
}

// Stays in this source file because destroying the unique_ptr needs the complete Ui type.
TfmCari::~TfmCari() = default;

// Due days are counted on the platform's clock, the one ClearControls uses for a new entry, so a
// fresh entry is due in 0 days.
QDate TfmCari::Today() const
{
    return Window().DMod().Platform().Now().date();
}

// The quotes are part of the result, since Columns puts it into the statement as it stands, next
// to the bare word null.
QString TfmCari::NowLiteral() const
{
    return QLatin1Char('\'') + NowText(Window().DMod().Platform().Now()) + QLatin1Char('\'');
}

void TfmCari::FocusFirstField()
{
    edtMusteri->setFocus();
}

// --- Clear and load -------------------------------------------------------

void TfmCari::ClearControls()
{
    for (QLabel *label : {lbTutar, lbTutar2, lblTarih2})
        label->clear();
    lblTarih->setText(QString());
    edtMusteri->clear();
    edtMusteri->SetHelpContext(0);
    edtOdeme->clear();
    edtNotlar->clear();
    // An entry belongs to no other record by default. OpenEntry therefore sets the link after
    // FormClear and not before.
    m_linkedId = 0;
    btnYeniEkle->hide();
    const QDateTime now = Window().DMod().Platform().Now();
    edtTarih1->setDate(now.date());
    // Seconds are cut, so 09:41:37 is entered as 09:41:00.
    edtSaat1->setTime(QTime(now.time().hour(), now.time().minute()));
    btnDay->setText(m_dayCaption);
    btnNow->setChecked(true);
    pnl3->hide();
    pnl7->hide();
    cbHesaplar->setCurrentIndex(-1);
    cbHesaplar->SetHelpContext(0);
    cbHesaplar->setEnabled(false);
    m_kindState = TKindState::Normal;
    pnlO->hide();
    CList->Items().SetRows({});
    // A new entry starts as a cash collection due now. The Tags are set along with the buttons,
    // because the Tags are what gets saved.
    pnlBorcAlacak->SetTag(EntryCollection);
    pnlOdemeSekli->SetTag(PaymentCash);
    rbNakit->setChecked(true);
    ShowKind(DueStepOf(0, EntryCollection, TKindState::Normal));
    rbBorclanma->setEnabled(true);
    // Lifts the lock that a read-only entry shown before may have left on the fields.
    m_readOnly = false;
    LockFields(false);
}

// An entry id loads that entry; NewRecordId asks for the newest entry of the given customer
// instead. A customer without entries leaves the form as it is. The two hides come after the
// inherited load, because FillControls sets m_readOnly and shows btnYeniEkle.
void TfmCari::DetayGetir(const QString &idText, const QString &customerId)
{
    QString id = idText;
    if (id == NewRecordId) {
        // The customer's newest entry, if it has one.
        const std::optional<int> newest = TCariQueries(Db()).NewestEntry(IntegerOfText(customerId));
        if (!newest)
            return;
        id = QString::number(*newest);
    }
    TRecordFrame::DetayGetir(id);
    // The database's own rows have no footer: nothing of them may change.
    if (m_readOnly && fmAlt)
        fmAlt->hide();
    if (m_subForm)
        btnYeniEkle->hide();
}

// The id is written as text, and the look-up by typed id then turns it into the customer's name.
// The id is set last, so it holds whatever the look-up did.
void TfmCari::SetCustomer(int customer)
{
    edtMusteri->setText(QString::number(customer));
    LookupControlText(Window().DMod().Lookups, edtMusteri, TLookupKind::Customer, LookupByTypedId);
    edtMusteri->SetHelpContext(customer);
}

void TfmCari::FillControls(const TListResult &row)
{
    // Ids of zero or below belong to rows the database keeps itself, which are shown but not
    // edited.
    m_readOnly = !IdAboveZero(FormID);
    // Sixteen characters hold dd.MM.yyyy, a blank and hh:mm, which leaves out the seconds.
    lblTarih->setText(row.Text(QStringLiteral("TARIH1")).left(16));
    const QString settled = row.Text(QStringLiteral("TTARIH"));
    if (!settled.isEmpty())
        lblTarih2->setText(Message(180) + QStringLiteral(": ") + settled.left(16));

    const QString due = row.Text(QStringLiteral("TARIH2"));
    edtTarih1->SetDatem(due);
    edtSaat1->SetTimes(due);
    const int customer = row.Value(QStringLiteral("MID")).toInt();
    SetCustomer(customer);
    // SetCustomer only shows the customer. These two calls also make its text and id the stored
    // values that Changed() and ChangedInt() compare with.
    edtMusteri->SetEText(edtMusteri->text());
    edtMusteri->SetInteger(customer);
    edtNotlar->SetText(SplitLines(row.Text(QStringLiteral("NOTU"))));

    const int kind = row.Value(QStringLiteral("CID")).toInt();
    const int payment = row.Value(QStringLiteral("OID")).toInt();
    // Both panels get their stored values before Daysetting runs, because it reads the kind from
    // the panel's Tag.
    pnlBorcAlacak->SetIsChecked(kind);
    pnlOdemeSekli->SetIsChecked(payment);
    // A plan shows its due date relative to today: one made for 7 days ahead and opened 3 days
    // later counts 4. A settled entry is shown with 0 days whatever its due date says.
    if (IsScheduledKind(kind)) {
        m_kindState = TKindState::ScheduledLoaded;
        efHata->setEnabled(true);
        Daysetting(QDate::fromString(due.left(10), QStringLiteral("dd.MM.yyyy")));
    } else {
        ShowKind(DueStepOf(0, kind, TKindState::Normal));
    }

    // The button is found by its Tag. Checking it raises no click, so the account list has to be
    // filled separately below.
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(rbNakit), static_cast<QAbstractButton *>(rbHavale),
                                    static_cast<QAbstractButton *>(rbKard), static_cast<QAbstractButton *>(rbEvrak)})
        if (TagOf(button) == payment)
            button->setChecked(true);
    if (AccountKindOfPayment(payment) != 0) {
        pnl7->show();
        // No default is selected, because the stored account is placed next.
        FillAccounts(payment, false);
        // The account by its place in the list of ids, never by its name.
        const int account = row.Value(QStringLiteral("HID")).toInt();
        const QStringList &ids = AccountKindOfPayment(payment) == 1 ? Window().DMod().Lookups.AccountIds1()
                                                                     : Window().DMod().Lookups.AccountIds2();
        // Placing the stored account must not run cbHesaplarChange, which would treat it as a new
        // choice.
        const QSignalBlocker blocker(cbHesaplar);
        // An account missing from the list gives index -1 and an empty combo, yet its id is still
        // recorded on the next line.
        cbHesaplar->SetItems(account > 0 ? int(ids.indexOf(QString::number(account))) : -1);
        cbHesaplar->SetInteger(account);
    }
    edtOdeme->SetEText(TMoney::OfColumn(row.Value(QStringLiteral("MEBLA"))).TextOrEmpty());

    Borcdurum();
    btnYeniEkle->show();
    CariList(customer);

    // The rental an entry was made for, or whose debit it is; a fine's
    // mirror entry carries the fine there, which names no rental.
    const int linked = row.Value(QStringLiteral("KID")).toInt();
    // The id may be stored negated, so -42 also stands for rental 42. The mirror entry of a fine
    // has to be ruled out by its UID, since without the sign its number could match a rental that
    // has nothing to do with it.
    if (linked != 0 && row.Value(QStringLiteral("UID")).toInt() != FineMirrorUser) {
        if (const std::optional<TLinkedRental> rental = TCariQueries(Db()).LinkedRental(qAbs(linked)))
            lbTutar2->setText(LinkedRentalText(*rental));
    }
    // Also called with false, so an editable entry opened after a locked one gets its fields back.
    LockFields(m_readOnly);
}

// Disabling a panel disables the buttons inside it as well. The statement list is not among these
// fields, so other entries can still be opened from a locked one.
void TfmCari::LockFields(bool locked)
{
    for (QWidget *field : {static_cast<QWidget *>(edtMusteri), static_cast<QWidget *>(pnlBorcAlacak),
                           static_cast<QWidget *>(edtOdeme), static_cast<QWidget *>(pnlOdemeSekli),
                           static_cast<QWidget *>(pnl7), static_cast<QWidget *>(pnlZaman),
                           static_cast<QWidget *>(pnl3), static_cast<QWidget *>(edtNotlar)})
        field->setEnabled(!locked);
}

// --- Kind, due date, payment kind, account ---------------------------------

void TfmCari::ShowKind(const TDueStep &look)
{
    // Only the look is set here: pictures, pushed button and amount icon. The kind in the panel's
    // Tag is the caller's business.
    rbOdeme->setIcon(EntryKindPicture(look.ScheduledIcons ? PictureScheduledCollection : PictureCollection));
    rbBorclanma->setIcon(EntryKindPicture(look.ScheduledIcons ? PictureScheduledPayment : PictureDebit));
    (look.DebitPushed ? rbBorclanma : rbOdeme)->setChecked(true);
    // A negative number means no picture, and the empty pixmap removes the one shown before.
    imgOdeme->setPixmap(look.AmountIcon < 0 ? QPixmap() : EntryKindPicture(look.AmountIcon, 20));
}

// Puts a due date into effect. It reads the kind and m_kindState, lets DueStepOf decide and writes
// both back, so each call builds on the one before and must not be repeated for a single change.
void TfmCari::Daysetting(const QDate &d)
{
    // Days count from today: tomorrow gives 1, today 0 and yesterday -1.
    const int days = int(Today().daysTo(d));
    const TDueStep step = DueStepOf(days, pnlBorcAlacak->Tag(), m_kindState);
    // Restored before the choice, so a number of days from an earlier date does not stay on btnDay
    // when another button is pushed.
    btnDay->setText(m_dayCaption);
    switch (step.Pushed) {
    case TDueButton::Now: btnNow->setChecked(true); break;
    case TDueButton::Days7: btn7->setChecked(true); break;
    case TDueButton::Days15: btn15->setChecked(true); break;
    case TDueButton::Other:
        btnDay->setChecked(true);
        btnDay->setText(OtherDaysCaption(step.OtherDays, Window().DMod().Lang));
        break;
    }
    pnl3->show();
    // The due date can change the kind itself. The new kind must be in the Tag before TrackChange
    // compares it at the end.
    pnlBorcAlacak->SetTag(step.Kind);
    m_kindState = step.State;
    ShowKind(step);
    // Keep leaves the glow as it was; the other two values switch it.
    if (step.Glow != TDueStep::TGlow::Keep)
        efHata->setEnabled(step.Glow == TDueStep::TGlow::On);
    TrackChange(pnlBorcAlacak->Changed());
}

// A button with Tag 7 sets the date to today plus 7, and Daysetting then counts the same 7 days
// back from the date field.
void TfmCari::btnZamanClick(QAbstractButton *button)
{
    const int days = TagOf(button);
    if (days > 0)
        pnl3->show();
    {
        // The due date set here is handled right below, once.
        const QSignalBlocker blocker(edtTarih1);
        edtTarih1->setDate(Today().addDays(days));
    }
    Daysetting(edtTarih1->date());
    // The blocked signal would have reported the changed date, so that is made up for here.
    TrackChange(edtTarih1->Changed());
}

// Neither date nor kind changes yet; that happens when a date is chosen in the panel shown here.
void TfmCari::btnDayClick()
{
    pnl3->show();
}

void TfmCari::edtTarih1ClosePicker()
{
    // FillControls sets the date before the kind is loaded, and Daysetting would then work on the
    // kind of the entry before.
    if (!OpenFrm)
        return;
    TrackChange(edtTarih1->Changed());
    Daysetting(edtTarih1->date());
}

void TfmCari::edtSaat1Change()
{
    TrackChange(edtSaat1->Changed());
}

void TfmCari::rbTipiChange(QAbstractButton *button)
{
    if (!OpenFrm)
        return;
    // A kind button makes a plan a settled entry again, though its due date
    // stays where it was.
    if (IsScheduledKind(pnlBorcAlacak->Tag())) {
        // Daysetting works out a kind of its own and stores it in the Tag, so the kind of the
        // pressed button has to be written after it. Today() is only passed in for the decision;
        // the date field is not touched.
        m_kindState = TKindState::KindButtonPressed;
        Daysetting(Today());
    }
    pnlBorcAlacak->SetTag(TagOf(button));
    ShowKind(DueStepOf(0, pnlBorcAlacak->Tag(), TKindState::Normal));
    TrackChange(pnlBorcAlacak->Changed());
}

// The payment kind decides which of the two account lists is offered. With selectDefault a first
// choice is made for the user, which is wanted for a click and not for a load.
void TfmCari::FillAccounts(int payment, bool selectDefault)
{
    FillAccountCombo(Window().DMod().Lookups, cbHesaplar, AccountKindOfPayment(payment), selectDefault);
}

void TfmCari::rbOdemeSekliChange(QAbstractButton *button)
{
    if (!OpenFrm)
        return;
    const int payment = TagOf(button);
    pnlOdemeSekli->SetTag(payment);
    TrackChange(pnlOdemeSekli->Changed());
    // Kind 0 means the payment needs no account. The combo is then emptied and its id set to 0
    // after the index change, so HID is saved as 0 and not with the account chosen before.
    if (AccountKindOfPayment(payment) != 0) {
        pnl7->show();
        FillAccounts(payment, true);
    } else {
        pnl7->hide();
        cbHesaplar->setCurrentIndex(-1);
        cbHesaplar->SetHelpContext(0);
        cbHesaplar->setEnabled(false);
    }
    // Compared once more after the whole switch, because name and id may both have changed with
    // it.
    TrackChange(cbHesaplar->Changed() || cbHesaplar->ChangedInt());
}

void TfmCari::cbHesaplarChange()
{
    if (!OpenFrm)
        return;
    // While the list is being filled, the fill sets the id itself.
    if (cbHesaplar->Tag() == 0) {
        // The combo and the list of ids must have the same order, as the place is all that links
        // them. value() also accepts index -1, where direct access would be out of range.
        const TLookupCaches &lookups = Window().DMod().Lookups;
        const QStringList &ids = AccountKindOfPayment(pnlOdemeSekli->Tag()) == 2 ? lookups.AccountIds2()
                                                                                  : lookups.AccountIds1();
        // The chosen entry's id by its place: two accounts may share a name.
        cbHesaplar->SetHelpContext(IntegerOfText(ids.value(cbHesaplar->currentIndex())));
    }
    TrackChange(cbHesaplar->Changed() || cbHesaplar->ChangedInt());
}

// --- Customer, amount, note --------------------------------------------------

void TfmCari::edtMusteriClick()
{
    // The field is disabled for a read-only entry, and the event filter can still call this.
    if (!edtMusteri->isEnabled())
        return;
    if (auto *picker = qobject_cast<TPickerFrame *>(Window().Host().ShowFrame(TFrameKind::Picker)))
        picker->Open(edtMusteri, TPickerArgs(), [this](const TPickerChoice &) { edtMusteriExit(); });
}

// Balance and statement are read from the database, so they follow a completed choice and not each
// change of the text.
void TfmCari::edtMusteriExit()
{
    Borcdurum();
    CariList(edtMusteri->HelpContext());
}

// The id is compared as well as the text, because two customers can share a name.
void TfmCari::edtEdtTracking()
{
    TrackChange(edtMusteri->Changed() || edtMusteri->ChangedInt() || edtNotlar->Changed());
}

void TfmCari::edtOdemeChangeTracking()
{
    TrackChange(edtOdeme->Changed());
}

// Brings a typed amount into the form's own notation when the field is left. Zero or text that is
// no amount empties the field, and Checks then refuses it.
void TfmCari::edtOdemeExit()
{
    if (Changing)
        return;
    const std::optional<TMoney> amount = TMoney::FromText(edtOdeme->text());
    edtOdeme->setText(amount && !amount->IsZero() ? amount->EditText() : QString());
}

bool TfmCari::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (watched == edtMusteri || watched == edtOdeme)
            Title->setText(static_cast<QLineEdit *>(watched)->placeholderText());
        else if (watched == cbHesaplar)
            Title->setText(cbHesaplar->placeholderText());
        else if (watched == edtTarih1)
            Title->setText(edtTarih1->toolTip());
        break;
    case QEvent::FocusOut:
        if (watched == edtOdeme)
            edtOdemeExit();
        break;
    // The click is passed on after the picker has opened, while the keys that open it are
    // swallowed below, so the edit does not act on them too.
    case QEvent::MouseButtonRelease:
        if (watched == edtMusteri)
            edtMusteriClick();
        break;
    case QEvent::KeyPress:
        if (watched == edtMusteri) {
            const int key = static_cast<const QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F4) {
                edtMusteriClick();
                return true;
            }
        }
        break;
    default:
        break;
    }
    return TRecordFrame::eventFilter(watched, event);
}

// --- Checks and statement values ------------------------------------------

void TfmCari::Checks()
{
    if (edtMusteri->HelpContext() < 1)
        Fail(efMusteri, Message(20));
    // No value means the text is no amount, which has to be tested before the value is compared.
    // Negative amounts are refused along with zero.
    const std::optional<TMoney> amount = TMoney::FromText(edtOdeme->text());
    // The message asks for an amount above zero, so no less is taken.
    if (!amount || *amount <= TMoney())
        Fail(efFiyat, Message(66));
}

TRecordColumns TfmCari::Columns()
{
    // Read once and copied into the columns, so a new settled entry has the same moment in TARIH1
    // and TTARIH. The kind, payment and account are read through their pointers when a column is
    // asked for its value.
    const QString now = NowLiteral();
    const TSkinFMXPanel *kind = pnlBorcAlacak;
    const TSkinFMXPanel *payment = pnlOdemeSekli;
    const TSkinFMXComboBox *account = cbHesaplar;
    // The order in which an update writes the changed columns; the entry's
    // own time and the record it was made for never change.
    return {
        DateTimeColumn(QStringLiteral("TARIH2"), edtTarih1, edtSaat1),
        LookupColumn(QStringLiteral("MID"), edtMusteri),
        NumberColumn(QStringLiteral("MEBLA"), edtOdeme),
        MemoColumn(QStringLiteral("NOTU"), edtNotlar, NoteLimit),
        {QStringLiteral("HID"), [account] { return QString::number(account->HelpContext()); },
         [account] { return account->Changed() || account->ChangedInt(); }},
        {QStringLiteral("OID"), [payment] { return QString::number(payment->Tag()); },
         [payment] { return payment->Changed(); }},
        {QStringLiteral("CID"), [kind] { return QString::number(kind->Tag()); }, [kind] { return kind->Changed(); }},
        // A settled kind is settled now; a plan is not settled.
        {QStringLiteral("TTARIH"), [kind, now] { return IsSettledKind(kind->Tag()) ? now : QStringLiteral("null"); },
         [kind] { return kind->Changed(); }},
        ConstantColumn(QStringLiteral("TARIH1"), now),
        ConstantColumn(QStringLiteral("TID"), QString::number(m_linkedId)),
    };
}

// --- Balance and statement ---------------------------------------------------

void TfmCari::Borcdurum()
{
    const int customer = edtMusteri->HelpContext();
    // Without a customer the label is emptied, since a balance of zero would be a statement about
    // somebody.
    if (customer < 1) {
        lbTutar->clear();
        return;
    }
    lbTutar->setText(CustomerBalanceText(TCariQueries(Db()).CustomerBalance(customer), Window().DMod().Lang));
}

void TfmCari::CariList(int customer)
{
    const QVector<TListRow> rows = customer > 0 ? StatementRows(TCariQueries(Db()).Statement(customer))
                                                : QVector<TListRow>();
    // An empty list also takes the rows of the customer before off the screen.
    CList->Items().SetRows(rows);
    CList->setFixedHeight(StatementLineHeight * int(rows.size()) + 2 * CList->frameWidth());
    // Over the rental form the rental shows its own statement.
    pnlO->setVisible(!rows.isEmpty() && !m_subForm);
}

void TfmCari::CListClickItem(int index)
{
    if (index < 0 || index >= CList->Items().Count())
        return;
    // Copied out first, because DetayGetir rebuilds this very list. The test is for 0 and not for
    // above zero: a negative id is a row of the database and opens read-only.
    const int id = CList->Items().Row(index).Tag;
    if (id != 0) {
        DetayGetir(QString::number(id), NewRecordId);
        return;
    }
    // The balance line: the customer's complete statement in the picker.
    TPickerArgs args;
    args.Id = edtMusteri->HelpContext();
    if (auto *picker = qobject_cast<TPickerFrame *>(Window().Host().ShowFrame(TFrameKind::Picker)))
        picker->Open(lblTarih, args, [this](const TPickerChoice &choice) {
            // Id 0 names no entry, so such a choice changes nothing on the form.
            if (choice.Id != 0)
                DetayGetir(QString::number(choice.Id), NewRecordId);
        });
}

// --- Lists ----------------------------------------------------------------

void TfmCari::RefreshList()
{
    // The accounts tab's own range, as the show lists it.
    Liste(TabListArgs(TabRow(TabOfFrame(Kind())), Window().Filters()), Window().ListItems());
}

void TfmCari::Liste(const TListArgs &args, TMainListModel &list)
{
    const QString text = args.Search.trimmed().toUpper();
    // The search is trimmed, put in capitals and wrapped, so " kaya " becomes %KAYA%. An empty
    // search stays an empty pattern, and AccountListRows is told whether there was a search.
    const QString pattern = text.isEmpty() ? QString() : QLatin1Char('%') + text + QLatin1Char('%');
    const QDate first = QDate::fromString(args.First, QStringLiteral("dd.MM.yyyy"));
    const QDate last = QDate::fromString(args.Last, QStringLiteral("dd.MM.yyyy"));
    list.SetRows(AccountListRows(TCariQueries(Db()).AccountList(first, last, pattern, Window().DMod().DilIndex),
                                 !text.isEmpty(), Window().DMod().Lang));
}

void TfmCari::KayitListe(const QString &search, TMainListModel &list)
{
    // An empty search is wrapped as well and becomes %%, where Liste would pass an empty pattern.
    const QString pattern = QLatin1Char('%') + search.trimmed().toUpper() + QLatin1Char('%');
    list.SetRows(EntrySearchRows(TCariQueries(Db()).SearchEntries(pattern), Window().DMod().Lang));
}

// --- New entry for the same customer, sub-form -------------------------------

void TfmCari::btnYeniEkleClick()
{
    // Text and id are saved first, since starting a new entry clears the form.
    const QString text = edtMusteri->text();
    const int customer = edtMusteri->HelpContext();
    Window().btnYeniClick();
    {
        // The customer is carried over by the program, so it must not count as a change the user
        // made. Balance and statement are therefore refreshed by the direct calls below.
        const QSignalBlocker blocker(edtMusteri);
        edtMusteri->setText(text);
        edtMusteri->SetHelpContext(customer);
    }
    Borcdurum();
    CariList(customer);
    edtOdeme->setFocus();
}

// A customer id other than 0 starts a new entry for that customer, linked to linkedId; otherwise
// the existing entryId is loaded. FormClear comes first because clearing resets the link.
// m_subForm is set before anything is loaded, so CariList keeps the statement hidden.
void TfmCari::OpenEntry(QWidget *sender, const QString &entryId, const QString &customerId,
                        const QString &linkedId)
{
    FormClear();
    ESender = sender;
    m_subForm = true;
    TTitle->setText(Message(7));
    const int customer = IntegerOfText(customerId);
    if (customer != 0) {
        m_linkedId = IntegerOfText(linkedId);
        // Filled by the form, not by the user: no edit starts yet.
        OpenFrm = false;
        SetCustomer(customer);
        Borcdurum();
        // What is still owed for the record it is opened for.
        if (m_linkedId > 0)
            edtOdeme->setText(OpenAmountText(TCariQueries(Db()).OpenAmount(m_linkedId)));
        // From here on the handlers treat changes as the user's again.
        OpenFrm = true;
        btnKaydet->setEnabled(true);
        btnKaydet->show();
        edtOdeme->setFocus();
    } else {
        // The id is given, so the customer is not needed to find the entry.
        DetayGetir(entryId, NewRecordId);
        btnEdit->setEnabled(true);
        btnEdit->show();
    }
    pnlO->hide();
    btnYeniEkle->hide();
    // The back key leaves the entry open; its own button closes it.
    Window().SetBackState(TBackState::Consume);
    btncancel2->show();
    btnGeri->hide();
}

void TfmCari::btncancel2Click()
{
    // Ended before the inherited step, so whatever that step shows is no longer treated as part of
    // a sub-form.
    m_subForm = false;
    TRecordFrame::btncancel2Click();
    btnEdit->hide();
    btnKaydet->hide();
    Window().Cancel();
}
