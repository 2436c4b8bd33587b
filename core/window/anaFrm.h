#pragma once
#include "FilterPanels.h"
#include "FrameHost.h"

#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace Ui {
class Tafrm;
}
class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QTableWidget;
class TDMod;
class TMainListModel;
class TMainListView;
class TRecordFrame;
class TReportFrame;
class TSkinFMXComboBox;
class TSkinFMXEdit;
class TSkinFMXTimeEdit;
struct TSearchCall;
struct TTabRow;
class TfmEnabled;
class TfmNewAdd;

// The main window, the program's only window. Its left column holds the
// icon menu, the filter bar, the title with the search edit and the list of
// the current tab; its right side hosts the working frames (TFrameHost over
// Panel). The tab code (TDMod::ActiveTab) decides which frame and which list
// are shown.
class Tafrm : public QMainWindow
{
    Q_OBJECT
public:
    // frames: the makers of the hosted frames (the program's by default).
    explicit Tafrm(TDMod &dmod, const TFrameFactory &frames = ProgramFrames(),
                   QWidget *parent = nullptr);
    ~Tafrm() override;

    TDMod &DMod() const { return m_dmod; }
    TFrameHost &Host() const { return *m_host; }

    // --- Shared state ---------------------------------------------------
    // What Escape or the back key does: 1 consume, 2 close the picker,
    // 3 close the open sub-form; 0 and others nothing.
    int BackState = 0;
    // 1 while a sub-form or an in-place frame switch is in progress over a
    // record frame: edit and cancel do nothing then, and the frames' show
    // operations skip their list loading.
    int Tag = 0;
    // The caption tTitle puts on the window 500 ms after a tab change.
    QString WindowCaption;

    // Login hand-over and the delayed caption.
    QTimer tLogin;   // 150 ms after the first show: the login frame
    QTimer tLogin2;  // started by the login frame once the user may work
    QTimer tTitle;   // 500 ms after a tab change: the caption

    // Hooks of neighbouring parts. AutoNetUploading runs on each tab change
    // while online (a synchronisation round when one is due);
    // BuildRentalCalendar fills the calendar grid sgMusait for a range.
    std::function<void()> AutoNetUploading;
    std::function<void(const QDate &first, const QDate &last)> BuildRentalCalendar;

    // --- Navigation -----------------------------------------------------
    void TabMenu(int tab);
    void MenuText();
    void ArapcaSetting();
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
    void lbMenuClickItem(int tag);
    // Escape (27) or the back key; true when consumed.
    bool FormKeyUp(int key);

    // --- Edit mode ------------------------------------------------------
    void New();
    void Edit();
    void Cancel();
    void NewAddButtonHide();
    void NewAddButtonShow();
    void btnYeniClick();
    void AddButtonClick();
    void BackRectangleClick();
    bool BackdropShown() const;

    // --- Sub-forms ------------------------------------------------------
    // Opens a record frame as a sub-form for a lookup control.
    void OpenSubForm(TFrameKind kind, QWidget *sender);
    // Called by a sub-form's own close.
    void SubFormClosed(TRecordFrame *frame);
    TRecordFrame *OpenSubFormFrame() const;

    // --- What the frames read -------------------------------------------
    TRecordFrame *RecordFrameOfTab(int tab) const;
    TReportFrame *ReportFrame() const;
    TMainListView *Liste() const;
    TMainListModel &ListItems() const;
    QLabel *Title() const;
    TSkinFMXEdit *edtArama() const;
    TSkinFMXComboBox *cbKasa() const;
    QTableWidget *sgMusait() const;
    TfmNewAdd *fmNewAdd() const;
    // nullptr until edit mode first needs it.
    TfmEnabled *fmEnabled() const;
    TFilterDates Filters() const;
    void SetFilters(const TFilterDates &filters);

    // --- Handlers -------------------------------------------------------
    void tLoginTimer();
    void tLogin2Timer();
    void tTitleTimer();
    void saiAnimatedLogoAnimationFinished();
    void fanFadeOutTransitionFinish();
    // The search of a time edit of the car filter, after a user change only.
    void edtSaatChange(TSkinFMXTimeEdit *edit);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormResize();
    void ConnectFilterBar();
    void ShowTabFrame(const TTabRow &row);
    void RunListCall(const TSearchCall &call);
    void PlaceAddButton();
    void ShowBackdrop();
    void SetFill(QRgb argb);
    // The window caption: message 1, the platform name, a blank and the
    // screen title.
    QString CaptionText() const;
    QList<QWidget *> FilterPanels() const;
    QWidget *FilterPanel(TFilterPanel panel) const;

    std::unique_ptr<Ui::Tafrm> ui;
    TDMod &m_dmod;
    std::unique_ptr<TFrameHost> m_host;
    QPointer<TfmEnabled> m_fmEnabled;
    QPointer<TRecordFrame> m_subForm;
    QGraphicsOpacityEffect *m_logoOpacity = nullptr;
    QPropertyAnimation *fanFadeOutTransition = nullptr;
    QList<QObject *> m_popups; // the filter bar's calendars and account list
    int m_listTab = 0;
    bool m_shown = false;
};
