/*
 * Fills the footer of a record frame with the creator's name, the picture thumbnails and the
 * delete button. Open stores the record in the Alt fields and calls DetayResim, which fills the
 * slots and starts a download for missing thumbnails; the download's completion and the return
 * from the pictures frame call DetayResim again. These callbacks can arrive late, so they hold a
 * QPointer to the footer and ask Shows whether it still displays their record.
 */
#include "frmdAlt.h"
#include "ui_frmdAlt.h"

#include "DBModul.h"
#include "FrameHost.h"
#include "PaintedPictures.h"
#include "PictureFiles.h"
#include "PictureId.h"
#include "PictureImages.h"
#include "PictureQuery.h"
#include "PictureSlot.h"
#include "SyncModule.h"
#include "TabTable.h"
#include "WindowServices.h"
#include "frmResim.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

TSyncModule *Sync()
{
    return TSyncModule::Instance();
}

} // namespace

TfmAlt::TfmAlt(TWindowServices &window, THostedFrame &owner, QWidget *placeholder)
    : QWidget(placeholder)
    , ui(std::make_unique<Ui::TfmAlt>())
    , m_window(window)
    , m_owner(owner)
    , m_placeholder(placeholder)
{
    ui->setupUi(this);
    // The place takes the footer's own height, at the bottom of its frame.
    placeholder->setSizePolicy(placeholder->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(placeholder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
    m_slots = {ui->ImgAdd1, ui->ImgAdd2, ui->ImgAdd3, ui->ImgAdd4, ui->ImgAdd5};
    ui->btnSil->setIcon(TrashPicture(26));
    ui->btnSil->setIconSize(QSize(26, 26));
    connect(ui->btnSil, &QAbstractButton::clicked, this, &TfmAlt::btnSilClick);
    for (TPictureSlot *slot : m_slots)
        connect(slot, &TPictureSlot::Clicked, this, &TfmAlt::ImgAdd1Click);
}

// Defined where Ui::TfmAlt is complete, as the unique_ptr needs the full type to delete it.
TfmAlt::~TfmAlt() = default;

QString TfmAlt::CreatorText() const
{
    return ui->lblUstKayit->text();
}

// isHidden looks at the label's own state, so the answer does not depend on whether the
// surrounding frame is on the screen.
bool TfmAlt::PicturesShown() const
{
    return !ui->lblResim->isHidden();
}

QWidget *TfmAlt::DeleteButton() const
{
    return ui->btnSil;
}

// An AltRecordId that gives no number matches no record, because an empty optional never equals a
// value. A hidden placeholder counts as showing nothing, so late callbacks leave it alone.
bool TfmAlt::Shows(int recordType, qlonglong recordId) const
{
    return AltFormTag == recordType && WholeNumber(AltRecordId) == recordId && !m_placeholder->isHidden();
}

// --- Open -------------------------------------------------------------------

void TfmAlt::Open(int formTag, const QString &id, const QString &table, const QString &uid, const QString &did)
{
    AltFormTag = formTag;
    AltTable = table;
    AltRecordId = id;
    AltUID = uid;
    AltDID = did;
    // A record opened anew may try its missing pictures again.
    m_tried.clear();
    TDMod &dmod = m_window.DMod();
    // Offline the footer stays hidden: no record can be deleted.
    if (!dmod.Online)
        return;
    ui->lblResim->hide();
    m_placeholder->show();
    DetayResim(id);
    ui->lblUstKayit->setText(dmod.Lookups.UserNameById(uid));
}

// Row n belongs to slot n. With three rows and no thumbnail for the second, slots 0 and 2 are
// filled, the second id is downloaded and the add image waits. The completion runs this again: the
// id is now in m_tried, so even if it failed to arrive nothing is missing and slot 3 gets the add
// image.
void TfmAlt::DetayResim(const QString &id)
{
    TDMod &dmod = m_window.DMod();
    const TPictureFiles files(dmod.DataFolder());
    const std::optional<qlonglong> record = WholeNumber(id);
    const QStringList rows = record ? TPictureQuery(dmod.Db).Pictures(AltFormTag, *record) : QStringList();
    for (TPictureSlot *slot : m_slots)
        slot->Reset();
    QStringList missing;
    for (int n = 0; n < MaxPictures && n < rows.size(); ++n) {
        const QString &picture = rows.at(n);
        // A thumbnail file that exists but does not load also falls through to the download
        // branch.
        if (files.HasThumbnail(picture) && m_slots.at(n)->LoadThumbnail(files.Thumbnail(picture))) {
            m_slots.at(n)->SetHint(picture);
            m_slots.at(n)->show();
        } else if (IsPictureId(picture) && !m_tried.contains(picture)) {
            missing << picture;
        }
    }
    if (!missing.isEmpty() && record && Sync()) {
        // Marked before the download starts, so that a rebuild while it is running does not ask
        // for the same ids again.
        for (const QString &picture : std::as_const(missing))
            m_tried.insert(picture);
        const int recordType = AltFormTag;
        const qlonglong recordId = *record;
        QPointer<TfmAlt> self(this);
        Sync()->Pictures.Download({recordType, recordId, missing, WriteThumbnailOfFile},
                                  [self, recordType, recordId](const TPictureService::TDownloadResult &) {
                                      // Another record may be shown by now.
                                      if (self && self->Shows(recordType, recordId))
                                          self->DetayResim(QString::number(recordId));
                                  });
        // The thumbnails it has show at once; the completion rebuilds the
        // footer with what came.
        ui->lblResim->show();
        return;
    }
    // The first free place offers a new picture.
    const qsizetype free = rows.size();
    // With five rows free is 5, which is past the last slot, so no add image is placed.
    if (free < MaxPictures) {
        TPictureSlot *slot = m_slots.at(free);
        slot->setPixmap(AddPicturePicture(60));
        slot->SetHint(QString(TPictureSlot::NoPicture));
        slot->show();
    }
    ui->lblResim->show();
}

// --- Pictures frame ---------------------------------------------------------

void TfmAlt::ImgAdd1Click(TPictureSlot *slot)
{
    auto *pictures = qobject_cast<TfmResim *>(m_window.Host().ShowFrame(TFrameKind::Resim));
    if (!pictures)
        return;
    // OwnerEditing is tested before the call because calling an empty std::function throws.
    const bool editing = (OwnerEditing && OwnerEditing()) || m_window.SubFormOpen();
    QPointer<TfmAlt> self(this);
    const int recordType = AltFormTag;
    const QString recordId = AltRecordId;
    // The slot's hint is a picture id, or NoPicture for the add image, in which case the frame
    // opens with none shown large. The record is captured by value, as the Alt fields may name
    // another one when back is pressed.
    pictures->Open(AltFormTag, AltRecordId, slot->Hint(),
                   {editing, [self, recordType, recordId] {
                        if (self && self->Shows(recordType, WholeNumber(recordId).value_or(0)))
                            self->DetayResim(recordId);
                    }});
}

// --- Delete -----------------------------------------------------------------

void TfmAlt::btnSilClick()
{
    if (!Sync())
        return;
    // The count asks about this footer's own record: its frame's tab.
    const int tab = TabOfFrame(m_owner.Kind());
    // The owner frame, and this footer with it, may be gone when the result arrives; the pointer
    // is then null and the result is dropped.
    QPointer<TfmAlt> self(this);
    Sync()->Deletion.Delete(tab, AltFormTag, AltRecordId, [self](const TRecordDeletion::TResult &result) {
        if (!self)
            return;
        switch (result.Outcome) {
        case TRecordDeletion::TOutcome::Dependents:
            self->m_window.SetListTitle(result.Text);
            break;
        case TRecordDeletion::TOutcome::Deleted:
            // The record is gone: its own frame (a sub-form too) clears
            // itself and lists again, and an edit of it is over.
            if (self->OwnerEditing && self->OwnerEditing() && !self->m_window.SubFormOpen())
                self->m_window.Cancel();
            self->m_owner.Show();
            break;
        // The record still stands in these cases, so the frame and a running edit stay untouched.
        case TRecordDeletion::TOutcome::Declined:
        case TRecordDeletion::TOutcome::Refused:
        case TRecordDeletion::TOutcome::LocalFailed:
            break;
        }
    });
}
