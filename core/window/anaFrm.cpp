/*
 * Joins the login, the tabs, the main list, the filter bar and the rental calendar in the main
 * window. A menu click goes through TabMenu, which switches the frames, runs the tab's list and
 * sets up the filter panel; a search or row click becomes a call record that is then carried out
 * on the matching frame. Two tab codes steer this: ActiveTab is the tab whose frame is in use,
 * m_listTab the one whose list is shown. They part when a cash report row opens its record. Edit
 * mode, back key and sub-forms are passed on to the edit mode controller.
 */
#include "anaFrm.h"

#include "BackKey.h"
#include "DBModul.h"
#include "EditModeController.h"
#include "FilterBar.h"
#include "FrameGuard.h"
#include "IconMenu.h"
#include "ListDispatch.h"
#include "MainListView.h"
#include "MessageNumbers.h"
#include "Platform.h"
#include "RecordFrame.h"
#include "RentalCalendarGrid.h"
#include "SqlText.h"
#include "TabTable.h"
#include "ui_anaFrm.h"

#include <QApplication>

// tLogin and tLogin2 are the start screen's own timers under the window's names, so starting or
// stopping them here acts on m_start.
Tafrm::Tafrm(TDMod &dmod, const TFrameFactory &frames, QWidget *parent)
    : QMainWindow(parent)
    , tLogin(m_start.tLogin)
    , tLogin2(m_start.tLogin2)
    , ui(std::make_unique<Ui::Tafrm>())
    , m_dmod(dmod)
{
    // The layout's widgets exist only after this call, and the helpers built below take them. The
    // frame host comes before the edit mode controller, which is given a reference to it.
    ui->setupUi(this);
    m_host = std::make_unique<TFrameHost>(ui->Panel, frames, *this);
    m_start.Attach(*this, *ui);
    m_filterBar = std::make_unique<TFilterBar>(*ui);
    m_editMode = std::make_unique<TEditModeController>(*ui, *this, m_dmod, *m_host, [this] { MenuText(); });
    m_backKey = std::make_unique<TBackKeyFilter>(*this, [this](int key) { return FormKeyUp(key); });

    tTitle.setInterval(500);
    tTitle.setSingleShot(true);
    connect(&tLogin, &QTimer::timeout, this, &Tafrm::tLoginTimer);
    connect(&tLogin2, &QTimer::timeout, this, &Tafrm::tLogin2Timer);
    connect(&tTitle, &QTimer::timeout, this, &Tafrm::tTitleTimer);

    FillIconMenu(*ui->lbMenu, m_dmod.Lang);
    connect(ui->lbMenu, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        lbMenuClickItem(item->data(Qt::UserRole).toInt());
    });
    connect(ui->Liste, &TMainListView::ClickItem, this, &Tafrm::ListeClickItem);
    ui->Liste->EmptyText = [this] { return EmptyListText(); };
    connect(m_filterBar.get(), &TFilterBar::Search, this, &Tafrm::btnAramaClick);
    m_calendar = std::make_unique<TRentalCalendarGrid>(ui->sgMusait);
    // RunListCall rebuilds the calendar through this hook and skips the rebuild when it is not
    // set.
    BuildRentalCalendar = [this](const QDate &first, const QDate &last) { Kiralamarapor(first, last); };
    // The empty plate stands for all cars.
    connect(m_calendar.get(), &TRentalCalendarGrid::HeaderClicked, this, [this] { sgMusaitCellClick(QString()); });
    connect(m_calendar.get(), &TRentalCalendarGrid::CarClicked, this, &Tafrm::sgMusaitCellClick);

    // Comes last because it sets the filters through m_filterBar.
    FormCreate();
}

Tafrm::~Tafrm() = default;

void Tafrm::FormCreate()
{
    m_dmod.ActiveTab = 0;
    m_dmod.ResetLoginIdentity();
    SetFilters(FilterDefaults(m_dmod.Platform().Now()));
    ui->pListe->hide();
    ui->Title->setText(m_dmod.Lang.Message(Msg::RentalCar));
}

// --- Start ---------------------------------------------------------------

void Tafrm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The window is shown more than once: dropping the borderless flag after the fade hides and
    // shows it again. Without m_shown that would place the window anew and start the login timer a
    // second time.
    if (!m_shown) {
        m_shown = true;
        m_start.FormShow();
    }
}

void Tafrm::saiAnimatedLogoAnimationFinished()
{
    m_start.saiAnimatedLogoAnimationFinished();
}

void Tafrm::fanFadeOutTransitionFinish()
{
    m_start.fanFadeOutTransitionFinish();
}

void Tafrm::tLoginTimer()
{
    tLogin.stop();
    // The cast gives null when no login frame came back, and then nothing is opened.
    if (auto *login = qobject_cast<TLoginFrame *>(m_host->ShowFrame(TFrameKind::Login)))
        login->LoginOpen();
}

void Tafrm::LoginHandOver()
{
    // Only arms the timer, so the login frame is hidden later from the event loop and not inside
    // this call.
    tLogin2.start();
}

void Tafrm::tLogin2Timer()
{
    tLogin2.stop();
    m_host->HideFrame(TFrameKind::Login);
    ui->pListe->show();
    Guarded("login hand-over: showing the rentals frame", [this] { m_host->ShowFrame(FrameOfTab(RentalsTab)); });
    // The order counts from here on: MenuText reads ActiveTab and the m_listTab set by
    // EdtTarihSelect, and CaptionText reads the title that MenuText writes.
    m_dmod.ActiveTab = RentalsTab;
    // The rentals' filter panel and the add button.
    EdtTarihSelect(RentalsTab);
    MenuText();
    setWindowTitle(CaptionText());
    m_dmod.tLogin.start();
}

void Tafrm::ReturnToLogin()
{
    // As before the first login: no tab and no frame of one, the list
    // column and the add button gone, the backdrop lifted.
    if (const TFrameKind tabFrame = TabRow(m_dmod.ActiveTab).Frame; tabFrame != TFrameKind::None)
        Guarded("return to the login: hiding the tab's frame", [&] { m_host->HideFrame(tabFrame); });
    // Cleared only after the tab's frame was looked up by it above.
    m_dmod.ActiveTab = 0;
    NewAddButtonShow();
    ui->fmNewAdd->hide();
    ui->pListe->hide();
    ui->Title->setText(m_dmod.Lang.Message(Msg::RentalCar));
    if (auto *login = qobject_cast<TLoginFrame *>(m_host->ShowFrame(TFrameKind::Login))) {
        login->ClearLoginFields();
        login->LoginOpen();
    }
}

void Tafrm::CloseProgram()
{
    close();
}

// Takes the tab's name from the title label, so MenuText has to run before it when the tab has
// changed.
QString Tafrm::CaptionText() const
{
    return m_dmod.Lang.Message(Msg::WindowCaption) + m_dmod.PlatformName + QLatin1Char(' ') + ui->Title->text();
}

void Tafrm::tTitleTimer()
{
    // WindowCaption was stored by TabMenu half a second earlier. Each further tab change stops the
    // timer first, so quick changes set just the last caption.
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
    m_start.FormResize();
    if (!ui->fmNewAdd->isHidden())
        m_editMode->PlaceAddButton();
}

// --- Titles, right to left -----------------------------------------------

void Tafrm::MenuText()
{
    // With the cash report listed and a row's customer opened, m_listTab is 11 and ActiveTab 3:
    // the window and the report frame keep the cash report's title, while the record frame gets
    // the customers' title.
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
    // A code that is no tab leaves before anything has changed.
    if (TabRow(tab).Kind == TTabKind::None)
        return;
    // Still writes the old tab's titles; the second call below, after ActiveTab and m_listTab have
    // moved on, writes the new ones.
    MenuText();
    ListItems().Templates().Restore();
    ListItems().TemplatesChanged();
    // Drops a caption still waiting from an earlier change; the timer starts again once the new
    // caption is stored.
    tTitle.stop();

    const int oldTab = m_dmod.ActiveTab;
    const TTabSwitchPlan plan = PlanTabSwitch(oldTab, tab, SubFormOpen());
    if (plan.Hide != TFrameKind::None)
        Guarded("tab change: hiding the old tab's frame", [&] { m_host->HideFrame(plan.Hide); });
    if (plan.Show != TFrameKind::None)
        Guarded("tab change: showing the tab's frame", [&] { ShowTabFrame(TabRow(tab)); });
    if (plan.ReloadList)
        Guarded("tab change: listing the tab again", [&] {
            if (TRecordFrame *frame = RecordFrameOfTab(tab))
                frame->Liste(TabListArgs(TabRow(tab), Filters()), ListItems());
        });

    // Set after the frames were switched, because the plan needs the old tab. The filter panel and
    // the titles follow, as both belong to the new tab.
    m_dmod.ActiveTab = tab;
    EdtTarihSelect(tab);
    // Runs only while online and when a handler has been set.
    if (m_dmod.Online && AutoNetUploading)
        AutoNetUploading();
    MenuText();
    WindowCaption = CaptionText();
    tTitle.start();
}

// Brings up the frame of a tab and runs its list. Going from tab 11 to 12 keeps the shared report
// frame, so only the list call at the end makes a difference there.
void Tafrm::ShowTabFrame(const TTabRow &row)
{
    // Read before the host shows the frame, which would change the answer.
    const bool shownNow = m_host->CurrentKind() != row.Frame;
    // The range starts now before the frame's show lists it.
    if (row.StartsNow)
        m_filterBar->StartCarRangeAt(m_dmod.Platform().Now().time());
    // A frame already in place is not shown again by the host. If its range starts now, its own
    // Show is called so that it lists with the new start time.
    if (shownNow)
        m_host->ShowFrame(row.Frame);
    else if (row.StartsNow)
        if (THostedFrame *frame = m_host->Frame(row.Frame))
            frame->Show();
    // The user names are in the filter before the cash report is listed below.
    if (row.List.Op == TListOp::CashReport)
        m_filterBar->FillAccountsOnce(m_dmod.Lookups.UserNames());
    // For a record tab this call holds no operation and does nothing; those frames list themselves
    // when shown.
    RunListCall(ChoiceCall(row.Code, Filters()));
}

// Sets the list column up for a tab. It first goes back to a plain state, with no search, no panel
// and the list in place of the calendar, and then applies what the tab's row asks for. For a code
// that is no tab it stops at the plain state and m_listTab keeps its value.
void Tafrm::EdtTarihSelect(int tab)
{
    m_filterBar->ClearSearch();
    m_searched.clear();
    ui->Liste->show();
    ui->tbArama->show();
    ui->Liste->SetTag(0);
    m_filterBar->ShowPanel(TFilterPanel::None);
    ui->sgMusait->hide();
    const TTabRow &row = TabRow(tab);
    if (row.Kind == TTabKind::None)
        return;
    m_listTab = tab;
    m_filterBar->ShowPanel(row.Panel);
    // Tabs with an add button are done here; the calendar grid and the hiding of the button
    // concern the others.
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

// The tag is the number stored in the menu item's user data; IconMenuStep turns it into a tab, a
// settings page or the close action.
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
        CloseProgram();
        break;
    case TIconMenuAction::None:
        break;
    }
}

// --- Search and row click ------------------------------------------------

void Tafrm::btnAramaClick()
{
    // Searches by m_listTab and not ActiveTab, so after a cash report row opened a record the
    // search still runs the cash report.
    const TSearchCall call = SearchCall(m_listTab, m_filterBar->SearchText(), Filters());
    // Kept for EmptyListText, which names the search when the list stays empty.
    m_searched = call.Args.Search.trimmed();
    RunListCall(call);
    // Puts the tab's titles back after the listing.
    MenuText();
}

QString Tafrm::EmptyListText() const
{
    const TLanguageLists &lists = m_dmod.Lang;
    // Nothing is a number the same in every language; what was asked for
    // comes before it: message 26 ("SEARCH RESULTS") and the text, the
    // range's dates, or the tab's title.
    QString what;
    // A search for "abc" that finds nothing reads as message 26, the quoted text and ": 0".
    // Without a search a range of one day shows that date once, a longer one both dates, and a
    // list without a valid range the tab's title.
    if (!m_searched.isEmpty()) {
        what = lists.Message(26) + QStringLiteral(" \u201C") + m_searched + QStringLiteral("\u201D");
    } else {
        const auto [first, last] = RangeDates(TabRow(m_listTab).List.Range, Filters());
        if (first.isValid())
            what = first == last ? DateText(first) : DateText(first) + QStringLiteral(" - ") + DateText(last);
        else
            what = TabTitle(m_listTab, lists);
    }
    // With nothing to name, the text stays empty instead of a bare ": 0".
    return what.isEmpty() ? QString() : what + QStringLiteral(": 0");
}

void Tafrm::RunListCall(const TSearchCall &call)
{
    Guarded("listing the tab", [&] {
        // Either frame pointer can be null, so each branch tests the one it uses and a call
        // without its frame lists nothing.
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
            // The grid is rebuilt before the details are listed for the same call.
            if (BuildRentalCalendar)
                BuildRentalCalendar(call.First, call.Last);
            if (report)
                report->KiralamaDetay(call.Args.First, call.Args.Last, call.Args.Status);
            break;
        case TSearchOp::AylikCari:
            // A search widens the range to whole months and shows them in the filter before
            // listing; choosing the tab leaves the filter's dates as they are.
            if (call.SetMonths)
                m_filterBar->SetMonths(call.First, call.Last);
            if (report)
                report->AylikCari(ListItems(), call.First, call.Last);
            break;
        case TSearchOp::None:
            break;
        }
    });
}

// --- Rental calendar ------------------------------------------------------

void Tafrm::Kiralamarapor(const QDate &first, const QDate &last)
{
    // The leading :: picks the free function. Inside the class the bare name is the member hook,
    // which the constructor points at this very method.
    m_calendar->Fill(::BuildRentalCalendar(first, last, TRentalCalendarQuery(m_dmod.Db).Rows(first, last)),
                     m_dmod.Lang.Message(Msg::Cars));
}

void Tafrm::sgMusaitCellClick(const QString &plate)
{
    Guarded("calendar click", [&] {
        TReportFrame *report = ReportFrame();
        // Taken from the grid and not from the filter, whose dates may have changed since the grid
        // was filled. Before the first fill there are no days and the click does nothing.
        const QList<QDate> &days = m_calendar->Shown().Days;
        if (!report || days.isEmpty())
            return;
        // The range the grid shows.
        const QString first = DateText(days.first());
        const QString last = DateText(days.last());
        // "0" asks for all cars, as the header click does with its empty plate.
        report->KiralamaDetay(first, last, plate.isEmpty() ? QStringLiteral("0") : plate);
        // The second title names one car and the range, so a click on the header sets none.
        if (plate.size() > 1)
            report->SetETitle(TRentalCalendarQuery(m_dmod.Db).CarTitle(plate) + QStringLiteral("\r\n") + first
                              + QStringLiteral(" - ") + last);
    });
}

void Tafrm::ListeClickItem(int index)
{
    // Guards against an index that no longer fits the list.
    if (index < 0 || index >= ListItems().Count())
        return;
    // Held as its own copy, because the calls below are handed the same list to fill again and the
    // row is still needed then.
    const TListRow row = ListItems().Row(index);
    Guarded("row click", [&] {
        const bool cashReport = TabRow(m_listTab).Click == TRowClick::OtherTabs;
        if (cashReport) {
            // Only rows that stand for a record open one; headers and
            // totals carry no record tab.
            if (!CashRowSwitchesFrame(row))
                return;
            // Has to come before the call is carried out, so that the record's frame is in place
            // when the host is asked for it. A row with Tag1 3 brings up the customers' frame,
            // which then loads the record named by the row's Tag.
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
            // The cast also takes a null frame and gives null, so no separate test is needed.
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

// Moves to a record's frame without touching m_listTab, so the next click on the list is still
// read as one on the cash report.
void Tafrm::iMenu(int tab)
{
    Guarded("cash-report row: switching the frame", [&] {
        if (tab != m_dmod.ActiveTab) {
            // The report frame is left in place on the first row click; a later click on a row of
            // another tab hides the record frame opened before it.
            if (IsRecordTab(m_dmod.ActiveTab))
                m_host->HideFrame(FrameOfTab(m_dmod.ActiveTab));
            // The frame's show skips its own list: the cash report stays.
            SetSubFormState(TSubFormState::Open);
            if (IsRecordTab(tab))
                m_host->ShowFrame(FrameOfTab(tab));
        }
    });
    // The open state is meant for the frame's show alone and ends here, also when the tab was
    // already the current one.
    SetSubFormState(TSubFormState::None);
    m_dmod.ActiveTab = tab;
}

// --- Back key ------------------------------------------------------------

bool Tafrm::FormKeyUp(int key)
{
    // Called by the back key filter made in the constructor, which gets this result back.
    return m_editMode->FormKeyUp(key);
}

TBackState Tafrm::BackState() const
{
    return m_editMode->BackState();
}

void Tafrm::SetBackState(TBackState state)
{
    m_editMode->SetBackState(state);
}

// --- Edit mode -----------------------------------------------------------

void Tafrm::New() { m_editMode->New(); }
void Tafrm::Edit() { m_editMode->Edit(); }
void Tafrm::Cancel() { m_editMode->Cancel(); }
void Tafrm::NewAddButtonHide() { m_editMode->NewAddButtonHide(); }
void Tafrm::NewAddButtonShow() { m_editMode->NewAddButtonShow(); }
void Tafrm::btnYeniClick() { m_editMode->btnYeniClick(); }
void Tafrm::AddButtonClick() { m_editMode->AddButtonClick(); }
void Tafrm::BackRectangleClick() { m_editMode->BackRectangleClick(); }
bool Tafrm::BackdropShown() const { return m_editMode->BackdropShown(); }

// --- Sub-forms -----------------------------------------------------------

void Tafrm::OpenSubForm(TFrameKind kind, QWidget *sender)
{
    // The controller keeps the sub-form state; TabMenu and iMenu reach it through these methods.
    m_editMode->OpenSubForm(kind, sender);
}

void Tafrm::SubFormClosed(THostedFrame *frame)
{
    m_editMode->SubFormClosed(frame);
}

TSubFormState Tafrm::SubFormState() const
{
    return m_editMode->SubFormState();
}

void Tafrm::SetSubFormState(TSubFormState state)
{
    m_editMode->SetSubFormState(state);
}

// --- The frames of the tabs, the list, the filters -------------------------

TRecordFrame *Tafrm::RecordFrameOfTab(int tab) const
{
    // The result can be null, and the callers here test it before use.
    return m_editMode->RecordFrameOfTab(tab);
}

TReportFrame *Tafrm::ReportFrame() const
{
    // Null when the host has no report frame to give, so the list and click calls test it.
    return m_host->FrameAs<TReportFrame>(TFrameKind::List);
}

// The list widget owns the model, so this const method can still hand it out for changes.
TMainListModel &Tafrm::ListItems() const
{
    return ui->Liste->Items();
}

void Tafrm::SetListTitle(const QString &text)
{
    // Lasts until the next MenuText, which writes the tab's title over it.
    ui->Title->setText(text);
}

TFilterDates Tafrm::Filters() const
{
    // Read from the filter bar at each call, so a search uses the dates as they stand then.
    return m_filterBar->Filters();
}

void Tafrm::SetFilters(const TFilterDates &filters)
{
    m_filterBar->SetFilters(filters);
}
