#include "anaFrm.h"

#include "BackKey.h"
#include "DBModul.h"
#include "EditMode.h"
#include "IconMenu.h"
#include "InterposerObject.h"
#include "ListDispatch.h"
#include "MainListView.h"
#include "MessageNumbers.h"
#include "PaintedPictures.h"
#include "Platform.h"
#include "RecordFrame.h"
#include "SqlText.h"
#include "TabTable.h"
#include "WindowPlacement.h"
#include "frmAdd.h"
#include "frmEnabled.h"
#include "ui_anaFrm.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QValidator>

namespace {

// The search edit takes upper-case input.
class TUpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

// Frames are written by other hands: a failing frame operation must not
// stop a tab switch or a click half way.
template <class F> void Guarded(F &&f)
{
    try {
        f();
    } catch (...) {
    }
}

} // namespace

Tafrm::Tafrm(TDMod &dmod, const TFrameFactory &frames, QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::Tafrm>())
    , m_dmod(dmod)
{
    ui->setupUi(this);
    m_host = std::make_unique<TFrameHost>(ui->Panel, frames, *this);

    tLogin.setInterval(150);
    tLogin2.setInterval(100);
    tTitle.setInterval(500);
    for (QTimer *timer : {&tLogin, &tLogin2, &tTitle})
        timer->setSingleShot(true);
    connect(&tLogin, &QTimer::timeout, this, &Tafrm::tLoginTimer);
    connect(&tLogin2, &QTimer::timeout, this, &Tafrm::tLogin2Timer);
    connect(&tTitle, &QTimer::timeout, this, &Tafrm::tTitleTimer);

    m_logoOpacity = new QGraphicsOpacityEffect(ui->saiAnimatedLogo);
    m_logoOpacity->setOpacity(1.0);
    ui->saiAnimatedLogo->setGraphicsEffect(m_logoOpacity);
    fanFadeOutTransition = new QPropertyAnimation(m_logoOpacity, "opacity", this);
    fanFadeOutTransition->setStartValue(1.0);
    fanFadeOutTransition->setEndValue(0.0);
    fanFadeOutTransition->setDuration(180);
    connect(ui->saiAnimatedLogo, &TStartLogo::AnimationFinished, this,
            &Tafrm::saiAnimatedLogoAnimationFinished);
    connect(fanFadeOutTransition, &QPropertyAnimation::finished, this,
            &Tafrm::fanFadeOutTransitionFinish);

    FillIconMenu(*ui->lbMenu);
    connect(ui->lbMenu, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        lbMenuClickItem(item->data(Qt::UserRole).toInt());
    });
    connect(ui->Liste, &TMainListView::ClickItem, this, &Tafrm::ListeClickItem);
    connect(ui->fmNewAdd, &TfmNewAdd::btnAddClick, this, &Tafrm::AddButtonClick);
    ui->pListe->installEventFilter(this);
    ConnectFilterBar();

    FormCreate();
}

Tafrm::~Tafrm() = default;

void Tafrm::FormCreate()
{
    m_dmod.ActiveTab = 0;
    m_dmod.ResetLoginIdentity();

    SetFill(StartFill);
    setWindowFlag(Qt::FramelessWindowHint, true);
    ui->saiAnimatedLogo->show();
    ui->saiAnimatedLogo->raise();
    ui->vsPanel->hide();

    SetFilters(FilterDefaults(m_dmod.Platform().Now()));

    ui->pListe->hide();
    ui->Title->setText(m_dmod.Lang.Message(Msg::RentalCar));
}

void Tafrm::ConnectFilterBar()
{
    ui->edtArama->setValidator(new TUpperCaseValidator(ui->edtArama));
    ui->edtArama->installEventFilter(this);
    connect(ui->btnArama, &QToolButton::clicked, this, &Tafrm::btnAramaClick);

    // Closing a date picker refreshes the list, changed or not.
    for (TSkinFMXDateEdit *edit : ui->pnlToolBar->findChildren<TSkinFMXDateEdit *>()) {
        // A date reads left to right in every language.
        edit->setLayoutDirection(Qt::LeftToRight);
        edit->setCalendarPopup(true);
        edit->calendarWidget()->installEventFilter(this);
        m_popups << edit->calendarWidget();
    }
    ui->cbKasa->view()->installEventFilter(this);
    m_popups << ui->cbKasa->view();

    for (TSkinFMXTimeEdit *edit : {ui->edtASaat1, ui->edtASaat2}) {
        edit->setLayoutDirection(Qt::LeftToRight);
        edit->installEventFilter(this);
        connect(edit, &QTimeEdit::timeChanged, this, [this, edit] { edtSaatChange(edit); });
    }
}

// --- Start ---------------------------------------------------------------

void Tafrm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void Tafrm::FormShow()
{
    tLogin.start();
    Guarded([this] {
        if (QScreen *desktop = screen())
            setGeometry(PlaceMainWindow(geometry(), desktop->availableGeometry()));
        ui->pnlMenu->show();
        ui->pnlToolBarAlt->hide();
    });
    if (!ui->saiAnimatedLogo->isHidden() && !ui->saiAnimatedLogo->Running())
        ui->saiAnimatedLogo->Start();
}

void Tafrm::saiAnimatedLogoAnimationFinished()
{
    ui->vsPanel->show();
    SetFill(WorkFill);
    fanFadeOutTransition->start();
}

void Tafrm::fanFadeOutTransitionFinish()
{
    ui->saiAnimatedLogo->hide();
    if (windowFlags() & Qt::FramelessWindowHint) {
        const QRect bounds = geometry();
        const bool visible = isVisible();
        setWindowFlag(Qt::FramelessWindowHint, false);
        setGeometry(bounds);
        if (visible)
            show();
    }
}

void Tafrm::SetFill(QRgb argb)
{
    QPalette fill = palette();
    fill.setColor(QPalette::Window, QColor::fromRgba(argb));
    setPalette(fill);
    setAutoFillBackground(true);
}

void Tafrm::tLoginTimer()
{
    tLogin.stop();
    if (auto *login = qobject_cast<TLoginFrame *>(m_host->ShowFrame(TFrameKind::Login)))
        login->LoginOpen();
}

void Tafrm::tLogin2Timer()
{
    tLogin2.stop();
    m_host->HideFrame(TFrameKind::Login);
    ui->pListe->show();
    Guarded([this] { m_host->ShowFrame(TFrameKind::Kiralama); });
    m_dmod.ActiveTab = 1;
    // The rentals' filter panel and the add button.
    EdtTarihSelect(1);
    MenuText();
    setWindowTitle(CaptionText());
    m_dmod.tLogin.start();
}

QString Tafrm::CaptionText() const
{
    return m_dmod.Lang.Message(Msg::WindowCaption) + m_dmod.PlatformName + QLatin1Char(' ') + ui->Title->text();
}

void Tafrm::tTitleTimer()
{
    tTitle.stop();
    setWindowTitle(WindowCaption);
}

// --- Layout --------------------------------------------------------------

void Tafrm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void Tafrm::FormResize()
{
    ui->saiAnimatedLogo->setGeometry(ui->pnlMain->rect());
    if (!ui->fmNewAdd->isHidden())
        PlaceAddButton();
}

void Tafrm::PlaceAddButton()
{
    ui->fmNewAdd->move((width() - TfmNewAdd::Size) / 2, height() - 150);
}

bool Tafrm::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == ui->pListe && type == QEvent::Resize && m_fmEnabled) {
        m_fmEnabled->setGeometry(ui->pListe->rect());
    } else if (watched == ui->edtArama) {
        if (type == QEvent::MouseButtonPress) {
            btnAramaClick();
        } else if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
                btnAramaClick();
                return key == Qt::Key_Tab;
            }
        }
    } else if (watched == ui->edtASaat1 || watched == ui->edtASaat2) {
        if (type == QEvent::FocusIn || type == QEvent::MouseButtonPress)
            static_cast<TSkinFMXTimeEdit *>(watched)->SetTag(1);
    } else if (type == QEvent::Hide && m_popups.contains(watched)) {
        // A calendar of the filter bar or the account list of cbKasa closed.
        btnAramaClick();
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Titles, right to left -----------------------------------------------

void Tafrm::MenuText()
{
    const TLanguageLists &lists = m_dmod.Lang;
    const int tab = m_dmod.ActiveTab;
    // The title names the list shown; a cash-report row that opened its
    // record keeps the cash report's title.
    const int titleTab = TabRow(m_listTab).Click == TRowClick::OtherTabs ? m_listTab : tab;
    ui->Title->setText(TabTitle(titleTab, lists));
    if (IsRecordTab(tab)) {
        if (TRecordFrame *frame = RecordFrameOfTab(tab); frame && frame->TTitle)
            frame->TTitle->setText(TabTitle(tab, lists));
    }
    if (IsReportTab(titleTab)) {
        if (TReportFrame *report = ReportFrame())
            report->SetTitle(ui->Title->text());
    }
}

void Tafrm::ArapcaSetting()
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    setLayoutDirection(Qt::RightToLeft);
    m_dmod.RightToLeft = true;
    ListItems().TemplatesChanged();
}

// --- Tabs ----------------------------------------------------------------

void Tafrm::TabMenu(int tab)
{
    if (TabRow(tab).Kind == TTabKind::None)
        return;
    MenuText();
    ListItems().Templates().Restore();
    ListItems().TemplatesChanged();
    tTitle.stop();

    const int oldTab = m_dmod.ActiveTab;
    const TTabSwitchPlan plan = PlanTabSwitch(oldTab, tab, Tag != 0);
    if (plan.Hide != TFrameKind::None)
        Guarded([&] { m_host->HideFrame(plan.Hide); });
    if (plan.Show != TFrameKind::None)
        Guarded([&] { ShowTabFrame(TabRow(tab)); });
    if (plan.ReloadList)
        Guarded([&] {
            if (TRecordFrame *frame = RecordFrameOfTab(tab))
                frame->Liste(TabListArgs(TabRow(tab), Filters()), ListItems());
        });

    m_dmod.ActiveTab = tab;
    EdtTarihSelect(tab);
    if (m_dmod.Online && AutoNetUploading)
        AutoNetUploading();
    MenuText();
    WindowCaption = CaptionText();
    tTitle.start();
}

void Tafrm::ShowTabFrame(const TTabRow &row)
{
    const bool shownNow = m_host->CurrentKind() != row.Frame;
    if (shownNow)
        m_host->ShowFrame(row.Frame);
    if (row.StartsNow) {
        // The range starts now; a time set here is no user change.
        const QTime now = m_dmod.Platform().Now().time();
        ui->edtASaat1->SetTag(0);
        ui->edtASaat1->setTime(QTime(now.hour(), now.minute()));
        if (!shownNow)
            if (THostedFrame *frame = m_host->Frame(row.Frame))
                frame->Show();
    }
    if (row.List.Op == TListOp::CashReport && ui->cbKasa->count() == 0) {
        ui->cbKasa->addItems(m_dmod.Lookups.UserNames());
        ui->cbKasa->setCurrentIndex(ui->cbKasa->count() > 0 ? 0 : -1);
    }
    RunListCall(ChoiceCall(row.Code, Filters()));
}

QList<QWidget *> Tafrm::FilterPanels() const
{
    return {ui->pLeftKiralama, ui->pLeftAraba, ui->pLeftCari, ui->pLeftUst,
            ui->PLeftKasa, ui->PLeftGelir, ui->PLeftMuait, ui->PLeftAylik};
}

QWidget *Tafrm::FilterPanel(TFilterPanel panel) const
{
    switch (panel) {
    case TFilterPanel::pLeftKiralama: return ui->pLeftKiralama;
    case TFilterPanel::pLeftAraba: return ui->pLeftAraba;
    case TFilterPanel::pLeftCari: return ui->pLeftCari;
    case TFilterPanel::pLeftUst: return ui->pLeftUst;
    case TFilterPanel::PLeftKasa: return ui->PLeftKasa;
    case TFilterPanel::PLeftGelir: return ui->PLeftGelir;
    case TFilterPanel::PLeftMuait: return ui->PLeftMuait;
    case TFilterPanel::PLeftAylik: return ui->PLeftAylik;
    case TFilterPanel::None: return nullptr;
    }
    return nullptr;
}

void Tafrm::EdtTarihSelect(int tab)
{
    ui->edtArama->clear();
    ui->Liste->show();
    ui->tbArama->show();
    ui->Liste->SetTag(0);
    for (QWidget *panel : FilterPanels())
        panel->hide();
    ui->sgMusait->hide();
    const TTabRow &row = TabRow(tab);
    if (row.Kind == TTabKind::None)
        return;
    m_listTab = tab;
    if (QWidget *panel = FilterPanel(row.Panel))
        panel->show();
    if (row.AddButton) {
        NewAddButtonShow();
        return;
    }
    if (row.Grid) {
        ui->Liste->hide();
        ui->sgMusait->show();
    }
    NewAddButtonHide();
}

void Tafrm::lbMenuClickItem(int tag)
{
    const TIconMenuStep step = IconMenuStep(tag);
    switch (step.Action) {
    case TIconMenuAction::Tab:
        TabMenu(step.Tab);
        break;
    case TIconMenuAction::Settings:
        if (auto *settings = qobject_cast<TSettingsFrame *>(m_host->ShowFrame(TFrameKind::Ayarlar)))
            settings->fopen(step.SettingsPage);
        break;
    case TIconMenuAction::Close:
        close();
        break;
    case TIconMenuAction::None:
        break;
    }
}

// --- Search and row click ------------------------------------------------

void Tafrm::btnAramaClick()
{
    RunListCall(SearchCall(m_listTab, ui->edtArama->text(), Filters()));
    MenuText();
}

void Tafrm::RunListCall(const TSearchCall &call)
{
    Guarded([&] {
        TRecordFrame *frame = qobject_cast<TRecordFrame *>(m_host->Frame(call.Frame));
        TReportFrame *report = ReportFrame();
        switch (call.Op) {
        case TSearchOp::KayitListe:
            if (frame)
                frame->KayitListe(call.Args.Search, ListItems());
            break;
        case TSearchOp::Liste:
            if (frame)
                frame->Liste(call.Args, ListItems());
            break;
        case TSearchOp::KasaRaporu:
            if (report) {
                report->KasaRaporu(call.KasaIndex, ListItems());
                if (call.ClearETitle)
                    report->ClearETitle();
            }
            break;
        case TSearchOp::KiraGelirleri:
            if (report)
                report->KiraGelirleri(ListItems());
            break;
        case TSearchOp::Calendar:
            if (BuildRentalCalendar)
                BuildRentalCalendar(call.First, call.Last);
            if (report)
                report->KiralamaDetay(call.Args.First, call.Args.Last, call.Args.Status);
            break;
        case TSearchOp::AylikCari:
            if (call.SetMonths) {
                const QSignalBlocker b1(ui->edtAyTarih1), b2(ui->edtAyTarih2);
                ui->edtAyTarih1->setDate(call.First);
                ui->edtAyTarih2->setDate(call.Last);
            }
            if (report)
                report->AylikCari(ListItems(), call.First, call.Last);
            break;
        case TSearchOp::None:
            break;
        }
    });
}

void Tafrm::edtSaatChange(TSkinFMXTimeEdit *edit)
{
    const bool byUser = edit->Tag() == 1;
    edit->SetTag(0);
    if (byUser)
        btnAramaClick();
}

void Tafrm::ListeClickItem(int index)
{
    if (index < 0 || index >= ListItems().Count())
        return;
    const TListRow row = ListItems().Row(index);
    Guarded([&] {
        const bool cashReport = TabRow(m_listTab).Click == TRowClick::OtherTabs;
        if (cashReport) {
            // Only rows that stand for a record open one; headers and
            // totals carry no record tab.
            if (!CashRowSwitchesFrame(row))
                return;
            iMenu(row.Tag1);
        }
        const TClickCall call = cashReport ? CashRowClickCall(row) : ClickCall(m_dmod.ActiveTab, row);
        TRecordFrame *frame = qobject_cast<TRecordFrame *>(m_host->Frame(call.Frame));
        TReportFrame *report = ReportFrame();
        switch (call.Op) {
        case TClickOp::Liste:
            if (frame)
                frame->Liste(call.Args, ListItems());
            break;
        case TClickOp::ArabaListe:
            if (auto *rental = qobject_cast<TRentalFrame *>(frame))
                rental->ArabaListe(ListItems());
            break;
        case TClickOp::DetayGetir:
            if (frame)
                frame->DetayGetir(call.Id, call.Second);
            break;
        case TClickOp::NewForCar:
            if (auto *rental = qobject_cast<TRentalFrame *>(frame))
                rental->NewForCar(call.CarId);
            break;
        case TClickOp::KiraGelirliste:
            if (report)
                report->KiraGelirliste(call.Id);
            break;
        case TClickOp::AylikCariRapor:
            if (report)
                report->AylikCariRapor(call.First, call.Last);
            break;
        case TClickOp::None:
            break;
        }
    });
}

void Tafrm::iMenu(int tab)
{
    Guarded([&] {
        if (tab != m_dmod.ActiveTab) {
            if (IsRecordTab(m_dmod.ActiveTab))
                m_host->HideFrame(FrameOfTab(m_dmod.ActiveTab));
            // The frame's show skips its own list: the cash report stays.
            Tag = 1;
            if (IsRecordTab(tab))
                m_host->ShowFrame(FrameOfTab(tab));
        }
    });
    Tag = 0;
    m_dmod.ActiveTab = tab;
}

// --- Back key ------------------------------------------------------------

void Tafrm::keyReleaseEvent(QKeyEvent *event)
{
    if (FormKeyUp(event->key()))
        event->accept();
    else
        QMainWindow::keyReleaseEvent(event);
}

bool Tafrm::FormKeyUp(int key)
{
    if (!IsBackKey(key))
        return false;
    const TBackKeyStep step = BackKeyStep(BackState);
    switch (step.Action) {
    case TBackAction::ClosePicker:
        if (auto *picker = qobject_cast<TPickerFrame *>(m_host->Frame(TFrameKind::Picker));
            picker && !picker->isHidden())
            Guarded([picker] { picker->Exit(); });
        break;
    case TBackAction::CloseSubForm:
        if (TRecordFrame *subForm = OpenSubFormFrame())
            Guarded([subForm] { subForm->btncancel2Click(); });
        break;
    case TBackAction::Consume:
    case TBackAction::None:
        break;
    }
    BackState = step.NewState;
    return step.Consumed();
}

// --- Edit mode -----------------------------------------------------------

bool Tafrm::BackdropShown() const
{
    return ui->pnlToolBarAlt->Tag() == 1;
}

void Tafrm::ShowBackdrop()
{
    if (!m_fmEnabled) {
        m_fmEnabled = new TfmEnabled(ui->pListe);
        connect(m_fmEnabled, &TfmEnabled::BackRectangleClick, this, &Tafrm::BackRectangleClick);
    }
    m_fmEnabled->setGeometry(ui->pListe->rect());
    m_fmEnabled->raise();
    m_fmEnabled->show();
}

void Tafrm::NewAddButtonHide()
{
    const int tab = m_dmod.ActiveTab;
    if (TRecordFrame *frame = RecordFrameOfTab(tab))
        ApplyButtonLook(*frame, ButtonLookOf(TEditStep::NewAddButtonHide, tab));
    MenuText();
    const bool locks = TabRow(tab).EditLocksList();
    BackState = locks ? 1 : 0;
    if (locks) {
        ShowBackdrop();
        ui->pnlMenu->setEnabled(false);
        ui->pnlToolBarAlt->SetTag(1);
    }
    ui->fmNewAdd->hide();
}

void Tafrm::New()
{
    NewAddButtonHide();
}

void Tafrm::Edit()
{
    if (Tag != 0)
        return;
    NewAddButtonHide();
    const int tab = m_dmod.ActiveTab;
    if (TRecordFrame *frame = RecordFrameOfTab(tab))
        ApplyButtonLook(*frame, ButtonLookOf(TEditStep::Edit, tab));
    MenuText();
    ui->Title->setText(m_dmod.Lang.Message(Msg::Edit) + QLatin1Char(' ') + ui->Title->text());
}

void Tafrm::Cancel()
{
    if (Tag != 0)
        return;
    const int tab = m_dmod.ActiveTab;
    if (TabRow(tab).EditLocksList())
        NewAddButtonShow();
    if (TRecordFrame *frame = RecordFrameOfTab(tab))
        ApplyButtonLook(*frame, ButtonLookOf(TEditStep::Cancel, tab));
    MenuText();
}

void Tafrm::NewAddButtonShow()
{
    PlaceAddButton();
    ui->fmNewAdd->show();
    ui->fmNewAdd->raise();
    if (!ui->saiAnimatedLogo->isHidden())
        ui->saiAnimatedLogo->raise();
    const int tab = m_dmod.ActiveTab;
    if (TRecordFrame *frame = RecordFrameOfTab(tab))
        ApplyButtonLook(*frame, ButtonLookOf(TEditStep::NewAddButtonShow, tab));
    if (BackdropShown()) {
        if (m_fmEnabled)
            m_fmEnabled->hide();
        ui->pnlToolBarAlt->SetTag(0);
        ui->pnlMenu->setEnabled(true);
    }
}

void Tafrm::btnYeniClick()
{
    New();
    if (TRecordFrame *frame = RecordFrameOfTab(m_dmod.ActiveTab)) {
        frame->FormClear();
        if (frame->fmAlt)
            frame->fmAlt->hide();
        frame->FocusFirstField();
    }
    MenuText();
    ui->Title->setText(m_dmod.Lang.Message(Msg::New) + QLatin1Char(' ') + ui->Title->text());
}

void Tafrm::AddButtonClick()
{
    if (TRecordFrame *frame = RecordFrameOfTab(m_dmod.ActiveTab))
        Guarded([frame] { frame->FormClear(); });
    NewAddButtonHide();
}

void Tafrm::BackRectangleClick()
{
    const int tab = m_dmod.ActiveTab;
    if (!IsRecordTab(tab))
        return;
    TRecordFrame *frame = RecordFrameOfTab(tab);
    if (frame && FrameIsEditing(*frame))
        return;
    // The frame left edit mode by other means: end the look as a whole.
    NewAddButtonShow();
    MenuText();
}

// --- Sub-forms -----------------------------------------------------------

void Tafrm::OpenSubForm(TFrameKind kind, QWidget *sender)
{
    Tag = 1;
    auto *frame = qobject_cast<TRecordFrame *>(m_host->ShowFrame(kind));
    if (!frame) {
        Tag = 0;
        return;
    }
    m_subForm = frame;
    frame->fopenYeni(sender);
}

void Tafrm::SubFormClosed(TRecordFrame *frame)
{
    if (m_subForm == frame)
        m_subForm = nullptr;
    Tag = 0;
    BackState = 1;
}

TRecordFrame *Tafrm::OpenSubFormFrame() const
{
    if (m_subForm && !m_subForm->isHidden())
        return m_subForm;
    // A sub-form opened by a frame itself: the frame on top.
    if (Tag != 0)
        return qobject_cast<TRecordFrame *>(m_host->CurrentFrame());
    return nullptr;
}

// --- Accessors -----------------------------------------------------------

TRecordFrame *Tafrm::RecordFrameOfTab(int tab) const
{
    return IsRecordTab(tab) ? qobject_cast<TRecordFrame *>(m_host->Frame(FrameOfTab(tab))) : nullptr;
}

TReportFrame *Tafrm::ReportFrame() const
{
    return qobject_cast<TReportFrame *>(m_host->Frame(TFrameKind::List));
}

TMainListView *Tafrm::Liste() const { return ui->Liste; }
TMainListModel &Tafrm::ListItems() const { return ui->Liste->Items(); }
QLabel *Tafrm::Title() const { return ui->Title; }
TSkinFMXEdit *Tafrm::edtArama() const { return ui->edtArama; }
TSkinFMXComboBox *Tafrm::cbKasa() const { return ui->cbKasa; }
QTableWidget *Tafrm::sgMusait() const { return ui->sgMusait; }
TfmNewAdd *Tafrm::fmNewAdd() const { return ui->fmNewAdd; }
TfmEnabled *Tafrm::fmEnabled() const { return m_fmEnabled; }

TFilterDates Tafrm::Filters() const
{
    TFilterDates f;
    f.KTarih1 = ui->edtKTarih1->date();
    f.KTarih2 = ui->edtKTarih2->date();
    f.ATarih1 = ui->edtATarih1->date();
    f.ATarih2 = ui->edtATarih2->date();
    f.ASaat1 = ui->edtASaat1->time();
    f.ASaat2 = ui->edtASaat2->time();
    f.CTarih1 = ui->edtCTarih1->date();
    f.CTarih2 = ui->edtCTarih2->date();
    f.Tarih1 = ui->edtTarih1->date();
    f.Tarih2 = ui->edtTarih2->date();
    f.Tarih = ui->edtTarih->date();
    f.GTarih1 = ui->edtGTarih1->date();
    f.GTarih2 = ui->edtGTarih2->date();
    f.MTarih1 = ui->edtMTarih1->date();
    f.MTarih2 = ui->edtMTarih2->date();
    f.AyTarih1 = ui->edtAyTarih1->date();
    f.AyTarih2 = ui->edtAyTarih2->date();
    f.KasaIndex = ui->cbKasa->currentIndex();
    return f;
}

void Tafrm::SetFilters(const TFilterDates &f)
{
    // Values set by code start no search.
    const QList<QWidget *> edits = ui->pnlToolBar->findChildren<QWidget *>();
    QList<std::shared_ptr<QSignalBlocker>> blockers;
    for (QWidget *edit : edits)
        blockers << std::make_shared<QSignalBlocker>(edit);
    ui->edtKTarih1->setDate(f.KTarih1);
    ui->edtKTarih2->setDate(f.KTarih2);
    ui->edtATarih1->setDate(f.ATarih1);
    ui->edtATarih2->setDate(f.ATarih2);
    ui->edtASaat1->setTime(f.ASaat1);
    ui->edtASaat2->setTime(f.ASaat2);
    ui->edtCTarih1->setDate(f.CTarih1);
    ui->edtCTarih2->setDate(f.CTarih2);
    ui->edtTarih1->setDate(f.Tarih1);
    ui->edtTarih2->setDate(f.Tarih2);
    ui->edtTarih->setDate(f.Tarih);
    ui->edtGTarih1->setDate(f.GTarih1);
    ui->edtGTarih2->setDate(f.GTarih2);
    ui->edtMTarih1->setDate(f.MTarih1);
    ui->edtMTarih2->setDate(f.MTarih2);
    ui->edtAyTarih1->setDate(f.AyTarih1);
    ui->edtAyTarih2->setDate(f.AyTarih2);
    if (f.KasaIndex >= 0 && f.KasaIndex < ui->cbKasa->count())
        ui->cbKasa->setCurrentIndex(f.KasaIndex);
}
