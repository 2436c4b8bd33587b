/*
 * Runs the rental form: it loads a rental into its controls, prices it as dates, car, extras or
 * kilometres change, and stages the save. The controls are the working state: ids sit in
 * HelpContext, the moments in six date and time edits, and Dates, CarId and CustomerId read them
 * back. Most changes end in TutarHasaplama, which recounts the days and rewrites the total. A save
 * collects availability questions first and stages the insert or update once they are answered.
 * Clearing must come before filling, because it resets the ids, locks and optional rows of the
 * previous rental.
 */
#include "frmKiralama.h"
#include "ui_frmKiralama.h"

#include "DBModul.h"
#include "DecimalKeyFilter.h"
#include "FrameCaptions.h"
#include "FrameHost.h"
#include "LookupControls.h"
#include "MainList.h"
#include "MainListView.h"
#include "MessageNumbers.h"
#include "Money.h"
#include "PaintedPictures.h"
#include "PickerSources.h"
#include "Platform.h"
#include "RentalColumns.h"
#include "RentalLists.h"
#include "RentalPriceQuery.h"
#include "SqlText.h"
#include "TabTable.h"
#include "Toast.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Messages of the rental form.
constexpr int MsgInsertCar = 19;          // "Insert the Car"
constexpr int MsgInsertClient = 20;       // "Insert the Client"
constexpr int MsgDateWrong = 21;          // "Given Date is Wrong"
constexpr int MsgSpecifyStatus = 23;      // "Specify Process Situation"
constexpr int MsgInsertExtraPrice = 32;   // "Insert price from settings"
constexpr int MsgDay = 155;               // "Day"
// Captions of the step buttons' hints.
constexpr int CapHandOver = 49;           // "Submit"
constexpr int CapTakeBack = 50;           // "Check Out"
// The date a date edit had when it took the focus.
constexpr char DateOnEnter[] = "DateOnEnter";
// The message of a refusal the availability check has shown already: the
// save is refused without a further toast.
const QString AlreadyToldRefusal = QStringLiteral("  ");

// The longest text each number edit takes by typing (a loaded or computed
// display value may be longer and is never cut).
struct TNumberEdit
{
    // The object name of the edit in the form; NumberEditOf and the constructor's findChild both
    // match on it, so renaming a control means changing this too.
    const char *Name;
    // Counted in characters of the displayed text, so separators use up the limit as digits do.
    int Limit;
    bool Money; // an amount (decimals); else whole kilometres
};
// With edtKira at 6, the text "123456" refuses a seventh character, but a key that replaces a
// selection is still taken. An edit missing here gets no length check and no number formatting on
// entering and leaving.
constexpr TNumberEdit NumberEdits[] = {
    {"edtKira", 6, true},      {"edtGunEk", 9, true},  {"edtsigorta", 9, true},
    {"edtEkMasraf", 11, true}, {"edtindirim", 10, true}, {"edtKMT", 11, true},
    {"edtKMV", 12, false},     {"edtKM", 12, false},
};

// Returns a pointer into the constant table, so nobody owns or frees it; nullptr stands for a null
// object as well as for an edit that is not a number edit.
const TNumberEdit *NumberEditOf(const QObject *edit)
{
    for (const TNumberEdit &n : NumberEdits)
        if (edit && edit->objectName() == QLatin1String(n.Name))
            return &n;
    return nullptr;
}

// Tells text input from editing keys: Backspace and the arrows carry no printable text, and Ctrl
// or Alt combinations such as Ctrl+C are left out, so the length limits never block them.
bool TypesCharacter(const QKeyEvent &event)
{
    const QString typed = event.text();
    return !typed.isEmpty() && typed.at(0).isPrint()
        && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

QString StepGlyph(TStepLook look)
{
    switch (look) {
    case TStepLook::Arti: return QStringLiteral("+");
    case TStepLook::Eksi: return QStringLiteral("−");
    case TStepLook::Teslim: return QStringLiteral("⇥");
    case TStepLook::Iade: return QStringLiteral("⇤");
    }
    // Reached only by a value outside the enumeration; the button would then show no glyph.
    return {};
}

// The rental's statement lines in CList: the entry kind's icon, the date,
// the amount (green a collection, red a debit) and the running balance,
// the state's picture.
class TStatementDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Lays a line out from left to right as icon, three text columns and state picture, then
    // mirrors each rectangle for right-to-left layouts.
    void paint(QPainter *painter, const QStyleOptionViewItem &opt, const QModelIndex &index) const override
    {
        const auto *model = qobject_cast<const TMainListModel *>(index.model());
        // Rows carry their icon and picture numbers in TMainListModel, so an index of another
        // model falls back to the standard drawing.
        if (!model)
            return QStyledItemDelegate::paint(painter, opt, index);
        const TListRow &row = model->Row(index.row());
        QStyleOptionViewItem option(opt);
        initStyleOption(&option, index);
        option.text.clear();
        // The view paints its items with one painter; without the matching restore the pen and
        // font set here would leak into the next row.
        painter->save();
        QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        // This primitive draws the background with its selection and hover state, not the item's
        // text, which is painted column by column below.
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
        painter->setPen(QColor(0xFFE3E6EC));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        const QRect r = option.rect.adjusted(4, 1, -4, -1);
        // Geometry is worked out once in left-to-right terms; passing each rectangle through here
        // is what makes the row correct in both directions.
        const auto visual = [&](const QRect &logical) {
            return QStyle::visualRect(option.direction, option.rect, logical);
        };
        // Icon and picture take squares as high as the row. For a 40 pixel row the inner rectangle
        // is 38 high, so the icon square is 38 and its 5 pixel inset leaves 28.
        const int side = r.height();
        PaintRowIcon(*painter, visual(QRect(r.left(), r.top(), side, side)).adjusted(5, 5, -5, -5), row.ImageIndex);
        PaintStatusPicture(*painter, visual(QRect(r.right() - side + 1, r.top(), side, side)), row.PictureIndex);
        const QRect body = r.adjusted(side + 4, 0, -side - 4, 0);
        // Integer division may leave a remainder, which the last column absorbs: a body 301 wide
        // gives columns of 100, 100 and 101.
        const int third = body.width() / 3;
        const auto text = [&](const QRect &logical, const QString &value, const QColor &colour, bool bold) {
            QFont font = option.font;
            font.setBold(bold);
            painter->setFont(font);
            painter->setPen(colour);
            painter->drawText(visual(logical),
                              int(QStyle::visualAlignment(option.direction, Qt::AlignRight) | Qt::AlignVCenter),
                              value);
        };
        text(QRect(body.left(), body.top(), third, body.height()), row.Details[0], QColor(0xFF6B6F80), false);
        text(QRect(body.left() + third, body.top(), third, body.height()), row.Details[1],
             row.Kind == sitItem2 ? QColor(0xFF2E9D5B) : QColor(0xFFD64541), true);
        text(QRect(body.left() + 2 * third, body.top(), body.width() - 2 * third, body.height()), row.Details[2],
             QColor(0xFF1F2330), false);
        painter->restore();
    }

    // The height comes from the row itself when the model is a TMainListModel, otherwise from the
    // fixed statement height.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *model = qobject_cast<const TMainListModel *>(index.model());
        return {option.rect.width(), model ? model->RowHeight(index.row()) : TfmKiralama::StatementRowHeight};
    }
};

} // namespace

// Order matters here: the controls must exist before their pointers are copied, and the pointers
// must be set before the glows, filters and connections use them.
TfmKiralama::TfmKiralama(TWindowServices &window, QWidget *parent)
    : TRentalFrame(TFrameKind::Kiralama, window, parent), ui(std::make_unique<Ui::TfmKiralama>())
{
    ui->setupUi(this);
    edtTarih1 = ui->edtTarih1;
    edtTarih2 = ui->edtTarih2;
    edtTTarih = ui->edtTTarih;
    edtSaat1 = ui->edtSaat1;
    edtSaat2 = ui->edtSaat2;
    edtTSaat = ui->edtTSaat;
    btntarih1 = ui->btntarih1;
    btnTarih2 = ui->btnTarih2;
    edtMusteri = ui->edtMusteri;
    edtAraba = ui->edtAraba;
    cbVerilis = ui->cbVerilis;
    cbTeslimyeri = ui->cbTeslimyeri;
    edtKira = ui->edtKira;
    edtGunEk = ui->edtGunEk;
    edtsigorta = ui->edtsigorta;
    edtEkMasraf = ui->edtEkMasraf;
    edtindirim = ui->edtindirim;
    edtKMV = ui->edtKMV;
    edtKM = ui->edtKM;
    edtKMT = ui->edtKMT;
    cbNavigasyon = ui->cbNavigasyon;
    cbkBebek = ui->cbkBebek;
    cbEkSurucu = ui->cbEkSurucu;
    cbEkMaliyet = ui->cbEkMaliyet;
    cbDurumu = ui->cbDurumu;
    edtNotlar = ui->edtNotlar;
    btnMEdit = ui->btnMEdit;
    btnAEdit = ui->btnAEdit;
    btnMusteriDetay = ui->btnMusteriDetay;
    btnArabaDetay = ui->btnArabaDetay;
    btnEkMasraf = ui->btnEkMasraf;
    btnTIdurum = ui->btnTIdurum;
    btnArtiEksi = ui->btnArtiEksi;
    btnTransferEkle = ui->btnTransferEkle;
    btnTrensferDetay = ui->btnTrensferDetay;
    edtTutar = ui->edtTutar;
    lbGun = ui->lbGun;
    lbKM = ui->lbKM;
    lbTarihSaat = ui->lbTarihSaat;
    itemgDurum = ui->itemgDurum;
    pnlT = ui->pnlT;
    pnl5 = ui->pnl5;
    pnlO = ui->pnlO;
    CList = ui->CList;
    btnKaydet = ui->btnKaydet;
    btnEdit = ui->btnEdit;
    btncancel = ui->btncancel;
    btnGeri = ui->btnGeri;
    btnOdeme = ui->btnOdeme;
    TTitle = ui->TTitle;
    Title = ui->Title;
    fmAlt = ui->fmAlt;
    // Each glow belongs to one thing Checks can refuse, and is handed to Fail together with the
    // message.
    efAraba = AddGlow(edtAraba);
    efmusteri = AddGlow(edtMusteri);
    efTarih = AddGlow(edtTarih2);
    efTTarih = AddGlow(edtTTarih);
    efDurum = AddGlow(cbDurumu);
    BindRecord(RecordType, QStringLiteral("KIRALAMA"));
    // A view does not take ownership of its delegate, so CList is passed as the parent to have it
    // deleted with the list.
    CList->setItemDelegate(new TStatementDelegate(CList));

    btnGeri->hide();
    const TLanguageLists &lists = Window().DMod().Lang;
    // Skipped when the language needs no translation, which leaves the captions of the form design
    // in place.
    if (lists.TranslatesCaptions()) {
        TTitle->setText(lists.Message(Msg::RentalCar));
        TranslateFrameCaptions(this, lists,
                               TCaptionClass::Label | TCaptionClass::Edit | TCaptionClass::CheckBox
                                   | TCaptionClass::ComboBox | TCaptionClass::DateEdit | TCaptionClass::Button);
        TranslateComboItems(cbDurumu, lists);
    }

    connect(btnKaydet, &QAbstractButton::clicked, this, [this] { cNew(); });
    connect(btnEdit, &QAbstractButton::clicked, this, [this] { cEdit(); });
    connect(btncancel, &QAbstractButton::clicked, this, [this] { cCancel(); });

    // The 14 tracked edits: the four lookups and the number edits.
    for (TSkinFMXEdit *edit : {edtMusteri, edtAraba, cbVerilis, cbTeslimyeri, edtKira, edtGunEk, edtsigorta,
                               edtEkMasraf, edtindirim, edtKMV, edtKM, edtKMT}) {
        // textChanged fires for setText as well as for typing, so values the form computes itself,
        // such as the excess kilometre charge, pass through TrackChange too.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { TrackChange(edit->Changed()); });
        edit->installEventFilter(this);
    }
    for (const TNumberEdit &n : NumberEdits)
        // After the frame's own filter, so that it runs first: a digit that
        // overwrites a decimal has its selection when the length is checked.
        if (n.Money)
            InstallDecimalKeyFilter(findChild<TSkinFMXEdit *>(QLatin1String(n.Name)));
    connect(edtNotlar, &QPlainTextEdit::textChanged, this, [this] {
        // Loading a note also raises textChanged; edit mode starts only when the form is open,
        // changes are being tracked and the text really differs.
        if (OpenFrm && Changing && edtNotlar->Changed())
            StartEditMode();
    });
    edtNotlar->installEventFilter(this);
    for (TSkinFMXDateEdit *date : {edtTarih1, edtTarih2, edtTTarih}) {
        // A date is taken once it is chosen in the calendar, or when the
        // edit is left with another date than it was entered with; never at
        // each key typed into it.
        connect(date, &QDateTimeEdit::editingFinished, this, [this, date] {
            // Entering on 3 May and leaving on 3 May does nothing, even if the date was retyped;
            // leaving on 4 May runs the date rules once.
            if (date->date() != date->property(DateOnEnter).toDate())
                edtTarihChange(date);
        });
        connect(
            date->calendarWidget(), &QCalendarWidget::clicked, this,
            [this, date] {
                // The connection is queued so that the date edit has taken the clicked day before
                // the handler reads it.
                edtTarihChange(date);
                // Moves the comparison date along, so that a later editingFinished does not handle
                // the same choice a second time.
                date->setProperty(DateOnEnter, date->date());
            },
            Qt::QueuedConnection);
        date->installEventFilter(this);
    }
    for (TSkinFMXTimeEdit *time : {edtSaat1, edtSaat2, edtTSaat})
        connect(time, &QTimeEdit::timeChanged, this, [this, time] { TrackChange(time->Changed()); });
    connect(cbDurumu, &QComboBox::currentIndexChanged, this, [this] {
        // A non-zero Tag mutes this handler, which lets the index change without running the
        // status steps.
        if (cbDurumu->Tag() == 0)
            cbChange();
    });
    const std::pair<TSkinFMXCheckBox *, TRentalExtra> extras[] = {
        {cbNavigasyon, TRentalExtra::Navigation}, {cbEkSurucu, TRentalExtra::AdditionalDriver},
        {cbkBebek, TRentalExtra::BabySeat}, {cbEkMaliyet, TRentalExtra::AdditionalCost}};
    // clicked comes from the user and not from setChecked, so loading, clearing or taking back a
    // tick never adds an extra's price again.
    for (const auto &[box, extra] : extras)
        connect(box, &QAbstractButton::clicked, this, [this, extra = extra] { ExtraClicked(extra); });
    // Both one-day buttons share a slot that tells them apart by sender and Tag, so it has to be
    // reached through a signal.
    connect(btntarih1, &QAbstractButton::clicked, this, &TfmKiralama::btntarihClick);
    connect(btnTarih2, &QAbstractButton::clicked, this, &TfmKiralama::btntarihClick);
    for (QAbstractButton *button : {btnEkMasraf, btnTIdurum, btnArtiEksi})
        connect(button, &QAbstractButton::clicked, this, &TfmKiralama::btnEkMasrafClick);
    connect(btnMEdit, &QAbstractButton::clicked, this, &TfmKiralama::btnAEditClick);
    connect(btnAEdit, &QAbstractButton::clicked, this, &TfmKiralama::btnAEditClick);
    connect(btnMusteriDetay, &QAbstractButton::clicked, this, &TfmKiralama::btnMusteriDetayClick);
    connect(btnArabaDetay, &QAbstractButton::clicked, this, &TfmKiralama::btnArabaDetayClick);
    connect(btnOdeme, &QAbstractButton::clicked, this, &TfmKiralama::btnOdemeClick);
    connect(btnTransferEkle, &QAbstractButton::clicked, this, &TfmKiralama::btnTransferEkleClick);
    connect(btnTrensferDetay, &QAbstractButton::clicked, this, &TfmKiralama::btnTrensferDetayClick);
    connect(CList, &TMainListView::ClickItem, this, &TfmKiralama::CListClickItem);
    // Records saved in the sub-forms the form opened: a new or changed car
    // brings its price and odometer (once its counters are written), a
    // payment refreshes the statement and the list, a transfer shows its
    // button.
    connect(edtAraba, &TSkinFMXEdit::HandedBack, this, &TfmKiralama::edtArabaExit);
    // The statement is read again first, then the main list, as a payment can change both.
    connect(ui->btnOdeme, &TSkinFMXButton::HandedBack, this, [this] {
        CariList(QString::number(CustomerId()));
        RefreshList();
    });
    // The new transfer's id comes back in the add button's HelpContext and moves to the detail
    // button's Tag, where btnTrensferDetayClick reads it. Swapping the two buttons keeps a second
    // transfer from being added from here.
    connect(btnTransferEkle, &TSkinFMXButton::HandedBack, this, [this] {
        btnTransferEkle->hide();
        btnTrensferDetay->SetTag(btnTransferEkle->HelpContext());
        btnTrensferDetay->show();
    });
}

// Defined here because deleting the form object needs its complete type, which the included ui
// header supplies.
TfmKiralama::~TfmKiralama() = default;

// --- Show and hide --------------------------------------------------------

void TfmKiralama::Show()
{
    // The form starts empty each time it is shown. The list is left alone while a sub-form is
    // open, since it then serves another form.
    FormClear();
    if (!Window().SubFormOpen())
        RefreshList();
}

void TfmKiralama::Hide()
{
    TMainListModel &list = Window().ListItems();
    // Takes back the status bar that ClearControls switched on, so that the next tab's list does
    // not show it.
    list.Templates().gDurumVisible = false;
    list.TemplatesChanged();
    SetForm(NewRecordId);
}

void TfmKiralama::FocusFirstField()
{
    edtMusteri->setFocus();
}

// --- Helpers --------------------------------------------------------------

int TfmKiralama::CarId() const
{
    // The id lives beside the text and not in it; 0 after a clear means that no car is chosen.
    return edtAraba->HelpContext();
}

int TfmKiralama::CustomerId() const
{
    return edtMusteri->HelpContext();
}

// Keeps the status as it was loaded while the combo's index moves with the user; comparing the two
// gives the step to perform. It is 0 for a cleared form.
int TfmKiralama::LoadedStatus() const
{
    return cbDurumu->HelpContext();
}

// Put together afresh from the six edits at each call, so there is no second copy of the moments
// that could go stale.
TRentalDates TfmKiralama::Dates() const
{
    return {WallClock(edtTarih1->date(), edtSaat1->time()), WallClock(edtTarih2->date(), edtSaat2->time()),
            WallClock(edtTTarih->date(), edtTSaat->time())};
}

void TfmKiralama::SetDates(const TRentalDates &dates)
{
    // Without the blockers the first setter would already fire the change handlers while the other
    // moments still hold their old values. Callers that need a new total must therefore ask for it
    // themselves.
    const QSignalBlocker b1(edtTarih1), b2(edtSaat1), b3(edtTarih2), b4(edtSaat2), b5(edtTTarih), b6(edtTSaat);
    edtTarih1->setDate(dates.Start.date());
    edtSaat1->setTime(dates.Start.time());
    edtTarih2->setDate(dates.PlannedReturn.date());
    edtSaat2->setTime(dates.PlannedReturn.time());
    edtTTarih->setDate(dates.FinalReturn.date());
    edtTSaat->setTime(dates.FinalReturn.time());
}

// The tier is taken from the planned return, whereas TutarHasaplama counts days to the final
// return: a late or early return changes the days charged but not the tier.
TPriceTier TfmKiralama::PriceTier() const
{
    const TRentalDates dates = Dates();
    return PriceTierOf(dates.Start.date(), dates.PlannedReturn.date());
}

void TfmKiralama::SetRowHeight(QWidget *row, int height)
{
    // Zero stands for a collapsed row: the widget is hidden and keeps its former fixed height,
    // which has no effect until it is shown again.
    row->setVisible(height > 0);
    if (height > 0)
        row->setFixedHeight(height);
}

void TfmKiralama::SetStatusPicture(int status)
{
    // A negative index means the status has no picture. The index is kept as a property so that it
    // can be read back from the label.
    const int index = StatusImageIndex(status);
    itemgDurum->setProperty("ImageIndex", index);
    if (index < 0) {
        itemgDurum->clear();
        return;
    }
    // Sized in device pixels but painted in logical ones: a 24 by 24 label at ratio 2 gets a 48 by
    // 48 pixmap and is still drawn with 24 by 24 coordinates, which keeps it sharp.
    QPixmap picture(itemgDurum->size() * itemgDurum->devicePixelRatioF());
    picture.setDevicePixelRatio(itemgDurum->devicePixelRatioF());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    PaintStatusPicture(painter, QRectF(QPointF(0, 0), QSizeF(itemgDurum->size())), index);
    // Painting has to end before the pixmap is shared with the label.
    painter.end();
    itemgDurum->setPixmap(picture);
}

TSkinFMXCheckBox *TfmKiralama::ExtraBox(TRentalExtra extra) const
{
    switch (extra) {
    case TRentalExtra::Navigation: return cbNavigasyon;
    case TRentalExtra::BabySeat: return cbkBebek;
    case TRentalExtra::AdditionalDriver: return cbEkSurucu;
    case TRentalExtra::AdditionalCost: return cbEkMaliyet;
    }
    // Reached only by a value outside the enumeration; callers use the result without a null
    // check.
    return cbNavigasyon;
}

bool TfmKiralama::IsNumberEdit(const QObject *object) const
{
    return NumberEditOf(object) != nullptr;
}

// --- Clear and load -------------------------------------------------------

void TfmKiralama::LockPlannedReturn(bool locked)
{
    // The one-day button of the planned return sits in its date edit.
    for (QWidget *field : std::initializer_list<QWidget *>{edtTarih2, edtSaat2, btnTarih2})
        field->setEnabled(!locked);
}

void TfmKiralama::ClearControls()
{
    // A returned rental leaves its planned return locked, so the next record must start by opening
    // it again.
    LockPlannedReturn(false);
    btnArabaDetay->setEnabled(false);
    btnMusteriDetay->setEnabled(false);
    btnAEdit->setEnabled(true);
    btnMEdit->setEnabled(true);
    for (QWidget *hidden : std::initializer_list<QWidget *>{btnTrensferDetay, btnTransferEkle, btnTIdurum, btnArtiEksi})
        hidden->hide();
    // 0 means that no transfer belongs to the form; a left-over id would open the previous
    // rental's transfer.
    btnTrensferDetay->SetTag(0);
    TMainListModel &list = Window().ListItems();
    list.Templates().gDurumVisible = true;
    list.TemplatesChanged();

    // CarId, CustomerId and LoadedStatus read these values, so clearing the texts alone would
    // leave the old car and customer attached to a new rental.
    for (TControlTags *field : std::initializer_list<TControlTags *>{edtMusteri, edtAraba, cbTeslimyeri, cbVerilis,
                                                                      cbDurumu})
        field->SetHelpContext(0);
    SetStatusPicture(StatusNone);

    for (QLabel *label : {edtTutar, lbGun, lbKM, lbTarihSaat})
        label->clear();
    for (TSkinFMXEdit *edit : {edtKM, edtKMT, edtKMV, edtAraba, edtMusteri, edtKira, edtEkMasraf, edtGunEk,
                               edtsigorta, edtindirim, cbVerilis, cbTeslimyeri})
        edit->clear();

    // Start today and now, planned and final return tomorrow at the same
    // minute.
    const QDateTime now = WallClock(Window().DMod().Platform().Now());
    // Seconds are dropped, so 14:37:52 becomes 14:37:00 and both returns lie exactly one day
    // later.
    const QDateTime minute = WallClock(now.date(), QTime(now.time().hour(), now.time().minute()));
    const QDateTime tomorrow = minute.addDays(1);
    SetDates({minute, tomorrow, tomorrow});

    for (TSkinFMXCheckBox *box : {cbNavigasyon, cbkBebek, cbEkSurucu, cbEkMaliyet})
        box->setChecked(false);
    // No status is preselected; Checks refuses the save until the user picks one.
    cbDurumu->setCurrentIndex(-1);
    edtNotlar->clear();

    SetRowHeight(pnlT, 0);
    SetRowHeight(pnl5, 0);
    pnlO->setFixedHeight(StatementClearedHeight);
    // The statement stays hidden until LoadLinks finds account entries for the rental.
    pnlO->hide();
    btnOdeme->hide();
    CList->Items().BeginUpdate();
    CList->Items().Clear();
    CList->Items().EndUpdate();

    // The return kilometres and their charge open only with a status that allows them, in
    // FillControls, or with the return step in StatusStep.
    edtKM->setEnabled(false);
    edtKMT->setEnabled(false);
}

QString TfmKiralama::ExtraColumns() const
{
    // The return kilometres and their charge are local columns; the three
    // moments are read again as their date and time parts (WallClockColumn).
    return QStringLiteral(",KM,KMT,CAST(TARIH1 AS DATE) AS TARIH1_D,CAST(TARIH1 AS TIME) AS TARIH1_T,"
                          "CAST(TARIH2 AS DATE) AS TARIH2_D,CAST(TARIH2 AS TIME) AS TARIH2_T,"
                          "CAST(TTARIH AS DATE) AS TTARIH_D,CAST(TTARIH AS TIME) AS TTARIH_T");
}

// Fills the controls in the order the later steps need: dates, ids, amounts and status first,
// because the price and the links are then worked out from the controls and not from the row.
void TfmKiralama::FillControls(const TListResult &row)
{
    const auto moment = [&row](const char *column) {
        const QString name = QString::fromLatin1(column);
        return WallClockColumn(row, name + QStringLiteral("_D"), name + QStringLiteral("_T"));
    };
    const QDateTime start = moment("TARIH1");
    const QDateTime planned = moment("TARIH2");
    // A rental without a final return is counted to its planned return, by
    // the database as here.
    const QDateTime final = moment("TTARIH").isValid() ? moment("TTARIH") : planned;
    const std::pair<TSkinFMXDateEdit *, TSkinFMXTimeEdit *> fields[] = {
        {edtTarih1, edtSaat1}, {edtTarih2, edtSaat2}, {edtTTarih, edtTSaat}};
    const QDateTime moments[] = {start, planned, final};
    for (int i = 0; i < 3; ++i) {
        const QString text = moments[i].isValid() ? DateTimeText(moments[i]) : QString();
        // Loading must not look like a change by the user, so each pair is filled with its signals
        // held back.
        const QSignalBlocker dateBlock(fields[i].first), timeBlock(fields[i].second);
        fields[i].first->SetDatem(text);
        fields[i].second->SetTimes(text);
    }

    TLookupCaches &lookups = Window().DMod().Lookups;
    const std::tuple<TSkinFMXEdit *, TLookupKind, const char *, QAbstractButton *> people[] = {
        {edtAraba, TLookupKind::Car, "AID", btnAEdit}, {edtMusteri, TLookupKind::Customer, "MID", btnMEdit}};
    for (const auto &[edit, kind, column, button] : people) {
        // A null or non-numeric column gives 0, which leaves the button for opening the record
        // disabled.
        const int id = row.Value(QString::fromLatin1(column)).toInt();
        // A record that is gone shows its id.
        edit->setText(QString::number(id));
        // The id was written as text just before, because this lookup mode takes it from there and
        // replaces it with the record's display text.
        LookupControlText(lookups, edit, kind, LookupByTypedId);
        edit->SetEText(edit->text());
        edit->SetInteger(id);
        button->setEnabled(id > 0);
    }
    const std::pair<TSkinFMXEdit *, const char *> amounts[] = {
        {edtKira, "GKIRA"}, {edtEkMasraf, "EKMASRAF"}, {edtGunEk, "GEK"},
        {edtsigorta, "SIGORTA"}, {edtindirim, "INDIRIM"}, {edtKMT, "KMT"}};
    for (const auto &[edit, column] : amounts)
        edit->SetEText(TMoney::OfColumn(row.Value(QString::fromLatin1(column))).TextOrEmpty());
    edtKM->SetEText(IntegerTextOrEmpty(row.Text(QStringLiteral("KM"))));
    edtKMV->SetEText(IntegerTextOrEmpty(row.Text(QStringLiteral("HID"))));
    for (const auto &[edit, column] : {std::pair{cbVerilis, "YER1"}, std::pair{cbTeslimyeri, "YER2"}}) {
        const int id = row.Value(QString::fromLatin1(column)).toInt();
        // Unlike car and customer, a place is looked up by the id in HelpContext, so that must be
        // set before the lookup call.
        edit->SetHelpContext(id);
        LookupControlText(lookups, edit, TLookupKind::Place, LookupById);
        edit->SetEText(edit->text());
        edit->SetInteger(id);
    }
    const QVariant stored = row.Value(QStringLiteral("DURUM"));
    // A null status is kept apart from status 0, which toInt alone would turn it into.
    const int status = stored.isNull() ? StatusNone : stored.toInt();
    cbDurumu->SetItems(status);
    // Remembers the status as loaded; cbChange compares against it to see whether the user really
    // changed anything.
    cbDurumu->SetHelpContext(status);
    edtNotlar->SetText(SplitLines(row.Text(QStringLiteral("NOTU"))));

    // With a final return the planned one is history: it is locked, and the row with the final
    // moment opens.
    if (ShowsFinalReturn(status)) {
        LockPlannedReturn(true);
        SetRowHeight(pnlT, FinalRowHeight);
    }
    SetStatusPicture(status);
    edtKM->setEnabled(ReturnFieldsOpen(status));
    edtKMT->setEnabled(ReturnFieldsOpen(status));
    // Runs after the dates, amounts and status are in place, since it reads all of them from the
    // controls.
    TutarHasaplama();

    const std::pair<TSkinFMXCheckBox *, TRentalExtra> extras[] = {
        {cbNavigasyon, TRentalExtra::Navigation}, {cbkBebek, TRentalExtra::BabySeat},
        {cbEkSurucu, TRentalExtra::AdditionalDriver}, {cbEkMaliyet, TRentalExtra::AdditionalCost}};
    // The database marks a ticked extra with -1; 0, null and also 1 leave the box unticked.
    for (const auto &[box, extra] : extras)
        box->SetIsChecked(row.Value(ExtraRentalColumn(extra)).toInt() == -1);

    // Needs the customer id set above, and FormID already standing for the loaded rental.
    LoadLinks(CustomerId());
    btnArabaDetay->setEnabled(true);
    btnMusteriDetay->setEnabled(true);
}

TRentalLists TfmKiralama::Lists() const
{
    // A new object is built for each use, so the current time it works with is never left over
    // from an earlier list.
    TPlatform &platform = Window().DMod().Platform();
    return TRentalLists(Db(), Window().DMod().Lang, platform.Now(), platform.UserLocale());
}

void TfmKiralama::LoadLinks(int customerId)
{
    TRentalLists lists = Lists();
    const int rental = RentalIdOf(FormID);
    // The transfer's id, or a value of 0 or less when the rental has none; exactly one of the two
    // transfer buttons is shown accordingly.
    const int transfer = lists.TransferOf(rental);
    btnTrensferDetay->setVisible(transfer > 0);
    btnTransferEkle->setVisible(transfer <= 0);
    btnTrensferDetay->SetTag(transfer > 0 ? transfer : 0);
    // A rental without account entries keeps both the statement and the payment button hidden, as
    // ClearControls left them.
    if (lists.AccountEntryCount(customerId, rental) > 0) {
        pnlO->show();
        btnOdeme->show();
        CariList(QString::number(customerId));
    }
}

// --- The price --------------------------------------------------------------

void TfmKiralama::TutarHasaplama()
{
    const TRentalDates dates = Dates();
    // Days run from the start to the final return, and times of day play no part. For a new rental
    // the final return is the date set on clearing or moved by the date rules.
    const int days = RentalDays(dates.Start.date(), dates.FinalReturn.date());
    TRentalPriceQuery query(Db());
    // The allowance depends on the bracket the number of days falls in, so it must be looked up
    // again whenever the days change. It comes from the program's cache, as this runs very often.
    const int kmPerDay = ProgramKmPerDay().PerDay(query, KmBracketOfDays(days));
    const QString dayWord = Message(MsgDay);
    lbGun->setText(DaysText(days, dayWord));
    lbKM->setText(AllowanceText(days, kmPerDay));
    ShowStatusIndicators(cbDurumu->currentIndex());
    // The amounts are parsed from the visible texts, so what the user sees in the edits is what is
    // charged, saved or not.
    const TPriceInputs inputs{TMoney::OfText(edtKira->text()),     TMoney::OfText(edtGunEk->text()),
                              TMoney::OfText(edtEkMasraf->text()), TMoney::OfText(edtsigorta->text()),
                              TMoney::OfText(edtKMT->text()),      TMoney::OfText(edtindirim->text())};
    edtTutar->setText(PriceFormulaText(ComputePrice(inputs, days)));
}

// Shows how the rental stands against the clock, with the hints and glyphs of the two step
// buttons. The index may be -1 when no status is chosen.
void TfmKiralama::ShowStatusIndicators(int status)
{
    const TRentalDates dates = Dates();
    const std::optional<TStatusIndicators> shown = StatusIndicators(
        status, dates.Start, dates.PlannedReturn, Window().DMod().Platform().Now(), Message(MsgDay));
    // Without a result the label and buttons keep their previous state; they are not hidden here.
    if (!shown)
        return;
    lbTarihSaat->setText(shown->TimeText);
    btnArtiEksi->setVisible(shown->ArtiEksiVisible);
    btnArtiEksi->setText(StepGlyph(shown->ArtiEksiLook));
    btnTIdurum->setVisible(shown->TIdurumVisible);
    btnTIdurum->setText(StepGlyph(shown->TIdurumLook));
    btnTIdurum->setToolTip(Window().DMod().Lang.Caption(shown->TIdurumLook == TStepLook::Iade ? CapTakeBack
                                                                                               : CapHandOver));
}

void TfmKiralama::Recompute()
{
    TutarHasaplama();
}

// Applies the date rules, then the tier price, then the total. The sender only decides whether
// edit mode starts: callers pass nullptr or the status combo when the dates moved for another
// reason.
void TfmKiralama::edtTarihChange(QObject *sender)
{
    if (!OpenFrm)
        return;
    if (auto *date = qobject_cast<TSkinFMXDateEdit *>(sender);
        Changing && date && (date == edtTarih1 || date == edtTarih2 || date == edtTTarih) && date->Changed())
        StartEditMode();
    const TDateChange change = ApplyDateChange(Dates(), cbDurumu->currentIndex());
    // The rules may move more than the edit that changed, so all three moments are written back,
    // with signals blocked to avoid coming back here.
    SetDates(change.Dates);
    // A new rental takes its car's price of the tier the user set; a saved
    // one keeps its daily price.
    if (RentalIdOf(FormID) == 0 && CarId() > 0) {
        // Uses the tier the date rules returned, not one derived again from the edits.
        TRentalPriceQuery query(Db());
        const std::optional<TMoney> price = query.CarDailyPrice(CarId(), change.Tier);
        // A car without a price for the tier empties the field, so that the previous car's or
        // tier's price does not stay.
        edtKira->setText(price ? price->EditText() : QString());
    }
    TutarHasaplama();
}

void TfmKiralama::edtArabaExit()
{
    // Serves a car picked, edited in its sub-form or preset by NewForCar. Unlike a date change it
    // takes the car's price for a saved rental as well, because the car itself may be another one.
    const int car = CarId();
    if (car <= 0)
        return;
    TRentalPriceQuery query(Db());
    const std::optional<TMoney> price = query.CarDailyPrice(car, PriceTier());
    edtKira->setText(price ? price->EditText() : QString());
    TutarHasaplama();
    // The car's current odometer becomes the hand-over reading; without one the field is emptied.
    const std::optional<qint64> km = query.CarKm(car);
    edtKMV->setText(km ? NumberEditText(QString::number(*km)) : QString());
    // Compares the id and not the text, so a car that was merely renamed in its sub-form does not
    // start edit mode.
    if (Changing && OpenFrm && edtAraba->ChangedInt())
        StartEditMode();
}

void TfmKiralama::edtKMExit()
{
    if (!OpenFrm)
        return;
    // Read before the field is reformatted below. The result is used only when a car is chosen and
    // the reading is above zero.
    const qint64 returnKm = KmOfText(edtKM->text());
    if (!Changing)
        edtKM->setText(NumberEditText(edtKM->text()));
    if (CarId() <= 0 || returnKm <= 0)
        return;
    // Counts to the final return, as the total does, so the allowance and the daily price cover
    // the same days.
    const TRentalDates dates = Dates();
    const int days = RentalDays(dates.Start.date(), dates.FinalReturn.date());
    TRentalPriceQuery query(Db());
    // The charge reads the allowance afresh, not from the program's cache.
    const TExcessKm km = ComputeExcessKm(returnKm, KmOfText(edtKMV->text()), days,
                                         query.KmPerDay(KmBracketOfDays(days)), query.PricePerExcessKm());
    switch (km.Outcome) {
    // Leaves the charge and the total as they stand; the same goes for the case that asks for the
    // hand-over reading.
    case TExcessKm::TOutcome::Nothing:
        return;
    case TExcessKm::TOutcome::AskHandOverKm:
        ShowToast(km.Toast, 250);
        return;
    case TExcessKm::TOutcome::WithinAllowance:
        // Empties a charge computed from an earlier, higher reading, which would otherwise stay in
        // the total.
        edtKMT->clear();
        break;
    case TExcessKm::TOutcome::Charged:
        edtKMT->setText(km.ChargeText);
        ShowToast(km.Toast, 250);
        break;
    }
    TutarHasaplama();
}

void TfmKiralama::ExtraClicked(TRentalExtra extra)
{
    TSkinFMXCheckBox *box = ExtraBox(extra);
    if (!OpenFrm)
        return;
    // The box has already toggled when clicked arrives, so isChecked below is the new state. The
    // daily extras are adjusted from the field's present text, which keeps an amount the user
    // typed by hand.
    TRentalPriceQuery query(Db());
    const TMoney price = query.ExtraPrice(extra);
    const std::optional<TMoney> daily = DailyExtrasAfterToggle(TMoney::OfText(edtGunEk->text()), price,
                                                               box->isChecked());
    // No result means the extra cannot be priced: the title asks for a price in the settings and
    // the tick is taken back.
    if (!daily) {
        Title->setText(box->text() + QLatin1Char(' ') + Message(MsgInsertExtraPrice));
        // setChecked does not raise clicked, so this does not run the handler again.
        box->setChecked(false);
        TrackChange(box->Changed());
        return;
    }
    edtGunEk->setText(daily->TextOrEmpty());
    TrackChange(box->Changed());
}

void TfmKiralama::btnEkMasrafClick()
{
    // These buttons only open the row; it collapses again when the form is cleared.
    SetRowHeight(pnl5, ExtrasRowHeight);
}

void TfmKiralama::btntarihClick()
{
    const auto *button = qobject_cast<TSkinFMXButton *>(sender());
    // Tag 2 marks the planned return's button; any other sender moves the start.
    TSkinFMXDateEdit *date = button && button->Tag() == 2 ? edtTarih2 : edtTarih1;
    {
        // The step is made silently and then handed over as one change: from 30 April the edit
        // goes to 1 May and the date rules run once.
        const QSignalBlocker block(date);
        date->setDate(date->date().addDays(1));
    }
    edtTarihChange(date);
}

// --- The status -------------------------------------------------------------

void TfmKiralama::cbChange()
{
    if (!OpenFrm)
        return;
    // -1 when nothing is selected. For a new rental LoadedStatus is 0, so comparing with it would
    // miss the choice of status 0; hence the separate test for a new rental.
    const int status = cbDurumu->currentIndex();
    // A new rental's first status is a change; a saved one's differs from
    // the status it was loaded with.
    const bool changed = RentalIdOf(FormID) == 0 ? status >= 0 : status != LoadedStatus();
    if (Changing && changed)
        StartEditMode();
    SetStatusPicture(status);
    TutarHasaplama();
    // Comes last, because a hand-over or return moves the dates and then computes the price again
    // on its own.
    StatusStep(StatusStepOf(LoadedStatus(), status));
}

void TfmKiralama::StatusStep(TStatusStep step)
{
    if (step == TStatusStep::None)
        return;
    // Only a return opens the final row and the kilometre fields and freezes the planned return;
    // other steps just move dates.
    if (step == TStatusStep::Return) {
        SetRowHeight(pnlT, FinalRowHeight);
        edtKM->setEnabled(true);
        edtKMT->setEnabled(true);
        LockPlannedReturn(true);
        // The return reading starts from the hand-over reading, so the user types on from a
        // plausible figure and not from an empty field.
        edtKM->setText(NumberEditText(edtKMV->text()));
    }
    // The leading colons pick the free function that works out the moments. Its result is written
    // silently, which is why the date handling follows explicitly.
    SetDates(::ApplyStatusStep(Dates(), step, Window().DMod().Platform().Now()));
    // Days, tier and price follow the moved start or final return.
    edtTarihChange(cbDurumu);
}

// --- Checks -----------------------------------------------------------------

TAvailabilityRequest TfmKiralama::AvailabilityRequest() const
{
    // Asks for the time up to the planned return, not the final one. The rental's own id goes
    // along to identify the record being saved; it is 0 for a new one.
    const TRentalDates dates = Dates();
    return {CarId(), RentalIdOf(FormID), dates.Start, dates.PlannedReturn, cbDurumu->currentIndex()};
}

void TfmKiralama::Checks()
{
    // Emptied here as well as in ArabaMusaitMi, which is skipped without a car; questions from an
    // earlier attempt must not be asked again.
    m_questions.clear();
    if (CarId() < 1)
        Fail(efAraba, Message(MsgInsertCar));
    if (CustomerId() < 1)
        Fail(efmusteri, Message(MsgInsertClient));
    const TRentalDates dates = Dates();
    if (PlannedReturnBeforeStart(dates))
        Fail(efTarih, Message(MsgDateWrong));
    // The final return counts only while its row is open. isHidden asks for the row's own state,
    // so the check holds even when the whole form is not on screen.
    if (!pnlT->isHidden() && FinalReturnBeforeStart(dates))
        Fail(efTTarih, Message(MsgDateWrong));
    if (cbDurumu->currentIndex() < 0)
        Fail(efDurum, Message(MsgSpecifyStatus));
    // A refusal has told the user why with its toast.
    if (CarId() > 0 && !ArabaMusaitMi())
        Fail(nullptr, AlreadyToldRefusal);
}

bool TfmKiralama::ArabaMusaitMi()
{
    m_questions.clear();
    const TAvailabilityRequest request = AvailabilityRequest();
    // Some statuses do not occupy the car; for those no query is made and the car counts as
    // available.
    if (!NeedsAvailabilityCheck(request.NewStatus))
        return true;
    TRentalClashQuery query(Db());
    const TAvailabilityDecision decision = DecideAvailability(
        request, query.Clashes(request), TAvailabilityTexts::Of(Window().DMod().Lang, edtAraba->text()));
    // A refusal is final and leaves no questions behind. Clashes the user may accept are instead
    // kept in m_questions for SaveAfterAvailability.
    if (decision.Refused) {
        ShowToast(decision.Toast, 250);
        return false;
    }
    m_questions = decision.Questions;
    return true;
}

// --- Saving -----------------------------------------------------------------

TRecordColumn TfmKiralama::FinalReturnColumn() const
{
    // A new rental's final return is its planned return.
    TRecordColumn column = DateTimeColumn(QStringLiteral("TTARIH"), edtTTarih, edtTSaat);
    column.InsertLiteral = [this] { return SqlDateTime(edtTarih2->date(), edtSaat2->time()); };
    return column;
}

TRecordColumns TfmKiralama::Columns()
{
    // The order in which an update writes the changed columns; an insert
    // takes them in the sync list's order.
    return {DateTimeColumn(QStringLiteral("TARIH1"), edtTarih1, edtSaat1),
            DateTimeColumn(QStringLiteral("TARIH2"), edtTarih2, edtSaat2),
            FinalReturnColumn(),
            LookupColumn(QStringLiteral("AID"), edtAraba),
            LookupColumn(QStringLiteral("MID"), edtMusteri),
            NumberColumn(QStringLiteral("GKIRA"), edtKira),
            NumberColumn(QStringLiteral("EKMASRAF"), edtEkMasraf),
            NumberColumn(QStringLiteral("GEK"), edtGunEk),
            NumberColumn(QStringLiteral("SIGORTA"), edtsigorta),
            NumberColumn(QStringLiteral("INDIRIM"), edtindirim),
            CheckColumn(QStringLiteral("EK1"), cbNavigasyon),
            CheckColumn(QStringLiteral("EK2"), cbkBebek),
            CheckColumn(QStringLiteral("EK3"), cbEkSurucu),
            CheckColumn(QStringLiteral("EK4"), cbEkMaliyet),
            LookupColumn(QStringLiteral("YER1"), cbVerilis, false),
            LookupColumn(QStringLiteral("YER2"), cbTeslimyeri, false),
            ComboColumn(QStringLiteral("DURUM"), cbDurumu),
            NumberColumn(QStringLiteral("KM"), edtKM),
            NumberColumn(QStringLiteral("KMT"), edtKMT),
            NumberColumn(QStringLiteral("HID"), edtKMV),
            MemoColumn(QStringLiteral("NOTU"), edtNotlar, NoteLimit),
            ConstantColumn(QStringLiteral("CID"), QStringLiteral("0")),
            ConstantColumn(QStringLiteral("TID"), QStringLiteral("-1"))};
}

void TfmKiralama::cNew()
{
    // While a question is open a second click is ignored, otherwise the same rental could be
    // staged twice.
    if (m_asking || !HataTest())
        return;
    SaveAfterAvailability(true);
}

void TfmKiralama::cEdit()
{
    if (m_asking)
        return;
    // Leaving the return kilometres computes their charge before the
    // columns are read.
    if (edtKM->hasFocus() && edtKM->Changed())
        edtKMT->setFocus(Qt::OtherFocusReason);
    // Comes after the focus change above, so that the checks and the columns see the newly
    // computed charge.
    if (!HataTest())
        return;
    SaveAfterAvailability(false);
}

// Expects the checks to have passed and m_questions to belong to this attempt. Without questions
// the save is staged at once, otherwise after the answers.
void TfmKiralama::SaveAfterAvailability(bool insert)
{
    // Captures insert by value, because the answer may arrive after this method has returned.
    const auto stage = [this, insert] {
        if (insert)
            StageInsert();
        else
            StageUpdate();
    };
    if (m_questions.isEmpty()) {
        stage();
        return;
    }
    // Set before asking and released in the callback whatever the answer, so a refusal leaves the
    // save buttons usable.
    m_asking = true;
    AskInOrder(Window().DMod().Platform(), m_questions, [this, stage](bool yes) {
        m_asking = false;
        if (yes)
            stage();
        else
            Title->setText(AlreadyToldRefusal);
    });
}

// --- Input ------------------------------------------------------------------

void TfmKiralama::edtsayiEnter(TSkinFMXEdit *edit)
{
    // A zero is shown as an empty field, so the user can type without deleting it first; other
    // numbers lose their display formatting. Neither happens while changes are being tracked, as
    // rewriting the text would count as one.
    if (IsNumberEdit(edit) && !Changing)
        edit->setText(NumberOfText(edit->text()) == 0 ? QString() : NormalizeNumberText(edit->text()));
    Title->setText(edit->placeholderText());
}

void TfmKiralama::edtSayiExit(TSkinFMXEdit *edit)
{
    if (!OpenFrm)
        return;
    // Puts the display formatting back that edtsayiEnter removed, under the same condition.
    if (!Changing)
        edit->setText(NumberEditText(edit->text()));
    TutarHasaplama();
}

// Returns true when the key is to be swallowed. Editing keys and edits outside the number table
// are let through.
bool TfmKiralama::NumberEditKeyDown(TSkinFMXEdit *edit, const QKeyEvent &event) const
{
    const TNumberEdit *number = NumberEditOf(edit);
    if (!number || !TypesCharacter(event))
        return false;
    // Kilometres are whole numbers.
    if (!number->Money && !event.text().at(0).isDigit())
        return true;
    // A selection is about to be replaced, so the text does not grow and the key passes even at
    // the limit.
    return !edit->hasSelectedText() && edit->text().size() >= number->Limit;
}

bool TfmKiralama::edtNotlarKeyDown(const QKeyEvent &event) const
{
    // Enter carries no printable text but adds a line break, which counts towards the note's
    // length, so it is tested by its key code.
    const bool typesCharacter = TypesCharacter(event) || event.key() == Qt::Key_Return
        || event.key() == Qt::Key_Enter;
    return typesCharacter && !edtNotlar->textCursor().hasSelection()
        && edtNotlar->toPlainText().size() >= NoteLimit;
}

void TfmKiralama::edtEnter(QWidget *field)
{
    if (auto *edit = qobject_cast<TSkinFMXEdit *>(field)) {
        edtsayiEnter(edit);
    } else if (auto *date = qobject_cast<TSkinFMXDateEdit *>(field)) {
        // The value editingFinished compares with when the field is left; without it each visit
        // would look like a change of date.
        date->setProperty(DateOnEnter, date->date());
        Title->setText(date->toolTip());
    }
}

bool TfmKiralama::eventFilter(QObject *watched, QEvent *event)
{
    // Turns raw focus, mouse and key events into the form's own handlers. Only refused keys are
    // consumed here; the rest goes on to the base class.
    switch (event->type()) {
    case QEvent::FocusIn:
        edtEnter(qobject_cast<QWidget *>(watched));
        break;
    case QEvent::FocusOut:
        // A context menu or popup takes the focus for a moment only.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason)
            break;
        // Tested first because edtKM is in the number table too; the general branch would format
        // it and recompute the total but never work out the excess charge.
        if (watched == edtKM)
            edtKMExit();
        else if (IsNumberEdit(watched))
            edtSayiExit(static_cast<TSkinFMXEdit *>(watched));
        break;
    case QEvent::MouseButtonRelease:
        // The lookups open their picker on a click.
        if (watched == edtMusteri || watched == edtAraba || watched == cbVerilis || watched == cbTeslimyeri)
            edtBulListeClick(static_cast<TSkinFMXEdit *>(watched));
        break;
    case QEvent::KeyPress: {
        const auto &key = static_cast<const QKeyEvent &>(*event);
        if (watched == edtNotlar && edtNotlarKeyDown(key))
            return true;
        if (auto *edit = qobject_cast<TSkinFMXEdit *>(watched); edit && NumberEditKeyDown(edit, key))
            return true;
        break;
    }
    default:
        break;
    }
    return TRentalFrame::eventFilter(watched, event);
}

// --- Pickers and sub-forms ----------------------------------------------------

void TfmKiralama::edtBulListeClick(TSkinFMXEdit *field)
{
    auto *picker = qobject_cast<TPickerFrame *>(Window().Host().ShowFrame(TFrameKind::Picker));
    if (!picker)
        return;
    // Customers and places need no period and no callback; only the car list depends on the dates.
    if (field != edtAraba) {
        picker->Open(field, TPickerArgs(), {});
        return;
    }
    // The cars free from the start to the planned return; the picker's
    // period, as the user left it, comes back with the car.
    const TRentalDates dates = Dates();
    TPickerArgs args;
    args.From = QDateTime(dates.Start.date(), dates.Start.time());
    args.To = QDateTime(dates.PlannedReturn.date(), dates.PlannedReturn.time());
    picker->Open(field, args, [this](const TPickerChoice &choice) {
        // Starts from the present dates so that the final return survives; only the start and the
        // planned return come from the picker.
        TRentalDates moved = Dates();
        moved.Start = WallClock(choice.From);
        moved.PlannedReturn = WallClock(choice.To);
        SetDates(moved);
        // Runs before edtArabaExit, because the date rules may move the dates further and the
        // car's price depends on the tier they end in.
        edtTarihChange(nullptr);
        edtArabaExit();
    });
}

void TfmKiralama::btnAEditClick()
{
    // Decides by sender, so it must be reached through a signal. Without a chosen record the click
    // does nothing.
    if (sender() == btnMEdit && CustomerId() > 0)
        Window().OpenSubForm(TFrameKind::Musteri, edtMusteri);
    else if (sender() == btnAEdit && CarId() > 0)
        Window().OpenSubForm(TFrameKind::Araba, edtAraba);
}

void TfmKiralama::OpenHistory(QWidget *button, int id)
{
    // The rentals of the customer or car; a chosen one replaces the edit.
    TPickerArgs args;
    // The id selects whose rentals are listed, and the button passed to Open tells the picker
    // which of the two histories is wanted.
    args.Id = id;
    if (auto *picker = qobject_cast<TPickerFrame *>(Window().Host().ShowFrame(TFrameKind::Picker)))
        picker->Open(button, args, [this](const TPickerChoice &choice) {
            // Closing the picker without a choice leaves the current rental and its unsaved
            // changes alone.
            if (choice.Id <= 0)
                return;
            // Leaves the running edit first, so that its changes do not mix with the rental loaded
            // next.
            cCancel();
            DetayGetir(QString::number(choice.Id));
        });
}

void TfmKiralama::btnMusteriDetayClick()
{
    OpenHistory(btnMusteriDetay, CustomerId());
}

void TfmKiralama::btnArabaDetayClick()
{
    OpenHistory(btnArabaDetay, CarId());
}

void TfmKiralama::btnOdemeClick()
{
    // A new payment of the rental's customer for this rental.
    Window().OpenSubForm(TFrameKind::Cari, ui->btnOdeme);
    // The frame is asked for after OpenSubForm and reached through its interface; if it does not
    // offer that, no entry is opened.
    if (auto *entry = dynamic_cast<TAccountEntryOpen *>(Window().Host().Frame(TFrameKind::Cari)))
        entry->OpenEntry(ui->btnOdeme, NewRecordId, QString::number(CustomerId()), QString::number(RentalIdOf(FormID)));
}

void TfmKiralama::CListClickItem(int index)
{
    // A click below the last line or on an emptied list has no row to read.
    if (index < 0 || index >= CList->Items().Count())
        return;
    const int entry = CList->Items().Row(index).Tag;
    if (entry == 0) {
        // The balance line: the customer's statement.
        TPickerArgs args;
        args.Id = CustomerId();
        if (auto *picker = qobject_cast<TPickerFrame *>(Window().Host().ShowFrame(TFrameKind::Picker)))
            picker->Open(btnOdeme, args, {});
        return;
    }
    // The entry opens for the payment button, so that its save refreshes
    // the statement as a new payment's does.
    Window().OpenSubForm(TFrameKind::Cari, ui->btnOdeme);
    if (auto *open = dynamic_cast<TAccountEntryOpen *>(Window().Host().Frame(TFrameKind::Cari)))
        open->OpenEntry(ui->btnOdeme, QString::number(entry), NewRecordId, QString::number(RentalIdOf(FormID)));
}

void TfmKiralama::btnTransferEkleClick()
{
    Window().NewAddButtonHide();
    // The sub-form is tied to the add button, whose HandedBack signal later swaps the two transfer
    // buttons.
    Window().OpenSubForm(TFrameKind::Transfer, btnTransferEkle);
    if (auto *transfer = dynamic_cast<TRentalTransferOpen *>(Window().Host().Frame(TFrameKind::Transfer)))
        transfer->OpenForRental(btnTransferEkle, RentalIdOf(FormID), {cbVerilis->text(), cbVerilis->HelpContext()},
                                {cbTeslimyeri->text(), cbTeslimyeri->HelpContext()});
}

void TfmKiralama::btnTrensferDetayClick()
{
    // Read before the tab changes, since clearing this form sets the Tag back to 0.
    const int transfer = btnTrensferDetay->Tag();
    Window().TabMenu(TabOfFrame(TFrameKind::Transfer));
    if (auto *frame = Window().Host().FrameAs<TRecordFrame>(TFrameKind::Transfer))
        frame->DetayGetir(QString::number(transfer));
}

// --- Lists --------------------------------------------------------------------

void TfmKiralama::RefreshList()
{
    // The rentals of the tab's range (list kind 0).
    Liste(TabListArgs(TabRow(TabOfFrame(Kind())), Window().Filters()), Window().ListItems());
}

void TfmKiralama::FillList(TMainListModel &list, const QVector<TListRow> &rows, bool rentalTemplates)
{
    // Clearing and adding sit in one update, so the view does not follow each row on its own.
    list.BeginUpdate();
    list.Clear();
    // The main range and month lists set their column widths, search bar and totals sign; the
    // other lists leave the templates as they are.
    if (rentalTemplates) {
        TListTemplates &t = list.Templates();
        t.AltCaptionWidth = 115;
        t.AltDetayWidth = 115;
        t.SearchBar = TSearchBarTemplate::itemDurum;
        t.TotalsSign = QLatin1Char('+');
    }
    for (const TListRow &row : rows)
        list.Add(row);
    list.EndUpdate();
    list.TemplatesChanged();
}

void TfmKiralama::Liste(const TListArgs &args, TMainListModel &list)
{
    // The range arrives as text such as 05.03.2024; text in another form gives an invalid date,
    // not an error.
    const QDate first = QDate::fromString(args.First, QStringLiteral("dd.MM.yyyy"));
    const QDate last = QDate::fromString(args.Last, QStringLiteral("dd.MM.yyyy"));
    TRentalLists lists = Lists();
    FillList(list, args.Kind == 1 ? lists.Month(first, last) : lists.Range(first, last), true);
}

void TfmKiralama::KayitListe(const QString &search, TMainListModel &list)
{
    TRentalLists lists = Lists();
    FillList(list, lists.Search(search), false);
}

void TfmKiralama::ArabaListe(TMainListModel &list)
{
    TRentalLists lists = Lists();
    FillList(list, lists.TodaysCars(), false);
}

void TfmKiralama::CariList(const QString &customerId)
{
    TRentalLists lists = Lists();
    // Limited to this rental and customer; the id arrives as text and is parsed here.
    const TRentalStatement statement = lists.Statement(IntegerOfText(customerId), RentalIdOf(FormID));
    FillList(CList->Items(), statement.Rows, false);
    // An empty statement has cleared the list, but the panel's height and visibility and the
    // payment button stay as they were.
    if (statement.Rows.isEmpty())
        return;
    // A last state of 0 closes the payment button, so the statement decides whether another
    // payment can be entered.
    btnOdeme->setEnabled(statement.LastState != 0);
    // The panel grows with its lines so that it needs no scrolling: three lines give three row
    // heights plus 2 pixels.
    pnlO->setFixedHeight(StatementRowHeight * int(statement.Rows.size()) + 2);
    pnlO->show();
}

void TfmKiralama::NewForCar(int carId)
{
    // Must come first, as it resets the car's id and the dates that the following lines build on.
    FormClear();
    edtAraba->setText(QString::number(carId));
    LookupControlText(Window().DMod().Lookups, edtAraba, TLookupKind::Car, LookupByTypedId);
    // Set before the two calls below, because both find the car through CarId: the first takes the
    // price for the dates, the second adds the odometer reading.
    edtAraba->SetHelpContext(carId);
    edtTarihChange(nullptr);
    edtArabaExit();
}
