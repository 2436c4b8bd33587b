/*
 * Loads, checks and saves one fine and keeps its customer in step with the rental that held the
 * car. The constructor ties each field's signals to a handler; the handlers report to TrackChange
 * and, while OpenFrm is set, those for car, customer, date and time go on to CezaGetir. CezaGetir
 * reads the car's id and Moment() from the controls, and TakeRenter turns the answer into
 * customer, flag and lock. An id sits in the HelpContext of its edit, apart from the visible text,
 * so whoever sets one must set the other too. Saving takes its checks from Checks and its values
 * from Columns.
 */
#include "frmArabaCeza.h"
#include "ui_frmArabaCeza.h"

#include "DBModul.h"
#include "FrameCaptions.h"
#include "FrameHost.h"
#include "ListRows.h"
#include "LookupControls.h"
#include "MainList.h"
#include "Money.h"
#include "Platform.h"
#include "SqlText.h"
#include "TabTable.h"

#include <QKeyEvent>

// The public pointers are second names for the widgets that setupUi creates, so setupUi has to run
// before they are copied. The change signals are connected last, so nothing that setupUi or the
// captions put into a field counts as a change.
TfmArabaCeza::TfmArabaCeza(TWindowServices &window, QWidget *parent)
    : TRecordFrame(TFrameKind::ArabaCeza, window, parent), ui(std::make_unique<Ui::TfmArabaCeza>())
{
    ui->setupUi(this);
    edtTarih = ui->edtTarih;
    edtSaat = ui->edtSaat;
    edtAraba = ui->edtAraba;
    edtMusteri = ui->edtMusteri;
    edtTutar = ui->edtTutar;
    edtNotlar = ui->edtNotlar;
    btnKaydet = ui->btnKaydet;
    btnEdit = ui->btnEdit;
    btncancel = ui->btncancel;
    btnGeri = ui->btnGeri;
    TTitle = ui->TTitle;
    Title = ui->Title;
    fmAlt = ui->fmAlt;
    efAraba = AddGlow(edtAraba);
    efMusteri = AddGlow(edtMusteri);
    efTutar = AddGlow(edtTutar);
    BindRecord(RecordType, QStringLiteral("ARABACEZA"));

    btnGeri->hide();
    TranslateFrameCaptions(this, Window().DMod().Lang,
                           TCaptionClass::Label | TCaptionClass::Edit | TCaptionClass::DateEdit);

    // The three edits share one slot that asks sender() which of them changed, so the slot works
    // through a signal and not as a direct call.
    for (TSkinFMXEdit *edit : {edtAraba, edtMusteri, edtTutar})
        connect(edit, &QLineEdit::textChanged, this, &TfmArabaCeza::edtChangeTracking);
    connect(edtNotlar, &QPlainTextEdit::textChanged, this, &TfmArabaCeza::edtNotlarChangeTracking);
    connect(edtTarih, &QDateEdit::dateChanged, this, &TfmArabaCeza::edtTarihClosePicker);
    connect(edtSaat, &QTimeEdit::timeChanged, this, &TfmArabaCeza::edtSaatChange);
    BindHeaderButtons();
    OpensPicker(edtAraba, [this] { edtArabaClick(); });
    OpensPicker(edtMusteri, [this] { edtMusteriClick(); });
    // The filter brings focus and key events of the fields to eventFilter, which fills the title,
    // runs the renter look-up and limits the note.
    for (QWidget *field : std::initializer_list<QWidget *>{edtTarih, edtSaat, edtAraba, edtMusteri, edtTutar, edtNotlar})
        field->installEventFilter(this);
}

// Defined here because the unique_ptr needs the complete Ui type to destroy it, and the header
// only declares that type.
TfmArabaCeza::~TfmArabaCeza() = default;

// --- Show and hide --------------------------------------------------------

void TfmArabaCeza::Show()
{
    ShowListed(TShowOrder::ListThenClear);
}

void TfmArabaCeza::FocusFirstField()
{
    edtAraba->setFocus();
}

// --- Clear and load -------------------------------------------------------

void TfmArabaCeza::ClearControls()
{
    // Id 0 stands for nothing chosen. The car's id is zeroed before the date and time are set
    // below, so a look-up started by their signals ends at the car test in CezaGetir.
    edtMusteri->SetHelpContext(0);
    edtAraba->SetHelpContext(0);
    edtAraba->clear();
    edtTutar->clear();
    edtMusteri->clear();
    edtNotlar->clear();
    // One reading of the clock serves both fields; two readings around midnight could pair the old
    // day with the new day's time.
    const QDateTime now = Window().DMod().Platform().Now();
    edtTarih->setDate(now.date());
    edtSaat->setTime(now.time());
    // No look-up has run for the new fine yet.
    m_customerIsRenter = false;
    edtMusteri->setEnabled(true);
}

// The car and the moment must stand in the controls before CezaGetir runs at the end, as it reads
// them from there. The flag is false by then, so a stored customer 12 stays when no rental covers
// the moment, while a rental of customer 15 replaces 12 and locks the field.
void TfmArabaCeza::FillControls(const TListResult &row)
{
    const QString moment = row.Text(QStringLiteral("TARIH"));
    edtTarih->SetDatem(moment);
    edtSaat->SetTimes(moment);
    TLookupCaches &lookups = Window().DMod().Lookups;
    LoadLookupEdit(lookups, edtAraba, TLookupKind::Car, row.Value(QStringLiteral("AID")).toInt());
    LoadLookupEdit(lookups, edtMusteri, TLookupKind::Customer, row.Value(QStringLiteral("MID")).toInt());
    edtTutar->SetEText(TMoney::OfColumn(row.Value(QStringLiteral("TUTAR"))).TextOrEmpty());
    edtNotlar->SetText(SplitLines(row.Text(QStringLiteral("NOTU"))));
    m_customerIsRenter = false;
    edtMusteri->setEnabled(true);
    // The rental that covers the stored moment decides the customer; a
    // replaced customer counts as changed and goes with the next save.
    CezaGetir();
}

// --- The renter look-up -----------------------------------------------------

QDateTime TfmArabaCeza::Moment() const
{
    // Seconds are dropped, so 14:35:50 is looked up as 14:35:00. The picker for the car gets the
    // same rounded moment.
    const QTime time = edtSaat->time();
    return QDateTime(edtTarih->date(), QTime(time.hour(), time.minute()));
}

void TfmArabaCeza::CezaGetir()
{
    // Without a car there is nothing to ask: the customer, its flag and its lock stay as they are.
    const int car = edtAraba->HelpContext();
    if (car < 1)
        return;
    TakeRenter(TFineQuery(Db()).RenterAt(car, Moment()));
}

void TfmArabaCeza::TakeRenter(const TRenter &renter)
{
    switch (renter.State) {
    case TRenter::Found: {
        // Through the plain setters: a change of the fine like the user's.
        const std::optional<TLookupRow> customer =
            Window().DMod().Lookups.Lookup(TLookupKind::Customer, LookupByTypedId, renter.CustomerId);
        // A customer that the cache does not know is shown by its number, and the id is set in
        // either case, so the check in Checks passes.
        edtMusteri->setText(customer ? customer->Text : QString::number(renter.CustomerId));
        edtMusteri->SetHelpContext(renter.CustomerId);
        m_customerIsRenter = true;
        edtMusteri->setEnabled(false);
        break;
    }
    // A customer is removed here only if an earlier look-up put it there. One picked by hand or
    // stored with the fine has the flag false and stays, even though leaving the customer field
    // runs this look-up again.
    case TRenter::NoRenter:
        // A renter of another moment is nobody's customer for this one.
        if (m_customerIsRenter) {
            edtMusteri->SetHelpContext(0);
            edtMusteri->clear();
        }
        m_customerIsRenter = false;
        edtMusteri->setEnabled(true);
        break;
    case TRenter::Failed:
        // The customer stays as it is, open for the user to check.
        edtMusteri->setEnabled(true);
        break;
    }
}

// --- Checks and statement values ------------------------------------------

void TfmArabaCeza::Checks()
{
    // The ids are tested and not the texts, because a name typed without a choice behind it names
    // no car or customer.
    if (edtAraba->HelpContext() < 1)
        Fail(efAraba, Message(19)); // "Insert the Car"
    if (edtMusteri->HelpContext() < 1)
        Fail(efMusteri, Message(20)); // "Insert the Client"
    // An empty amount, or one that is no number, reads 0; a negative one
    // passes.
    if (TMoney::OfText(edtTutar->text()).IsZero())
        Fail(efTutar, Message(66)); // "Price should be greater than ZERO"
}

// The first five columns are the ones FillControls reads back, so a field added here needs its
// counterpart there. Date and time go together into TARIH, just as both are loaded from it.
TRecordColumns TfmArabaCeza::Columns()
{
    // The order in which an update writes the changed columns.
    return {DateTimeColumn(QStringLiteral("TARIH"), edtTarih, edtSaat),
            LookupColumn(QStringLiteral("AID"), edtAraba),
            LookupColumn(QStringLiteral("MID"), edtMusteri),
            NumberColumn(QStringLiteral("TUTAR"), edtTutar),
            MemoColumn(QStringLiteral("NOTU"), edtNotlar, NoteLimit),
            // A new fine is on credit and not collected; the frame never
            // changes these.
            ConstantColumn(QStringLiteral("ACIKLAMA"), QStringLiteral("null")),
            ConstantColumn(QStringLiteral("DURUM"), QStringLiteral("null")),
            ConstantColumn(QStringLiteral("CID"), QStringLiteral("4")),
            ConstantColumn(QStringLiteral("TID"), QStringLiteral("0")),
            ConstantColumn(QStringLiteral("TTARIH"), QStringLiteral("null")),
            ConstantColumn(QStringLiteral("HID"), QStringLiteral("0"))};
}

// --- Change tracking ------------------------------------------------------

void TfmArabaCeza::edtChangeTracking()
{
    // If the sender is no such edit the cast gives null, and TrackChange is told that nothing
    // changed.
    const auto *edit = qobject_cast<const TSkinFMXEdit *>(sender());
    TrackChange(edit && edit->Changed());
}

void TfmArabaCeza::edtNotlarChangeTracking()
{
    TrackChange(edtNotlar->Changed());
}

void TfmArabaCeza::edtTarihClosePicker()
{
    TrackChange(edtTarih->Changed());
    // While OpenFrm is false only the change is tracked; FillControls makes its own look-up once
    // its fields are complete.
    if (OpenFrm)
        CezaGetir();
}

void TfmArabaCeza::edtSaatChange()
{
    TrackChange(edtSaat->Changed());
    if (OpenFrm)
        CezaGetir();
}

// Reached both by leaving the field and by a choice in the picker, so the field comes as a
// parameter and not from sender(). ChangedInt compares the id, which can differ although the text
// is the same.
void TfmArabaCeza::edtArabaExit(QWidget *field)
{
    const auto *edit = qobject_cast<const TSkinFMXEdit *>(field);
    TrackChange(edit && edit->ChangedInt());
    if (OpenFrm)
        CezaGetir();
}

void TfmArabaCeza::edtArabaClick()
{
    // The cars of the day before to the day after the offence, at its time.
    if (auto *picker = qobject_cast<TPickerFrame *>(Window().Host().ShowFrame(TFrameKind::Picker)))
        picker->Open(edtAraba, TPickerArgs::Around(Moment()), [this](const TPickerChoice &) {
            edtArabaExit(edtAraba);
        });
}

void TfmArabaCeza::edtMusteriClick()
{
    // A disabled field holds the renter the look-up found, which a choice by hand must not
    // replace.
    if (!edtMusteri->isEnabled())
        return;
    if (auto *picker = qobject_cast<TPickerFrame *>(Window().Host().ShowFrame(TFrameKind::Picker)))
        picker->Open(edtMusteri, TPickerArgs(), [this](const TPickerChoice &) { edtArabaExit(edtMusteri); });
}

// The time and the note are neither line edits nor the date field, so entering them leaves the
// title as it was.
void TfmArabaCeza::edtEnter(QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        Title->setText(edit->placeholderText());
    else if (field == edtTarih)
        Title->setText(edtTarih->toolTip());
}

// Only a key press in the note can be swallowed. The focus events are watched and then passed on,
// since the widgets need them for their own focus handling.
bool TfmArabaCeza::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        edtEnter(qobject_cast<QWidget *>(watched));
        break;
    case QEvent::FocusOut:
        if (watched == edtAraba || watched == edtMusteri)
            edtArabaExit(static_cast<QWidget *>(watched));
        break;
    case QEvent::KeyPress:
        if (watched == edtNotlar && MemoTypingStops(*edtNotlar, static_cast<const QKeyEvent &>(*event), NoteLimit))
            return true;
        break;
    default:
        break;
    }
    return TRecordFrame::eventFilter(watched, event);
}

// --- Lists ----------------------------------------------------------------

void TfmArabaCeza::Liste(const TListArgs &args, TMainListModel &list)
{
    // Message 70 ("CAR FINES").
    ShowListRows(list, Message(70),
                 TFineQuery(Db()).RangeRows(DateOfText(args.First), DateOfText(args.Last), args.Search));
}

// Unlike Liste this passes no range of dates, only the search text.
void TfmArabaCeza::KayitListe(const QString &search, TMainListModel &list)
{
    // Message 31 ("Register Sequencing").
    ShowListRows(list, Message(31), TFineQuery(Db()).SearchRows(search));
}
