/*
 * Edits one transfer record and lists the transfers of a range or month. A lookup field shows a
 * text but keeps the chosen row's id in its HelpContext, and it is this id that Checks tests and
 * Columns saves. The trip type sits in the tag of pnlTipi; for a one-leg trip the last leg is
 * hidden and LinkLastLeg copies the first leg into it. The date, time, trip type and status
 * handlers do nothing while OpenFrm is false, so values set by the program neither start an edit
 * nor set off linked fields.
 */
#include "frmTransfer.h"
#include "ui_frmTransfer.h"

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
#include "TransferQuery.h"
#include "TransferStatus.h"

#include <QRadioButton>
#include <QValidator>

namespace {

// The persons edit takes a whole number from 0 to what the column holds:
// digits only, never more than the maximum.
class TCountValidator : public QValidator
{
public:
    TCountValidator(int maximum, QObject *parent) : QValidator(parent), m_maximum(maximum) {}

    State validate(QString &input, int &) const override
    {
        // Empty is complete input, not a half-typed number: PersonsOf reads it as 0.
        if (input.isEmpty())
            return Acceptable;
        // The digits are tested one by one because toLongLong alone would also take a sign or
        // surrounding blanks. as_const keeps the loop from detaching the string, which is not
        // const here.
        for (const QChar c : std::as_const(input))
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        bool ok = false;
        // A number too long for qlonglong leaves ok false and is refused as well. With a maximum
        // of 50, "5" and "50" pass, while "51" is Invalid and its second digit cannot be typed.
        const qlonglong value = input.toLongLong(&ok);
        return ok && value <= m_maximum ? Acceptable : Invalid;
    }

private:
    int m_maximum;
};

// A count as the persons edit holds it: empty for 0; -1 for a text that is
// no count within the range.
int PersonsOf(const QString &text, int maximum)
{
    // Needed besides the validator: QLineEdit applies that to typing, but keeps an unfit text set
    // by setText, such as a loaded value.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    const std::optional<qlonglong> n = WholeNumber(t);
    return n && *n <= maximum ? int(*n) : -1;
}

} // namespace

TfmTransfer::TfmTransfer(TWindowServices &window, QWidget *parent)
    : TRecordFrame(TFrameKind::Transfer, window, parent), ui(std::make_unique<Ui::TfmTransfer>())
{
    ui->setupUi(this);
    edtTarih1 = ui->edtTarih1;
    edtSaat1 = ui->edtSaat1;
    edtTarih2 = ui->edtTarih2;
    edtSaat2 = ui->edtSaat2;
    edttSaat1 = ui->edttSaat1;
    edttSaat2 = ui->edttSaat2;
    edtMusteri = ui->edtMusteri;
    edtAraba = ui->edtAraba;
    edtAraci = ui->edtAraci;
    edtSofer = ui->edtSofer;
    edtPara1 = ui->edtPara1;
    edtPara2 = ui->edtPara2;
    cbVerilis = ui->cbVerilis;
    cbTeslimyeri = ui->cbTeslimyeri;
    cbKonum = ui->cbKonum;
    edtkisi = ui->edtkisi;
    edtkonum = ui->edtkonum;
    edtNotlar = ui->edtNotlar;
    pnlTipi = ui->pnlTipi;
    rbGelis = ui->rbGelis;
    rbGidis = ui->rbGidis;
    rbikiside = ui->rbikiside;
    cbDurumu = ui->cbDurumu;
    pnl2 = ui->pnl2;
    btnMusteriDetay = ui->btnMusteriDetay;
    btnArabaDetay = ui->btnArabaDetay;
    btnSoferDetay = ui->btnSoferDetay;
    btnAraciDetay = ui->btnAraciDetay;
    btnKaydet = ui->btnKaydet;
    btnEdit = ui->btnEdit;
    btncancel = ui->btncancel;
    btnKaydet2 = ui->btnKaydet2;
    btncancel2 = ui->btncancel2;
    btnGeri = ui->btnGeri;
    TTitle = ui->TTitle;
    Title = ui->Title;
    fmAlt = ui->fmAlt;
    // One glow for each of the five conditions Checks can report.
    efAraba = AddGlow(edtAraba);
    efmusteri = AddGlow(edtMusteri);
    efTarih = AddGlow(edtTarih2);
    efDurum = AddGlow(cbDurumu);
    efKisi = AddGlow(edtkisi);
    BindRecord(RecordType, QStringLiteral("TRANSFER"));
    // Read in two directions: a clicked button gives its type in rbTipiClick, and FillControls
    // tests whether a stored type is among the values.
    m_tripTypes = {{rbGelis, TripArrival}, {rbGidis, TripDeparture}, {rbikiside, TripBoth}};
    // The edit is the validator's parent and deletes it.
    edtkisi->setValidator(new TCountValidator(MaxPersons, edtkisi));

    btnGeri->hide();
    const TLanguageLists &lists = Window().DMod().Lang;
    TranslateFrameCaptions(this, lists,
                           TCaptionClass::Label | TCaptionClass::Edit | TCaptionClass::CheckBox
                               | TCaptionClass::ComboBox | TCaptionClass::DateEdit | TCaptionClass::Button);
    if (lists.TranslatesCaptions())
        TranslateComboItems(cbDurumu, lists);

    for (TSkinFMXEdit *edit : LookupEdits()) {
        // The amounts further down use this slot too, while persons and address get
        // edChangeTracking, which looks at the text alone.
        connect(edit, &QLineEdit::textChanged, this, &TfmTransfer::edtChangeITracking);
        OpensPicker(edit, [this, edit] { edtBulListeClick(edit); });
        edit->installEventFilter(this);
    }
    for (TSkinFMXEdit *edit : {edtPara1, edtPara2})
        connect(edit, &QLineEdit::textChanged, this, &TfmTransfer::edtChangeITracking);
    for (TSkinFMXEdit *edit : {edtkisi, edtkonum})
        connect(edit, &QLineEdit::textChanged, this, &TfmTransfer::edChangeTracking);
    connect(edtNotlar, &QPlainTextEdit::textChanged, this, &TfmTransfer::edtNotlarChangeTracking);
    // currentIndexChanged also fires when the program sets the index, so cbDurumuChange has to
    // sort those calls out itself.
    connect(cbDurumu, &QComboBox::currentIndexChanged, this, &TfmTransfer::cbDurumuChange);
    for (TSkinFMXDateEdit *date : {edtTarih1, edtTarih2})
        connect(date, &QDateEdit::dateChanged, this, &TfmTransfer::edtTarihClosePicker);
    for (TSkinFMXTimeEdit *time : {edtSaat1, edtSaat2, edttSaat1, edttSaat2})
        connect(time, &QTimeEdit::timeChanged, this, &TfmTransfer::edtSaatChange);
    // Bound to clicked because setChecked does not emit it: SetTripType can move the radio buttons
    // without setting off rbTipiClick.
    for (QAbstractButton *button : m_tripTypes.keys())
        connect(button, &QAbstractButton::clicked, this, [this, button] { rbTipiClick(button); });
    for (TSkinFMXButton *button : {btnMusteriDetay, btnArabaDetay, btnSoferDetay, btnAraciDetay})
        connect(button, &QAbstractButton::clicked, this, [this, button] { btnListeDetayClick(button); });
    BindHeaderButtons();
    for (QWidget *field : std::initializer_list<QWidget *>{edtTarih1, edtTarih2, cbDurumu, edtPara1, edtPara2,
                                                           edtkisi, edtkonum, edtNotlar})
        field->installEventFilter(this);
}

TfmTransfer::~TfmTransfer() = default;

QList<TSkinFMXEdit *> TfmTransfer::LookupEdits() const
{
    return {edtMusteri, edtAraci, edtSofer, edtAraba, cbKonum, cbVerilis, cbTeslimyeri};
}

bool TfmTransfer::OneLeg() const
{
    // The panel's tag decides, not the radio buttons: after a tag outside the three types the
    // buttons show both legs all the same.
    return IsOneLeg(pnlTipi->Tag());
}

// --- Show and hide --------------------------------------------------------

void TfmTransfer::Show()
{
    ShowListed(TShowOrder::ClearThenList);
}

void TfmTransfer::Hide()
{
    // The transfer list hid the status picture of the cash rows.
    TMainListModel &list = Window().ListItems();
    list.Templates().k2DurumVisible = true;
    list.TemplatesChanged();
    SetForm(NewRecordId);
}

void TfmTransfer::FocusFirstField()
{
    edtMusteri->setFocus();
}

// --- Clear and load -------------------------------------------------------

void TfmTransfer::EnableHistories(bool enabled)
{
    // A history needs an id to list by, so ClearControls turns all four buttons off and
    // FillControls turns them on again field by field.
    for (TSkinFMXButton *button : {btnMusteriDetay, btnArabaDetay, btnSoferDetay, btnAraciDetay})
        button->setEnabled(enabled);
}

void TfmTransfer::SetTripType(int type)
{
    // The tag takes the type as passed, while the buttons fall back to rbikiside for a value that
    // is neither arrival nor departure.
    pnlTipi->SetTag(type);
    (type == TripArrival ? rbGelis : type == TripDeparture ? rbGidis : rbikiside)->setChecked(true);
    pnl2->setVisible(!IsOneLeg(type));
}

void TfmTransfer::ClearControls()
{
    edtTarih2->setEnabled(true);
    edtSaat2->setEnabled(true);
    EnableHistories(false);
    // Columns saves these ids, not the texts; one left over would tie a new transfer to the
    // customer or car shown before.
    for (TSkinFMXEdit *edit : LookupEdits())
        edit->SetHelpContext(0);
    // This one is no lookup: the persons edit carries the id of the linked rental, which Columns
    // writes as RID. Zero means no rental.
    edtkisi->SetHelpContext(0);
    for (TSkinFMXEdit *edit : {edtkisi, edtPara1, edtPara2, edtkonum, edtAraba, edtMusteri, edtSofer, edtAraci,
                               cbKonum, cbVerilis, cbTeslimyeri})
        edit->clear();
    // The clock is read once, so the four times agree even if a minute ends in between. The last
    // leg starts out one day later at the same time.
    const QDateTime now = Window().DMod().Platform().Now();
    edtTarih1->setDate(now.date());
    edtSaat1->setTime(now.time());
    edttSaat1->setTime(now.time());
    edttSaat2->setTime(now.time());
    edtTarih2->setDate(now.date().addDays(1));
    edtSaat2->setTime(now.time());
    // No status is preselected. Checks refuses an index below 0, so the user has to choose one.
    cbDurumu->setCurrentIndex(-1);
    edtNotlar->clear();
    SetTripType(TripBoth);
}

void TfmTransfer::FillControls(const TListResult &row)
{
    // One column feeds two controls: the date edit and the time edit each take their part of the
    // same text.
    const QString first = row.Text(QStringLiteral("TARIH1"));
    const QString last = row.Text(QStringLiteral("TARIH2"));
    edtTarih1->SetDatem(first);
    edtSaat1->SetTimes(first);
    edtTarih2->SetDatem(last);
    edtSaat2->SetTimes(last);
    // The actual times are times of day: read as today's.
    const QString today = DateText(Window().DMod().Platform().Now().date()) + QLatin1Char(' ');
    // SetTimes gets date and time together for TARIH1 and TARIH2, so a bare time of day needs a
    // date put in front.
    edttSaat1->SetTimes(today + row.Text(QStringLiteral("SAAT1")));
    edttSaat2->SetTimes(today + row.Text(QStringLiteral("SAAT2")));

    TLookupCaches &lookups = Window().DMod().Lookups;
    LoadLookupEdit(lookups, edtMusteri, TLookupKind::Customer, row.Value(QStringLiteral("MID")).toInt());
    const std::pair<TSkinFMXEdit *, TSkinFMXButton *> people[] = {
        {edtAraba, btnArabaDetay}, {edtSofer, btnSoferDetay}, {edtAraci, btnAraciDetay}};
    const char *columns[] = {"AID", "OID", "KID"};
    // The first entry is looked up among the cars, the other two among the customers, since driver
    // and broker are customers as well. The two arrays must stay in the same order. An id of 0
    // means nobody is set, and the history button stays off.
    for (int i = 0; i < 3; ++i) {
        const int id = row.Value(QLatin1String(columns[i])).toInt();
        LoadLookupEdit(lookups, people[i].first, i == 0 ? TLookupKind::Car : TLookupKind::Customer, id);
        people[i].second->setEnabled(id != 0);
    }
    edtkisi->SetEText(row.Text(QStringLiteral("KISI")));
    edtPara1->SetEText(TMoney::OfColumn(row.Value(QStringLiteral("TUTAR1"))).TextOrEmpty());
    edtPara2->SetEText(TMoney::OfColumn(row.Value(QStringLiteral("TUTAR2"))).TextOrEmpty());
    edtkonum->SetEText(row.Text(QStringLiteral("ADRES")));
    LoadLookupEdit(lookups, cbVerilis, TLookupKind::Place, row.Value(QStringLiteral("YER1")).toInt());
    LoadLookupEdit(lookups, cbTeslimyeri, TLookupKind::Place, row.Value(QStringLiteral("YER2")).toInt());
    LoadLookupEdit(lookups, cbKonum, TLookupKind::Place, row.Value(QStringLiteral("YER3")).toInt());

    const QVariant status = row.Value(QStringLiteral("DURUM"));
    // A null has to be caught before toInt, which would turn it into 0 and so into a status nobody
    // chose.
    cbDurumu->SetItems(status.isNull() ? int(TransferNoStatus) : status.toInt());
    edtNotlar->SetText(SplitLines(row.Text(QStringLiteral("NOTU"))));

    // A stored type other than the three shows "Both" but keeps the last
    // leg's row hidden, as every type but both legs does.
    const int type = row.Value(QStringLiteral("EK1")).toInt();
    SetTripType(m_tripTypes.values().contains(type) ? type : TripBoth);
    pnlTipi->SetIsChecked(type);
    pnl2->setVisible(!IsOneLeg(type));
    // Not tied to an id as the other three are, because Checks demands a customer for a save.
    btnMusteriDetay->setEnabled(true);
}

void TfmTransfer::OpenForRental(QWidget *sender, int rentalId, const TPlaceField &delivery,
                                const TPlaceField &returnPlace)
{
    ESender = sender;
    // Filled for the user, not by the user: no edit mode yet.
    const bool open = OpenFrm;
    OpenFrm = false;
    // The rental's id travels in the persons edit until the insert writes it as RID; ClearControls
    // sets it back to 0, so this call has to come after the form was cleared.
    edtkisi->SetHelpContext(rentalId);
    cbVerilis->setText(delivery.Text);
    cbVerilis->SetHelpContext(delivery.Id);
    cbTeslimyeri->setText(returnPlace.Text);
    cbTeslimyeri->SetHelpContext(returnPlace.Id);
    // Put back to what it was rather than set to true, so a form that was not open for changes
    // does not become so here.
    OpenFrm = open;
}

// --- Checks and statement values ------------------------------------------

void TfmTransfer::Checks()
{
    // The id is tested, not the text: a name in the field with no row picked for it has id 0 and
    // is refused. The checks do not stop at the first failure, so several fields can be reported
    // in one save.
    if (edtAraba->HelpContext() < 1)
        Fail(efAraba, Message(19)); // "Insert the Car"
    if (edtMusteri->HelpContext() < 1)
        Fail(efmusteri, Message(20)); // "Insert the Client"
    // Only the days are compared, so two legs on the same day pass. A one-leg trip gets the first
    // leg's date from LinkLastLeg.
    if (edtTarih2->date() < edtTarih1->date())
        Fail(efTarih, Message(21)); // "Given Date is Wrong"
    if (cbDurumu->currentIndex() < 0)
        Fail(efDurum, Message(23)); // "Specify Process Situation"
    // The column holds 0 to MaxPersons; the edit's prompt names the field.
    if (PersonsOf(edtkisi->text(), MaxPersons) < 0)
        Fail(efKisi, edtkisi->placeholderText());
}

// Nothing here depends on the trip type: TARIH2 is read from the last leg's controls even when
// they are hidden, and that is why LinkLastLeg has to keep them in step. Lookup columns take the
// id behind the field, and RID is a lambda so that the rental id is read when the value is needed.
TRecordColumns TfmTransfer::Columns()
{
    const QString zero = QStringLiteral("0");
    // The order in which an update writes the changed columns.
    return {DateTimeColumn(QStringLiteral("TARIH1"), edtTarih1, edtSaat1),
            DateTimeColumn(QStringLiteral("TARIH2"), edtTarih2, edtSaat2),
            TimeColumn(QStringLiteral("SAAT1"), edttSaat1),
            TimeColumn(QStringLiteral("SAAT2"), edttSaat2),
            LookupColumn(QStringLiteral("AID"), edtAraba),
            LookupColumn(QStringLiteral("MID"), edtMusteri),
            LookupColumn(QStringLiteral("OID"), edtSofer),
            LookupColumn(QStringLiteral("KID"), edtAraci),
            LookupColumn(QStringLiteral("YER1"), cbVerilis),
            LookupColumn(QStringLiteral("YER2"), cbTeslimyeri),
            LookupColumn(QStringLiteral("YER3"), cbKonum),
            NumberColumn(QStringLiteral("TUTAR1"), edtPara1),
            NumberColumn(QStringLiteral("TUTAR2"), edtPara2),
            CountColumn(QStringLiteral("KISI"), edtkisi),
            ComboColumn(QStringLiteral("DURUM"), cbDurumu),
            TextColumn(QStringLiteral("ADRES"), edtkonum),
            MemoColumn(QStringLiteral("NOTU"), edtNotlar, NoteLimit),
            PanelColumn(QStringLiteral("EK1"), pnlTipi),
            // The rental link travels with an insert only; an edit never
            // changes it.
            ConstantColumn(QStringLiteral("RID"), [this] { return QString::number(edtkisi->HelpContext()); }),
            // Fixed on insert, never changed by an edit: the shares of the
            // rent, the driver and the broker, the spare columns and the
            // payment state (-1: none yet).
            ConstantColumn(QStringLiteral("RENT"), zero),
            ConstantColumn(QStringLiteral("SOFER"), zero),
            ConstantColumn(QStringLiteral("ARACI"), zero),
            ConstantColumn(QStringLiteral("EK2"), zero),
            ConstantColumn(QStringLiteral("TYKID"), zero),
            ConstantColumn(QStringLiteral("EKM"), zero),
            ConstantColumn(QStringLiteral("TID"), QStringLiteral("-1")),
            ConstantColumn(QStringLiteral("SID"), zero)};
}

// --- Change tracking and the linked fields -----------------------------------

void TfmTransfer::edtChangeITracking()
{
    // Lookups count a new id as well as a new text; the picker sets both.
    const auto *edit = qobject_cast<const TSkinFMXEdit *>(sender());
    // sender() is null when the slot is not run by a signal; that reports no change.
    TrackChange(edit && (edit->Changed() || edit->ChangedInt()));
}

// Must not look at ChangedInt: the persons edit keeps the rental id in its HelpContext, and that
// link would pass for a change by the user.
void TfmTransfer::edChangeTracking()
{
    const auto *edit = qobject_cast<const TSkinFMXEdit *>(sender());
    TrackChange(edit && edit->Changed());
}

void TfmTransfer::edtNotlarChangeTracking()
{
    TrackChange(edtNotlar->Changed());
}

void TfmTransfer::LinkLastLeg()
{
    if (!OneLeg())
        return;
    // setDate and setTime fire the change handlers again, now for the last leg, and those call
    // this method once more. By then the values are equal, Qt emits no further signal and the
    // recursion ends. A first leg on 10 May at 09:30 gives a last leg on 10 May at 09:30.
    edtTarih2->setDate(edtTarih1->date());
    edtSaat2->setTime(edtSaat1->time());
}

void TfmTransfer::edtTarihClosePicker()
{
    // While the program sets the dates, the trip type may not be set yet, and linking at that
    // moment could overwrite a last leg just filled in.
    if (!OpenFrm)
        return;
    const auto *date = qobject_cast<const TSkinFMXDateEdit *>(sender());
    TrackChange(date && date->Changed());
    LinkLastLeg();
}

void TfmTransfer::edtSaatChange()
{
    // The actual times arrive here as well as the planned ones. For them the linking below changes
    // nothing, because the legs already agree or both are in use.
    if (!OpenFrm)
        return;
    const auto *time = qobject_cast<const TSkinFMXTimeEdit *>(sender());
    TrackChange(time && time->Changed());
    LinkLastLeg();
}

void TfmTransfer::rbTipiClick(QAbstractButton *button)
{
    if (!OpenFrm)
        return;
    // The tag is set before the visibility and the linking, since both read it through OneLeg.
    pnlTipi->SetTag(m_tripTypes.value(button, TripBoth));
    TrackChange(pnlTipi->Changed());
    // Switching to one leg overwrites the last leg's date and time. Going back to both shows the
    // copied values, not the earlier ones.
    pnl2->setVisible(!OneLeg());
    // The hidden last leg is the first leg from now on.
    LinkLastLeg();
}

void TfmTransfer::cbDurumuChange()
{
    // A tag other than 0 marks the nested call that setCurrentIndex causes further down; without
    // this test the status would be evaluated a second time.
    if (!OpenFrm || cbDurumu->Tag() != 0)
        return;
    TrackChange(cbDurumu->Changed());
    // Trip type and chosen status together decide which actual times are set to now and which
    // status remains in the end.
    const TStatusStamp stamp = StatusStampOf(pnlTipi->Tag(), cbDurumu->currentIndex());
    const QTime now = Window().DMod().Platform().Now().time();
    if (stamp.StampFirst)
        edttSaat1->setTime(now);
    if (stamp.StampLast)
        edttSaat2->setTime(now);
    if (stamp.Status != cbDurumu->currentIndex()) {
        // Set by the program: the change handler stays out of it.
        cbDurumu->SetTag(1);
        cbDurumu->setCurrentIndex(stamp.Status);
        // Back to 0 at once, or later choices by the user would be ignored.
        cbDurumu->SetTag(0);
    }
}

// --- Pickers and histories ----------------------------------------------------

void TfmTransfer::edtBulListeClick(TSkinFMXEdit *edit)
{
    TPickerArgs args;
    if (edit == edtAraba) {
        // The cars for the job's own period.
        args.From = QDateTime(edtTarih1->date(), edtSaat1->time());
        // A one-leg trip asks for a single moment, with From equal to To. The other fields leave
        // both unset, as only the car depends on the period.
        args.To = OneLeg() ? args.From : QDateTime(edtTarih2->date(), edtSaat2->time());
    }
    // If the host returns some other frame or none, the cast gives null and the click has no
    // effect.
    if (auto *picker = qobject_cast<TPickerFrame *>(Window().Host().ShowFrame(TFrameKind::Picker)))
        picker->Open(edit, args, [this, edit](const TPickerChoice &) {
            // Needed besides the textChanged connection: choosing another customer with the same
            // name changes the id alone, and QLineEdit emits nothing for an equal text.
            TrackChange(edit->Changed() || edit->ChangedInt());
        });
}

void TfmTransfer::btnListeDetayClick(TSkinFMXButton *button)
{
    // Each button lists the transfers of the id its field holds.
    const QHash<TSkinFMXButton *, TSkinFMXEdit *> fields{
        {btnMusteriDetay, edtMusteri}, {btnArabaDetay, edtAraba}, {btnSoferDetay, edtSofer}, {btnAraciDetay, edtAraci}};
    TPickerArgs args;
    // A button missing from the table yields a null field, which becomes id 0 instead of a crash.
    args.Id = fields.value(button) ? fields.value(button)->HelpContext() : 0;
    if (auto *picker = qobject_cast<TPickerFrame *>(Window().Host().ShowFrame(TFrameKind::Picker)))
        picker->Open(button, args, [this](const TPickerChoice &choice) {
            // An id below 1 means no transfer was chosen, so the form stays as it is.
            if (choice.Id < 1)
                return;
            // The running edit is dropped first; only then does the chosen transfer replace the
            // record in the form.
            cCancel();
            DetayGetir(QString::number(choice.Id));
        });
}

void TfmTransfer::edtEnter(QWidget *field)
{
    // The prompt comes from wherever the widget type keeps it: combo box and line edit have a
    // placeholder, while QDateEdit has none and uses its tooltip.
    if (field == cbDurumu)
        Title->setText(cbDurumu->placeholderText());
    else if (auto *edit = qobject_cast<QLineEdit *>(field))
        Title->setText(edit->placeholderText());
    else if (auto *date = qobject_cast<QDateEdit *>(field))
        Title->setText(date->toolTip());
}

bool TfmTransfer::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        edtEnter(qobject_cast<QWidget *>(watched));
        break;
    default:
        break;
    }
    // The title is set on the side; the focus event itself goes on to the base class and the
    // widget.
    return TRecordFrame::eventFilter(watched, event);
}

// --- Sub-form -------------------------------------------------------------

void TfmTransfer::fopenYeni(QWidget *sender)
{
    ESender = sender;
    // Clears before the form is handed out: values from OpenForRental belong after this call, or
    // they would be wiped.
    FormClear();
    Window().SetSubFormState(TSubFormState::Open);
    Window().SetBackState(TBackState::SubFormOpen);
    btnKaydet2->setEnabled(true);
    btnKaydet2->show();
    btncancel2->show();
    btnGeri->hide();
}

void TfmTransfer::btncancel2Click()
{
    Window().NewAddButtonShow();
    TRecordFrame::btncancel2Click();
}

// --- Lists ----------------------------------------------------------------

void TfmTransfer::Liste(const TListArgs &args, TMainListModel &list)
{
    TTransferQuery query(Db());
    // Two periods are in play: the month rows at the top follow the window's filter dates, the
    // transfers below them follow the range in args.
    const TFilterDates filters = Window().Filters();
    const QDate first = DateOfText(args.First);
    const QDate last = DateOfText(args.Last);
    // Views are held back until EndUpdate, so no return may be added between the two.
    list.BeginUpdate();
    list.Clear();
    TListTemplates &templates = list.Templates();
    templates.SearchBar = TSearchBarTemplate::itemTranfersDetay;
    // Collected + remaining = total.
    templates.TotalsSign = QLatin1Char('+');
    templates.gDurumVisible = true;
    for (const TListRow &row : query.MonthRows(filters.KTarih1, filters.KTarih2, Window().DMod().Platform().UserLocale()))
        list.Add(row);
    QVector<TListRow> rows;
    if (args.Kind == 0) {
        list.AddHeader(args.First + QLatin1Char(' ') + args.Last);
        // The templates belong to the shared main list, and this setting lasts until Hide turns it
        // on again.
        templates.k2DurumVisible = false;
        rows = query.RangeRows(first, last);
    } else {
        // Caption 168 ("Monthly").
        list.AddHeader(args.First + QStringLiteral(" - ") + args.Last + QLatin1Char(' ')
                       + Window().DMod().Lang.Caption(168));
        // Any kind other than 0 lands here and lists by month.
        rows = query.MonthTransfers(first, last);
    }
    for (const TListRow &row : std::as_const(rows))
        list.Add(row);
    list.EndUpdate();
}

// Hands over one heading and the hits; the month rows that Liste puts first are not part of a
// search result.
void TfmTransfer::KayitListe(const QString &search, TMainListModel &list)
{
    // Message 31 ("Register Sequencing").
    ShowListRows(list, Message(31), TTransferQuery(Db()).SearchRows(search));
}
