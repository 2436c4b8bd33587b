#include "frmBakim.h"
#include "ui_frmBakim.h"

#include "DBModul.h"
#include "FrameCaptions.h"
#include "FrameHost.h"
#include "LookupControls.h"
#include "MainList.h"
#include "Platform.h"
#include "SqlText.h"
#include "TabTable.h"

#include <QKeyEvent>

TfmBakim::TfmBakim(TWindowServices &window, QWidget *parent)
    : TRecordFrame(TFrameKind::Bakim, window, parent), ui(std::make_unique<Ui::TfmBakim>())
{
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
    connect(btnKaydet, &QAbstractButton::clicked, this, [this] { cNew(); });
    connect(btnEdit, &QAbstractButton::clicked, this, [this] { cEdit(); });
    connect(btncancel, &QAbstractButton::clicked, this, [this] { cCancel(); });
    OpensPicker(edtAraba, [this] { edtArabaClick(); });
    for (QWidget *field : {static_cast<QWidget *>(edtAraba), static_cast<QWidget *>(edtTarih),
                           static_cast<QWidget *>(cbDurumu), static_cast<QWidget *>(edtNotlar)})
        field->installEventFilter(this);
}

TfmBakim::~TfmBakim() = default;

// --- Show and hide --------------------------------------------------------

void TfmBakim::Show()
{
    if (!Window().SubFormOpen())
        RefreshList();
    FormClear();
}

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
    cbDurumu->setCurrentIndex(-1);
}

void TfmBakim::FillControls(const TListResult &row)
{
    const int car = row.Value(QStringLiteral("AID")).toInt();
    edtAraba->setText(QString::number(car));
    if (!LookupControlText(Window().DMod().Lookups, edtAraba, TLookupKind::Car, LookupByTypedId))
        edtAraba->clear();
    edtAraba->SetEText(edtAraba->text());
    edtAraba->SetInteger(car);
    edtTarih->SetDatem(row.Text(QStringLiteral("TARIH")));
    edtNotlar->SetText(SplitLines(row.Text(QStringLiteral("NOTU"))));
    const QVariant status = row.Value(QStringLiteral("DURUM"));
    cbDurumu->SetItems(status.isNull() ? -1 : status.toInt());
}

// --- Checks and statement values ------------------------------------------

void TfmBakim::Checks()
{
    if (edtAraba->HelpContext() < 1)
        Fail(efAraba, Message(19));
}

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

bool TfmBakim::edtNotlarKeyDown(const QKeyEvent &event) const
{
    const QString typed = event.text();
    const bool typesCharacter = !typed.isEmpty()
        && (typed.at(0).isPrint() || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter);
    return typesCharacter && edtNotlar->toPlainText().size() > NoteLimit;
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

void TfmBakim::RefreshList()
{
    // The policies' own tab lists over its date range.
    Liste(TabListArgs(TabRow(TabOfFrame(Kind())), Window().Filters()), Window().ListItems());
}

// The policy lists fill these; until then the tab's list is empty rather
// than the rows of the tab before.
void TfmBakim::Liste(const TListArgs &, TMainListModel &list)
{
    list.BeginUpdate();
    list.Clear();
    list.EndUpdate();
}

void TfmBakim::KayitListe(const QString &search, TMainListModel &list)
{
    Liste({}, list);
    Q_UNUSED(search);
}
