/*
 * Edits one car record and lists the cars, supplying the steps that TRecordFrame leaves to its
 * frames. ClearControls and FillControls put values into the controls, Checks tests them, and
 * Columns turns them into SQL literals. Code and user changes raise the same combo box signals, so
 * a combo box Tag of 1 marks a change made by code, while the Tag of a button group holds its
 * selected code. The model is kept twice, as the text of edtModel and as a catalogue id in
 * m_modelId, and both must change together. The event filter reformats the price and counter
 * fields on focus changes.
 */
#include "frmAraba.h"
#include "ui_frmAraba.h"

#include "CarAvailability.h"
#include "CarQuery.h"
#include "DBModul.h"
#include "FrameCaptions.h"
#include "FrameHost.h"
#include "MainList.h"
#include "MessageNumbers.h"
#include "Money.h"
#include "Platform.h"
#include "RentalPrice.h"
#include "RentalStats.h"
#include "SqlText.h"
#include "TabTable.h"

#include <QEvent>
#include <QValidator>

namespace {

// A number field that takes what its column keeps: digits with thousands
// separators and, for amounts, two decimals, up to the column's largest
// value.
class TNumberFieldValidator : public QValidator
{
public:
    TNumberFieldValidator(double largest, bool decimals, QObject *parent)
        : QValidator(parent), m_largest(largest), m_decimals(decimals) {}

    // Thousands separators are dropped before testing, wherever they stand. The answer is Invalid,
    // not Intermediate, for a bad text, so the line edit refuses the keystroke instead of waiting
    // for a correction.
    State validate(QString &input, int &) const override
    {
        QString digits = input;
        digits.remove(QLatin1Char(','));
        // An empty field has to pass, or its last digit could not be deleted. Whether a value is
        // required is decided in Checks.
        if (digits.isEmpty())
            return Acceptable;
        const qsizetype point = digits.indexOf(QLatin1Char('.'));
        // Allows one point with at most two digits after it: "12.50" passes, "12.505" has three
        // and "1.2." has a second point. Without decimals the point itself is refused.
        if (point >= 0 && (!m_decimals || digits.size() - point - 1 > 2 || digits.indexOf(QLatin1Char('.'), point + 1) >= 0))
            return Invalid;
        for (const QChar c : std::as_const(digits))
            if (!c.isDigit() && c != QLatin1Char('.'))
                return Invalid;
        // With a limit of 32767, "3276" can still take a 7 but not an 8.
        return NumberOfText(digits) <= m_largest ? Acceptable : Invalid;
    }

private:
    double m_largest;
    bool m_decimals;
};

// The largest values of the columns: prices NUMERIC(12,2), counters
// INTEGER, seats, bags and year SMALLINT.
constexpr double LargestAmount = 9999999999.99;
constexpr double LargestCounter = 2147483647;
constexpr double LargestSmall = 32767;

// Checks the button whose Tag equals the code and unchecks the others. It leaves the panel's own
// Tag alone, so callers set that separately. setChecked does not emit clicked, so GroupButtonClick
// is not called from here.
void Push(TSkinFMXPanel *group, int code)
{
    for (auto *button : group->findChildren<TSkinFMXButton *>())
        button->setChecked(button->Tag() == code);
}

} // namespace

TfmAraba::TfmAraba(TWindowServices &window, QWidget *parent)
    : TRecordFrame(TFrameKind::Araba, window, parent), ui(std::make_unique<Ui::TfmAraba>())
{
    ui->setupUi(this);
    edtKodu = ui->edtKodu;
    cbMarka = ui->cbMarka;
    cbModel = ui->cbModel;
    edtModel = ui->edtModel;
    edtPlaka = ui->edtPlaka;
    edtSinif = ui->edtSinif;
    pnlFites = ui->pnlFites;
    rbManuel = ui->rbManuel;
    rbVAuto = ui->rbVAuto;
    pnlDurum = ui->pnlDurum;
    rbDurum = ui->rbDurum;
    rbPasif = ui->rbPasif;
    pnlTipi = ui->pnlTipi;
    rbFirma = ui->rbFirma;
    rbKiralik = ui->rbKiralik;
    rbFilo = ui->rbFilo;
    edtKira = ui->edtKira;
    edtKira7 = ui->edtKira7;
    edtKira15 = ui->edtKira15;
    edtKira30 = ui->edtKira30;
    edtKiraMaliyet = ui->edtKiraMaliyet;
    edtKisi = ui->edtKisi;
    edtBagaj = ui->edtBagaj;
    edtYili = ui->edtYili;
    edtYakit = ui->edtYakit;
    edtKM = ui->edtKM;
    edtKMB = ui->edtKMB;
    edtKML = ui->edtKML;
    edtAciklama = ui->edtAciklama;
    edtNotlar = ui->edtNotlar;
    pnl0 = ui->pnl0;
    edtDurum = ui->edtDurum;
    btnArabaDetay = ui->btnArabaDetay;
    btnKaydet = ui->btnKaydet;
    btnEdit = ui->btnEdit;
    btncancel = ui->btncancel;
    btnGeri = ui->btnGeri;
    btnKaydet2 = ui->btnKaydet2;
    btncancel2 = ui->btncancel2;
    TTitle = ui->TTitle;
    Title = ui->Title;
    fmAlt = ui->fmAlt;
    efKodu = AddGlow(edtKodu);
    // The model is picked in the combo boxes until it shows as text.
    efModel = AddGlow(ui->pnlModel);
    efPlaka = AddGlow(edtPlaka);
    efKira = AddGlow(edtKira);
    efKira7 = AddGlow(edtKira7);
    efKira15 = AddGlow(edtKira15);
    efKira30 = AddGlow(edtKira30);
    BindRecord(RecordType, QStringLiteral("ARABA"));

    btnGeri->hide();
    // The class and fuel items stay as they are in every language.
    TranslateFrameCaptions(this, Window().DMod().Lang,
                           TCaptionClass::Label | TCaptionClass::Edit | TCaptionClass::CheckBox
                               | TCaptionClass::ComboBox | TCaptionClass::Button);

    edtAciklama->setMaxLength(DescriptionLimit);
    edtNotlar->SetMaxLength(NoteLimit);
    for (TSkinFMXEdit *field : PriceFields())
        field->setValidator(new TNumberFieldValidator(LargestAmount, true, field));
    for (TSkinFMXEdit *field : CounterFields())
        field->setValidator(new TNumberFieldValidator(LargestCounter, false, field));
    for (TSkinFMXEdit *field : {edtKisi, edtBagaj, edtYili})
        field->setValidator(new TNumberFieldValidator(LargestSmall, false, field));

    // Connected to every edit field, including those that code fills, so setText in the methods
    // below is tracked like typing.
    for (TSkinFMXEdit *edit : findChildren<TSkinFMXEdit *>())
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { TrackChange(edit->Changed()); });
    for (TSkinFMXComboBox *combo : {edtSinif, edtYakit, cbMarka, cbModel})
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] {
            // A Tag of 1 means that code is filling the box; without this test, loading a record
            // would be tracked as an edit by the user.
            if (combo->Tag() == 0)
                TrackChange(combo->Changed());
        });
    connect(edtNotlar, &QPlainTextEdit::textChanged, this, [this] { TrackChange(edtNotlar->Changed()); });
    // Connected after the tracking lambdas above, so for one index change the tracking runs first
    // and the brand or model handler second.
    connect(cbMarka, &QComboBox::currentIndexChanged, this, &TfmAraba::cbMarkaChange);
    connect(cbModel, &QComboBox::currentIndexChanged, this, &TfmAraba::cbModelChange);
    for (TSkinFMXPanel *group : {pnlFites, pnlDurum, pnlTipi})
        for (TSkinFMXButton *button : group->findChildren<TSkinFMXButton *>())
            connect(button, &QAbstractButton::clicked, this,
                    [this, group, button] { GroupButtonClick(group, button->Tag()); });

    connect(btnKaydet, &QAbstractButton::clicked, this, [this] { cNew(); });
    connect(btnEdit, &QAbstractButton::clicked, this, [this] { cEdit(); });
    connect(btncancel, &QAbstractButton::clicked, this, [this] { cCancel(); });
    connect(btnKaydet2, &QAbstractButton::clicked, this, [this] { btnKaydet2Click(); });
    connect(btncancel2, &QAbstractButton::clicked, this, [this] { btncancel2Click(); });
    connect(btnArabaDetay, &QAbstractButton::clicked, this, &TfmAraba::btnArabaDetayClick);

    // The filter sees the focus events of the edit fields, the combo boxes and the note;
    // eventFilter decides by field what to do with them.
    for (QWidget *field : findChildren<QWidget *>())
        if (qobject_cast<TSkinFMXEdit *>(field) || qobject_cast<TSkinFMXComboBox *>(field) || field == edtNotlar)
            field->installEventFilter(this);
}

// Defined here because the unique_ptr needs the complete Ui::TfmAraba to delete it, and the header
// only declares that class.
TfmAraba::~TfmAraba() = default;

QList<TSkinFMXEdit *> TfmAraba::PriceFields() const
{
    return {edtKira, edtKira7, edtKira15, edtKira30, edtKiraMaliyet};
}

QList<TSkinFMXEdit *> TfmAraba::CounterFields() const
{
    return {edtKM, edtKMB, edtKML};
}

// --- Show and hide --------------------------------------------------------

void TfmAraba::Show()
{
    FormClear();
    if (!Window().SubFormOpen())
        RefreshList();
}

void TfmAraba::Hide()
{
    FormClear();
}

void TfmAraba::FocusFirstField()
{
    edtKodu->setFocus();
}

// --- Clear and load -------------------------------------------------------

void TfmAraba::ShowModelText(bool shown)
{
    edtModel->setVisible(shown);
    cbMarka->setVisible(!shown);
    cbModel->setVisible(!shown);
}

void TfmAraba::FillBrands()
{
    // Fills the list once. ClearControls and the focus event of cbMarka both call this, so a brand
    // list that was still empty at the first call is asked for again later.
    if (cbMarka->count() > 0)
        return;
    // Adding items to an empty combo box can select the first one. The Tag keeps cbMarkaChange
    // from taking that for a choice, and the index is put back to -1 before the Tag is released.
    cbMarka->SetTag(1);
    cbMarka->addItems(Window().DMod().Lookups.CarBrands());
    cbMarka->setCurrentIndex(-1);
    cbMarka->SetTag(0);
}

// Brings the form to the state of a new car: empty fields, no model id, the combo boxes shown for
// picking a model, and the groups on automatic, active and company. Each group needs both its Tag,
// which is the value, and Push, which is only the display.
void TfmAraba::ClearControls()
{
    FillBrands();
    for (TSkinFMXEdit *edit : findChildren<TSkinFMXEdit *>())
        edit->clear();
    edtNotlar->clear();
    m_modelId.clear();
    for (TSkinFMXComboBox *combo : {edtSinif, edtYakit, cbMarka}) {
        combo->SetTag(1);
        combo->setCurrentIndex(-1);
        combo->SetTag(0);
    }
    // The models listed belong to the brand that was just deselected, so they are removed and not
    // merely deselected.
    cbModel->SetTag(1);
    cbModel->clear();
    cbModel->SetTag(0);
    ShowModelText(false);
    pnlFites->SetTag(GearAutomatic);
    Push(pnlFites, GearAutomatic);
    pnlDurum->SetTag(StateActive);
    Push(pnlDurum, StateActive);
    pnlTipi->SetTag(OwnerCompany);
    Push(pnlTipi, OwnerCompany);
    edtDurum->clear();
    pnl0->hide();
    btnKaydet2->setEnabled(true);
}

// The leading comma lets the text continue a column list. FillControls reads these three columns
// by name, so a column dropped here would be missing there.
QString TfmAraba::ExtraColumns() const
{
    return QStringLiteral(",KM,KML,KMB");
}

void TfmAraba::FillControls(const TListResult &row)
{
    const auto text = [&](const char *column) { return row.Text(QLatin1String(column)); };
    const auto money = [&](const char *column) { return TMoney::OfColumn(row.Value(QLatin1String(column))).TextOrEmpty(); };
    edtKodu->SetEText(text("KODU"));
    edtModel->SetEText(text("MODEL"));
    // Loaded together with the model text. A car whose model was typed by hand has no catalogue
    // id, and Columns then writes Null.
    m_modelId = text("AID");
    ShowModelText(true);
    edtPlaka->SetEText(text("PLAKA"));
    for (TSkinFMXComboBox *combo : {edtSinif, edtYakit})
        combo->SetTag(1);
    // Economy is written as Null and shows as Economy; no fuel is -1.
    edtSinif->SetItems(row.Value(QStringLiteral("SINIF")).toInt());
    // The Null test keeps "no fuel" apart from item 0, since toInt() of a Null is 0.
    const QVariant fuel = row.Value(QStringLiteral("YAKIT"));
    edtYakit->SetItems(fuel.isNull() ? -1 : fuel.toInt());
    for (TSkinFMXComboBox *combo : {edtSinif, edtYakit})
        combo->SetTag(0);
    pnlFites->SetIsChecked(row.Value(QStringLiteral("VITES")).toInt());
    Push(pnlFites, pnlFites->Tag());
    pnlDurum->SetIsChecked(row.Value(QStringLiteral("DURUM")).toInt());
    // DURUM can hold other codes than the two buttons have. Everything except 4 lights the active
    // button: a stored 2 shows as active. Only the display is mapped here, as Push does not write
    // the Tag.
    Push(pnlDurum, pnlDurum->Tag() == StatePassive ? StatePassive : StateActive);
    pnlTipi->SetIsChecked(row.Value(QStringLiteral("SAHIBI")).toInt());
    Push(pnlTipi, pnlTipi->Tag());
    edtKira->SetEText(money("KIRA"));
    edtKira7->SetEText(money("KIRA7"));
    edtKira15->SetEText(money("KIRA15"));
    edtKira30->SetEText(money("KIRA30"));
    edtKiraMaliyet->SetEText(money("GKIRA"));
    edtKisi->SetEText(IntegerTextOrEmpty(text("KISI")));
    edtBagaj->SetEText(IntegerTextOrEmpty(text("BAG")));
    // A year reads without a thousands separator.
    edtYili->SetEText(text("YILI"));
    edtKM->SetEText(IntegerTextOrEmpty(text("KM")));
    edtKMB->SetEText(IntegerTextOrEmpty(text("KMB")));
    edtKML->SetEText(IntegerTextOrEmpty(text("KML")));
    edtAciklama->SetEText(text("ACIKLAMA"));
    edtNotlar->SetText(SplitLines(text("NOTU")));
    edtDurum->setText(RentalStatsText(RentalStatsOf(Db(), TRentalsOf::Car, row.Value(QStringLiteral("ID")).toInt())));
    pnl0->show();
}

// --- Checks and statement values ------------------------------------------

void TfmAraba::Checks()
{
    // The lambda records a failure and goes on, so one pass reports every bad field. The flag is
    // read once, before the database is asked.
    bool failed = false;
    const auto fail = [&](QGraphicsEffect *glow, const QString &message) {
        Fail(glow, message);
        failed = true;
    };
    // Blanks alone are no value.
    if (edtKodu->text().trimmed().isEmpty())
        fail(efKodu, Message(35));
    if (edtModel->text().trimmed().isEmpty())
        fail(efModel, Message(36));
    if (edtPlaka->text().trimmed().isEmpty())
        fail(efPlaka, Message(37));
    // The test is on the amount, not on the text, so a price written as "0.00" fails as well.
    if (TMoney::OfText(edtKira->text()).IsZero())
        fail(efKira, Message(38));
    const std::pair<TSkinFMXEdit *, QGraphicsEffect *> tiers[] = {{edtKira7, efKira7}, {edtKira15, efKira15},
                                                                  {edtKira30, efKira30}};
    // Put before the message of the daily price, to tell which tier is meant.
    const QString days[] = {QStringLiteral("7 "), QStringLiteral("15 "), QStringLiteral("30 ")};
    for (int i = 0; i < 3; ++i)
        if (TMoney::OfText(tiers[i].first->text()).IsZero())
            fail(tiers[i].second, days[i] + Message(38));
    // Another car's plate or code only once the fields themselves are good.
    if (failed)
        return;
    TCarQuery query(Db());
    // FormID goes along so that a car being edited can be told apart from another one with the
    // same plate. Plate and code are tested independently, so both can be reported.
    if (query.PlateTaken(edtPlaka->text(), FormID))
        Fail(efPlaka, Message(39));
    if (query.CodeTaken(edtKodu->text(), FormID))
        Fail(efKodu, Message(40));
}

TRecordColumns TfmAraba::Columns()
{
    // Codes that an insert writes as number literals (Null for 0) and an
    // update as they stand.
    const auto numberOnInsert = [](TRecordColumn column) {
        // The function is copied out first and captured by value, because the column is a
        // parameter and is gone when the literal is asked for. A class of 0 becomes Null on
        // insert, and FillControls reads that Null back as 0.
        const std::function<QString()> literal = column.Literal;
        column.InsertLiteral = [literal] { return SqlNumber(literal()); };
        return column;
    };
    // The id goes into the statement unquoted, so only a whole number is let through and anything
    // else becomes Null. It has no change mark of its own: it counts as changed when the model
    // text has changed, which is why the two are set together.
    TRecordColumn aid{QStringLiteral("AID"),
                      [this] { return WholeNumber(m_modelId) ? m_modelId : QStringLiteral("Null"); },
                      [this] { return edtModel->Changed(); }};
    TRecordColumn state = PanelColumn(QStringLiteral("DURUM"), pnlDurum);
    // A new car is active; the database gives it the state of its rentals.
    state.InsertLiteral = [] { return QString::number(StateActive); };
    // The order in which an update writes the changed columns.
    return {TextColumn(QStringLiteral("KODU"), edtKodu),
            TextColumn(QStringLiteral("MODEL"), edtModel),
            aid,
            TextColumn(QStringLiteral("PLAKA"), edtPlaka),
            numberOnInsert(ComboColumn(QStringLiteral("SINIF"), edtSinif)),
            NumberColumn(QStringLiteral("KISI"), edtKisi, true),
            NumberColumn(QStringLiteral("BAG"), edtBagaj, true),
            ComboColumn(QStringLiteral("YAKIT"), edtYakit),
            NumberColumn(QStringLiteral("KIRA"), edtKira),
            NumberColumn(QStringLiteral("KIRA7"), edtKira7),
            NumberColumn(QStringLiteral("KIRA15"), edtKira15),
            NumberColumn(QStringLiteral("KIRA30"), edtKira30),
            NumberColumn(QStringLiteral("YILI"), edtYili, true),
            NumberColumn(QStringLiteral("GKIRA"), edtKiraMaliyet),
            // Not synced with the insert: a new car's counters follow it.
            NumberColumn(QStringLiteral("KM"), edtKM),
            NumberColumn(QStringLiteral("KMB"), edtKMB),
            NumberColumn(QStringLiteral("KML"), edtKML),
            state,
            TextColumn(QStringLiteral("ACIKLAMA"), edtAciklama),
            MemoColumn(QStringLiteral("NOTU"), edtNotlar, NoteLimit),
            numberOnInsert(PanelColumn(QStringLiteral("VITES"), pnlFites)),
            numberOnInsert(PanelColumn(QStringLiteral("SAHIBI"), pnlTipi)),
            ConstantColumn(QStringLiteral("SKAYDI"), QStringLiteral("Null"))};
}

// Notes the counters before the base class stages the insert, since the insert does not carry
// them. If all three are 0 there is nothing to follow.
void TfmAraba::cNew()
{
    const QString km = NormalizeNumberText(edtKM->text());
    const QString kmb = NormalizeNumberText(edtKMB->text());
    const QString kml = NormalizeNumberText(edtKML->text());
    const QString zero = QStringLiteral("0");
    // 12500, 0 and 0 give "KM=12500,KMB=0,KML=0,". The text ends in a comma, so the statement that
    // uses it has to add another assignment after it.
    m_counters = km == zero && kmb == zero && kml == zero
        ? QString()
        : QStringLiteral("KM=") + km + QStringLiteral(",KMB=") + kmb + QStringLiteral(",KML=") + kml + QLatin1Char(',');
    TRecordFrame::cNew();
    // Checks that failed stage nothing, and nothing follows.
    if (PendingSave() != TPendingSave::Insert)
        m_counters.clear();
}

QString TfmAraba::TakeFollowUp()
{
    // Returns the text and empties the member in one step, so the same counters are not handed out
    // twice.
    return std::exchange(m_counters, QString());
}

void TfmAraba::NothingChanged()
{
    LeaveEdit();
}

QString TfmAraba::SubFormName() const
{
    return edtModel->text();
}

// --- Brand and model ------------------------------------------------------

void TfmAraba::cbMarkaChange()
{
    // Reacts only to a choice by the user in an open form. Index -1, which clearing produces, is
    // no choice.
    const QString brand = cbMarka->currentText();
    if (!OpenFrm || cbMarka->Tag() != 0 || cbMarka->currentIndex() < 0 || brand.isEmpty())
        return;
    const QStringList models = TCarQuery(Db()).Models(brand);
    // Replacing the models changes the index of cbModel several times; the Tag keeps cbModelChange
    // and the change tracking quiet until it is back at -1.
    cbModel->SetTag(1);
    cbModel->clear();
    cbModel->addItems(models);
    cbModel->setCurrentIndex(-1);
    cbModel->SetTag(0);
    if (!models.isEmpty())
        return;
    // A brand the catalogue has no models of: its model is typed.
    m_modelId.clear();
    // The brand and a blank are given as a start for typing. The field is shown before it takes
    // the focus, and end(false) puts the cursor behind the blank with nothing selected, so that
    // typing does not replace the brand.
    edtModel->setText(brand + QLatin1Char(' '));
    ShowModelText(true);
    edtModel->setFocus();
    edtModel->end(false);
}

void TfmAraba::cbModelChange()
{
    if (!OpenFrm || cbModel->Tag() != 0 || cbModel->currentIndex() < 0)
        return;
    const QString brand = cbMarka->currentText();
    const QString model = cbModel->currentText();
    // Id and text are set in the same step. The AID column is written when the text has changed,
    // so changing only the id would leave the old one in the database.
    m_modelId = TCarQuery(Db()).CatalogueId(brand, model);
    edtModel->setText(brand + QLatin1Char(' ') + model);
    ShowModelText(true);
}

void TfmAraba::GroupButtonClick(TSkinFMXPanel *group, int code)
{
    // The click has already toggled the button by now. In a form that is not open, the buttons are
    // set again from the panel's Tag, which the click did not change.
    if (!OpenFrm) {
        Push(group, group->Tag());
        return;
    }
    group->SetTag(code);
    TrackChange(group->Changed());
}

// --- Number fields ----------------------------------------------------------

void TfmAraba::edtSayiPEnter(TSkinFMXEdit *field)
{
    if (Changing)
        return;
    // The field is edited as a plain number, and a 0 is removed so that typing starts in an empty
    // field.
    const QString plain = NormalizeNumberText(field->text());
    field->setText(plain == QLatin1String("0") ? QString() : plain);
}

namespace {

// A field left with the value it was loaded with shows the loaded text, so
// that formatting alone is never a change.
void ShowLeft(TSkinFMXEdit *field, const QString &text)
{
    // The amounts are compared, not the texts. A field loaded as "1,250.00" and left as "1250"
    // gets "1,250.00" back and does not count as changed; left as "1300" it keeps the newly
    // formatted text.
    if (TMoney::OfText(text) == TMoney::OfText(field->ZOrjinalEdit()))
        field->setText(field->ZOrjinalEdit());
    else
        field->setText(text);
}

} // namespace

void TfmAraba::edtsayiPExit(TSkinFMXEdit *field)
{
    if (!Changing)
        ShowLeft(field, FormatNumberText(field->text()));
}

// Differs from edtsayiPExit in the format: counters are whole numbers, and one without a value is
// left empty.
void TfmAraba::edtKMLExit(TSkinFMXEdit *field)
{
    if (!Changing)
        ShowLeft(field, IntegerTextOrEmpty(field->text()));
}

// Suggests the prices for 7, 15 and 30 days from the daily one. Only tiers that are still zero are
// filled, so a price already entered is kept, and a daily price of zero or less fills nothing.
void TfmAraba::edtKiraExit()
{
    const TMoney daily = TMoney::OfText(NormalizeNumberText(edtKira->text()));
    if (daily <= TMoney())
        return;
    const std::pair<TSkinFMXEdit *, TPriceTier> tiers[] = {
        {edtKira7, TPriceTier::Days7}, {edtKira15, TPriceTier::Days15}, {edtKira30, TPriceTier::Days30}};
    for (const auto &[field, tier] : tiers)
        if (TMoney::OfText(field->text()).IsZero())
            field->setText(DefaultTierPrice(daily, tier).Text());
}

// The placeholder of the entered field serves as the title, because it is no longer visible once
// the field has a value. The note takes the text of its label instead.
void TfmAraba::edtEnter(QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        Title->setText(edit->placeholderText());
    else if (auto *combo = qobject_cast<QComboBox *>(field))
        Title->setText(combo->placeholderText());
    else if (field == edtNotlar)
        Title->setText(ui->lblNotlar->text());
}

bool TfmAraba::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<TSkinFMXEdit *>(watched);
    // Seats, bags and year are in neither list, so their text stays as typed. The test for a null
    // field comes first because the filter also watches combo boxes and the note.
    const bool number = field && (PriceFields().contains(field) || CounterFields().contains(field));
    if (event->type() == QEvent::FocusIn) {
        if (watched == cbMarka)
            FillBrands();
        edtEnter(qobject_cast<QWidget *>(watched));
        if (number)
            edtSayiPEnter(field);
    } else if (event->type() == QEvent::FocusOut && number) {
        if (CounterFields().contains(field))
            edtKMLExit(field);
        else
            edtsayiPExit(field);
        // Runs after the field's own formatting, so the tiers are worked out from the text that
        // remains in the field.
        if (field == edtKira)
            edtKiraExit();
    }
    // The event is only observed and passed on, so the field still handles its focus change
    // itself, after the texts above have been set.
    return TRecordFrame::eventFilter(watched, event);
}

// --- The car's rentals ------------------------------------------------------

void TfmAraba::btnArabaDetayClick()
{
    ShowHistory(btnArabaDetay, edtModel);
}

// --- Lists ----------------------------------------------------------------

void TfmAraba::RefreshList()
{
    // Only the frame the window shows lists into the window's list.
    if (isHidden())
        return;
    // The period comes from the window's filters for this frame's tab, so a refresh keeps the
    // range the user has chosen.
    Liste(TabListArgs(TabRow(TabOfFrame(Kind())), Window().Filters()), Window().ListItems());
}

void TfmAraba::Liste(const TListArgs &args, TMainListModel &list)
{
    // "dd.mm.yyyy hh:nn" texts of the filter, as the wall-clock moments the
    // database keeps.
    const auto moment = [](const QString &text) {
        // Trimmed first because the parts are taken by position: in "20.05.2024 14:30" the date is
        // characters 0 to 9 and the time 11 to 15. In the formats "MM" is the month and "mm" the
        // minute.
        const QString t = text.trimmed();
        return WallClock(QDate::fromString(t.left(10), QStringLiteral("dd.MM.yyyy")),
                         QTime::fromString(t.mid(11, 5), QStringLiteral("hh:mm")));
    };
    const QDateTime from = moment(args.First);
    const QDateTime to = moment(args.Last);
    TCarAvailability cars(Db());
    QVector<TListRow> rows;
    // The counts row is optional; when there is none, the list begins with the header row that
    // shows the period.
    if (const std::optional<TListRow> counts = cars.CountsRow(from, to))
        rows << *counts;
    rows << TMainListModel::HeaderRow(args.First + QStringLiteral(" - ") + args.Last + QLatin1Char(' ') + Message(43));
    for (const TCarAvailability::TCarRow &car : cars.CarRows(from, to, Window().DMod().Lang.CarOwnerNames, Message(155),
                                                             Window().DMod().Platform().Now()))
        rows << car.Row;
    // The list model belongs to the window and not to this frame, so the row template is set with
    // each fill, before the rows go in.
    list.Templates().SearchBar = TSearchBarTemplate::itemDurum;
    list.Fill(rows);
}

void TfmAraba::KayitListe(const QString &search, TMainListModel &list)
{
    list.Fill(TCarQuery(Db()).SearchRows(search, Message(31)));
}
