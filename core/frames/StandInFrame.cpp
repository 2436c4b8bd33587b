/*
 * Fills the frame factory with placeholder widgets, so that the main window can work against the
 * frame interfaces. Each placeholder draws a dashed card; its list methods empty the list they are
 * given or do nothing. The record placeholder keeps a reduced life cycle: it clears itself and
 * shows the id it is asked to load, without reading the record. Login, settings and picker pass
 * control back through TWindowServices.
 */
#include "StandInFrame.h"

#include "DBModul.h"
#include "FrameHost.h"
#include "LayoutDirection.h"
#include "MainList.h"
#include "MessageNumbers.h"
#include "TabTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The dashed card every stand-in shows; returns the layout inside it.
QVBoxLayout *Card(QWidget *frame, QLabel *title)
{
    frame->setAutoFillBackground(true);
    // Constructed with the frame as parent, this becomes the frame's layout. A widget can have
    // only one, so Card may run once per frame.
    auto *outer = new QVBoxLayout(frame);
    outer->setContentsMargins(16, 16, 16, 16);
    auto *card = new QFrame(frame);
    // The style sheet selects the card by this name. Without it the border rule would match
    // nothing, and a rule for all QFrames would also draw a border around the labels, which are
    // QFrames themselves.
    card->setObjectName(QStringLiteral("StandInCard"));
    card->setStyleSheet(QStringLiteral(
        "#StandInCard { border: 2px dashed #A9B1C2; border-radius: 10px; background: #F7F8FA; }"
        "QLabel { color: #6B6F80; }"));
    outer->addWidget(card);
    auto *inner = new QVBoxLayout(card);
    // Callers end the layout with a stretch of 2, which leaves one third of the spare height above
    // the content and two thirds below.
    inner->addStretch(1);
    QFont big = title->font();
    // pointSizeF is -1 for a font sized in pixels, hence the fixed 18. A 10 point font also
    // becomes 18, a 9 point one 16.2.
    big.setPointSizeF(big.pointSizeF() > 0 ? big.pointSizeF() * 1.8 : 18);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    inner->addWidget(title);
    return inner;
}

QPushButton *HeaderButton(QWidget *parent, const QString &glyph, const QString &hint, QHBoxLayout *row)
{
    auto *button = new QPushButton(glyph, parent);
    button->setToolTip(hint);
    button->setFixedSize(36, 30);
    row->addWidget(button);
    return button;
}

void EmptyList(TMainListModel &list)
{
    // Without this, rows of the tab shown before would stay on view under a placeholder that has
    // none of its own.
    list.BeginUpdate();
    list.Clear();
    list.EndUpdate();
}

} // namespace

void RegisterStandInFrames(TFrameFactory &factory)
{
    // One class serves all record kinds; as it derives from TRentalFrame, the rental calls work on
    // it too. The kind is captured by value because the lambda runs when a frame is made, after
    // the loop variable is gone.
    for (TFrameKind kind : RecordFrameKinds())
        factory.Register(kind, [kind](TWindowServices &window, QWidget *parent) -> THostedFrame * {
            return new TStandInRecordFrame(kind, window, parent);
        });
    factory.Register(TFrameKind::List, [](TWindowServices &window, QWidget *parent) -> THostedFrame * {
        return new TStandInReportFrame(window, parent);
    });
    factory.Register(TFrameKind::Login, [](TWindowServices &window, QWidget *parent) -> THostedFrame * {
        return new TStandInLoginFrame(window, parent);
    });
    factory.Register(TFrameKind::Ayarlar, [](TWindowServices &window, QWidget *parent) -> THostedFrame * {
        return new TStandInSettingsFrame(window, parent);
    });
    factory.Register(TFrameKind::Picker, [](TWindowServices &window, QWidget *parent) -> THostedFrame * {
        return new TStandInPickerFrame(window, parent);
    });
    factory.Register(TFrameKind::Resim, [](TWindowServices &, QWidget *parent) -> THostedFrame * {
        return new TStandInFrame(TFrameKind::Resim, QString(), parent);
    });
}

TFrameFactory &ProgramFrames()
{
    // Built on the first call and kept until the program ends. Callers get a reference, so
    // whatever one of them registers is seen by the later ones.
    static TFrameFactory factory = [] {
        TFrameFactory f;
        RegisterStandInFrames(f);
        return f;
    }();
    return factory;
}

// --- Record frames -------------------------------------------------------

TStandInRecordFrame::TStandInRecordFrame(TFrameKind kind, TWindowServices &window, QWidget *parent)
    : TRentalFrame(kind, window, parent)
{
    // Created before Card runs, since Card reads the title's font.
    TTitle = new QLabel(this);
    QVBoxLayout *inner = Card(this, TTitle);
    m_record = new QLabel(this);
    m_record->setAlignment(Qt::AlignCenter);
    inner->addWidget(m_record);

    auto *row = new QHBoxLayout;
    row->addStretch(1);
    // The hints are read once, while the frame is built, so the language lists must be loaded by
    // then for translated texts.
    const TLanguageLists &lists = window.DMod().Lang;
    btnKaydet = HeaderButton(this, QStringLiteral("✓"), TranslateCaption(lists, QStringLiteral("Kaydet")), row);
    btnEdit = HeaderButton(this, QStringLiteral("✎"), lists.Message(Msg::Edit), row);
    btncancel = HeaderButton(this, QStringLiteral("✕"), QString(), row);
    btnGeri = HeaderButton(this, QStringLiteral("←"), QString(), row);
    btnKaydet2 = HeaderButton(this, QStringLiteral("✓"), QString(), row);
    btncancel2 = HeaderButton(this, QStringLiteral("✕"), QString(), row);
    // On tabs without payments btnOdeme stays null, so code that uses it has to test it first.
    if (TabRow(TabOfFrame(kind)).Payments)
        btnOdeme = HeaderButton(this, QStringLiteral("+"), QString(), row);
    row->addStretch(1);
    inner->addLayout(row);
    inner->addStretch(2);
    // btnOdeme is not in this list: it can be null here, and where it exists it starts out
    // visible.
    for (QAbstractButton *button : {btnKaydet, btnEdit, btncancel, btnGeri, btnKaydet2, btncancel2})
        button->hide();

    // Only the two buttons that leave an edit or a sub-form are connected in this constructor. The
    // lambdas also drop the clicked signal's checked argument.
    connect(btncancel, &QAbstractButton::clicked, this, [this] { cCancel(); });
    connect(btncancel2, &QAbstractButton::clicked, this, [this] { btncancel2Click(); });
}

void TStandInRecordFrame::Show()
{
    // The clear comes before the list here, the reverse of the order described for
    // TRecordFrame::Show. EmptyList reads nothing from the frame, so the result is the same.
    FormClear();
    if (!Window().SubFormOpen())
        EmptyList(Window().ListItems());
}

void TStandInRecordFrame::Hide()
{
    // The label keeps the old id's text and OpenFrm its value; the next Show resets both through
    // FormClear.
    SetForm(NewRecordId);
}

void TStandInRecordFrame::FormClear()
{
    // False while the contents are reset, so that no change is taken for the user's; true again
    // once the state is complete.
    OpenFrm = false;
    SetForm(NewRecordId);
    m_record->clear();
    if (btnKaydet)
        btnKaydet->setEnabled(true);
    // A save can leave its button disabled, so a clear makes both usable for the next record.
    if (btnEdit)
        btnEdit->setEnabled(true);
    OpenFrm = true;
}

void TStandInRecordFrame::DetayGetir(const QString &id, const QString &)
{
    // Tested before the clear, so such a call leaves the record on show as it was.
    if (id.isEmpty() || id == NewRecordId)
        return;
    FormClear();
    // Has to follow FormClear, which sets the form to NewRecordId.
    SetForm(id);
    // Only the id is displayed: "42" appears as "# 42".
    m_record->setText(QStringLiteral("# ") + id);
    OpenFrm = true;
}

void TStandInRecordFrame::Liste(const TListArgs &, TMainListModel &list)
{
    EmptyList(list);
}

void TStandInRecordFrame::KayitListe(const QString &, TMainListModel &list)
{
    EmptyList(list);
}

void TStandInRecordFrame::ArabaListe(TMainListModel &list)
{
    EmptyList(list);
}

void TStandInRecordFrame::NewForCar(int)
{
    // The car's id is dropped, as the placeholder has no field for it; the result is the same
    // blank record as any other new one.
    FormClear();
}

// --- Report frame --------------------------------------------------------

TStandInReportFrame::TStandInReportFrame(TWindowServices &, QWidget *parent)
    : TReportFrame(TFrameKind::List, parent)
{
    m_title = new QLabel(this);
    QVBoxLayout *inner = Card(this, m_title);
    m_eTitle = new QLabel(this);
    m_eTitle->setAlignment(Qt::AlignCenter);
    inner->addWidget(m_eTitle);
    inner->addStretch(2);
}

void TStandInReportFrame::KasaRaporu(int, TMainListModel &list) { EmptyList(list); }
void TStandInReportFrame::KiraGelirleri(TMainListModel &list) { EmptyList(list); }
// Gets no list to empty, because this report belongs in the frame's own list, which the
// placeholder does not fill.
void TStandInReportFrame::KiralamaDetay(const QString &, const QString &, const QString &) {}
void TStandInReportFrame::AylikCari(TMainListModel &list, const QDate &, const QDate &) { EmptyList(list); }
void TStandInReportFrame::KiraGelirliste(const QString &) {}
void TStandInReportFrame::AylikCariRapor(const QDate &, const QDate &) {}
void TStandInReportFrame::SetTitle(const QString &text) { m_title->setText(text); }
void TStandInReportFrame::ClearETitle() { m_eTitle->clear(); }
void TStandInReportFrame::SetETitle(const QString &text) { m_eTitle->setText(text); }

// --- Login, settings, picker, pictures -----------------------------------

TStandInLoginFrame::TStandInLoginFrame(TWindowServices &window, QWidget *parent)
    : TLoginFrame(TFrameKind::Login, parent)
{
    auto *title = new QLabel(QStringLiteral("Quelvarin"), this);
    QVBoxLayout *inner = Card(this, title);
    m_enter = new QPushButton(QStringLiteral("→"), this);
    m_enter->setFixedSize(64, 40);
    inner->addWidget(m_enter, 0, Qt::AlignHCenter);
    inner->addStretch(2);
    // Until the login frame exists the user goes straight to work, reading
    // right to left in the languages written so, as after a login.
    connect(m_enter, &QPushButton::clicked, this, [&window] {
        // The window is captured by reference and must outlive the frame. The reading direction is
        // set before the hand-over, so the window is already turned when work begins.
        if (IsRightToLeftLanguage(window.DMod().DilIndex))
            window.ArapcaSetting();
        window.LoginHandOver();
    });
}

void TStandInLoginFrame::LoginOpen()
{
    // With the focus on the button, the space bar is enough to go on.
    m_enter->setFocus();
}

TStandInSettingsFrame::TStandInSettingsFrame(TWindowServices &window, QWidget *parent)
    : TSettingsFrame(TFrameKind::Ayarlar, parent), m_window(window)
{
    auto *title = new QLabel(QStringLiteral("⚙"), this);
    QVBoxLayout *inner = Card(this, title);
    m_page = new QLabel(this);
    m_page->setAlignment(Qt::AlignCenter);
    inner->addWidget(m_page);
    auto *back = new QPushButton(QStringLiteral("←"), this);
    back->setFixedSize(64, 40);
    inner->addWidget(back, 0, Qt::AlignHCenter);
    inner->addStretch(2);
    // The settings' back button: hidden again, back on the rentals tab.
    connect(back, &QPushButton::clicked, this, [this] {
        m_window.Host().HideFrame(TFrameKind::Ayarlar);
        m_window.TabMenu(RentalsTab);
    });
}

void TStandInSettingsFrame::fopen(int page)
{
    // One label stands for all pages, so fopen(12) simply shows "12".
    m_page->setText(QString::number(page));
    m_window.NewAddButtonHide();
}

TStandInPickerFrame::TStandInPickerFrame(TWindowServices &window, QWidget *parent)
    : TPickerFrame(TFrameKind::Picker, parent), m_window(window)
{
    // No member keeps the label, since nothing changes it later; its Qt parent deletes it.
    Card(this, new QLabel(QStringLiteral("…"), this))->addStretch(2);
}

void TStandInPickerFrame::Exit()
{
    // Nothing is written into the opening control and no choice action runs; the picker only
    // disappears and the window's back state is set.
    m_window.Host().HideFrame(TFrameKind::Picker);
    m_window.SetBackState(TBackState::Consume);
}

TStandInFrame::TStandInFrame(TFrameKind kind, const QString &title, QWidget *parent)
    : THostedFrame(kind, parent)
{
    // A label is made whatever the title holds, because Card needs a valid pointer.
    Card(this, new QLabel(title, this))->addStretch(2);
}
