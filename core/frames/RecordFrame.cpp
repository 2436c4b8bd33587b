/*
 * The common behaviour of a form that loads, checks and saves one record. BindRecord comes first,
 * since loading and saving rely on the Tag and Hint it sets. cNew and cEdit run the checks and
 * stage the values; the upload answers later through AfterInsertUpload or AfterUpdateUpload, or
 * UploadFinished steps in when no reply came. m_pendingSave tells which save the frame is waiting
 * for. OpenFrm and Changing decide whether a control's change starts edit mode. While ESender is
 * set, the form serves a field of another frame, and HandBack returns the saved record to that
 * field.
 */
#include "RecordFrame.h"

#include "DBModul.h"
#include "FrameGuard.h"
#include "Glow.h"
#include "FrameHost.h"
#include "InterposerObject.h"
#include "RecordId.h"
#include "SyncModule.h"
#include "TabTable.h"
#include "Toast.h"
#include "frmdAlt.h"

#include <QAbstractButton>
#include <QGraphicsEffect>
#include <QLabel>

namespace {

// Can be null. Methods that start work test for it; the completions use it directly, as the upload
// itself calls them.
TSyncModule *Sync()
{
    return TSyncModule::Instance();
}

// A form need not have every button, so a null one is passed over.
void Enable(QAbstractButton *button, bool enabled = true)
{
    if (button)
        button->setEnabled(enabled);
}

} // namespace

TRecordFrame::TRecordFrame(TFrameKind kind, TWindowServices &window, QWidget *parent)
    : THostedFrame(kind, parent), m_window(window)
{
}

TRecordFrame::~TRecordFrame()
{
    // The completions must not reach a frame that is gone.
    if (m_bound && Sync())
        Sync()->Upload.RegisterFrame(Tag, {}, {});
}

// Without a sync module the frame can still show records, but staging a save fails.
void TRecordFrame::BindRecord(int recordType, const QString &table)
{
    Tag = recordType;
    Hint = table;
    if (fmAlt && !m_footer) {
        m_footer = new TfmAlt(m_window, *this, fmAlt);
        // Changing is true as long as no edit has begun, so its opposite means that the user is
        // editing.
        m_footer->OwnerEditing = [this] { return !Changing; };
    }
    TSyncModule *sync = Sync();
    if (!sync)
        return;
    m_bound = true;
    sync->Upload.RegisterFrame(recordType, [this] { AfterInsertUpload(); }, [this] { AfterUpdateUpload(); });
    // These signals come for the uploads of every frame; UploadFinished sorts out the frame's own
    // by m_pendingSave.
    connect(&sync->Upload.thNetInstall, &TWorker::Finished, this, [this] { UploadFinished(true); });
    connect(&sync->Upload.thNetUpdate, &TWorker::Finished, this, [this] { UploadFinished(false); });
}

// BindHeaderButtons connects these buttons too. Connections add up, so a frame that called both
// would run each operation twice per click.
void TRecordFrame::ConnectHeaderButtons()
{
    if (btnKaydet)
        connect(btnKaydet, &QAbstractButton::clicked, this, [this] { cNew(); });
    if (btnEdit)
        connect(btnEdit, &QAbstractButton::clicked, this, [this] { cEdit(); });
    if (btncancel)
        connect(btncancel, &QAbstractButton::clicked, this, [this] { cCancel(); });
    if (btncancel2)
        connect(btncancel2, &QAbstractButton::clicked, this, [this] { btncancel2Click(); });
}

QString TRecordFrame::Message(int n) const
{
    return m_window.DMod().Lang.Message(n);
}

TDatabase &TRecordFrame::Db() const
{
    return m_window.DMod().Db;
}

// The opener's Tag tells the picker which history to list, and FormID whose. An empty FormID gives
// the id 0. The field may be null; otherwise it gets the same id as its help context.
void TRecordFrame::ShowHistory(QWidget *opener, TControlTags *field)
{
    const int id = FormID.toInt();
    if (field)
        field->SetHelpContext(id);
    TPickerArgs args;
    args.Id = id;
    if (auto *picker = qobject_cast<TPickerFrame *>(m_window.Host().ShowFrame(TFrameKind::Picker)))
        picker->Open(opener, args, {});
}

// --- Clear and load -------------------------------------------------------

void TRecordFrame::SetForm(const QString &id)
{
    // Puts the form in its resting state: Changing is true, so the next change may start an edit,
    // but OpenFrm is false, which holds that back while code fills the controls. The caller sets
    // OpenFrm again when the controls are ready.
    FormID = id;
    Changing = true;
    OpenFrm = false;
}

void TRecordFrame::Show()
{
    if (!m_window.SubFormOpen())
        RefreshList();
    FormClear();
}

void TRecordFrame::Hide()
{
    SetForm(NewRecordId);
}

// OpenFrm stays false until the end, because clearing the controls can report changes and
// TrackChange would take them for the user's. Afterwards the form is ready for a new record.
void TRecordFrame::FormClear()
{
    OpenFrm = false;
    SetForm(NewRecordId);
    ClearControls();
    if (fmAlt)
        fmAlt->hide();
    GlowsOff();
    if (Title)
        Title->clear();
    Enable(btnKaydet);
    Enable(btnEdit);
    if (Sync() && !Hint.isEmpty())
        Sync()->Tables.SyncTableInfo(Hint);
    OpenFrm = true;
}

void TRecordFrame::DetayGetir(const QString &idText, const QString &)
{
    // A copy: callers pass FormID itself, which the clear resets.
    const QString id = idText;
    // Nothing is cleared in this case; the form keeps what it shows.
    if (id.isEmpty() || id == NewRecordId)
        return;
    FormClear();
    // The row is read by the table's own column list, so that no other
    // frame's lookup in between can change what is read.
    const TSyncTable *table = SyncTableByCode(Tag);
    bool number = false;
    const qlonglong key = id.toLongLong(&number);
    // An unknown table, an id that is no number or a missing row all end here. The form has just
    // been cleared and stays open for a new record.
    if (!table || !number
        || Db().OpenList(QStringLiteral("select ") + QString::fromLatin1(table->Columns) + ExtraColumns()
                             + QStringLiteral(",DID from ") + Hint + QStringLiteral(" where id=?"),
                         {key})
            == 0) {
        FormID = NewRecordId;
        return;
    }
    // A copy, so that a lookup made while the controls are filled cannot replace the row being
    // read.
    const TListResult row = Db().SQLListe();
    // Set before the filling, so that TrackChange ignores the values being put in. If the filling
    // fails, OpenFrm stays false and changes start no edit until the form is cleared again.
    SetForm(id);
    if (!Guarded(FrameKindName(Kind()) + QStringLiteral(".DetayGetir: filling the controls"),
                 [&] { FillControls(row); })) {
        FormID = NewRecordId;
        return;
    }
    if (m_footer)
        m_footer->Open(Tag, FormID, Hint, row.Text(QStringLiteral("UID")), row.Text(QStringLiteral("DID")));
    OpenFrm = true;
}

void TRecordFrame::KayitListe(const QString &, TMainListModel &)
{
}

void TRecordFrame::RefreshList()
{
    Liste(TabListArgs(TabRow(TabOfFrame(Kind())), m_window.Filters()), m_window.ListItems());
}

// With a sub-form open the list is left alone and only the form is cleared; the order matters only
// otherwise.
void TRecordFrame::ShowListed(TShowOrder order)
{
    const bool lists = !m_window.SubFormOpen();
    if (lists && order == TShowOrder::ListThenClear)
        RefreshList();
    FormClear();
    if (lists && order == TShowOrder::ClearThenList)
        RefreshList();
}

void TRecordFrame::BindHeaderButtons()
{
    const std::pair<QAbstractButton *, void (TRecordFrame::*)()> buttons[] = {
        {btnKaydet, &TRecordFrame::cNew},
        {btnEdit, &TRecordFrame::cEdit},
        {btncancel, &TRecordFrame::cCancel},
        {btnKaydet2, &TRecordFrame::btnKaydet2Click},
        {btncancel2, &TRecordFrame::btncancel2Click},
    };
    for (const auto &[button, operation] : buttons)
        if (button)
            connect(button, &QAbstractButton::clicked, this, [this, operation = operation] { (this->*operation)(); });
}

// --- Change tracking ------------------------------------------------------

void TRecordFrame::TrackChange(bool changed)
{
    // Only the first real change starts edit mode, as StartEditMode sets Changing to false.
    // Recompute runs for every call on an open form, changed or not.
    if (OpenFrm && Changing && changed)
        StartEditMode();
    if (OpenFrm)
        Recompute();
}

void TRecordFrame::StartEditMode()
{
    // Reset before the window is told, so that a change reported meanwhile does not start the edit
    // mode a second time.
    Changing = false;
    if (FormID == NewRecordId)
        m_window.New();
    else
        m_window.Edit();
}

// --- Checks ---------------------------------------------------------------

QGraphicsEffect *TRecordFrame::AddGlow(QWidget *control)
{
    // Remembered so that GlowsOff can switch off every mark without knowing the controls.
    QGraphicsEffect *glow = InstallGlow(control);
    m_glows << glow;
    return glow;
}

void TRecordFrame::GlowsOff()
{
    for (QGraphicsEffect *glow : std::as_const(m_glows))
        glow->setEnabled(false);
}

// Called by the checks. With several failures each control glows, but the message of the last one
// is shown.
void TRecordFrame::Fail(QGraphicsEffect *glow, const QString &message)
{
    if (glow)
        glow->setEnabled(true);
    m_checkMessage = message;
}

// The checks report through Fail, and an empty m_checkMessage afterwards means that they passed.
// Checks that break off count as failed, without a message.
bool TRecordFrame::HataTest()
{
    if (Title)
        Title->clear();
    GlowsOff();
    m_checkMessage.clear();
    if (!Guarded(FrameKindName(Kind()) + QStringLiteral(".HataTest: the checks"), [this] { Checks(); }))
        return false;
    if (!m_checkMessage.isEmpty()) {
        Enable(btnKaydet);
        if (Title)
            Title->setText(m_checkMessage);
        // A message of blanks alone still stops the save, but only the glow shows it.
        if (!m_checkMessage.trimmed().isEmpty())
            ShowToast(m_checkMessage, 250);
        return false;
    }
    if (Title)
        Title->clear();
    GlowsOff();
    return true;
}

// --- Saving ---------------------------------------------------------------

std::optional<QString> TRecordFrame::InsertValuesText()
{
    // The values follow the order of the table's column list. Without a known table there is no
    // text, and StageInsert treats that as a failed staging.
    const TSyncTable *table = SyncTableByCode(Tag);
    if (!table)
        return std::nullopt;
    return RecordValuesText(QString::fromLatin1(table->Columns), Columns());
}

QString TRecordFrame::UpdateAssignmentsText()
{
    return ChangedAssignmentsText(Columns());
}

void TRecordFrame::cNew()
{
    if (!HataTest())
        return;
    StageInsert();
}

void TRecordFrame::StageInsert()
{
    // Disabled before staging, so that a second click cannot insert the record twice.
    Enable(btnKaydet, false);
    const std::optional<QString> values = InsertValuesText();
    if (!values || !StageInsert(*values)) {
        StageFailed(true);
        return;
    }
    // Empty means that an insert is under way, neither NewRecordId nor a real id. UploadFinished
    // and btnKaydet2Back turn it back into NewRecordId when nothing was written.
    FormID.clear();
}

bool TRecordFrame::StageInsert(const QString &values)
{
    if (!Sync() || !Sync()->Upload.StageSyncInsert(values, Hint))
        return false;
    // Set only once the upload has accepted the values, so a refused staging leaves no save to
    // wait for.
    m_pendingSave = TPendingSave::Insert;
    return true;
}

bool TRecordFrame::StageUpdate(const QString &assignments, const QString &id)
{
    if (!Sync() || !Sync()->Upload.StageSyncUpdate(assignments, id, Hint))
        return false;
    m_pendingSave = TPendingSave::Update;
    return true;
}

void TRecordFrame::cEdit()
{
    if (!HataTest())
        return;
    StageUpdate();
}

void TRecordFrame::StageUpdate()
{
    Enable(btnEdit, false);
    const QString assignments = UpdateAssignmentsText();
    // No changed column means nothing to send, and no upload is started.
    if (assignments.isEmpty()) {
        NothingChanged();
        return;
    }
    // Rows with negative ids are the database's own and never travel.
    if (!IdAboveZero(FormID))
        return;
    if (!StageUpdate(assignments, FormID))
        StageFailed(false);
}

void TRecordFrame::StageFailed(bool insert)
{
    if (insert) {
        // No insert: its follow-up never goes out.
        TakeFollowUp();
        Enable(btnKaydet);
        if (ESender)
            Enable(btnKaydet2);
    } else {
        Enable(btnEdit);
    }
}

// Runs whenever one of the two workers ends, and acts only if the frame's own save got no reply.
void TRecordFrame::UploadFinished(bool insert)
{
    // A follow-up travels as an update, so the end of the update worker concerns it too. A frame
    // waiting for an insert ignores that worker.
    const TPendingSave own = insert ? TPendingSave::Insert : TPendingSave::Update;
    if (m_pendingSave != own && !(!insert && m_pendingSave == TPendingSave::FollowUp))
        return;
    const TRecordUpload &upload = Sync()->Upload;
    // A state still at running after the worker has ended shows that no reply was handled. A busy
    // upload already belongs to another save.
    if (upload.Busy() || upload.UploadState != TRecordUpload::StateRunning)
        return;
    // No reply came, so no completion reaches the frame.
    if (m_pendingSave == TPendingSave::FollowUp) {
        FollowUpEnded(m_followUpId, false);
        return;
    }
    // The user's values stay and the save can be repeated.
    m_pendingSave = TPendingSave::None;
    if (insert)
        FormID = NewRecordId;
    StageFailed(insert);
}

bool TRecordFrame::UploadWritten() const
{
    if (!Sync())
        return false;
    const TRecordUpload &upload = Sync()->Upload;
    // Both are needed: the upload must be done and must have given an id above zero.
    return upload.UploadState == TRecordUpload::StateDone && IdAboveZero(upload.PendingRecordId);
}

// Ends an insert. Without a follow-up, or when the insert was not written, the normal or sub-form
// completion runs at once. Otherwise the follow-up is staged as an update of the new record, and
// FollowUpEnded finishes the work.
void TRecordFrame::AfterInsertUpload()
{
    m_pendingSave = TPendingSave::None;
    // Taken whatever became of the insert, so that it is gone after a
    // refusal.
    const QString followUp = TakeFollowUp();
    // Id and outcome are read before the follow-up is staged, because that puts the shared upload
    // to a new use.
    const QString id = Sync()->Upload.PendingRecordId;
    const bool written = UploadWritten();
    const bool subForm = m_window.SubFormOpen() && ESender;
    const auto stageFollowUp = [&] {
        // The completion runs after the insert's worker has ended, so the
        // upload slot is free again.
        if (!Sync()->Upload.StageSyncUpdate(followUp, id, Hint))
            return false;
        m_pendingSave = TPendingSave::FollowUp;
        m_followUpId = id;
        return true;
    };
    if (!written || followUp.isEmpty()) {
        if (subForm)
            btnKaydet2Back();
        else
            cNewBack();
        return;
    }
    if (subForm) {
        // The calling field gets the record once it is complete.
        FormID = id;
        // The record itself is already written, so the field gets it even if the follow-up cannot
        // be staged.
        if (!stageFollowUp())
            HandBack(id);
        return;
    }
    // Must come before the buttons are disabled, since loading the record goes through FormClear,
    // which enables them again.
    cNewBack();
    if (stageFollowUp()) {
        // No other save of the frame until the follow-up is in.
        Enable(btnKaydet, false);
        Enable(btnEdit, false);
    }
}

void TRecordFrame::AfterUpdateUpload()
{
    // The follow-up comes back through the same completion as an ordinary update, so it has to be
    // told apart first.
    if (m_pendingSave == TPendingSave::FollowUp) {
        FollowUpEnded(m_followUpId, Sync()->Upload.UploadState == TRecordUpload::StateDone);
        return;
    }
    m_pendingSave = TPendingSave::None;
    if (m_window.SubFormOpen() && ESender) {
        btnKaydet2Back();
        return;
    }
    DetayGetir(Sync()->Upload.PendingRecordId);
    Enable(btnEdit);
    RefreshList();
}

// A sub-form hands its record back even if the follow-up failed, because the insert is in.
// Otherwise the record is loaded again only if it was written, is still the one shown, has no edit
// begun and the frame is visible; a reload would else overwrite the user's input.
void TRecordFrame::FollowUpEnded(const QString &followUpId, bool written)
{
    // A copy: the caller passes the member that is cleared here.
    const QString id = followUpId;
    m_pendingSave = TPendingSave::None;
    m_followUpId.clear();
    if (m_window.SubFormOpen() && ESender) {
        HandBack(id);
        return;
    }
    Enable(btnKaydet);
    Enable(btnEdit);
    // Nothing is listed: the list shows nothing the follow-up changed, and
    // the frame may lie under another tab's frame by now.
    if (written && FormID == id && Changing && !isHidden())
        DetayGetir(id);
}

void TRecordFrame::cNewBack()
{
    const TRecordUpload &upload = Sync()->Upload;
    FormID = upload.PendingRecordId;
    Enable(btnKaydet);
    // Three outcomes: a written record is loaded again from the database, an id still at
    // NewRecordId cancels the entry, and anything else keeps the typed values.
    if (upload.UploadState == TRecordUpload::StateDone && IdAboveZero(FormID))
        DetayGetir(FormID);
    else if (FormID == NewRecordId)
        cCancel();
    else
        // Not written here: the user's values stay for another save.
        FormID = NewRecordId;
    RefreshList();
}

void TRecordFrame::cCancel()
{
    // Kept first, since FormClear resets FormID. An existing record is loaded again with its
    // stored values; a new one leaves an empty form.
    const QString id = FormID;
    FormClear();
    m_window.Cancel();
    if (IdAboveZero(id))
        DetayGetir(id);
}

// --- Sub-form -------------------------------------------------------------

void TRecordFrame::fopenYeni(QWidget *sender)
{
    // Opens the form for a field of another frame. The field's help context carries the record's
    // id, 57 for example; below 1, or without such tags, a new record is started.
    ESender = sender;
    FormClear();
    const auto *tags = dynamic_cast<const TControlTags *>(sender);
    const int id = tags ? tags->HelpContext() : 0;
    if (id < 1) {
        SetForm(NewRecordId);
        // A cleared frame: the user's first change starts the new record.
        OpenFrm = true;
    } else {
        DetayGetir(QString::number(id));
    }
    m_window.SetBackState(TBackState::SubFormOpen);
    // A new record is saved by btnKaydet2, an existing one by btnEdit; only the fitting button is
    // shown here.
    QAbstractButton *save = id < 1 ? btnKaydet2 : btnEdit;
    if (save) {
        save->setEnabled(true);
        save->show();
    }
    if (btncancel2)
        btncancel2->show();
    if (btnGeri)
        btnGeri->hide();
}

void TRecordFrame::btnKaydet2Click()
{
    if (!HataTest())
        return;
    Enable(btnKaydet2, false);
    cNew();
}

void TRecordFrame::btnKaydet2Back()
{
    // Reached after an insert as well as after an update, and only a written record goes back to
    // the field.
    if (UploadWritten()) {
        HandBack(Sync()->Upload.PendingRecordId);
        return;
    }
    // Refused or not written: the calling field stays as it is and the
    // user's values wait for another save.
    if (FormID.isEmpty())
        FormID = NewRecordId;
    Enable(btnKaydet2);
    Enable(btnKaydet);
    Enable(btnEdit);
}

void TRecordFrame::HandBack(const QString &id)
{
    // Closing the form clears ESender and may take the field with it. The QPointer keeps hold of
    // the field and turns null if it is destroyed, which is why it is tested again before the
    // signal.
    const QPointer<QWidget> field = ESender;
    auto *edit = qobject_cast<TSkinFMXEdit *>(field.data());
    if (edit)
        edit->SetEText(SubFormName());
    // With the new id in its help context, the field opens this same record the next time through
    // fopenYeni.
    if (auto *tags = dynamic_cast<TControlTags *>(field.data()))
        tags->SetHelpContext(id.toInt());
    btncancel2Click();
    // The calling frame is on top again and out of sub-form mode when it
    // hears of the record.
    if (edit && field)
        emit edit->HandedBack();
    else if (auto *button = qobject_cast<TSkinFMXButton *>(field.data()))
        emit button->HandedBack();
}

// Leaving a sub-form closes it without handing anything back; otherwise the edit is cancelled
// within the frame.
void TRecordFrame::LeaveEdit()
{
    if (m_window.SubFormOpen() && ESender)
        btncancel2Click();
    else
        cCancel();
}

void TRecordFrame::btncancel2Click()
{
    m_window.Host().HideFrame(Kind());
    if (btnKaydet2)
        btnKaydet2->hide();
    if (btncancel2)
        btncancel2->hide();
    // Ends the sub-form role before the window is told, so the frame counts as an ordinary one
    // from then on.
    ESender = nullptr;
    m_window.SubFormClosed(this);
}

