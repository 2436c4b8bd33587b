#pragma once
#include "FrameHost.h"
#include "ListArgs.h"
#include "PickerArgs.h"
#include "RecordId.h"
#include "RecordValues.h"
#include "WindowServices.h"

#include <QDate>
#include <QPointer>
#include <QString>

#include <optional>

class QAbstractButton;
class QGraphicsEffect;
class QLabel;
class TControlTags;
class TDatabase;
class TfmAlt;
class TListResult;
class TMainListModel;

// The interfaces of the frames the main window hosts. The window talks to
// frames only through these, and a frame to the window only through
// TWindowServices; the stand-ins (StandInFrame.h) implement them until the
// real frames register with the frame factory.

// The current-account frame opened over another frame for an entry of one
// of its records (a payment of a rental): entryId "0" with a customer id
// begins a new entry of that customer linked to linkedId, else the entry is
// loaded. sender: the opening control (the rental form's payment button),
// which the saved entry's completion hands back (TSkinFMXButton::HandedBack).
class TAccountEntryOpen
{
public:
    virtual ~TAccountEntryOpen() = default;
    virtual void OpenEntry(QWidget *sender, const QString &entryId, const QString &customerId,
                           const QString &linkedId) = 0;
};

// A place field's choice as another frame hands it on: its text and id.
struct TPlaceField
{
    QString Text;
    int Id = 0;
};

// The transfer frame opened for a rental: always a new transfer, linked to
// the rental (RID) and taking its delivery and return places. sender: the
// rental form's add-transfer button, which the saved transfer's completion
// hands back with the new id in its help context (TSkinFMXButton::HandedBack).
class TRentalTransferOpen
{
public:
    virtual ~TRentalTransferOpen() = default;
    virtual void OpenForRental(QWidget *sender, int rentalId, const TPlaceField &delivery,
                               const TPlaceField &returnPlace) = 0;
};

// A frame that edits one record at a time (rentals, cars, customers, ...).
// It carries the life cycle every record screen shares: clear for a new
// record or load one, the first tracked change starts edit mode, a save
// checks the fields and stages the values or the changed columns with the
// record upload, and the upload's completion calls the frame back. A frame
// adds its columns (Columns), its checks (Checks), how it fills and clears
// its controls (ClearControls, FillControls) and its lists.
class TRecordFrame : public THostedFrame
{
    Q_OBJECT
public:
    TRecordFrame(TFrameKind kind, TWindowServices &window, QWidget *parent);
    ~TRecordFrame() override;

    // What the main window offers its frames.
    TWindowServices &Window() const { return m_window; }

    // Id of the record shown; NewRecordId for a new record; empty while an
    // insert is on its way to the server.
    QString FormID = NewRecordId;
    // The controls hold a complete state: a change now is the user's.
    bool OpenFrm = false;
    // Edit mode has not started yet for the record shown.
    bool Changing = true;
    // The lookup control of the calling frame while open as a sub-form.
    QPointer<QWidget> ESender;
    // The frame's record type code and its table (BindRecord sets them).
    int Tag = 0;
    QString Hint;

    // The header controls the main window's edit mode sets; a frame without
    // one of them leaves it null.
    QAbstractButton *btnKaydet = nullptr;   // save a new record
    QAbstractButton *btnEdit = nullptr;     // save changes
    QAbstractButton *btncancel = nullptr;   // discard
    QAbstractButton *btnGeri = nullptr;     // back (stays hidden)
    QAbstractButton *btnOdeme = nullptr;    // add a payment (rentals, transfers)
    QAbstractButton *btnKaydet2 = nullptr;  // sub-form save
    QAbstractButton *btncancel2 = nullptr;  // sub-form close
    QLabel *TTitle = nullptr;               // the small header label
    QLabel *Title = nullptr;                // prompt of the focused field, failed check
    QWidget *fmAlt = nullptr;               // the record footer's place
    // The record footer in fmAlt (BindRecord puts it there); null for a
    // frame without a footer place.
    TfmAlt *Footer() const { return m_footer; }

    // Lists the frame's own range (unless a sub-form is open: the list
    // below shows the other frame's records), then clears the frame. A
    // frame that clears before it lists overrides it.
    void Show() override;
    // Forgets the record shown; the controls keep their contents until the
    // next clear.
    void Hide() override;
    virtual void SetForm(const QString &id);
    // Clears every control for a new record; the change events the clearing
    // raises do nothing.
    virtual void FormClear();
    // Loads a record; NewRecordId and an empty id do nothing, a failing
    // load leaves FormID NewRecordId. second: the customer id (current accounts) or cash
    // account (cash box).
    virtual void DetayGetir(const QString &id, const QString &second = QString());
    virtual void Liste(const TListArgs &args, TMainListModel &list) = 0;
    virtual void KayitListe(const QString &search, TMainListModel &list);
    // The fields' checks; the last failed check's message is shown, every
    // failed field glows.
    virtual bool HataTest();
    // The first change: new-record mode for NewRecordId, edit mode
    // otherwise.
    virtual void StartEditMode();
    // Saves a new record (btnKaydet) / the changed columns (btnEdit).
    virtual void cNew();
    virtual void cEdit();
    virtual void cCancel();
    // The insert's completion.
    virtual void cNewBack();
    // A new record was begun from the window: the focus goes to the first
    // field (the cash box unlocks its entry panels first).
    virtual void FocusFirstField() {}

    // Sub-form mode (cars, customers, transfers, locations).
    virtual void fopenYeni(QWidget *sender);
    virtual void btnKaydet2Click();
    // The upload's completion while open as a sub-form: a record the upload
    // wrote locally goes back to the calling field and the sub-form closes;
    // otherwise the user's values stay for another save.
    virtual void btnKaydet2Back();
    // Closes the sub-form: hidden, its buttons hidden, the window out of
    // sub-form mode.
    virtual void btncancel2Click();

    // The completions of the record upload for this frame's table.
    virtual void AfterInsertUpload();
    virtual void AfterUpdateUpload();

    // What the upload of this frame's record stands at. FollowUp: the
    // second upload of a new record, staged once its insert was written
    // locally (the kilometre counters of a new car).
    enum class TPendingSave { None, Insert, Update, FollowUp };
    TPendingSave PendingSave() const { return m_pendingSave; }

    // What a save of the values shown would send: the VALUES list of an
    // insert (nothing when a column has no value) and the SET list of the
    // changed columns ("" when nothing changed).
    std::optional<QString> InsertValuesText();
    QString UpdateAssignmentsText();

protected:
    // The saves after the checks: the values of a new record, the changed
    // columns of a loaded one, staged with the record upload. A frame that
    // must ask the user something after its checks stages later by these.
    void StageInsert();
    void StageUpdate();

    // The frame's identity: registers its completions with the record
    // upload (when the sync side exists) and fills the footer place fmAlt
    // (when the frame has one) with the record footer.
    void BindRecord(int recordType, const QString &table);
    // The header buttons to their operations: save new, save changes,
    // discard, close the sub-form (the buttons the frame has).
    void ConnectHeaderButtons();

    // The synced columns, in the order in which an update writes them.
    virtual TRecordColumns Columns() { return {}; }
    // Local columns a load reads besides the synced ones (",KM,KMT").
    virtual QString ExtraColumns() const { return {}; }
    // Resets the controls with their plain setters.
    virtual void ClearControls() {}
    // Puts a loaded row into the controls with their remembering setters.
    virtual void FillControls(const TListResult &row) { Q_UNUSED(row); }
    // Runs the checks in their fixed order, calling Fail for each failure.
    virtual void Checks() {}
    // What changes recompute (rentals: the price).
    virtual void Recompute() {}
    // The list the frame shows after a save: its tab's list over the tab's
    // range, without a search text.
    virtual void RefreshList();
    // The display text of the saved record for the calling field.
    virtual QString SubFormName() const { return {}; }
    // A save of the changes found nothing changed (the default leaves the
    // frame as it is, its edit button disabled until the next clear or
    // load).
    virtual void NothingChanged() {}
    // The SET list of a second upload the insert just completed needs once
    // it is written locally, handed over once per insert; empty for none.
    // The frame forgets it whatever became of the insert, so it never goes
    // out after a failed, refused or unstaged one.
    virtual QString TakeFollowUp() { return {}; }

    // A failed check: its field glows and its message is the one shown
    // unless a later check fails too.
    void Fail(QGraphicsEffect *glow, const QString &message);
    // A glow for a checked field, off until a check fails.
    QGraphicsEffect *AddGlow(QWidget *control);
    void GlowsOff();
    const QList<QGraphicsEffect *> &Glows() const { return m_glows; }
    // A tracked control changed: the first change by the user starts edit
    // mode.
    void TrackChange(bool changed);

    QString Message(int n) const;
    TDatabase &Db() const;
    // The picker over the frame with a history of the record shown (the
    // opener's Tag says which: the rentals of a car, of a customer, ...);
    // field takes the record's id in its help context, as the list reads
    // it from there.
    void ShowHistory(QWidget *opener, TControlTags *field);

    // Connects the header buttons the frame has to the save, edit, cancel
    // and sub-form operations.
    void BindHeaderButtons();
    // The frame's show: cleared, and its tab's list unless a sub-form is
    // open, the list first or after the clear as the frame has it.
    enum class TShowOrder { ListThenClear, ClearThenList };
    void ShowListed(TShowOrder order);

    // Hands values (an insert) or assignments (an update of the record with
    // that id) of this frame's table to the record upload; its completion
    // calls the frame back as for its own saves. False when nothing was
    // staged (no sync side, an outdated program, an upload still running).
    // A save that needs a second upload of another record stages it from
    // the first one's completion.
    bool StageInsert(const QString &values);
    bool StageUpdate(const QString &assignments, const QString &id);
    // In an upload's completion: the upload was written locally, with the
    // record's id (for an insert the server's new one).
    bool UploadWritten() const;

    // Gives the calling field of the sub-form the saved record's name and
    // id (a calling button its id), closes the sub-form, then tells the
    // field or button (HandedBack).
    void HandBack(const QString &id);
    // Leaves the edit without saving: a sub-form closes, any other frame
    // shows its record again (cCancel).
    void LeaveEdit();

private:
    void UploadFinished(bool insert);
    void StageFailed(bool insert);
    // The follow-up's end, written locally or not: the record itself is
    // saved, so a sub-form hands it back; a record still shown unchanged is
    // loaded again with the follow-up's values.
    void FollowUpEnded(const QString &followUpId, bool written);

    TWindowServices &m_window;
    QList<QGraphicsEffect *> m_glows;
    QString m_checkMessage;
    TPendingSave m_pendingSave = TPendingSave::None;
    QString m_followUpId;
    bool m_bound = false;
    TfmAlt *m_footer = nullptr;
};

// The rental frame adds what the main list's rows of the rental tab open.
class TRentalFrame : public TRecordFrame
{
    Q_OBJECT
public:
    using TRecordFrame::TRecordFrame;
    // The cars and their state today.
    virtual void ArabaListe(TMainListModel &list) = 0;
    // A new rental for the car with that id.
    virtual void NewForCar(int carId) = 0;
};

// The report frame of tabs 11 to 14.
class TReportFrame : public THostedFrame
{
    Q_OBJECT
public:
    using THostedFrame::THostedFrame;
    // The cash movements of the filter's day: of the user with that id, or
    // of all users for 0.
    virtual void KasaRaporu(int user, TMainListModel &list) = 0;
    virtual void KiraGelirleri(TMainListModel &list) = 0;
    // Into the frame's own list.
    virtual void KiralamaDetay(const QString &first, const QString &last, const QString &car) = 0;
    virtual void AylikCari(TMainListModel &list, const QDate &first, const QDate &last) = 0;
    virtual void KiraGelirliste(const QString &carId) = 0;
    virtual void AylikCariRapor(const QDate &first, const QDate &last) = 0;
    virtual void SetTitle(const QString &text) = 0;
    virtual void ClearETitle() = 0;
    // The second title (the report's period or subject); "\r\n" or "\n"
    // parts its lines.
    virtual void SetETitle(const QString &text) = 0;
};

class TLoginFrame : public THostedFrame
{
    Q_OBJECT
public:
    using THostedFrame::THostedFrame;
    virtual void LoginOpen() = 0;
    // Forgets what the last login left in the frame (e-mail, password, the
    // company line, a login still to come by itself): the account it
    // belonged to is gone.
    virtual void ClearLoginFields() {}
};

class TSettingsFrame : public THostedFrame
{
    Q_OBJECT
public:
    using THostedFrame::THostedFrame;
    // Opens on a page: 0 the list of settings, 11 adding a user or device,
    // 12 the cash accounts.
    virtual void fopen(int page) = 0;
};

class TPickerFrame : public THostedFrame
{
    Q_OBJECT
public:
    using THostedFrame::THostedFrame;
    // Lists what the opening control's Tag asks for; the choice goes into
    // that control.
    virtual void fopenGenel(QWidget *sender) { Q_UNUSED(sender); }
    // The same with what the opening form knows (the record of a history,
    // the period of a car list) and its own action on a choice.
    virtual void Open(QWidget *sender, const TPickerArgs &args, TPickerAction onChoice)
    {
        Q_UNUSED(args);
        Q_UNUSED(onChoice);
        fopenGenel(sender);
    }
    // Leaves the picker without a choice.
    virtual void Exit() = 0;
};
