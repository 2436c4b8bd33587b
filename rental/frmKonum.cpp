#include "frmKonum.h"
#include "ui_frmKonum.h"

#include "DBModul.h"
#include "FrameCaptions.h"
#include "FrameHost.h"
#include "InterposerObject.h"
#include "Platform.h"
#include "RecordId.h"
#include "SqlText.h"
#include "SyncModule.h"
#include "Toast.h"


namespace {

// Messages of a save that did not go through.
constexpr int NotSavedMessage = 33;     // "Error! Register has not been completed"
constexpr int PleaseWaitMessage = 123;  // "Please wait..."
constexpr int NotWrittenMessage = 80;   // "An error has been explored in the process"
// The check box's caption in every language.
constexpr int HandOverCaption = 198;    // "Pick up a vehicle from this location"
// A failed check shows no message, only the glow.
const QString NoMessage = QStringLiteral("  ");

TSyncModule *Sync()
{
    return TSyncModule::Instance();
}

// The calling field of the rental or transfer form.
void SetCaller(QWidget *sender, const QString &text, int id)
{
    if (auto *edit = qobject_cast<QLineEdit *>(sender))
        edit->setText(text);
    if (auto *tags = dynamic_cast<TControlTags *>(sender))
        tags->SetHelpContext(id);
}

} // namespace

TfmKonum::TfmKonum(TWindowServices &window, QWidget *parent)
    : TRecordFrame(TFrameKind::Konum, window, parent), ui(std::make_unique<Ui::TfmKonum>())
{
    ui->setupUi(this);
    edttitle = ui->edttitle;
    edtUlke = ui->edtUlke;
    edtSehir = ui->edtSehir;
    edtIlce = ui->edtIlce;
    edtKonum = ui->edtKonum;
    edtNotlar = ui->edtNotlar;
    cbTeslimat = ui->cbTeslimat;
    btnKaydet = ui->btnKaydet;
    btncancel = ui->btncancel;
    btnGeri = ui->btnGeri;
    TTitle = ui->TTitle;
    Title = ui->Title;
    efTitle = AddGlow(edttitle);
    efUlke = AddGlow(edtUlke);
    efSehir = AddGlow(edtSehir);
    efIlce = AddGlow(edtIlce);
    // The texts hold what their columns hold.
    edttitle->setMaxLength(PlaceTitleLimit);
    edtKonum->setMaxLength(PlacePositionLimit);
    edtNotlar->SetMaxLength(PlaceAddressLimit);

    btnGeri->hide();
    const TLanguageLists &lists = Window().DMod().Lang;
    TranslateFrameCaptions(this, lists, TCaptionClass::Label | TCaptionClass::Edit);
    cbTeslimat->setText(lists.Caption(HandOverCaption));

    connect(btnKaydet, &QAbstractButton::clicked, this, [this] { cNew(); });
    connect(btncancel, &QAbstractButton::clicked, this, [this] { cCancel(); });
    for (QWidget *field : {static_cast<QWidget *>(edttitle), static_cast<QWidget *>(edtUlke),
                           static_cast<QWidget *>(edtSehir), static_cast<QWidget *>(edtIlce),
                           static_cast<QWidget *>(edtKonum), static_cast<QWidget *>(edtNotlar)})
        field->installEventFilter(this);
    if (TSyncModule *sync = Sync())
        connect(&sync->Places, &TPlaceImport::Completed, this, &TfmKonum::PlacesImported);
}

TfmKonum::~TfmKonum() = default;

// --- Show, hide, open -----------------------------------------------------

void TfmKonum::Show()
{
    FormClear();
}

void TfmKonum::Hide()
{
    SetForm(NewRecordId);
}

void TfmKonum::fopenYeni(QWidget *sender)
{
    ESender = sender;
    FormClear();
    const auto *tags = dynamic_cast<const TControlTags *>(sender);
    const int id = tags ? tags->HelpContext() : 0;
    m_newPlace = id < 1;
    if (m_newPlace) {
        // Nothing reserves the row until the save writes its title; none
        // left leaves FormID empty and the save refuses.
        const int free = TPlaceQuery(Db()).FreeRow();
        FormID = free > 0 ? QString::number(free) : QString();
    } else {
        DetayGetir(QString::number(id));
    }
    if (TSyncModule *sync = Sync())
        sync->Places.StartIfMissing(TPlaceLevel::AllCountries());
    btnKaydet->setEnabled(true);
    btnKaydet->show();
    btncancel->show();
    btnGeri->hide();
    Window().SetBackState(TBackState::SubFormOpen);
}

// --- Clear and load -------------------------------------------------------

void TfmKonum::ClearControls()
{
    for (TSkinFMXEdit *field : {edtUlke, edtSehir, edtIlce}) {
        field->SetHelpContext(0);
        field->clear();
    }
    edtSehir->setEnabled(true);
    edtIlce->setEnabled(true);
    edttitle->clear();
    edtKonum->clear();
    edtNotlar->clear();
    // An empty row's DURUM is Null, which reads as handing over.
    cbTeslimat->setChecked(true);
}

void TfmKonum::DetayGetir(const QString &idText, const QString &)
{
    const QString id = idText;
    if (id.isEmpty() || id == NewRecordId)
        return;
    FormClear();
    TPlaceQuery query(Db());
    const std::optional<TPlaceRow> row = IdAboveZero(id) ? query.Load(id.toInt()) : std::nullopt;
    if (!row) {
        FormID = NewRecordId;
        return;
    }
    SetForm(id);
    edttitle->SetEText(row->Title);
    edtKonum->SetEText(row->Position);
    edtNotlar->SetText(SplitLines(row->Address));
    edtUlke->SetInteger(row->Country);
    edtSehir->SetInteger(row->State);
    edtIlce->SetInteger(row->City);
    FillPlaceNames();
    // A level the place has nothing of and whose parent has nothing below
    // it stays off, so that the save does not ask for it.
    edtSehir->setEnabled(row->State > 0 || query.SubEntries(TPlaceLevel::StatesOf(row->Country)) > 0);
    edtIlce->setEnabled(edtSehir->isEnabled()
                        && (row->City > 0 || query.SubEntries(TPlaceLevel::CitiesOf(row->Country, row->State)) > 0));
    cbTeslimat->SetIsChecked(row->HandsOver());
    OpenFrm = true;
}

void TfmKonum::FillPlaceNames()
{
    TPlaceQuery query(Db());
    const auto fill = [](TSkinFMXEdit *field, const QString &name) {
        if (field->HelpContext() > 0 && field->text().isEmpty() && !name.isEmpty())
            field->SetEText(name);
    };
    fill(edtUlke, query.CountryName(edtUlke->HelpContext()));
    fill(edtSehir, query.StateName(edtSehir->HelpContext()));
    fill(edtIlce, query.CityName(edtIlce->HelpContext()));
}

void TfmKonum::PlacesImported(const TPlaceLevel &level, int inserted)
{
    // A location made on another device may name places this one had not
    // fetched yet: their names come with the import, and the level below
    // follows.
    if (isHidden() || !ESender)
        return;
    if (inserted > 0)
        FillPlaceNames();
    if (level.Kind == TPlaceLevel::Countries)
        LocalGetDB(TPlaceLevel::States);
    else if (level.Kind == TPlaceLevel::States)
        LocalGetDB(TPlaceLevel::Cities);
}

// --- Places ---------------------------------------------------------------

void TfmKonum::edtUlkeClick() { OpenPicker(edtUlke); }
void TfmKonum::edtSehirClick() { OpenPicker(edtSehir); }
void TfmKonum::edtIlceClick() { OpenPicker(edtIlce); }

void TfmKonum::OpenPicker(TSkinFMXEdit *field)
{
    TPickerArgs args;
    args.Id = edtUlke->HelpContext();
    args.StateId = edtSehir->HelpContext();
    if (auto *picker = qobject_cast<TPickerFrame *>(Window().Host().ShowFrame(TFrameKind::Picker)))
        picker->Open(field, args, [this](const TPickerChoice &choice) { PlacePicked(choice); });
}

void TfmKonum::PlacePicked(const TPickerChoice &choice)
{
    // The picker has put the name and the id into the field.
    const bool below = choice.SubEntries != 0;
    if (choice.Sender == edtUlke) {
        // Another country: its state and city start again.
        for (TSkinFMXEdit *field : {edtSehir, edtIlce}) {
            field->clear();
            field->SetHelpContext(0);
            field->setEnabled(below);
        }
        if (below)
            LocalGetDB(TPlaceLevel::States);
    } else if (choice.Sender == edtSehir) {
        edtIlce->clear();
        edtIlce->SetHelpContext(0);
        edtIlce->setEnabled(below);
        if (below)
            LocalGetDB(TPlaceLevel::Cities);
    }
}

void TfmKonum::LocalGetDB(TPlaceLevel::TKind level)
{
    TSyncModule *sync = Sync();
    if (!sync)
        return;
    const int country = edtUlke->HelpContext();
    const int state = edtSehir->HelpContext();
    if (level == TPlaceLevel::States && country > 0 && edtSehir->isEnabled())
        sync->Places.StartIfMissing(TPlaceLevel::StatesOf(country));
    else if (level == TPlaceLevel::Cities && state > 0 && edtIlce->isEnabled())
        sync->Places.StartIfMissing(TPlaceLevel::CitiesOf(country, state));
}

// --- Checks and save --------------------------------------------------------

void TfmKonum::Checks()
{
    if (edttitle->text().trimmed().isEmpty())
        Fail(efTitle, NoMessage);
    if (edtUlke->HelpContext() < 1)
        Fail(efUlke, NoMessage);
    if (edtSehir->isEnabled() && edtSehir->HelpContext() < 1)
        Fail(efSehir, NoMessage);
    if (edtIlce->isEnabled() && edtIlce->HelpContext() < 1)
        Fail(efIlce, NoMessage);
}

TPlaceValues TfmKonum::Values() const
{
    TPlaceValues v;
    v.Title = edttitle->text();
    v.Country = edtUlke->HelpContext();
    v.State = edtSehir->HelpContext();
    v.City = edtIlce->HelpContext();
    v.Position = edtKonum->text();
    v.Address = edtNotlar->toPlainText();
    v.HandsOver = cbTeslimat->isChecked();
    return v;
}

void TfmKonum::cNew()
{
    if (!HataTest())
        return;
    TSyncModule *sync = Sync();
    if (!sync)
        return;
    btnKaydet->setEnabled(false);
    int id = IdAboveZero(FormID) ? FormID.toInt() : 0;
    const TPlaceValues values = Values();
    const TPlaceSaveResult result = TPlaceSave(sync->Channel, Db()).Save(values, m_newPlace, &id);
    if (id > 0)
        FormID = QString::number(id);
    switch (result) {
    case TPlaceSaveResult::Saved:
        SetCaller(ESender, values.Title.left(PlaceTitleLimit).trimmed(), id);
        Close();
        return;
    case TPlaceSaveResult::NoFreeRow:
    case TPlaceSaveResult::Refused:
        ShowToast(Message(NotSavedMessage), 250);
        break;
    case TPlaceSaveResult::Repeated:
        ShowToast(Message(PleaseWaitMessage), 250);
        break;
    case TPlaceSaveResult::NotWrittenHere:
        Window().DMod().Platform().ShowMessage(Message(NotWrittenMessage));
        break;
    case TPlaceSaveResult::NoConnection:
        // The request channel has shown "No Internet connection".
        break;
    }
    // Nothing was written here: the values stay for another try.
    btnKaydet->setEnabled(true);
}

void TfmKonum::cCancel()
{
    FormClear();
    SetCaller(ESender, QString(), 0);
    Close();
}

void TfmKonum::btncancel2Click()
{
    cCancel();
}

void TfmKonum::Close()
{
    Window().Host().HideFrame(Kind());
    ESender = nullptr;
    Window().SubFormClosed(this);
}

// --- The fields -------------------------------------------------------------

void TfmKonum::edtEnter(QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        Title->setText(edit->placeholderText());
    else if (field == edtNotlar)
        Title->setText(ui->lblAdres->text());
}

bool TfmKonum::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        edtEnter(qobject_cast<QWidget *>(watched));
        break;
    case QEvent::MouseButtonRelease:
        if (watched == edtUlke)
            edtUlkeClick();
        else if (watched == edtSehir)
            edtSehirClick();
        else if (watched == edtIlce)
            edtIlceClick();
        break;
    default:
        break;
    }
    return TRecordFrame::eventFilter(watched, event);
}

// The location form lists nothing of its own.
void TfmKonum::Liste(const TListArgs &, TMainListModel &)
{
}
