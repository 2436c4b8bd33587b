/*
 * Shows the rows that the opening control's tag asks for and carries the chosen one back to that
 * control and its form. Open loads a list through TPickerSources, and Fill copies it into the
 * view's model, m_rows and the filter, which share one row numbering, so an index means the same
 * row in each. ListClickItem then works in a fixed order: the opening field is written, the form's
 * action runs, a place or footer row may open a sub-form, and fexit hides the picker. Tag carries
 * the mode between these calls, above all the place-editing mode that changes what the next chosen
 * place does.
 */
#include "frmListe.h"
#include "ui_frmListe.h"

#include "DBModul.h"
#include "FrameGuard.h"
#include "FrameHost.h"
#include "InterposerObject.h"
#include "MainListDelegate.h"
#include "MainListView.h"
#include "MessageNumbers.h"
#include "PaintedPictures.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace {

// The main list's row looks, with two the picker adds: footer rows show
// their icon beside the caption, and statement lines mark credit and debit.
class TPickerListDelegate : public TMainListDelegate
{
public:
    TPickerListDelegate(const QVector<TPickerRow> &rows, QObject *parent)
        : TMainListDelegate(parent), m_rows(rows) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // An index past the end of m_rows is painted as a plain row instead of being read out of
        // range.
        const TPickerLook look = index.row() < m_rows.size() ? m_rows.at(index.row()).Look : TPickerLook::Plain;
        if (look != TPickerLook::Footer) {
            TMainListDelegate::paint(painter, option, index);
            // The stripe comes after the base painting, which would otherwise cover it.
            if (look == TPickerLook::Credit || look == TPickerLook::Debit)
                painter->fillRect(QRect(option.rect.left(), option.rect.top(), 3, option.rect.height()),
                                  look == TPickerLook::Credit ? QColor(0xFF2E9D5B) : QColor(0xFFD64541));
            return;
        }
        const TListRow &row = m_rows.at(index.row()).Row;
        painter->save();
        painter->fillRect(option.rect, (option.state & QStyle::State_MouseOver) ? QColor(0xFFE8F0FE)
                                                                                : QColor(0xFFF7F9FB));
        // The icon is a square with 5 pixels free above and below. In a row 40 high it is 30 wide
        // and the text starts 46 pixels in: 8 of margin, 30 of icon, 8 of gap. Right-to-left rows
        // mirror this.
        const int side = option.rect.height() - 10;
        const bool rtl = option.direction == Qt::RightToLeft;
        const QRect icon(rtl ? option.rect.right() - side - 8 : option.rect.left() + 8,
                         option.rect.top() + 5, side, side);
        PaintRowIcon(*painter, icon, row.ImageIndex);
        QRect text = option.rect.adjusted(side + 16, 0, -8, 0);
        if (rtl)
            text = option.rect.adjusted(8, 0, -(side + 16), 0);
        painter->setPen(QColor(0xFF1F3A93));
        painter->drawText(text, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), row.Caption);
        painter->restore();
    }

private:
    // A reference to the frame's own vector, so the rows of a later Fill are painted without
    // telling the delegate.
    const QVector<TPickerRow> &m_rows;
};

// Tags live in TControlTags, a base beside QWidget, hence the dynamic_cast. A null control or one
// without tags gives 0.
int ControlTag(const QWidget *control)
{
    const auto *tags = dynamic_cast<const TControlTags *>(control);
    return tags ? tags->Tag() : 0;
}

// The lists that reload when the period is edited and whose action runs for record rows alone.
bool IsCarList(int code)
{
    return code == PickerCode::RentalCar || code == PickerCode::FineCar || code == PickerCode::PolicyCar;
}

} // namespace

TfmListe::TfmListe(TWindowServices &window, QWidget *parent)
    : TPickerFrame(TFrameKind::Picker, parent), ui(std::make_unique<Ui::TfmListe>()), m_window(window)
{
    ui->setupUi(this);
    // A view does not take ownership of its delegate; the parent given here deletes it.
    ui->List->setItemDelegate(new TPickerListDelegate(m_rows, ui->List));
    ui->lTarih->hide();
    // The buttons show pictures; the back arrow points the way the language
    // reads and names itself in it.
    ui->btnGeri->setText(QString());
    ui->btnGeri->setIcon(style()->standardIcon(QStyle::SP_ArrowBack, nullptr, ui->btnGeri));
    ui->btnGeri->setToolTip(m_window.DMod().Lang.Caption(CaptionNo::Back));
    if (m_window.DMod().DilIndex > 1) {
        ui->edtSaat1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ui->edtSaat2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (TSkinFMXTimeEdit *time : {ui->edtSaat1, ui->edtSaat2})
        time->setDisplayFormat(QStringLiteral("HH:mm:ss"));

    ui->edtArama->installEventFilter(this);
    connect(ui->btnGeri, &QPushButton::clicked, this, &TfmListe::fexit);
    connect(ui->btnArama, &QPushButton::clicked, this, &TfmListe::btnAramaClick);
    // textEdited comes from typing alone, so the clear() in fexit does not run the filter.
    connect(ui->edtArama, &QLineEdit::textEdited, this, &TfmListe::edtAramaChange);
    connect(ui->List, &TMainListView::ClickItem, this, &TfmListe::ListClickItem);
    // editingFinished comes on Enter or when the focus leaves, so the cars are not reloaded at
    // each digit.
    for (QDateTimeEdit *edit : std::initializer_list<QDateTimeEdit *>{ui->edtTarih1, ui->edtSaat1, ui->edtTarih2,
                                                                      ui->edtSaat2})
        connect(edit, &QDateTimeEdit::editingFinished, this, &TfmListe::edtClosePicker);
}

TfmListe::~TfmListe() = default;

TMainListView *TfmListe::List() const { return ui->List; }
TSkinFMXEdit *TfmListe::edtArama() const { return ui->edtArama; }
QWidget *TfmListe::lTarih() const { return ui->lTarih; }
TSkinFMXDateEdit *TfmListe::edtTarih1() const { return ui->edtTarih1; }
TSkinFMXTimeEdit *TfmListe::edtSaat1() const { return ui->edtSaat1; }
TSkinFMXDateEdit *TfmListe::edtTarih2() const { return ui->edtTarih2; }
TSkinFMXTimeEdit *TfmListe::edtSaat2() const { return ui->edtSaat2; }

bool TfmListe::RowShown(int row) const
{
    return row >= 0 && row < m_rows.size() && !ui->List->isRowHidden(row);
}

// Built anew for each use, so a changed language index counts from the next load on.
TPickerSources TfmListe::Sources() const
{
    TDMod &dmod = m_window.DMod();
    return TPickerSources(dmod.Db, dmod.MsgList, dmod.TransList, dmod.DilIndex, dmod.Platform());
}

void TfmListe::fopenGenel(QWidget *sender)
{
    Open(sender, TPickerArgs(), TPickerAction());
}

void TfmListe::Open(QWidget *sender, const TPickerArgs &args, TPickerAction onChoice)
{
    // An opening form that is not ready leaves the list as it was.
    Guarded(QStringLiteral("Picker.Open"), [&] {
        ui->edtArama->show();
        ui->btnArama->show();
        ui->lTarih->hide();
        m_window.SetBackState(TBackState::PickerOpen);
        m_subFormUnder = m_window.SubFormState();
        ESender = sender;
        Tag = 1;
        // The sender's tag selects the list; ListClickItem and the reloads go by this stored code
        // afterwards.
        m_code = ControlTag(sender);
        m_args = args;
        m_onChoice = std::move(onChoice);
        if (m_code == PickerCode::RentalCar)
            SetPeriod(args.From, args.To);
        // fexit empties the search field, so after a normal close this loads with an empty search
        // text.
        Fill(Sources().Load(m_code, m_args, ui->edtArama->text()));
        // Lists without a search field are chosen from at once.
        if (ui->edtArama->isVisibleTo(this))
            ui->edtArama->setFocus();
        else
            FocusList();
    });
}

// The first shown row is kept as a fallback and gives way to the first one with a positive tag.
// Shown tags 0, 0, 14 select the third row; 0, 0 select the first. With no row shown, the list
// gets the focus without a current row.
void TfmListe::FocusList()
{
    int first = -1;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (ui->List->isRowHidden(i))
            continue;
        if (first < 0)
            first = i;
        if (m_rows.at(i).Row.Tag > 0) {
            first = i;
            break;
        }
    }
    ui->List->setFocus();
    if (first >= 0)
        ui->List->setCurrentIndex(ui->List->model()->index(first, 0));
}

bool TfmListe::eventFilter(QObject *watched, QEvent *event)
{
    // Down from the search field goes on into the rows.
    if (watched == ui->edtArama && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down) {
        // The key ends here; the search field does not handle it as well.
        FocusList();
        return true;
    }
    return TPickerFrame::eventFilter(watched, event);
}

void TfmListe::SetPeriod(const QDateTime &from, const QDateTime &to)
{
    // Setting the fields from code must not count as an edit, which would load the list again.
    const QSignalBlocker b1(ui->edtTarih1), b2(ui->edtSaat1), b3(ui->edtTarih2), b4(ui->edtSaat2);
    ui->edtTarih1->setDate(from.date());
    ui->edtSaat1->setTime(from.time());
    ui->edtTarih2->setDate(to.date());
    ui->edtSaat2->setTime(to.time());
}

QDateTime TfmListe::PeriodFrom() const
{
    return QDateTime(ui->edtTarih1->date(), ui->edtSaat1->time());
}

QDateTime TfmListe::PeriodTo() const
{
    return QDateTime(ui->edtTarih2->date(), ui->edtSaat2->time());
}

void TfmListe::Fill(const TPickerList &list)
{
    TMainListModel &model = ui->List->Items();
    model.BeginUpdate();
    model.Clear();
    m_rows = list.Rows;
    QStringList captions;
    for (const TPickerRow &row : m_rows) {
        model.Add(row.Row);
        captions << row.Row.Caption;
    }
    model.Templates().Restore();
    model.Templates().SearchBar = TSearchBarTemplate::itemDurum;
    model.Templates().gDurumVisible = list.StatusImageShown;
    model.EndUpdate();
    // Captions go in by row order, so the filter's answer at position i belongs to row i.
    m_filter.SetCaptions(captions);
    // Rows hidden by earlier typing are shown again. Text still in the search field takes effect
    // at its next edit.
    for (int i = 0; i < m_rows.size(); ++i)
        ui->List->setRowHidden(i, false);
    ui->edtArama->setVisible(list.SearchShown);
    ui->btnArama->setVisible(list.SearchShown);
    ui->lTarih->setVisible(list.PeriodShown);
}

void TfmListe::edtAramaChange(const QString &text)
{
    const QVector<bool> visible = m_filter.Visible(text);
    for (int i = 0; i < visible.size(); ++i)
        ui->List->setRowHidden(i, !visible.at(i));
    ui->List->scrollToTop();
}

// The customer list is asked for again with the typed text; the other lists have just the filter
// that hides loaded rows.
void TfmListe::btnAramaClick()
{
    if (m_code == PickerCode::Customer)
        Fill(Sources().Load(m_code, m_args, ui->edtArama->text().trimmed()));
}

void TfmListe::edtClosePicker()
{
    if (!IsCarList(m_code))
        return;
    // The new period is kept in m_args, from where ListClickItem hands it on for the fine and
    // policy lists.
    m_args.From = PeriodFrom();
    m_args.To = PeriodTo();
    TPickerList list = Sources().Load(m_code, m_args, QString());
    // The fields stay shown or hidden as they are, whatever the reloaded list says.
    list.SearchShown = ui->edtArama->isVisibleTo(this);
    list.PeriodShown = ui->lTarih->isVisibleTo(this);
    Fill(list);
}

void TfmListe::PlaceCheck(int placeId, QWidget *sender)
{
    // A place saved before needs no form unless editing mode is on: with Tag 1 it returns here,
    // with Tag -1 it goes on to the form.
    if (!Sources().PlaceNeverSaved(placeId) && Tag != -1)
        return;
    Tag = 0;
    // The place form loads the record whose id the field holds.
    if (auto *tags = dynamic_cast<TControlTags *>(sender))
        tags->SetHelpContext(placeId);
    m_window.OpenSubForm(TFrameKind::Konum, sender);
}

void TfmListe::ListClickItem(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    // Row and sender are taken as local copies, because the action below can open this picker for
    // another control, which replaces both m_rows and ESender.
    const TPickerRow item = m_rows.at(index);
    const int tag = item.Row.Tag;
    QWidget *sender = ESender;

    // What lay under the picker comes back first: a sub-form it was opened
    // in stays one (its save still hands back to its caller), and a choice
    // below may open a sub-form of its own.
    m_window.SetSubFormState(m_subFormUnder);

    // 1. The opening field takes the row's text as a user's change, and its id.
    if (auto *edit = qobject_cast<TSkinFMXEdit *>(sender)) {
        edit->setText(item.Choice);
        edit->SetHelpContext(tag);
    }

    // 2. The opening form's own action; car lists and places only for a record row.
    const bool recordOnly = IsCarList(m_code) || m_code == PickerCode::Place;
    // Negative tags never reach the action. Tag 0 does in a customer list, but not in a car or
    // place list.
    if (m_onChoice && tag >= 0 && !(recordOnly && tag == 0)) {
        TPickerChoice choice;
        choice.Code = m_code;
        choice.Id = tag;
        choice.Text = item.Choice;
        choice.SubEntries = item.SubEntries;
        // A rental takes the period as the fields show it at the click; the other lists pass on
        // the stored one.
        choice.From = m_code == PickerCode::RentalCar ? PeriodFrom() : m_args.From;
        choice.To = m_code == PickerCode::RentalCar ? PeriodTo() : m_args.To;
        choice.Sender = sender;
        // The action may open another frame or reload this picker; the
        // choice was copied above.
        const TPickerAction action = m_onChoice;
        // Called through a copy, since opening the picker again replaces m_onChoice while the
        // action is still running.
        action(choice);
    }
    if (m_code == PickerCode::Place && tag > 0)
        PlaceCheck(tag, sender);

    // 3. Footer rows.
    switch (tag) {
    case PickerFooter::NewCustomer:
        m_window.OpenSubForm(TFrameKind::Musteri, sender);
        break;
    case PickerFooter::NewCar:
        m_window.OpenSubForm(TFrameKind::Araba, sender);
        break;
    case PickerFooter::NewPlace:
        // The place form gets -1 in the same spot where PlaceCheck puts an existing place's id.
        if (auto *tags = dynamic_cast<TControlTags *>(sender))
            tags->SetHelpContext(-1);
        m_window.OpenSubForm(TFrameKind::Konum, sender);
        break;
    case PickerFooter::EditPlaces: {
        // Place-editing mode: the footer rows go, the picker stays open and
        // the next place chosen opens in the place form.
        TPickerList rest;
        // The first two rows are dropped, so the former row 2 becomes row 0 in model, m_rows and
        // filter alike.
        rest.Rows = m_rows.mid(2);
        rest.SearchShown = ui->edtArama->isVisibleTo(this);
        Fill(rest);
        // Returning without fexit keeps the picker open; PlaceCheck sees the -1 at the next chosen
        // place and resets it.
        Tag = -1;
        return;
    }
    default:
        break;
    }
    // 4.
    fexit();
}

void TfmListe::fexit()
{
    m_window.Host().HideFrame(TFrameKind::Picker);
    // The keyboard goes on from the field that opened the picker, unless a
    // form opened over it.
    const THostedFrame *top = m_window.Host().CurrentFrame();
    if (ESender && top && top->isAncestorOf(ESender))
        ESender->setFocus();
    ui->edtArama->clear();
    Tag = 0;
    // A back state that another form has set in the meantime is left alone.
    if (m_window.BackState() == TBackState::PickerOpen)
        m_window.SetBackState(TBackState::Consume);
}

void RegisterPickerFrame(TFrameFactory &factory)
{
    factory.Register(TFrameKind::Picker, [](TWindowServices &window, QWidget *parent) -> THostedFrame * {
        return new TfmListe(window, parent);
    });
}
