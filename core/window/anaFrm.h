#pragma once
#include "FrameHost.h"
#include "StartScreen.h"
#include "WindowServices.h"

#include <QDate>
#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>

namespace Ui {
class Tafrm;
}
class TBackKeyFilter;
class TEditModeController;
class TFilterBar;
class TRentalCalendarGrid;
class TRecordFrame;
class TReportFrame;
struct TSearchCall;
struct TTabRow;

// The main window, the program's only window. Its left column holds the
// icon menu, the filter bar, the title with the search edit and the list of
// the current tab; its right side hosts the working frames (TFrameHost over
// Panel). The tab code (TDMod::ActiveTab) and its row in the tab table
// decide which frame and which list are shown.
//
// The window works through three parts: the filter bar (TFilterBar), edit
// mode with the backdrop, the back key and the sub-forms
// (TEditModeController), and the start screen with its timers
// (TStartScreen); the members below keep their names and forward to them.
// The frames see the window only as TWindowServices.
class Tafrm : public QMainWindow, public TWindowServices
{
    Q_OBJECT

    // First, so that the timer forwarders below can refer to it.
    TStartScreen m_start;

public:
    // frames: the makers of the hosted frames (the program's by default).
    explicit Tafrm(TDMod &dmod, const TFrameFactory &frames = ProgramFrames(),
                   QWidget *parent = nullptr);
    ~Tafrm() override;

    // --- What the frames get (TWindowServices) --------------------------
    void New() override;
    void Edit() override;
    void Cancel() override;
    void NewAddButtonHide() override;
    void NewAddButtonShow() override;
    void OpenSubForm(TFrameKind kind, QWidget *sender) override;
    void SubFormClosed(THostedFrame *frame) override;
    TSubFormState SubFormState() const override;
    void SetSubFormState(TSubFormState state) override;
    TBackState BackState() const override;
    void SetBackState(TBackState state) override;
    TMainListModel &ListItems() const override;
    TFilterDates Filters() const override;
    TFrameHost &Host() const override { return *m_host; }
    TDMod &DMod() const override { return m_dmod; }
    void SetListTitle(const QString &text) override;
    void TabMenu(int tab) override;
    void LoginHandOver() override;
    void ArapcaSetting() override;
    void ReturnToLogin() override;
    void CloseProgram() override;

    // The caption tTitle puts on the window 500 ms after a tab change.
    QString WindowCaption;

    // Login hand-over (the start screen's) and the delayed caption.
    QTimer &tLogin;   // 150 ms after the first show: the login frame
    QTimer &tLogin2;  // started by the login frame's hand-over
    QTimer tTitle;    // 500 ms after a tab change: the caption

    // Hooks of neighbouring parts. AutoNetUploading runs on each tab change
    // while online (a synchronisation round when one is due);
    // BuildRentalCalendar fills the calendar grid sgMusait for a range (by
    // default Kiralamarapor; tests replace it).
    std::function<void()> AutoNetUploading;
    std::function<void(const QDate &first, const QDate &last)> BuildRentalCalendar;

    // --- Navigation -----------------------------------------------------
    void MenuText();
    // Shows the filter panel and the list of a tab and shows or hides the
    // add button.
    void EdtTarihSelect(int tab);
    // The tab whose filter panel and list are shown; differs from
    // ActiveTab only while a cash-report row has opened its record.
    int ListTab() const { return m_listTab; }
    void btnAramaClick();
    void ListeClickItem(int row);
    // Switches the hosted record frame without a full tab change.
    void iMenu(int tab);
    // The calendar grid of tab 13 for first..last, from KIRALAMARAPOR.
    void Kiralamarapor(const QDate &first, const QDate &last);
    // A click on the calendar: the header row (empty plate) lists the
    // rentals of the grid's range for all cars, a car's row that car's (the
    // report frame's second title then names the car and the range).
    void sgMusaitCellClick(const QString &plate);
    TRentalCalendarGrid &CalendarGrid() const { return *m_calendar; }
    void lbMenuClickItem(int tag);
    // Escape (27) or the back key, wherever the focus is (TBackKeyFilter);
    // true when consumed.
    bool FormKeyUp(int key);

    // --- Edit mode ------------------------------------------------------
    void btnYeniClick();
    void AddButtonClick();
    void BackRectangleClick();
    bool BackdropShown() const;

    // --- The frames of the tabs -------------------------------------------
    TRecordFrame *RecordFrameOfTab(int tab) const;
    TReportFrame *ReportFrame() const;
    void SetFilters(const TFilterDates &filters);

    // --- Handlers -------------------------------------------------------
    void tLoginTimer();
    void tLogin2Timer();
    void tTitleTimer();
    void saiAnimatedLogoAnimationFinished();
    void fanFadeOutTransitionFinish();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate();
    void FormResize();
    void ShowTabFrame(const TTabRow &row);
    void RunListCall(const TSearchCall &call);
    // The window caption: message 1, the platform name, a blank and the
    // screen title.
    QString CaptionText() const;
    // What an empty main list says: the search or the range it was listed
    // for, or the tab's title, and that nothing was found.
    QString EmptyListText() const;

    std::unique_ptr<Ui::Tafrm> ui;
    TDMod &m_dmod;
    std::unique_ptr<TFrameHost> m_host;
    std::unique_ptr<TFilterBar> m_filterBar;
    std::unique_ptr<TEditModeController> m_editMode;
    std::unique_ptr<TRentalCalendarGrid> m_calendar;
    std::unique_ptr<TBackKeyFilter> m_backKey;
    int m_listTab = 0;
    // The search text the current list was asked for (upper case); empty
    // for a list of the tab's range.
    QString m_searched;
    bool m_shown = false;
};
