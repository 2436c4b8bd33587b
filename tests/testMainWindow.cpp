// The main window with recorder frames: tab switch, back key, edit mode,
// search and row click, filter bar, captions and start.
#include "BackKey.h"
#include "DBModul.h"
#include "FakePlatform.h"
#include "FilterPanels.h"
#include "IconMenu.h"
#include "InterposerObject.h"
#include "LanguageLists.h"
#include "MainList.h"
#include "MainListView.h"
#include "RecorderFrames.h"
#include "RentalFrames.h"
#include "frmAyarlar.h"
#include "frmListe.h"
#include "frmLogin.h"
#include "frmResim.h"
#include "StandInFrame.h"
#include "StartupNetwork.h"
#include "TabTable.h"
#include "WindowPlacement.h"
#include "anaFrm.h"
#include "frmAdd.h"
#include "frmEnabled.h"

#include <QComboBox>
#include <QPainter>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

namespace {

// A logged-in window (rentals tab) over recorder frames, in English unless
// a language is given; more puts other frames in place of recorders. The
// log starts empty after the login.
struct TWindow
{
    explicit TWindow(bool login = true, int language = 2,
                     const std::function<void(TFrameFactory &)> &more = {})
    {
        // The language and its lists are set before the window is made, so the window finds its
        // texts from the start.
        dmod.DilIndex = language;
        FillLanguageLists(language, dmod.Lang);
        dmod.PlatformName = "WIN";
        // The recorders write each call into log, and makes counts how often a frame of each kind
        // was created.
        frames = RecorderFrames(log, &makes);
        // Runs after the recorders are registered, so that what it registers for a kind takes the
        // recorder's place.
        if (more)
            more(frames);
        w = std::make_unique<Tafrm>(dmod, frames);
        w->show();
        if (login) {
            // The start screen has run its course: the frame panel is shown.
            w->saiAnimatedLogoAnimationFinished();
            // The steps that animation and timers would run are called by hand and in their real
            // order. The timers are stopped so that none fires later and adds to the log or
            // changes the caption in the middle of a test.
            w->fanFadeOutTransitionFinish();
            w->tLogin.stop();
            // The hand-over after a login: it opens the rentals tab, so a test starts with tab 1
            // active.
            w->tLogin2Timer();
            w->tTitle.stop();
            log.clear();
        }
    }
    TRecorderRecordFrame *Frame(TFrameKind kind) const
    {
        // Gives null while the frame has not been made yet. The cast is unchecked, so ask only for
        // kinds that are still registered as recorders.
        return static_cast<TRecorderRecordFrame *>(w->Host().Frame(kind));
    }
    // An unknown name gives null, and most callers use the result straight away: a renamed control
    // ends in a crash, not in a failed comparison.
    template <class T = QWidget> T *Child(const char *name) const { return w->findChild<T *>(name); }
    QString ShownPanel() const
    {
        // Returns the first filter panel that is not hidden. isHidden looks at the panel's own
        // state, so the answer does not depend on whether its parents are on screen. The customers
        // tab has no panel and gives "none".
        for (const char *name : {"pLeftKiralama", "pLeftAraba", "pLeftCari", "pLeftUst", "PLeftKasa",
                                 "PLeftGelir", "PLeftMuait", "PLeftAylik"})
            if (!Child(name)->isHidden())
                return name;
        return "none";
    }
    bool AddButtonShown() const { return !Child("fmNewAdd")->isHidden(); }
    bool MenuEnabled() const { return Child("pnlMenu")->isEnabled(); }
    // nullptr until edit mode first needs it.
    TfmEnabled *Backdrop() const { return w->findChild<TfmEnabled *>(); }
    // The null check comes first, since the backdrop is not made until it is needed.
    bool BackdropUp() const { return Backdrop() && !Backdrop()->isHidden(); }
    QString Title() const { return Child<QLabel>("Title")->text(); }
    int AddRow(TListItemType kind, int tag, int tag1)
    {
        // The height is left at its default. The returned index is what ListeClickItem takes.
        TListRow row;
        row.Kind = kind;
        row.Tag = tag;
        row.Tag1 = tag1;
        return w->ListItems().Add(row);
    }

    // The order of the members matters: dmod is built from platform and network, the window from
    // dmod and frames, and the recorders write into log. Destruction runs backwards, so the window
    // goes first while all of these still exist.
    TFakePlatform platform; // 21.12.2026 10:00
    TNoStartupNetwork network;
    TDMod dmod{platform, network};
    QStringList log;
    QMap<TFrameKind, int> makes;
    TFrameFactory frames;
    std::unique_ptr<Tafrm> w;
};

// A null button counts as hidden, since a frame need not have every button.
bool Visible(QAbstractButton *button) { return button && !button->isHidden(); }

// A record frame whose show fails.
class TFailingFrame : public TRecorderRecordFrame
{
public:
    using TRecorderRecordFrame::TRecorderRecordFrame;
    void Show() override { throw std::runtime_error("the frame is broken"); }
};

// A frame that paints itself red all over.
class TRedFrame : public THostedFrame
{
public:
    explicit TRedFrame(QWidget *parent) : THostedFrame(TFrameKind::List, parent) {}

protected:
    // Covers the whole rectangle, so any part another frame leaves open shows pure red.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::red); }
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // The layout direction belongs to the application, not to a window. Without this the tests
    // after a right-to-left one would start mirrored.
    void cleanup() { QApplication::setLayoutDirection(Qt::LeftToRight); }

    void aLongTitleLeavesTheSearchItsRoom();
    void tabSwitch_data();
    void tabSwitch();
    void reportFrameStaysBeneathRecordFrame();
    void aFailingFrameIsLoggedAndTheSwitchGoesOn();
    void backKey_data();
    void backKey();
    void backKeyClosesTheOpenSubForm_data();
    void backKeyClosesTheOpenSubForm();
    void backKeyFromTheFocusedField_data();
    void backKeyFromTheFocusedField();
    void escapeThatClosesAPopupStaysWithIt();
    void editMode_data();
    void editMode();
    void addButtonFollowsResize();
    void at700PixelsEveryMenuRowAndTheAddButtonShow();
    void backdropKeepsTheKeyboardOutOfTheList();
    void search_data();
    void search();
    void click_data();
    void click();
    void cashReportSearchKeepsWorkingAfterAClick();
    void emptyListSaysWhatFoundNothing_data();
    void emptyListSaysWhatFoundNothing();
    void enterOnARowOpensIt_data();
    void enterOnARowOpensIt();
    void filterDefaultsOfTheWindow();
    void carTimeSearchesOnlyAfterAUserChange();
    void searchEditIsUpperCaseAndEnterSearches();
    void delayedCaption();
    void startSequence();
    void placement_data();
    void placement();
    void frameHost();
    void hostedFramesHideWhatLiesBeneath_data();
    void hostedFramesHideWhatLiesBeneath();
    void iconMenu_data();
    void iconMenu();
    void iconMenuSettingsOverRecordTab();
    void windowTextsAreTheLanguages_data();
    void windowTextsAreTheLanguages();
    void returnToLoginAfterTheDeletion();
    void rightToLeft();
    void loginHandOverReadsInTheLanguagesDirection_data();
    void loginHandOverReadsInTheLanguagesDirection();
};

// --- Tab switch -----------------------------------------------------------

void TestMainWindow::tabSwitch_data()
{
    QTest::addColumn<int>("oldTab");
    QTest::addColumn<int>("newTab");
    QTest::addColumn<int>("windowTag");
    // The calls are compared as one exact list, so their order counts and an extra call fails the
    // row as much as a lost one.
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("addButton");

    // Today is 21.12.2026: rentals 20.12. .. 30.12., calendar 19.12. .. 02.01.
    QTest::newRow("rentals -> cars") << 1 << 2 << 0 << QStringList{"Kiralama.Hide", "Araba.Show"} << "pLeftAraba" << true;
    // Choosing the active rentals tab again reloads its list, but not while a sub-form is open, as
    // the next row shows. The other tabs do nothing when chosen again.
    QTest::newRow("rentals again reloads") << 1 << 1 << 0
        << QStringList{"Kiralama.Liste(0|||20.12.2026|30.12.2026)"} << "pLeftKiralama" << true;
    QTest::newRow("rentals again with sub-form open") << 1 << 1 << 1 << QStringList{} << "pLeftKiralama" << true;
    QTest::newRow("cars again") << 2 << 2 << 0 << QStringList{} << "pLeftAraba" << true;
    QTest::newRow("rentals -> customers") << 1 << 3 << 0 << QStringList{"Kiralama.Hide", "Musteri.Show"} << "none" << true;
    QTest::newRow("rentals -> accounts") << 1 << 4 << 0 << QStringList{"Kiralama.Hide", "Cari.Show"} << "pLeftCari" << true;
    QTest::newRow("rentals -> policies") << 1 << 5 << 0 << QStringList{"Kiralama.Hide", "Bakim.Show"} << "pLeftUst" << true;
    QTest::newRow("fines -> cash box") << 6 << 7 << 0 << QStringList{"ArabaCeza.Hide", "Kasa.Show"} << "pLeftUst" << true;
    QTest::newRow("transfers -> rentals") << 8 << 1 << 0 << QStringList{"Transfer.Hide", "Kiralama.Show"} << "pLeftKiralama" << true;
    // A report tab hides the record frame, shows the shared List frame and then has it fill
    // itself. Reports have no records to add, so the add button goes.
    QTest::newRow("rentals -> cash report") << 1 << 11 << 0
        << QStringList{"Kiralama.Hide", "List.Show", "List.KasaRaporu(0)", "List.ClearETitle"} << "PLeftKasa" << false;
    // From report to report the List frame stays in place, so neither a Hide nor a Show is logged,
    // just the new report.
    QTest::newRow("cash report -> income") << 11 << 12 << 0 << QStringList{"List.KiraGelirleri"} << "PLeftGelir" << false;
    // The calendar is built before its detail list is asked for, both with the same range.
    QTest::newRow("cash report -> calendar") << 11 << 13 << 0
        << QStringList{"Calendar(19.12.2026|02.01.2027)", "List.KiralamaDetay(19.12.2026|02.01.2027|0)"} << "PLeftMuait" << false;
    // Whole months around today: from the first day two months back, 01.10., to the last day of
    // next month, 31.01.
    QTest::newRow("calendar -> monthly") << 13 << 14 << 0
        << QStringList{"List.AylikCari(01.10.2026|31.01.2027)"} << "PLeftAylik" << false;
    QTest::newRow("monthly again") << 14 << 14 << 0 << QStringList{} << "PLeftAylik" << false;
    // No List.Hide here: the report frame stays shown beneath the record frame.
    QTest::newRow("cash report -> accounts") << 11 << 4 << 0 << QStringList{"Cari.Show"} << "pLeftCari" << true;
    QTest::newRow("transfers -> cars") << 8 << 2 << 0 << QStringList{"Transfer.Hide", "Araba.Show"} << "pLeftAraba" << true;
}

void TestMainWindow::tabSwitch()
{
    QFETCH(int, oldTab);
    QFETCH(int, newTab);
    QFETCH(int, windowTag);
    QFETCH(QStringList, calls);
    QFETCH(QString, panel);
    QFETCH(bool, addButton);

    TWindow t;
    // The hook logs into the same list as the frames, so its place among their calls is checked
    // too.
    t.w->BuildRentalCalendar = [&](const QDate &a, const QDate &b) {
        t.log << "Calendar(" + a.toString("dd.MM.yyyy") + '|' + b.toString("dd.MM.yyyy") + ')';
    };
    // After the login the window is on tab 1 already; calling TabMenu for it would be a reload and
    // not a switch.
    if (oldTab != 1)
        t.w->TabMenu(oldTab);
    t.log.clear();
    // Set right before the switch under test, so that the way to the old tab runs without an open
    // sub-form.
    t.w->SetSubFormState(TSubFormState(windowTag));
    t.w->TabMenu(newTab);

    QCOMPARE(t.log, calls);
    QCOMPARE(t.dmod.ActiveTab, newTab);
    QCOMPARE(t.ShownPanel(), panel);
    QCOMPARE(t.AddButtonShown(), addButton);
    QCOMPARE(t.w->Host().CurrentKind(), FrameOfTab(newTab));
    // On tab 13 the calendar grid takes the place of the list; on the others it is the reverse.
    QCOMPARE(t.Child("Liste")->isHidden(), newTab == 13);
    QCOMPARE(t.Child("sgMusait")->isHidden(), newTab != 13);
    // A tab change never leaves edit mode's look behind.
    QVERIFY(!t.BackdropUp());
    QVERIFY(t.MenuEnabled());
}

void TestMainWindow::reportFrameStaysBeneathRecordFrame()
{
    TWindow t;
    t.w->TabMenu(12);
    t.w->TabMenu(3);
    // Both frames are shown at once, and CurrentKind names the one on top.
    QVERIFY(t.w->Host().IsShown(TFrameKind::List));
    QCOMPARE(t.w->Host().CurrentKind(), TFrameKind::Musteri);
    // Frames are made once and kept.
    t.w->TabMenu(12);
    t.w->TabMenu(3);
    // The second round over both tabs must not create anything: frames keep what they hold between
    // visits.
    QCOMPARE(t.makes.value(TFrameKind::Musteri), 1);
    QCOMPARE(t.makes.value(TFrameKind::List), 1);
    QCOMPARE(t.Frame(TFrameKind::Musteri)->parentWidget(), t.Child("Panel"));
}

void TestMainWindow::aFailingFrameIsLoggedAndTheSwitchGoesOn()
{
    TWindow t;
    // Registering this late still works because the cars frame is made on first use and nothing
    // has asked for it yet.
    t.frames.Register(TFrameKind::Araba, [&t](TWindowServices &w, QWidget *parent) -> THostedFrame * {
        return new TFailingFrame(TFrameKind::Araba, w, parent, t.log);
    });
    // Has to stand before the switch. It also makes the test fail if the warning does not come, so
    // the error is proved to be logged and not just swallowed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^tab change: showing the tab's frame failed: "
                                                          "std::runtime_error .*: the frame is broken$"));
    t.w->TabMenu(2);
    // What comes after the failed show still has to happen: active tab, filter panel, add button
    // and title all belong to cars.
    QCOMPARE(t.dmod.ActiveTab, 2);
    QCOMPARE(t.ShownPanel(), QString("pLeftAraba"));
    QVERIFY(t.AddButtonShown());
    QCOMPARE(t.Title(), QString("Cars"));
}

// --- Back key -------------------------------------------------------------

void TestMainWindow::backKey_data()
{
    // The states are passed as plain numbers of TBackState. In 0 the key is left alone, in 1 it is
    // swallowed once and the state drops to 0, and in 2 it closes the picker and leaves 1.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<int>("newState");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("escape in 0") << int(Qt::Key_Escape) << 0 << false << 0 << QStringList{};
    QTest::newRow("escape in 1") << int(Qt::Key_Escape) << 1 << true << 0 << QStringList{};
    QTest::newRow("back key in 1") << int(Qt::Key_Back) << 1 << true << 0 << QStringList{};
    QTest::newRow("escape in 2 closes the picker") << int(Qt::Key_Escape) << 2 << true << 1 << QStringList{"Picker.Exit"};
    // In state 4 the window neither takes the key nor changes the state.
    QTest::newRow("escape in 4") << int(Qt::Key_Escape) << 4 << false << 4 << QStringList{};
    QTest::newRow("other key in 1") << int(Qt::Key_A) << 1 << false << 1 << QStringList{};
}

void TestMainWindow::backKey()
{
    QFETCH(int, key);
    QFETCH(int, state);
    QFETCH(bool, consumed);
    QFETCH(int, newState);
    QFETCH(QStringList, calls);

    TWindow t;
    // The picker is open in every row, so it is the state, and not the shown frame, that decides
    // whether it closes.
    t.w->Host().ShowFrame(TFrameKind::Picker);
    t.log.clear();
    t.w->SetBackState(TBackState(state));
    QCOMPARE(t.w->FormKeyUp(key), consumed);
    QCOMPARE(int(t.w->BackState()), newState);
    QCOMPARE(t.log, calls);
    // The picker may go only along with its own Exit; in the other states it has to stay open.
    QCOMPARE(t.w->Host().IsShown(TFrameKind::Picker), !calls.contains("Picker.Exit"));
    if (calls.contains("Picker.Exit"))
        QCOMPARE(t.w->Host().CurrentKind(), TFrameKind::Kiralama);
}

void TestMainWindow::backKeyClosesTheOpenSubForm_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("customer") << int(TFrameKind::Musteri);
    QTest::newRow("car") << int(TFrameKind::Araba);
    QTest::newRow("transfer") << int(TFrameKind::Transfer);
    QTest::newRow("location") << int(TFrameKind::Konum);
}

void TestMainWindow::backKeyClosesTheOpenSubForm()
{
    QFETCH(int, kind);
    const auto subKind = TFrameKind(kind);
    TWindow t;
    // Plays the field that asked for the sub-form. It is a local declared after the window, so it
    // is gone before the window is.
    QLineEdit lookup;
    t.w->OpenSubForm(subKind, &lookup);
    // OpenSubForm sets two states together: one blocks edit mode and tab reloads, the other tells
    // the back key what to close.
    QCOMPARE(t.w->SubFormState(), TSubFormState::Open);
    QCOMPARE(t.w->BackState(), TBackState::SubFormOpen);
    QCOMPARE(t.Frame(subKind)->ESender.data(), &lookup);
    t.log.clear();

    QVERIFY(t.w->FormKeyUp(Qt::Key_Escape));
    // The frame's own cancel runs before it is hidden, so it can still tidy up while it is shown.
    QCOMPARE(t.log, (QStringList{FrameKindName(subKind) + ".btncancel2Click", FrameKindName(subKind) + ".Hide"}));
    QVERIFY(!t.w->Host().IsShown(subKind));
    QCOMPARE(t.w->SubFormState(), TSubFormState::None);
    // Closing leaves the consuming state, so one more press of the key is swallowed and does not
    // reach past the window.
    QCOMPARE(t.w->BackState(), TBackState::Consume);
    QCOMPARE(t.w->Host().CurrentKind(), TFrameKind::Kiralama);
    // Out of sub-form mode: edit mode works again.
    t.w->Edit();
    QVERIFY(t.BackdropUp());
}

void TestMainWindow::backKeyFromTheFocusedField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("newState");
    QTest::addColumn<QStringList>("calls");

    // The same outcomes as in backKey, but here the key first goes to a field that might keep it
    // for itself.
    QTest::newRow("search field, escape in 0") << "edtArama" << int(Qt::Key_Escape) << 0 << 0 << QStringList{};
    QTest::newRow("search field, escape in 1") << "edtArama" << int(Qt::Key_Escape) << 1 << 0 << QStringList{};
    QTest::newRow("search field, escape in 2") << "edtArama" << int(Qt::Key_Escape) << 2 << 1 << QStringList{"Picker.Exit"};
    QTest::newRow("search field, back key in 2") << "edtArama" << int(Qt::Key_Back) << 2 << 1 << QStringList{"Picker.Exit"};
    QTest::newRow("search field, other key in 2") << "edtArama" << int(Qt::Key_A) << 2 << 2 << QStringList{};
    QTest::newRow("date filter, escape in 2") << "edtKTarih1" << int(Qt::Key_Escape) << 2 << 1 << QStringList{"Picker.Exit"};
}

// The key goes to the focused control, as a user's key does.
void TestMainWindow::backKeyFromTheFocusedField()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, state);
    QFETCH(int, newState);
    QFETCH(QStringList, calls);

    TWindow t;
    // A widget gets the keyboard focus only in an active window, so the test waits for that first.
    QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
    t.w->Host().ShowFrame(TFrameKind::Picker);
    t.log.clear();
    QWidget *edit = t.Child(field.toLatin1());
    edit->setFocus();
    // Focus can arrive later than the call. Without the wait the key might go to another widget,
    // or to none.
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    t.w->SetBackState(TBackState(state));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(t.log, calls);
    QCOMPARE(int(t.w->BackState()), newState);
    // In these rows the log is empty exactly when the picker must stay open.
    QCOMPARE(t.w->Host().IsShown(TFrameKind::Picker), calls.isEmpty());
    // The second press only ends the consuming state.
    if (newState == 1) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(int(t.w->BackState()), 0);
        QCOMPARE(t.log, calls);
    }
}

void TestMainWindow::escapeThatClosesAPopupStaysWithIt()
{
    TWindow t;
    QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
    // The account box cbKasa belongs to the cash report's filter panel, so that tab has to be the
    // open one.
    t.w->TabMenu(11);
    t.w->Host().ShowFrame(TFrameKind::Picker);
    t.w->SetBackState(TBackState::PickerOpen);
    auto *accounts = t.Child<QComboBox>("cbKasa");
    // A combo box without entries opens no popup, so it needs some first.
    accounts->addItems({"Cash", "Bank"});
    accounts->setFocus();
    t.log.clear();
    accounts->showPopup();
    QTRY_VERIFY(QApplication::activePopupWidget());
    // The popup is a window of its own with its own keyboard input, so the key is sent there as a
    // real one would be.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // (Closing the account list refreshes the cash report.)
    QVERIFY(!t.log.contains("Picker.Exit"));
    // Had the window seen that escape too, the state would have dropped to the consuming one.
    QCOMPARE(t.w->BackState(), TBackState::PickerOpen);
    // The next escape is the window's.
    t.log.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(t.log, QStringList{"Picker.Exit"});
}

// --- Edit mode ------------------------------------------------------------

void TestMainWindow::editMode_data()
{
    // Steps are words that editMode turns into calls, run in order; "tab:2" switches to tab 2.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("buttons"); // edit, cancel, save shown: "ECS" letters
    QTest::addColumn<bool>("backdrop");
    QTest::addColumn<bool>("addButton");
    QTest::addColumn<int>("backState");
    QTest::addColumn<QString>("title");

    QTest::newRow("browse") << QStringList{} << "" << false << true << 0 << "Rental Car";
    // A new record can be cancelled or saved, while editing an existing one shows edit and cancel.
    // In both cases the backdrop locks the list and the add button goes.
    QTest::newRow("new") << QStringList{"new"} << "CS" << true << false << 1 << "Rental Car";
    QTest::newRow("edit") << QStringList{"edit"} << "EC" << true << false << 1 << "Edit Rental Car";
    // Cancel ends the look of edit mode, but the back state stays at 1, so the next back key is
    // still swallowed.
    QTest::newRow("edit, cancel") << QStringList{"edit", "cancel"} << "" << false << true << 1 << "Rental Car";
    // While a sub-form is open edit does nothing, and cancel in the next row leaves the running
    // edit as it is.
    QTest::newRow("edit with a sub-form open") << QStringList{"tag1", "edit"} << "" << false << true << 0 << "Rental Car";
    QTest::newRow("cancel with a sub-form open") << QStringList{"new", "tag1", "cancel"} << "CS" << true << false << 1 << "Rental Car";
    QTest::newRow("add button") << QStringList{"add"} << "CS" << true << false << 1 << "Rental Car";
    // Unlike the add button, this one also changes the title to the new-record form.
    QTest::newRow("new record button") << QStringList{"yeni"} << "CS" << true << false << 1 << "New Rental Car";
    QTest::newRow("backdrop click while editing") << QStringList{"edit", "backdrop"} << "EC" << true << false << 1 << "Edit Rental Car";
    // A click on the backdrop unlocks the list only once the frame itself has left edit mode,
    // which the window can tell from the frame's hidden cancel button. While editing, the row
    // before, the click changes nothing.
    QTest::newRow("backdrop click after the edit ended") << QStringList{"edit", "frameLeavesEdit", "backdrop"} << "" << false << true << 1 << "Rental Car";
    QTest::newRow("cars: edit") << QStringList{"tab:2", "edit"} << "EC" << true << false << 1 << "Edit Cars";
    // Report tabs have no record frame to edit, so new is ignored there.
    QTest::newRow("cash report: new") << QStringList{"tab:11", "new"} << "" << false << false << 0 << "Cash Register Reports";
    QTest::newRow("cash report: backdrop click") << QStringList{"tab:11", "backdrop"} << "" << false << false << 0 << "Cash Register Reports";
    // Changing the tab ends the look of edit mode without a cancel, yet the back state keeps its
    // 1.
    QTest::newRow("editing, then another tab") << QStringList{"edit", "tab:3"} << "" << false << true << 1 << "Client Information";
}

void TestMainWindow::editMode()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, buttons);
    QFETCH(bool, backdrop);
    QFETCH(bool, addButton);
    QFETCH(int, backState);
    QFETCH(QString, title);

    TWindow t;
    // The login may have left another state behind; the expected numbers count from idle.
    t.w->SetBackState(TBackState::Idle);
    // The backdrop is made on first need. If it exists, its signal is sent as a click would send
    // it; if not, as in the cash report row, the window's handler is called directly.
    for (const QString &step : steps) {
        if (step.startsWith("tab:"))
            t.w->TabMenu(step.mid(4).toInt());
        else if (step == "new")
            t.w->New();
        else if (step == "edit")
            t.w->Edit();
        else if (step == "cancel")
            t.w->Cancel();
        else if (step == "tag1")
            t.w->SetSubFormState(TSubFormState::Open);
        else if (step == "add")
            QMetaObject::invokeMethod(t.Child("fmNewAdd"), "btnAddClick");
        else if (step == "yeni")
            t.w->btnYeniClick();
        else if (step == "frameLeavesEdit")
            t.w->RecordFrameOfTab(t.dmod.ActiveTab)->btncancel->hide();
        else if (step == "backdrop" && t.Backdrop())
            emit t.Backdrop()->BackRectangleClick();
        else if (step == "backdrop")
            t.w->BackRectangleClick();
    }
    const int tab = t.dmod.ActiveTab;
    // Report tabs give null here, so the button checks are left out for them and the checks after
    // this block carry the row.
    if (TRecordFrame *frame = t.w->RecordFrameOfTab(tab)) {
        QString shown;
        if (Visible(frame->btnEdit)) shown += 'E';
        if (Visible(frame->btncancel)) shown += 'C';
        if (Visible(frame->btnKaydet)) shown += 'S';
        QCOMPARE(shown, buttons);
        QVERIFY(!Visible(frame->btnGeri));
        // A frame may lack this button. Where it exists it is disabled for as long as the backdrop
        // is up.
        if (frame->btnOdeme)
            QCOMPARE(frame->btnOdeme->isEnabled(), !backdrop);
    }
    QCOMPARE(t.BackdropUp(), backdrop);
    // The window's own answer has to match the real state of the backdrop widget.
    QCOMPARE(t.w->BackdropShown(), backdrop);
    QCOMPARE(t.MenuEnabled(), !backdrop);
    QCOMPARE(t.AddButtonShown(), addButton);
    QCOMPARE(int(t.w->BackState()), backState);
    QCOMPARE(t.Title(), title);
    // The backdrop has to cover the list column exactly: any strip left open could still be
    // clicked.
    if (backdrop)
        QCOMPARE(t.Backdrop()->geometry(), t.Child("pListe")->rect());
    if (steps.contains("add"))
        QVERIFY(t.log.contains("Kiralama.FormClear"));
    // From the clearing on there may be exactly these two calls: the form is emptied first and
    // only then gets the focus, with nothing after it.
    if (steps.contains("yeni"))
        QCOMPARE(t.log.mid(t.log.indexOf("Kiralama.FormClear")), (QStringList{"Kiralama.FormClear", "Kiralama.FocusFirstField"}));
}

void TestMainWindow::addButtonFollowsResize()
{
    TWindow t;
    t.w->resize(900, 700);
    auto *add = t.Child<TfmNewAdd>("fmNewAdd");
    // The circle is 60 across, centred, with its top 150 above the bottom edge: at 900 by 700 it
    // stands at 420, 550.
    QTRY_COMPARE(add->Circle(), QRect((900 - 60) / 2, 700 - 150, 60, 60));
    t.w->New();
    // Resized while the button is hidden. Its new place, 370, 500, has to be right as soon as
    // cancel shows it again.
    t.w->resize(800, 650);
    QVERIFY(!t.AddButtonShown());
    t.w->Cancel();
    QCOMPARE(add->Circle(), QRect((800 - 60) / 2, 650 - 150, 60, 60));
}

// A window 700 high (a desktop 800 high): the icon menu keeps every row in
// sight, the exit too, without a scroll bar; the add button shows its circle
// and the circle's shadow, nothing square behind it.
void TestMainWindow::at700PixelsEveryMenuRowAndTheAddButtonShow()
{
    TWindow t;
    t.w->resize(772, 700);
    QVERIFY(QTest::qWaitForWindowExposed(t.w.get()));
    auto *menu = t.Child<QListWidget>("lbMenu");
    QTRY_COMPARE(t.w->height(), 700);
    // Lets the menu be laid out for the new height before its rows are measured.
    QCoreApplication::processEvents();
    QVERIFY(!menu->verticalScrollBar()->isVisible());
    // Contains has to hold for the full rectangle, so a row cut off at the bottom fails as well.
    for (int i = 0; i < menu->count(); ++i)
        QVERIFY2(menu->viewport()->rect().contains(menu->visualItemRect(menu->item(i))), qPrintable(QString::number(i)));
    QCOMPARE(menu->item(menu->count() - 1)->data(Qt::UserRole).toInt(), 101);
    // A click on the exit's row still closes the window.
    const QRect exit = menu->visualItemRect(menu->item(menu->count() - 1));
    // Clicked at its real place, so the row has to be reachable as well as painted.
    QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, exit.center());
    QVERIFY(!t.w->isVisible());
    // Closing only hid the window; the object lives on and can be shown again for the pictures
    // below.
    t.w->show();

    auto *add = t.Child<TfmNewAdd>("fmNewAdd");
    QVERIFY(!add->isHidden());
    const QRect circle = add->Circle();
    // One picture with the button and one without: where the two agree, the button paints nothing.
    const QImage with = t.w->grab().toImage();
    add->hide();
    const QImage without = t.w->grab().toImage();
    add->show();
    // The pictures are in device pixels but the positions in logical ones, so each point is
    // scaled: on a screen with ratio 2, (10, 20) is read at (20, 40).
    const qreal ratio = with.devicePixelRatio();
    const auto at = [ratio](const QImage &image, QPoint p) { return image.pixelColor(p * ratio); };
    // The corner of the circle's square is what lies beneath.
    QCOMPARE(at(with, circle.topLeft() + QPoint(1, 1)), at(without, circle.topLeft() + QPoint(1, 1)));
    // One pixel in from the right and four below the square, a spot where a square background or a
    // square shadow would show.
    QCOMPARE(at(with, circle.bottomRight() + QPoint(-1, 4)), at(without, circle.bottomRight() + QPoint(-1, 4)));
    // The shadow goes on below the circle instead of ending at its square.
    const QPoint below(circle.center().x(), circle.bottom() + 2);
    // Darker than without the button, two pixels below the circle: the shadow must not be cut off
    // at the edge.
    QVERIFY(at(with, below).lightness() < at(without, below).lightness());
}

// While edit mode locks the list column, nothing under the backdrop takes
// the focus or a key: not by Tab, not by typing, not by a click.
void TestMainWindow::backdropKeepsTheKeyboardOutOfTheList()
{
    TWindow t;
    QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
    auto *search = t.Child<TSkinFMXEdit>("edtArama");
    QWidget *column = t.Child("pListe");
    // The focus starts inside the column that is about to be locked, so New has to move it out.
    search->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), search);
    t.w->New();
    QVERIFY(t.BackdropUp());
    // No focus at all is fine too; what matters is that no widget inside the list column holds it.
    const auto outside = [column] {
        QWidget *focus = QApplication::focusWidget();
        return !focus || !column->isAncestorOf(focus);
    };
    QVERIFY(outside());
    // Checked after every press, so a single stop inside the column on the way round is caught and
    // its name reported.
    for (int i = 0; i < 25; ++i) {
        QTest::keyClick(t.w.get(), Qt::Key_Tab);
        QVERIFY2(outside(), qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                  : QString()));
    }
    QTest::keyClicks(t.w.get(), "abc");
    QCOMPARE(search->text(), QString());
    // childAt finds the widget that really lies on top at that point. The click goes there, in
    // that widget's own coordinates, just as the mouse would deliver it, and not straight to the
    // covered field.
    const QPoint middle = search->mapTo(t.w.get(), search->rect().center());
    QTest::mouseClick(t.w->childAt(middle), Qt::LeftButton, {}, t.w->childAt(middle)->mapFrom(t.w.get(), middle));
    QVERIFY(outside());
    // After the edit the list column is the user's again.
    t.w->Cancel();
    // Proves that the lock is lifted and not merely unseen: the field takes the focus and the
    // typed letters again, in upper case.
    search->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "abc");
    QCOMPARE(search->text(), QString("ABC"));
}

// --- Search and click ------------------------------------------------------

void TestMainWindow::search_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("calls");

    // Without a text the tab lists by its filter dates; with one, rentals look for records by that
    // text and leave the dates out. The text arrives in upper case.
    QTest::newRow("rentals, empty") << 1 << "" << QStringList{"Kiralama.Liste(0|||20.12.2026|30.12.2026)"};
    QTest::newRow("rentals, blanks") << 1 << "   " << QStringList{"Kiralama.Liste(0|||20.12.2026|30.12.2026)"};
    QTest::newRow("rentals, text") << 1 << "ab" << QStringList{"Kiralama.KayitListe(AB)"};
    // Cars are listed by date and time: from the present minute, 10:00, to the end of the next
    // day.
    QTest::newRow("cars, empty") << 2 << "" << QStringList{"Araba.Liste(0||0|21.12.2026 10:00|22.12.2026 23:59)"};
    QTest::newRow("cars, text") << 2 << "34 x" << QStringList{"Araba.KayitListe(34 X)"};
    // Customers have no second call for a text: it goes into the same list call as another field.
    // Accounts and fines do likewise.
    QTest::newRow("customers, empty") << 3 << "" << QStringList{"Musteri.Liste(0||||)"};
    QTest::newRow("customers, text") << 3 << "can" << QStringList{"Musteri.Liste(0|CAN|||)"};
    QTest::newRow("accounts") << 4 << "x" << QStringList{"Cari.Liste(0|X||01.10.2026|28.02.2027)"};
    QTest::newRow("policies") << 5 << "" << QStringList{"Bakim.Liste(0|||14.12.2026|28.12.2026)"};
    QTest::newRow("fines") << 6 << "y" << QStringList{"ArabaCeza.Liste(0|Y||14.12.2026|28.12.2026)"};
    QTest::newRow("cash box") << 7 << "" << QStringList{"Kasa.Liste(0|||14.12.2026|28.12.2026)"};
    QTest::newRow("cash box, text") << 7 << "rent" << QStringList{"Kasa.KayitListe(RENT)"};
    // The typed text must not reach the call, which keeps its dates alone.
    QTest::newRow("transfers ignore the text") << 8 << "abc" << QStringList{"Transfer.Liste(0|||20.12.2026|30.12.2026)"};
    QTest::newRow("cash report") << 11 << "" << QStringList{"List.KasaRaporu(0)"};
    QTest::newRow("income") << 12 << "" << QStringList{"List.KiraGelirleri"};
    QTest::newRow("calendar") << 13 << "" << QStringList{"Calendar(19.12.2026|02.01.2027)", "List.KiralamaDetay(19.12.2026|02.01.2027|0)"};
    // The filter is set to 17.11.2026 and 03.02.2027 below, and the report asks for 01.11.2026 to
    // 28.02.2027, whole months at both ends.
    QTest::newRow("monthly snaps to months") << 14 << "" << QStringList{"List.AylikCari(01.11.2026|28.02.2027)"};
}

void TestMainWindow::search()
{
    QFETCH(int, tab);
    QFETCH(QString, text);
    QFETCH(QStringList, calls);

    TWindow t;
    t.w->BuildRentalCalendar = [&](const QDate &a, const QDate &b) {
        t.log << "Calendar(" + a.toString("dd.MM.yyyy") + '|' + b.toString("dd.MM.yyyy") + ')';
    };
    t.w->TabMenu(tab);
    // The default range of the monthly report starts and ends on month borders already, so dates
    // inside a month are set to make the rounding visible.
    if (tab == 14) {
        TFilterDates f = t.w->Filters();
        f.AyTarih1 = QDate(2026, 11, 17);
        f.AyTarih2 = QDate(2027, 2, 3);
        t.w->SetFilters(f);
    }
    t.log.clear();
    t.Child<TSkinFMXEdit>("edtArama")->setText(text);
    // Called directly, so this test covers what a search does;
    // searchEditIsUpperCaseAndEnterSearches covers how Enter starts it.
    t.w->btnAramaClick();
    QCOMPARE(t.log, calls);
    // The rounded dates are stored back, so the filter bar shows the range that was really
    // searched.
    if (tab == 14) {
        QCOMPARE(t.w->Filters().AyTarih1, QDate(2026, 11, 1));
        QCOMPARE(t.w->Filters().AyTarih2, QDate(2027, 2, 28));
    }
}

void TestMainWindow::click_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("tag1");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("activeTab");

    // In a month row the tag is the month and tag1 the year: 12 and 2026 become 01.12.2026 to
    // 31.12.2026.
    QTest::newRow("rentals: month row") << 1 << int(sitItem2) << 12 << 2026 << QStringList{"Kiralama.Liste(1|||01.12.2026|31.12.2026)"} << 1;
    // The last day is worked out from the calendar and not from a fixed table: 2028 gives the
    // 29th.
    QTest::newRow("rentals: February of a leap year") << 1 << int(sitItem2) << 2 << 2028 << QStringList{"Kiralama.Liste(1|||01.02.2028|29.02.2028)"} << 1;
    QTest::newRow("rentals: car-status row") << 1 << int(sitSearchBar) << 0 << 3 << QStringList{"Kiralama.ArabaListe"} << 1;
    QTest::newRow("rentals: record row") << 1 << int(sitDefault) << 57 << 0 << QStringList{"Kiralama.DetayGetir(57|)"} << 1;
    // With tag 0 there is no record to open, so tag1 is read as a car, and a new rental for car 9
    // starts.
    QTest::newRow("rentals: car row") << 1 << int(sitDefault) << 0 << 9 << QStringList{"Kiralama.NewForCar(9)"} << 1;
    // Headers and footers are passed over by their kind even when their tags look like a record's.
    QTest::newRow("rentals: header") << 1 << int(sitHeader) << 5 << 5 << QStringList{} << 1;
    QTest::newRow("rentals: footer") << 1 << int(sitFooter) << 5 << 5 << QStringList{} << 1;
    QTest::newRow("rentals: both tags 0") << 1 << int(sitDefault) << 0 << 0 << QStringList{} << 1;
    QTest::newRow("cars") << 2 << int(sitDefault) << 4 << 0 << QStringList{"Araba.DetayGetir(4|)"} << 2;
    QTest::newRow("customers") << 3 << int(sitDefault) << 8 << 0 << QStringList{"Musteri.DetayGetir(8|)"} << 3;
    // Accounts and the cash box hand tag1 on as a second argument; the other record tabs leave it
    // empty.
    QTest::newRow("accounts") << 4 << int(sitItem4) << 21 << 8 << QStringList{"Cari.DetayGetir(21|8)"} << 4;
    QTest::newRow("policies") << 5 << int(sitDefault) << 3 << 0 << QStringList{"Bakim.DetayGetir(3|)"} << 5;
    QTest::newRow("fines") << 6 << int(sitDefault) << 6 << 0 << QStringList{"ArabaCeza.DetayGetir(6|)"} << 6;
    QTest::newRow("cash box") << 7 << int(sitItem4) << 11 << 2 << QStringList{"Kasa.DetayGetir(11|2)"} << 7;
    QTest::newRow("transfers: month row") << 8 << int(sitItem2) << 1 << 2027 << QStringList{"Transfer.Liste(1|||01.01.2027|31.01.2027)"} << 8;
    QTest::newRow("transfers: record") << 8 << int(sitSearchBar) << 14 << 0 << QStringList{"Transfer.DetayGetir(14|)"} << 8;
    QTest::newRow("income by car") << 12 << int(sitDefault) << 5 << 0 << QStringList{"List.KiraGelirliste(5)"} << 12;
    QTest::newRow("monthly: month row") << 14 << int(sitItem2) << 12 << 2026 << QStringList{"List.AylikCariRapor(01.12.2026|31.12.2026)"} << 14;
    QTest::newRow("calendar: no entry") << 13 << int(sitDefault) << 5 << 1 << QStringList{} << 13;
    // In the cash report tag1 is the tab the row came from and tag is the record there: 15 and 7
    // open record 15 of the cash box. The second argument stays empty, since tag1 is used up for
    // choosing the tab.
    QTest::newRow("cash report: cash box row") << 11 << int(sitSearchBar) << 15 << 7 << QStringList{"Kasa.Show", "Kasa.DetayGetir(15|)"} << 7;
    QTest::newRow("cash report: rental row") << 11 << int(sitSearchBar) << 15 << 1 << QStringList{"Kiralama.Show", "Kiralama.DetayGetir(15|)"} << 1;
    QTest::newRow("cash report: account row") << 11 << int(sitSearchBar) << 2 << 4 << QStringList{"Cari.Show", "Cari.DetayGetir(2|)"} << 4;
    QTest::newRow("cash report: fine row") << 11 << int(sitSearchBar) << 2 << 6 << QStringList{"ArabaCeza.Show", "ArabaCeza.DetayGetir(2|)"} << 6;
    QTest::newRow("cash report: header") << 11 << int(sitHeader) << 0 << 0 << QStringList{} << 11;
    QTest::newRow("cash report: totals") << 11 << int(sitItem3) << 0 << 0 << QStringList{} << 11;
    QTest::newRow("cash report: customer row") << 11 << int(sitSearchBar) << 5 << 3 << QStringList{"Musteri.Show", "Musteri.DetayGetir(5|)"} << 3;
    // 9 is no tab with records, so the click changes nothing and the report stays active.
    QTest::newRow("cash report: unknown origin") << 11 << int(sitSearchBar) << 3 << 9 << QStringList{} << 11;
}

void TestMainWindow::click()
{
    QFETCH(int, tab);
    QFETCH(int, kind);
    QFETCH(int, tag);
    QFETCH(int, tag1);
    QFETCH(QStringList, calls);
    QFETCH(int, activeTab);

    TWindow t;
    t.w->TabMenu(tab);
    t.log.clear();
    // The recorder frames add no rows, so the row added here is the one the returned index means.
    const int row = t.AddRow(TListItemType(kind), tag, tag1);
    t.w->ListeClickItem(row);
    QCOMPARE(t.log, calls);
    QCOMPARE(t.dmod.ActiveTab, activeTab);
    // Opening a record from the list is not a sub-form, so edit mode and tab reloads stay
    // available.
    QCOMPARE(t.w->SubFormState(), TSubFormState::None);
    // A jump out of the cash report changes the active tab and the frame on top, while the list
    // column stays with the report, so the user can go on to the next row.
    if (tab == 11 && activeTab != 11) {
        QCOMPARE(t.w->Host().CurrentKind(), FrameOfTab(activeTab));
        // The filter bar and the list keep showing the cash report.
        QCOMPARE(t.ShownPanel(), QString("PLeftKasa"));
        QCOMPARE(t.Title(), QString("Cash Register Reports"));
    }
}

void TestMainWindow::emptyListSaysWhatFoundNothing_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("line");
    // The line names what was searched, the date range here, followed by the count 0.
    QTest::newRow("rentals") << 1 << "" << "20.12.2026 - 30.12.2026: 0";
    // With a text the line quotes that text, in the upper case it was searched in, instead of the
    // dates.
    QTest::newRow("rentals, a search") << 1 << "ab" << "SEARCH RESULTS \u201CAB\u201D: 0";
    QTest::newRow("cars") << 2 << "" << "21.12.2026 - 22.12.2026: 0";
    // Customers have no dates to name, so the tab's title stands there.
    QTest::newRow("customers") << 3 << "" << "Client Information: 0";
    QTest::newRow("policies") << 5 << "" << "14.12.2026 - 28.12.2026: 0";
    QTest::newRow("transfers ignore the text") << 8 << "abc" << "20.12.2026 - 30.12.2026: 0";
    QTest::newRow("income") << 12 << "" << "01.10.2026 - 31.01.2027: 0";
}

// The recorder frames list nothing: the list shows one quiet line of what
// found nothing, and that line goes as soon as there is a row.
void TestMainWindow::emptyListSaysWhatFoundNothing()
{
    QFETCH(int, tab);
    QFETCH(QString, search);
    QFETCH(QString, line);
    TWindow t;
    QVERIFY(QTest::qWaitForWindowExposed(t.w.get()));
    t.w->TabMenu(tab);
    auto *list = t.Child<TMainListView>("Liste");
    auto *edit = t.Child<TSkinFMXEdit>("edtArama");
    edit->setFocus();
    // An empty search types nothing, and Enter alone starts the search; the line is then taken
    // from that search and not from the tab change before it.
    QTest::keyClicks(edit, search);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(list->QuietLine(), line);
    // Counts the dark pixels in the top quarter of the list, where the line is painted. The
    // comparison gives 0 or 1, which is added up.
    const auto inked = [list] {
        const QImage shot = list->viewport()->grab().toImage();
        int dark = 0;
        for (int y = 0; y < shot.height() / 4; ++y)
            for (int x = 0; x < shot.width(); ++x)
                dark += shot.pixelColor(x, y).lightness() < 200;
        return dark;
    };
    // Shows that the line is really painted and not just stored; it also makes the check for its
    // absence below mean something.
    QVERIFY(inked() > 0);
    t.AddRow(sitHeader, 0, 0);
    QCOMPARE(list->QuietLine(), QString());
    // The header row is painted, the line is gone: nothing below the row.
    const QImage shot = list->viewport()->grab().toImage();
    // Four pixels past the header keep its lower edge out of the check. The sum is scaled to
    // device pixels, in which the picture is measured.
    const int below = int((TMainListModel::HeaderHeight + 4) * shot.devicePixelRatio());
    for (int y = below; y < shot.height() / 4; ++y)
        for (int x = 0; x < shot.width(); ++x)
            QVERIFY(shot.pixelColor(x, y).lightness() >= 200);
}

void TestMainWindow::enterOnARowOpensIt_data()
{
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("calls");
    // The rows are those enterOnARowOpensIt adds, counted from 0: a car-status row, a month row, a
    // header and a record. Downs is thus also the row reached.
    QTest::newRow("first row, Return") << 0 << int(Qt::Key_Return) << QStringList{"Kiralama.ArabaListe"};
    QTest::newRow("second row, Enter") << 1 << int(Qt::Key_Enter) << QStringList{"Kiralama.Liste(1|||01.12.2026|31.12.2026)"};
    QTest::newRow("record row") << 3 << int(Qt::Key_Return) << QStringList{"Kiralama.DetayGetir(57|)"};
    // The arrow keys do stop on a header, but Enter opens nothing there.
    QTest::newRow("header: nothing") << 2 << int(Qt::Key_Return) << QStringList{};
    QTest::newRow("space: nothing") << 3 << int(Qt::Key_Space) << QStringList{};
}

// Arrow keys move through the main list, Enter opens the row as a click does.
void TestMainWindow::enterOnARowOpensIt()
{
    QFETCH(int, downs);
    QFETCH(int, key);
    QFETCH(QStringList, calls);
    TWindow t;
    QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
    // Added in the order the data rows count on; changing it changes what each number of steps
    // reaches.
    t.AddRow(sitSearchBar, -100, -100);
    t.AddRow(sitItem2, 12, 2026);
    t.AddRow(sitHeader, 0, 0);
    t.AddRow(sitDefault, 57, 0);
    auto *list = t.Child<TMainListView>("Liste");
    list->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list);
    // Without a known starting row the first Down might only select row 0, and the count would be
    // off by one.
    list->setCurrentIndex(list->model()->index(0, 0));
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), downs);
    t.log.clear();
    // The log was cleared after moving, so just what the key itself sets off is compared.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(t.log, calls);
}

void TestMainWindow::cashReportSearchKeepsWorkingAfterAClick()
{
    TWindow t;
    t.w->TabMenu(11);
    // Two jumps in a row out of the same report, first to the cash box and then to an account,
    // without going back to the report in between.
    t.w->ListeClickItem(t.AddRow(sitSearchBar, 15, 7));
    t.w->ListeClickItem(t.AddRow(sitSearchBar, 16, 4));
    QCOMPARE(t.dmod.ActiveTab, 4);
    // The second jump has to hide the record frame of the first, or frames would pile up over the
    // report.
    QVERIFY(!t.w->Host().IsShown(TFrameKind::Kasa));
    t.log.clear();
    // The active tab is 4 by now, but the filter bar still belongs to the cash report, so that is
    // what the search runs.
    t.w->btnAramaClick();
    QCOMPARE(t.log, QStringList{"List.KasaRaporu(0)"});
    // Choosing the cash report again shows the report over the record.
    t.log.clear();
    // The tab still shown in the list column is not the active one, so this counts as a real
    // switch: the account frame is hidden and the report comes back on top.
    t.w->TabMenu(11);
    QCOMPARE(t.log.first(), QString("Cari.Hide"));
    QCOMPARE(t.w->Host().CurrentKind(), TFrameKind::List);
}

// --- Filter bar ------------------------------------------------------------

void TestMainWindow::filterDefaultsOfTheWindow()
{
    // Without the login, so no tab change has touched the filters yet.
    TWindow t(false);
    const TFilterDates f = t.w->Filters();
    TFilterDates expected = FilterDefaults(t.platform.now);
    // The one difference from the plain defaults: -1 is the index of a combo box in which nothing
    // is chosen.
    expected.KasaIndex = -1;
    QCOMPARE(f, expected);
    // Two values are written out, because the comparison above uses FilterDefaults on both sides
    // and would not notice a mistake inside it.
    QCOMPARE(f.Tarih, QDate(2026, 12, 21));
    QCOMPARE(f.ASaat2, QTime(23, 59));
}

void TestMainWindow::carTimeSearchesOnlyAfterAUserChange()
{
    TWindow t;
    auto *edit = t.Child<TSkinFMXTimeEdit>("edtASaat1");
    // The clock is moved before the switch: opening the cars tab sets this field to the time of
    // that moment, not to the one of the window's start.
    t.platform.now = QDateTime(QDate(2026, 12, 21), QTime(14, 25));
    t.w->TabMenu(2);
    QCOMPARE(edit->time(), QTime(14, 25));
    t.log.clear();
    edit->setTime(QTime(15, 0)); // by code
    QVERIFY(t.log.isEmpty());

    // The click marks the next change as the user's. Times set by the window itself, as above,
    // must not start a search.
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setTime(QTime(16, 0)); // the user's first change
    QCOMPARE(t.log, QStringList{"Araba.Liste(0||0|21.12.2026 16:00|22.12.2026 23:59)"});
    // One click covers one change: the search switched the mark off again, so this second change
    // adds nothing.
    edit->setTime(QTime(17, 0));
    QCOMPARE(t.log.size(), 1);
}

void TestMainWindow::searchEditIsUpperCaseAndEnterSearches()
{
    TWindow t;
    t.w->TabMenu(3);
    t.log.clear();
    auto *edit = t.Child<TSkinFMXEdit>("edtArama");
    edit->setFocus();
    QTest::keyClicks(edit, "abc");
    QCOMPARE(edit->text(), QString("ABC"));
    // Typing alone does not search; Enter does.
    QVERIFY(t.log.isEmpty());
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(t.log, QStringList{"Musteri.Liste(0|ABC|||)"});
    // A tab change clears the search text.
    t.w->TabMenu(2);
    // A text typed for customers would otherwise filter the cars as well.
    QVERIFY(edit->text().isEmpty());
}

// --- Captions, start, placement --------------------------------------------

void TestMainWindow::delayedCaption()
{
    TWindow t;
    const QString before = t.w->windowTitle();
    QCOMPARE(before, QString("Quelvarin Management -WIN Rental Car"));
    t.w->TabMenu(2);
    // Two switches before the timer runs out: the caption of cars is skipped and customers is the
    // one that comes.
    t.w->TabMenu(3);
    QCOMPARE(t.w->windowTitle(), before);
    QVERIFY(t.w->tTitle.isActive());
    // Still the old caption after 300 ms; the next check gives it one more second to change.
    QTest::qWait(300);
    QCOMPARE(t.w->windowTitle(), before);
    QTRY_COMPARE_WITH_TIMEOUT(t.w->windowTitle(), QString("Quelvarin Management -WIN Client Information"), 1000);
    // The timer has stopped itself, so the caption is set once per change and not again and again.
    QVERIFY(!t.w->tTitle.isActive());
}

void TestMainWindow::startSequence()
{
    // Without the shortcut of TWindow, so that the real timers and the animation run here.
    TWindow t(false);
    auto *logo = t.Child("saiAnimatedLogo");
    QVERIFY(!logo->isHidden());
    QVERIFY(t.Child("vsPanel")->isHidden());
    QVERIFY(t.Child("pListe")->isHidden());
    // The window has no border while the logo is shown and gets it back when the logo has faded,
    // as checked further down.
    QVERIFY(t.w->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(t.Title(), QString("Rental Car"));
    QVERIFY(!t.Child("pnlMenu")->isHidden());
    // 0 means that no tab is active yet; rentals become active at the hand-over.
    QCOMPARE(t.dmod.ActiveTab, 0);

    // 150 ms after the first show: the login frame.
    QTRY_COMPARE(t.log, (QStringList{"Login.Show", "Login.LoginOpen"}));
    // The animation runs out, the logo fades, the border comes back.
    QTRY_VERIFY_WITH_TIMEOUT(!t.Child("vsPanel")->isHidden(), 3000);
    QTRY_VERIFY(logo->isHidden());
    QVERIFY(!(t.w->windowFlags() & Qt::FramelessWindowHint));
    QCOMPARE(t.w->palette().color(QPalette::Window), QColor(0xFFEBEEF1));

    // The login frame's hand-over.
    t.log.clear();
    // Started through its timer, the way a login ends, instead of calling the handler as TWindow
    // does.
    t.w->tLogin2.start();
    QTRY_COMPARE(t.log, (QStringList{"Login.Hide", "Kiralama.Show"}));
    QVERIFY(!t.Child("pListe")->isHidden());
    QCOMPARE(t.dmod.ActiveTab, 1);
    QVERIFY(t.AddButtonShown());
    QCOMPARE(t.ShownPanel(), QString("pLeftKiralama"));
    // This timer belongs to dmod and is not the window's tLogin; it has to be running from the
    // hand-over on.
    QVERIFY(t.dmod.tLogin.isActive());
}

void TestMainWindow::placement_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QRect>("placed");
    // The window goes to the lower left with 50 pixels to the edges. At 850 it is too tall for
    // 800, so it is cut to 800 - 100 = 700 and starts at 50.
    QTest::newRow("too tall") << QRect(0, 0, 772, 850) << QRect(0, 0, 1280, 800) << QRect(50, 50, 772, 700);
    // It fits, so the height stays and the top is 1080 - 600 - 50 = 430; the old position plays no
    // part.
    QTest::newRow("fits") << QRect(300, 20, 772, 600) << QRect(0, 0, 1920, 1080) << QRect(50, 430, 772, 600);
    // The desktop starts at 30 and ends at 1080, so the top is 1080 - 812 - 50 = 218. Leaving out
    // the 30 would put the window too high.
    QTest::newRow("desktop below a top panel") << QRect(0, 0, 772, 812) << QRect(0, 30, 1920, 1050) << QRect(50, 218, 772, 812);
}

void TestMainWindow::placement()
{
    QFETCH(QRect, window);
    QFETCH(QRect, desktop);
    QFETCH(QRect, placed);
    QCOMPARE(PlaceMainWindow(window, desktop), placed);
}

void TestMainWindow::frameHost()
{
    TWindow t;
    TFrameHost &host = t.w->Host();
    // Asking for a frame does not make it; showing it does.
    QVERIFY(!host.Frame(TFrameKind::Musteri));
    host.ShowFrame(TFrameKind::Musteri);
    QCOMPARE(host.CurrentKind(), TFrameKind::Musteri);
    host.ShowFrame(TFrameKind::Picker); // over the record frame
    QCOMPARE(host.CurrentKind(), TFrameKind::Picker);
    host.HideFrame(TFrameKind::Picker);
    // Hiding the top frame brings back the one beneath without showing it anew, so the log gets no
    // second Musteri.Show.
    QCOMPARE(host.CurrentKind(), TFrameKind::Musteri);
    host.HideFrame(TFrameKind::Musteri);
    QCOMPARE(host.CurrentKind(), TFrameKind::Kiralama);
    host.ShowFrame(TFrameKind::Picker);
    // Shown twice but made once: hiding keeps the frame.
    QCOMPARE(t.makes.value(TFrameKind::Picker), 1);
    // Hiding the picker leaves no entry of its own, while hiding the customers frame does.
    QCOMPARE(t.log, (QStringList{"Musteri.Show", "Picker.Show", "Musteri.Hide", "Picker.Show"}));
    // Frames fill the panel.
    QCOMPARE(host.Frame(TFrameKind::Picker)->geometry(), host.Panel()->rect());
}

void TestMainWindow::hostedFramesHideWhatLiesBeneath_data()
{
    QTest::addColumn<int>("kind");
    // False takes the program's real frames, true those of RegisterStandInFrames; both have to
    // cover what lies beneath.
    QTest::addColumn<bool>("standIn");
    QTest::newRow("policy form") << int(TFrameKind::Bakim) << false;
    QTest::newRow("car form") << int(TFrameKind::Araba) << false;
    QTest::newRow("customer form") << int(TFrameKind::Musteri) << false;
    QTest::newRow("fine form") << int(TFrameKind::ArabaCeza) << false;
    QTest::newRow("transfer form") << int(TFrameKind::Transfer) << false;
    QTest::newRow("rental form") << int(TFrameKind::Kiralama) << false;
    QTest::newRow("account form") << int(TFrameKind::Cari) << false;
    QTest::newRow("cash box") << int(TFrameKind::Kasa) << false;
    QTest::newRow("picker") << int(TFrameKind::Picker) << false;
    QTest::newRow("login") << int(TFrameKind::Login) << false;
    QTest::newRow("settings") << int(TFrameKind::Ayarlar) << false;
    QTest::newRow("pictures") << int(TFrameKind::Resim) << false;
    QTest::newRow("record stand-in") << int(TFrameKind::Kiralama) << true;
    QTest::newRow("login stand-in") << int(TFrameKind::Login) << true;
    QTest::newRow("settings stand-in") << int(TFrameKind::Ayarlar) << true;
    QTest::newRow("picker stand-in") << int(TFrameKind::Picker) << true;
    QTest::newRow("pictures stand-in") << int(TFrameKind::Resim) << true;
}

// A frame shown over a red one: no red shows through anywhere in the panel.
void TestMainWindow::hostedFramesHideWhatLiesBeneath()
{
    QFETCH(int, kind);
    QFETCH(bool, standIn);
    TWindow t;
    // A factory and a host of its own, since the window's are filled with recorders and the frames
    // to be looked at here are others. The factory is declared first, so it outlives the host that
    // uses it.
    TFrameFactory frames;
    if (standIn)
        RegisterStandInFrames(frames);
    else {
        RegisterRentalFrames(frames);
        RegisterPickerFrame(frames);
        RegisterLoginFrame(frames);
        RegisterSettingsFrame(frames);
        RegisterPictureFrame(frames);
    }
    TFrameHost host(t.Child("Panel"), frames, *t.w);
    // The frame beneath: red all over.
    frames.Register(TFrameKind::List, [](TWindowServices &, QWidget *parent) -> THostedFrame * {
        return new TRedFrame(parent);
    });
    // Counts pixels of exactly the red of TRedFrame over the whole panel, so a gap of a single
    // pixel is found.
    const auto redPixels = [&t] {
        const QImage shot = t.Child("Panel")->grab().toImage();
        int red = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                red += shot.pixelColor(x, y) == QColor(Qt::red);
        return red;
    };
    QVERIFY(QTest::qWaitForWindowExposed(t.w.get()));
    QVERIFY(host.ShowFrame(TFrameKind::List));
    // Red has to be visible before the second frame comes, or a count of 0 afterwards would prove
    // nothing.
    QVERIFY(redPixels() > 0);
    QVERIFY(host.ShowFrame(TFrameKind(kind)));
    QCOMPARE(redPixels(), 0);
}

// --- Icon menu ------------------------------------------------------------

void TestMainWindow::iconMenu_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("activeTab");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("closed");
    QTest::newRow("cars") << 2 << 2 << QStringList{"Kiralama.Hide", "Araba.Show"} << false;
    // A spacer row can be clicked like any other but does nothing.
    QTest::newRow("spacer") << -1 << 1 << QStringList{} << false;
    // Settings open over the current tab, so the active tab stays 1. Both settings entries share
    // one frame and differ in the number given to fopen.
    QTest::newRow("settings") << 31 << 1 << QStringList{"Ayarlar.Show", "Ayarlar.fopen(0)"} << false;
    QTest::newRow("add a user or device") << 30 << 1 << QStringList{"Ayarlar.Show", "Ayarlar.fopen(11)"} << false;
    QTest::newRow("close") << 101 << 1 << QStringList{} << true;
}

void TestMainWindow::iconMenu()
{
    QFETCH(int, tag);
    QFETCH(int, activeTab);
    QFETCH(QStringList, calls);
    QFETCH(bool, closed);

    TWindow t;
    auto *menu = t.Child<QListWidget>("lbMenu");
    QCOMPARE(menu->count(), 18);
    // Finds the row by its tag, so the test does not depend on the order of the menu. If several
    // rows share a tag, the last one is taken.
    int row = -1;
    for (int i = 0; i < menu->count(); ++i)
        if (menu->item(i)->data(Qt::UserRole).toInt() == tag)
            row = i;
    QVERIFY(row >= 0);
    // Sent as a signal, so no real mouse position is needed, not even for rows out of sight.
    emit menu->itemClicked(menu->item(row));
    QCOMPARE(t.log, calls);
    QCOMPARE(t.dmod.ActiveTab, activeTab);
    QCOMPARE(t.w->isVisible(), !closed);
}

void TestMainWindow::iconMenuSettingsOverRecordTab()
{
    TWindow t;
    t.w->lbMenuClickItem(31);
    // The settings lie over the rentals frame, the list is locked.
    QCOMPARE(t.w->Host().CurrentKind(), TFrameKind::Ayarlar);
    // The rentals frame is covered but not hidden, so nothing has to be shown again on the way
    // back.
    QVERIFY(t.w->Host().IsShown(TFrameKind::Kiralama));
    QVERIFY(t.BackdropUp());
    QVERIFY(!t.MenuEnabled());
    // Their back button: hidden, rentals again, the look ends.
    t.log.clear();
    t.w->Host().HideFrame(TFrameKind::Ayarlar);
    // The tab is still the active one, so this call reloads the list and at the same time ends the
    // lock.
    t.w->TabMenu(1);
    QCOMPARE(t.log, QStringList{"Kiralama.Liste(0|||20.12.2026|30.12.2026)"});
    QVERIFY(!t.BackdropUp());
    QVERIFY(t.MenuEnabled());
    QVERIFY(t.AddButtonShown());
}

void TestMainWindow::windowTextsAreTheLanguages_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("rentals");
    QTest::newRow("English") << 2 << "Settings" << "Rental Car";
    QTest::newRow("German") << 3 << "Einstellungen" << "Autovermietung";
    QTest::newRow("Turkish") << 1 << "Ayarlar" << "Araç Kiralama";
}

// The icon menu's tool tips, the backdrop and the picker's buttons speak
// the language of the lists, not the Turkish of the designs.
void TestMainWindow::windowTextsAreTheLanguages()
{
    QFETCH(int, language);
    QFETCH(QString, settings);
    QFETCH(QString, rentals);
    // The picker is the real one here, because the texts of its buttons are read below and a
    // recorder would not have them.
    TWindow t(true, language, [](TFrameFactory &frames) { RegisterPickerFrame(frames); });
    const TLanguageLists &lists = t.dmod.Lang;

    auto *menu = t.Child<QListWidget>("lbMenu");
    // Keyed by tag, so rows that share a tag fall together into one entry.
    QMap<int, QString> tips;
    for (int i = 0; i < menu->count(); ++i)
        tips[menu->item(i)->data(Qt::UserRole).toInt()] = menu->item(i)->toolTip();
    QCOMPARE(tips.value(31), settings);
    QCOMPARE(tips.value(1), rentals);
    // Each subject has a text of its own.
    QStringList texts = tips.values();
    // Rows without a text, such as the spacers, are left out before counting.
    texts.removeAll(QString());
    QCOMPARE(texts.size(), 15);
    // A set drops repeated texts, so the size stays 15 only if no two subjects share one.
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), 15);

    // The backdrop is made when edit mode first needs it, so its texts can be read only after
    // this.
    t.w->New();
    QVERIFY(t.Backdrop());
    QCOMPARE(t.Backdrop()->findChild<QLabel *>("lblWaiting")->text(), lists.Message(12).toUpper());
    QCOMPARE(t.Backdrop()->lblReset()->text(), lists.Caption(139));

    THostedFrame *picker = t.w->Host().ShowFrame(TFrameKind::Picker);
    QCOMPARE(picker->findChild<QPushButton *>("btnGeri")->toolTip(), lists.Caption(58));
    // "Ara" is the text a button has in the design; finding it would mean that the language was
    // not applied to that button.
    for (QAbstractButton *button : picker->findChildren<QAbstractButton *>())
        QVERIFY2(button->text() != "Ara", qPrintable(button->objectName()));
}

void TestMainWindow::returnToLoginAfterTheDeletion()
{
    TWindow t;
    t.w->TabMenu(3);
    // Opens the settings over the customers tab, so the return starts with a record frame beneath
    // and the list locked.
    t.w->lbMenuClickItem(31);
    QVERIFY(t.BackdropUp());
    // No tab change follows, unlike in iconMenuSettingsOverRecordTab, so ReturnToLogin has to end
    // the lock by itself.
    t.w->Host().HideFrame(TFrameKind::Ayarlar);
    t.log.clear();
    t.w->ReturnToLogin();
    // As before the first login: the login frame emptied and opened over
    // everything, no list column, no add button, no lock, no tab.
    QCOMPARE(t.log, (QStringList{"Musteri.Hide", "Login.Show", "Login.ClearLoginFields", "Login.LoginOpen"}));
    // The login lies on top, and the customers frame beneath has been hidden, not just covered.
    QCOMPARE(t.w->Host().CurrentKind(), TFrameKind::Login);
    QVERIFY(!t.w->Host().IsShown(TFrameKind::Musteri));
    QVERIFY(t.Child("pListe")->isHidden());
    QVERIFY(!t.AddButtonShown());
    QVERIFY(!t.BackdropUp());
    QVERIFY(t.MenuEnabled());
    // Back to 0, as before the first login, so that the next hand-over opens rentals as a real
    // switch.
    QCOMPARE(t.dmod.ActiveTab, 0);
    QCOMPARE(t.Title(), QStringLiteral("Rental Car"));
    // The next login hands over as the first did.
    t.w->tLogin2Timer();
    QVERIFY(!t.Child("pListe")->isHidden());
    QCOMPARE(t.w->Host().CurrentKind(), TFrameKind::Kiralama);
    QCOMPARE(t.dmod.ActiveTab, 1);
    QVERIFY(t.AddButtonShown());
}

void TestMainWindow::rightToLeft()
{
    TWindow t;
    QVERIFY(!t.dmod.RightToLeft);
    // Turns the whole application round, not just the window, which is why cleanup sets the
    // direction back after each test.
    t.w->ArapcaSetting();
    QVERIFY(t.dmod.RightToLeft);
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(t.Child("Liste")->layoutDirection(), Qt::RightToLeft);
    // A frame made before the change has to follow it as well.
    QCOMPARE(t.Frame(TFrameKind::Kiralama)->layoutDirection(), Qt::RightToLeft);
}

void TestMainWindow::loginHandOverReadsInTheLanguagesDirection_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("Turkish") << 1 << false;
    QTest::newRow("English") << 2 << false;
    QTest::newRow("Arabic") << 7 << true;
    QTest::newRow("Hebrew") << 13 << true;
    QTest::newRow("Persian") << 14 << true;
}

// The user's way in: the language is the stored one, the arrow of the login
// frame is clicked.
void TestMainWindow::loginHandOverReadsInTheLanguagesDirection()
{
    QFETCH(int, language);
    QFETCH(bool, rightToLeft);
    // Starts without the shortcut and puts a login frame with a working button in place of the
    // recorder, which could not be clicked.
    TWindow t(false, language, [](TFrameFactory &frames) {
        frames.Register(TFrameKind::Login, [](TWindowServices &w, QWidget *parent) -> THostedFrame * {
            return new TStandInLoginFrame(w, parent);
        });
    });
    Tafrm &w = *t.w;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The start screen is not the matter here.
    w.saiAnimatedLogoAnimationFinished();
    w.fanFadeOutTransitionFinish();
    // The window shows the login frame by its own timer, so the test waits for it instead of
    // showing it.
    QTRY_VERIFY(w.Host().IsShown(TFrameKind::Login));
    auto *arrow = w.Host().Frame(TFrameKind::Login)->findChild<QPushButton *>();
    QVERIFY(arrow);
    // Even for a right-to-left language the login itself reads left to right; the direction
    // changes with the hand-over.
    QCOMPARE(w.layoutDirection(), Qt::LeftToRight);
    QTest::mouseClick(arrow, Qt::LeftButton);
    // The click only sets the hand-over going; the list column appearing is the sign that it is
    // done.
    QTRY_VERIFY(!t.Child("pListe")->isHidden());
    const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    QCOMPARE(t.dmod.RightToLeft, rightToLeft);
    QCOMPARE(w.layoutDirection(), direction);
    QCOMPARE(QApplication::layoutDirection(), direction);
    // The frame on top was made or shown during the hand-over, and it has to have taken on the
    // direction too.
    QCOMPARE(w.Host().CurrentFrame()->layoutDirection(), direction);
    // Once the start screen is over, the list column stands where reading
    // starts.
    QWidget *list = t.Child("pListe");
    QWidget *panel = t.Child("vsPanel");
    QVERIFY(!panel->isHidden());
    // Compares the left edges in window coordinates. Left to right the list stands before the
    // panel and the comparison is false; right to left it stands after it and is true. The layout
    // may need a moment, hence the retry.
    QTRY_COMPARE(list->mapTo(&w, QPoint()).x() > panel->mapTo(&w, QPoint()).x(), rightToLeft);
}

// A long text in the title (a refusal names the records that hold a row)
// is cut at the title's half; the search field beside it keeps its width.
void TestMainWindow::aLongTitleLeavesTheSearchItsRoom()
{
    TWindow t;
    QVERIFY(QTest::qWaitForWindowExposed(t.w.get()));
    auto *title = t.Child<QLabel>("Title");
    auto *search = t.Child<QWidget>("edtArama");
    // The layout has to settle first, or the width kept for comparison would be a passing one.
    QCoreApplication::processEvents();
    const int width = search->width();
    // Makes sure the field has a real width to begin with; otherwise a field already squeezed to
    // nothing would pass as unchanged.
    QVERIFY(width > 60);
    title->setText(QStringLiteral("12 Related to the Number of Registration, and a few more words"));
    QCoreApplication::processEvents();
    QTRY_COMPARE(search->width(), width);
}

// Supplies the main function with a QApplication, which widgets need. The include after it brings
// in the generated meta-object code, since the class with Q_OBJECT is declared in this source and
// not in a header.
QTEST_MAIN(TestMainWindow)
#include "testMainWindow.moc"

