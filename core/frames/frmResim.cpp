/*
 * Shows one record's pictures, one of them large and up to five as thumbnails, and handles
 * choosing, turning, uploading and deleting them. Open keeps how the frame was entered, then
 * openform resets the view and fills it through resimGet and DetayResim; a finished upload or
 * delete comes back to openform. The handlers share the record type and id, the id of the picture
 * shown and the chosen image, where a non-null image means that a choice is waiting.
 */
#include "frmResim.h"
#include "ui_frmResim.h"

#include "DBModul.h"
#include "MessageNumbers.h"
#include "PaintedPictures.h"
#include "PictureFiles.h"
#include "PictureId.h"
#include "PictureImages.h"
#include "PictureQuery.h"
#include "PictureSlot.h"
#include "Platform.h"
#include "SyncModule.h"
#include "Toast.h"
#include "WindowServices.h"

#include <QFileInfo>

namespace {

constexpr int MsgDeleteQuestion = 85; // "Should Registration be cleaned?"
constexpr int MsgFailed = 80;         // "An error has been explored in the process"

TSyncModule *Sync()
{
    return TSyncModule::Instance();
}

} // namespace

// The order of m_slots matters, because DetayResim puts row n into slot n. The round's signal is
// connected only if the synchronisation module exists when the frame is built.
TfmResim::TfmResim(TWindowServices &window, QWidget *parent)
    : THostedFrame(TFrameKind::Resim, parent)
    , ui(std::make_unique<Ui::TfmResim>())
    , m_window(window)
{
    ui->setupUi(this);
    m_slots = {ui->ImgAdd1, ui->ImgAdd2, ui->ImgAdd3, ui->ImgAdd4, ui->ImgAdd5};
    ui->btnImageDelete->setIcon(TrashPicture(32));
    ui->btnImageDelete->setIconSize(QSize(32, 32));
    ui->btnTakePhoto->setIcon(AddPicturePicture(36));
    ui->btnTakePhoto->setIconSize(QSize(36, 36));

    connect(ui->btnGeri, &QAbstractButton::clicked, this, &TfmResim::btnGeriClick);
    connect(ui->btnImageDelete, &QAbstractButton::clicked, this, &TfmResim::btnImageDeleteClick);
    connect(ui->btnImageRotating, &QAbstractButton::clicked, this, &TfmResim::btnImageRotatingClick);
    connect(ui->btnTakePhoto, &QAbstractButton::clicked, this, &TfmResim::btnTakePhotoClick);
    connect(ui->btnImageAdd, &QAbstractButton::clicked, this, &TfmResim::btnImageAddClick);
    connect(ui->btnCancel, &QAbstractButton::clicked, this, &TfmResim::btnCancelClick);
    for (TPictureSlot *slot : m_slots)
        connect(slot, &TPictureSlot::Clicked, this, &TfmResim::ImgAdd5Click);
    // A round that brought the rows of new pictures shows their thumbnails.
    if (Sync())
        connect(&Sync()->Round, &TSyncRound::RoundEnded, this, [this] {
            if (!isHidden() && m_kid > 0)
                DetayResim(QString::number(m_kid));
        });
}

// Defined here because destroying ui needs the complete Ui::TfmResim, which the header only
// declares.
TfmResim::~TfmResim() = default;

QAbstractButton *TfmResim::Button(const char *name) const
{
    return findChild<QAbstractButton *>(QLatin1String(name));
}

// --- Opening ----------------------------------------------------------------

void TfmResim::Open(int tid, const QString &kid, const QString &id, TOpening opening)
{
    // Both are stored here and not in openform, which runs again after an upload or a delete. By
    // then the window already carries the " - Image" caption, and back could no longer restore the
    // earlier one.
    m_opening = std::move(opening);
    m_caption = window()->windowTitle();
    openform(tid, kid, id);
}

void TfmResim::openform(int tid, const QString &kid, const QString &id)
{
    TDMod &dmod = m_window.DMod();
    if (!m_opening.KeepsEditMode)
        m_window.NewAddButtonHide();
    window()->setWindowTitle(dmod.Lang.Message(Msg::WindowCaption) + dmod.PlatformName + QStringLiteral(" - Image"));
    ui->btnTakePhoto->show();
    m_tag = tid;
    ui->Title->clear();
    m_shown = id;
    ui->ivResim->Clear();
    ui->ivResim->show();
    ui->btnImageDelete->hide();
    m_kid = WholeNumber(kid).value_or(0);
    // Provisional, for resimGet, which reads the tag before DetayResim has counted this record's
    // rows; otherwise the previous record's value would be used.
    m_takePhotoTag = 1;
    // A choice left from an earlier opening is gone; one being uploaded
    // stays until its upload is done.
    if (!Sync() || !Sync()->Pictures.Uploading())
        ShowChosen(false);
    if (id != TPictureSlot::NoPicture)
        resimGet(id);
    // Comes last because it settles the take-photo button from the real row count, after resimGet
    // may have shown it on the provisional tag.
    DetayResim(kid);
}

// Fills the thumbnails from the local rows. A picture without a usable thumbnail leaves its slot
// empty and later ones do not move up: with rows A, B, C and no file for B, slots 0 and 2 are
// filled.
void TfmResim::DetayResim(const QString &kid)
{
    const std::optional<qlonglong> record = WholeNumber(kid);
    const QStringList rows = record ? TPictureQuery(m_window.DMod().Db).Pictures(m_tag, *record) : QStringList();
    const TPictureFiles files(m_window.DMod().DataFolder());
    for (TPictureSlot *slot : m_slots)
        slot->Reset();
    for (int n = 0; n < MaxPictures && n < rows.size(); ++n) {
        const QString &id = rows.at(n);
        // Missing thumbnails are the footer's to fetch.
        if (files.HasThumbnail(id) && m_slots.at(n)->LoadThumbnail(files.Thumbnail(id))) {
            m_slots.at(n)->SetHint(id);
            m_slots.at(n)->show();
        }
    }
    // Five pictures: no sixth is offered.
    m_takePhotoTag = rows.size() < MaxPictures ? 1 : 0;
    ui->btnTakePhoto->setVisible(m_takePhotoTag == 1 && m_chosen.isNull());
}

// Shows picture id large. If its file is not on this device the call changes nothing, so the view
// and m_shown stay as they were.
void TfmResim::resimGet(const QString &id)
{
    TDMod &dmod = m_window.DMod();
    const TPictureFiles files(dmod.DataFolder());
    if (!files.HasPicture(id))
        return;
    ui->Title->setText(PictureIdTitle(id) + QLatin1Char('\n')
                       + dmod.Lookups.UserNameById(TPictureQuery(dmod.Db).UploaderOf(id)));
    ui->ivResim->LoadFile(files.Picture(id));
    ui->ivResim->show();
    ui->btnImageDelete->show();
    ShowChosen(false);
    ui->btnTakePhoto->setVisible(m_takePhotoTag == 1);
    m_shown = id;
}

void TfmResim::ImgAdd5Click(TPictureSlot *slot)
{
    resimGet(slot->Hint());
}

// --- Choosing -----------------------------------------------------------------

void TfmResim::ShowChosen(bool chosen)
{
    // Image and controls go together, so m_chosen is null whenever no choice is offered; turning,
    // adding and DetayResim test for that. Before a call with true, the caller must have set
    // m_chosen.
    if (!chosen) {
        m_chosen = QImage();
        ui->imgCameraImage->Clear();
    }
    ui->imgCameraImage->setVisible(chosen);
    ui->btnImageAdd->setVisible(chosen);
    ui->btnCancel->setVisible(chosen);
    ui->btnImageRotating->setVisible(chosen);
}

// A cancelled dialog, a path that is no file or an image Qt cannot read ends the call before
// anything on the frame has changed.
void TfmResim::btnTakePhotoClick()
{
    const QString path = m_window.DMod().Platform().ChooseFileToOpen(QString(FileFilter));
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const QImage picture(path);
    if (picture.isNull())
        return;
    // From here on the prepared image is the choice: turning and uploading work on it, and the
    // file is not read again.
    m_chosen = PictureForUpload(picture);
    ui->imgCameraImage->SetPicture(m_chosen);
    ui->btnTakePhoto->hide();
    ui->btnImageDelete->hide();
    ui->ivResim->hide();
    ui->Title->clear();
    ShowChosen(true);
}

void TfmResim::btnImageRotatingClick()
{
    if (m_chosen.isNull())
        return;
    m_chosen = RotatedPicture(m_chosen);
    ui->imgCameraImage->SetPicture(m_chosen);
}

// The large view was only hidden when the file was chosen, not cleared, so showing it again is
// enough.
void TfmResim::btnCancelClick()
{
    ShowChosen(false);
    ui->btnTakePhoto->setVisible(m_takePhotoTag == 1);
    ui->ivResim->show();
}

// --- Upload -----------------------------------------------------------------

void TfmResim::btnImageAddClick()
{
    if (m_chosen.isNull() || !Sync())
        return;
    // The files are written on the upload's thread from this copy.
    const QImage picture = m_chosen;
    // Captured by value: QImage shares its data until one side changes, so turning or dropping
    // m_chosen later leaves the writer's copy alone.
    const TPictureService::TUpload upload{m_tag, m_kid, [picture](const QString &file, const QString &thumbnail) {
                                              return WritePictureFiles(picture, file, thumbnail);
                                          }};
    // On false the buttons must stay enabled, since enabling them again is left to UploadDone.
    if (!Sync()->Pictures.Upload(upload, [this](const TPictureService::TUploadResult &r) { UploadDone(r); }))
        return;
    for (QAbstractButton *button : {ui->btnImageAdd, ui->btnCancel, ui->btnImageRotating})
        button->setEnabled(false);
}

void TfmResim::UploadDone(const TPictureService::TUploadResult &result)
{
    for (QAbstractButton *button : {ui->btnImageAdd, ui->btnCancel, ui->btnImageRotating})
        button->setEnabled(true);
    if (!result.Accepted) {
        // Not taken: the chosen picture stays for another try.
        ShowToast(m_window.DMod().Lang.Message(result.Connected ? MsgFailed : Msg::NoConnection), 250);
        return;
    }
    // The round brings the new picture's row.
    Sync()->Round.ALLNetUpload();
    ShowChosen(false);
    // If the user left the frame during the upload, openform must not run: it would change the
    // window's caption and buttons under another frame.
    if (!isHidden())
        openform(m_tag, QString::number(m_kid), result.Id);
}

// --- Delete -----------------------------------------------------------------

void TfmResim::btnImageDeleteClick()
{
    // Copied because the answer arrives in a callback, when m_shown may already name another
    // picture. Sync() is tested again there for the same reason.
    const QString id = m_shown;
    if (!IsPictureId(id) || !Sync() || Sync()->Pictures.Deleting())
        return;
    m_window.DMod().Platform().AskYesNo(m_window.DMod().Lang.Message(MsgDeleteQuestion), [this, id](bool yes) {
        if (!yes || !Sync())
            return;
        if (Sync()->Pictures.Delete(id, [this, id](const TPictureService::TDeleteResult &r) { DeleteDone(id, r); }))
            ui->btnImageDelete->setEnabled(false);
    });
}

void TfmResim::DeleteDone(const QString &id, const TPictureService::TDeleteResult &result)
{
    ui->btnImageDelete->setEnabled(true);
    if (!result.Deleted) {
        if (!result.Connected)
            ShowToast(m_window.DMod().Lang.Message(Msg::NoConnection), 250);
        return;
    }
    // The service's "ok" first, then the local row, then the reopening.
    TDMod &dmod = m_window.DMod();
    // The mark has to be written before openform, which reads the local rows again to fill the
    // slots and count the free places.
    TPictureQuery(dmod.Db).MarkDeleted(id, WholeNumber(dmod.SessionUID).value_or(0));
    Sync()->Round.ALLNetUpload();
    if (!isHidden())
        openform(m_tag, QString::number(m_kid), QString(TPictureSlot::NoPicture));
    ui->btnImageDelete->hide();
}

// --- Back -------------------------------------------------------------------

void TfmResim::btnGeriClick()
{
    if (Sync())
        Sync()->Round.AutoNetUploading();
    if (m_opening.OnBack)
        m_opening.OnBack();
    // Counterpart of NewAddButtonHide in openform. With KeepsEditMode set neither runs, so the two
    // conditions must stay the same.
    if (!m_opening.KeepsEditMode)
        m_window.NewAddButtonShow();
    window()->setWindowTitle(m_caption);
    m_window.Host().HideFrame(TFrameKind::Resim);
}

void RegisterPictureFrame(TFrameFactory &factory)
{
    factory.Register(TFrameKind::Resim,
                     [](TWindowServices &window, QWidget *parent) -> THostedFrame * { return new TfmResim(window, parent); });
}
