/*
 * Edits one insurance policy and, after the save of a stored one, prepares the upload for its
 * follow-up. The field handlers only report changes to TrackChange; the renewal hangs on the save
 * alone. cEdit takes a snapshot of the form before the inherited save runs, because that save and
 * the reload after it may alter what the controls show. The snapshot either goes straight to
 * StageRenewal or waits in m_renewal until AfterUpdateUpload fetches it.
 */
#include "frmBakim.h"
#include "ui_frmBakim.h"

#include "DBModul.h"
#include "FrameCaptions.h"
#include "FrameHost.h"
#include "ListRows.h"
#include "LookupControls.h"
#include "MainList.h"
#include "Platform.h"
#include "SqlText.h"
#include "TabTable.h"

#include <QKeyEvent>

#include <utility>

TfmBakim::TfmBakim(TWindowServices &window, QWidget *parent)
    : TRecordFrame(TFrameKind::Bakim, window, parent), ui(std::make_unique<Ui::TfmBakim>())
{
    // setupUi must come first, since the pointers below are copied from what it creates. The
    // change signals are connected after the captions and the combo items are translated, so the
    // translation is not taken for an edit.
    ui->setupUi(this);
    edtAraba = ui->edtAraba;
    edtTarih = ui->edtTarih;
    edtNotlar = ui->edtNotlar;
    cbDurumu = ui->cbDurumu;
    btnKaydet = ui->btnKaydet;
    btnEdit = ui->btnEdit;
    btncancel = ui->btncancel;
    btnGeri = ui->btnGeri;
    TTitle = ui->TTitle;
    Title = ui->Title;
    fmAlt = ui->fmAlt;
    efAraba = AddGlow(edtAraba);
    BindRecord(RecordType, QStringLiteral("BAKIM"));

    btnGeri->hide();
    const TLanguageLists &lists = Window().DMod().Lang;
    TranslateFrameCaptions(this, lists,
                           TCaptionClass::Label | TCaptionClass::Edit | TCaptionClass::DateEdit);
    if (lists.TranslatesCaptions())
        TranslateComboItems(cbDurumu, lists);

    connect(edtAraba, &QLineEdit::textChanged, this, &TfmBakim::edtArabaChangeTracking);
    connect(cbDurumu, &QComboBox::currentIndexChanged, this, &TfmBakim::cbDurumuChange);
    connect(edtTarih, &QDateEdit::dateChanged, this, &TfmBakim::edtTarihClosePicker);
    connect(edtNotlar, &QPlainTextEdit::textChanged, this, &TfmBakim::edtNotlarChangeTracking);
    BindHeaderButtons();
    // For the car the picker opens from the field itself; edtArabaClick decides which cars it
    // offers.
    OpensPicker(edtAraba, [this] { edtArabaClick(); });
    for (QWidget *field : {static_cast<QWidget *>(edtAraba), static_cast<QWidget *>(edtTarih),
                           static_cast<QWidget *>(cbDurumu), static_cast<QWidget *>(edtNotlar)})
        field->installEventFilter(this);
}

// The Ui type is complete only in this source file, and the unique_ptr needs it complete to
// destroy it.
TfmBakim::~TfmBakim() = default;

// --- Show and hide --------------------------------------------------------

void TfmBakim::Show()
{
    ShowListed(TShowOrder::ListThenClear);
}

// Leaving the frame puts the form back to a new record, so no stored policy stays loaded while
// another frame is shown.
void TfmBakim::Hide()
{
    SetForm(NewRecordId);
}

void TfmBakim::FocusFirstField()
{
    edtAraba->setFocus();
}

// --- Clear and load -------------------------------------------------------

void TfmBakim::ClearControls()
{
    edtAraba->SetHelpContext(0);
    edtAraba->clear();
    edtTarih->setDate(Window().DMod().Platform().Now().date());
    edtNotlar->clear();
    // Index -1 means no status, the same state FillControls gives to a policy whose DURUM is null.
    cbDurumu->setCurrentIndex(-1);
}

void TfmBakim::FillControls(const TListResult &row)
{
    LoadLookupEdit(Window().DMod().Lookups, edtAraba, TLookupKind::Car, row.Value(QStringLiteral("AID")).toInt());
    edtTarih->SetDatem(row.Text(QStringLiteral("TARIH")));
    edtNotlar->SetText(SplitLines(row.Text(QStringLiteral("NOTU"))));
    // Null has to be told apart from 0 before the conversion: toInt() of a null value gives 0,
    // which would select the first status instead of none.
    const QVariant status = row.Value(QStringLiteral("DURUM"));
    cbDurumu->SetItems(status.isNull() ? -1 : status.toInt());
}

// --- Checks and statement values ------------------------------------------

void TfmBakim::Checks()
{
    // Only the car is required. A policy may be saved without a status, and the renewal decision
    // then receives index -1.
    if (edtAraba->HelpContext() < 1)
        Fail(efAraba, Message(19));
}

// Read for the save and also by cEdit, which learns from the changed columns whether the save will
// send anything.
TRecordColumns TfmBakim::Columns()
{
    // The order in which an update writes the changed columns.
    return {DateColumn(QStringLiteral("TARIH"), edtTarih),
            LookupColumn(QStringLiteral("AID"), edtAraba),
            MemoColumn(QStringLiteral("NOTU"), edtNotlar, NoteLimit),
            ComboColumn(QStringLiteral("DURUM"), cbDurumu),
            // A policy entered by hand renews nothing.
            ConstantColumn(QStringLiteral("OID"), QStringLiteral("0"))};
}

// --- Change tracking ------------------------------------------------------

void TfmBakim::edtArabaChangeTracking()
{
    TrackChange(edtAraba->Changed());
}

void TfmBakim::cbDurumuChange()
{
    // A Tag other than 0 mutes this handler, so index changes made in that state do not count as
    // the user's.
    if (cbDurumu->Tag() == 0)
        TrackChange(cbDurumu->Changed());
}

void TfmBakim::edtTarihClosePicker()
{
    TrackChange(edtTarih->Changed());
}

void TfmBakim::edtNotlarChangeTracking()
{
    TrackChange(edtNotlar->Changed());
}

// The form has no time field, so the range is built around midnight of the date. The callback is
// empty because nothing else on the form depends on the car; its text change already reaches
// TrackChange.
void TfmBakim::edtArabaClick()
{
    // The cars of the day before to the day after the policy's date.
    if (auto *picker = qobject_cast<TPickerFrame *>(Window().Host().ShowFrame(TFrameKind::Picker)))
        picker->Open(edtAraba, TPickerArgs::Around(QDateTime(edtTarih->date(), QTime(0, 0))), {});
}

void TfmBakim::edtEnter(QWidget *field)
{
    if (field == edtAraba)
        Title->setText(edtAraba->placeholderText());
    else if (field == cbDurumu)
        Title->setText(cbDurumu->placeholderText());
    else if (field == edtTarih)
        Title->setText(edtTarih->toolTip());
}

// True tells eventFilter to swallow the key before the memo sees it.
bool TfmBakim::edtNotlarKeyDown(const QKeyEvent &event) const
{
    return MemoTypingStops(*edtNotlar, event, NoteLimit);
}

bool TfmBakim::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        edtEnter(qobject_cast<QWidget *>(watched));
        break;
    case QEvent::KeyPress:
        if (watched == edtNotlar && edtNotlarKeyDown(static_cast<const QKeyEvent &>(*event)))
            return true;
        break;
    default:
        break;
    }
    return TRecordFrame::eventFilter(watched, event);
}

// --- Lists ----------------------------------------------------------------

void TfmBakim::Liste(const TListArgs &args, TMainListModel &list)
{
    // Message 170 ("INSURANCE POLICY STATUS").
    ShowListRows(list, Message(170),
                 TPolicyQuery(Db()).RangeRows(DateOfText(args.First), DateOfText(args.Last), args.Search,
                                              Window().DMod().Lang));
}

void TfmBakim::KayitListe(const QString &, TMainListModel &list)
{
    // Message 31 ("Register Sequencing"); the newest policies whatever the
    // text.
    ShowListRows(list, Message(31), TPolicyQuery(Db()).SearchRows());
}

// --- Renewal --------------------------------------------------------------

void TfmBakim::cEdit()
{
    // A snapshot left by an earlier save whose upload never completed must not be carried out with
    // this one.
    m_renewal.reset();
    // A new policy, or a form that does not pass HataTest, gets the inherited step alone and no
    // renewal.
    if (!IdAboveZero(FormID) || !HataTest()) {
        TRecordFrame::cEdit();
        return;
    }
    // Decided by what the form shows at the save, changed or not.
    const TRenewal renewal{FormID.toInt(), cbDurumu->currentIndex(), edtAraba->HelpContext(), edtTarih->date()};
    // Asked before the inherited save, so that the answer describes the user's edit and not the
    // state the save leaves behind.
    const bool sends = !ChangedAssignmentsText(Columns()).isEmpty();
    TRecordFrame::cEdit();
    // There are three outcomes. With an update under way the snapshot waits for it; with nothing
    // to send it is staged at once; with changes but no pending update the policy was not sent, so
    // no renewal follows either.
    if (PendingSave() == TPendingSave::Update)
        m_renewal = renewal; // after the policy's own upload
    else if (!sends)
        StageRenewal(renewal);
}

void TfmBakim::AfterUpdateUpload()
{
    // Snapshot and result are taken before the inherited step, which reloads the form. The
    // exchange empties m_renewal, so one save leads to one renewal at most.
    const std::optional<TRenewal> renewal = std::exchange(m_renewal, std::nullopt);
    const bool written = UploadWritten();
    // The policy reloaded and the list rebuilt first.
    TRecordFrame::AfterUpdateUpload();
    // If the policy's own upload was not written, the snapshot is dropped and not kept for a later
    // try.
    if (renewal && written)
        StageRenewal(*renewal);
}

void TfmBakim::StageRenewal(const TRenewal &renewal)
{
    TPolicyQuery query(Db());
    // An empty result can mean that there is no follow-up or that the query failed, so Failed()
    // has to be asked before the result is used.
    const std::optional<TFollowUp> followUp = query.FollowUpOf(renewal.Policy);
    // Without knowing the follow-up a second one could arise: nothing goes.
    if (query.Failed())
        return;
    // The values come from the snapshot and not from the controls, which may have been reloaded
    // since the save.
    const TRenewalStep step = DecideRenewal(renewal.Status, renewal.Policy, renewal.Car, renewal.Expiry, followUp);
    switch (step.Kind) {
    // A missing follow-up is created from a full set of values, while an existing one is changed
    // by its own id and not by that of the policy just saved.
    case TRenewalStep::Insert:
        StageInsert(step.Values);
        break;
    case TRenewalStep::Update:
        StageUpdate(step.Assignment, QString::number(step.FollowUpId));
        break;
    case TRenewalStep::None:
        break;
    }
}
