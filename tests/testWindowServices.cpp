// A record frame made with a fake of the window's services instead of the
// main window: edit mode, cancel, its own list and the sub-form states all go
// through TWindowServices.
#include "DBModul.h"
#include "FakePlatform.h"
#include "FakeWindowServices.h"
#include "InterposerObject.h"
#include "LanguageLists.h"
#include "StartupNetwork.h"
#include "TestDatabase.h"
#include "frmBakim.h"

#include <QtTest>

namespace {

// The policy form with its list operation counted.
class TCountedBakim : public TfmBakim
{
public:
    using TfmBakim::TfmBakim;
    // Does not call the base class, so no query runs and the list stays empty; the arguments and
    // the target model are noted for the tests. The model belongs to the window.
    void Liste(const TListArgs &args, TMainListModel &list) override
    {
        lists << args;
        listedInto = &list;
    }
    QList<TListArgs> lists;
    TMainListModel *listedInto = nullptr;
    // Switches FillControls to throwing, to stand for a row the form cannot show.
    bool brokenRows = false;

protected:
    void FillControls(const TListResult &row) override
    {
        if (brokenRows)
            throw std::runtime_error("a column the form does not know");
        TfmBakim::FillControls(row);
    }
};

// Members are destroyed in reverse order, so the window and its frames go before the factory, the
// data module and the platform they refer to. The frame pointer f does not own the frame.
struct TFixture
{
    // A failing QVERIFY returns from the constructor alone and leaves f null, which the first test
    // checks.
    TFixture()
    {
        QVERIFY(file.IsValid());
        // Closes the test database's own connection before the data module opens the same file.
        file.Db().Disconnect();
        dmod.Db.SetCredentials(QStringLiteral("sysdba"), QStringLiteral("masterkey"));
        dmod.Db.SetDatabaseFile(file.File());
        FillLanguageLists(2, dmod.Lang);
        dmod.Db.ExecuteSql("INSERT INTO ARABA (ID,KODU,MODEL,PLAKA) VALUES (7,'F7','Fiat Egea','34 AB 12')");
        dmod.Db.ExecuteSql("INSERT INTO BAKIM (ID,AID,TARIH,NOTU,DURUM,OID,UID) "
                           "VALUES (12,7,'15.03.2025','note',1,0,7)");
        // The host makes its policy frame through this factory, which is what makes the
        // static_cast to TCountedBakim below valid.
        frames.Register(TFrameKind::Bakim, [](TWindowServices &w, QWidget *parent) -> THostedFrame * {
            return new TCountedBakim(w, parent);
        });
        window = std::make_unique<TFakeWindowServices>(dmod, frames);
        // Must be set before ShowFrame, since showing the frame lists at once over the filter's
        // range.
        window->filters = FilterDefaults(platform.now);
        f = static_cast<TCountedBakim *>(window->Host().ShowFrame(TFrameKind::Bakim));
    }
    ~TFixture() { dmod.Db.Disconnect(); }

    TTestDatabase file;
    TFakePlatform platform; // 21.12.2026 10:00
    TNoStartupNetwork network;
    TDMod dmod{platform, network};
    TFrameFactory frames;
    std::unique_ptr<TFakeWindowServices> window;
    TCountedBakim *f = nullptr;
};

} // namespace

class TestWindowServices : public QObject
{
    Q_OBJECT
private slots:
    void showListsItsTabsRangeUnlessASubFormIsOpen();
    void firstChangeStartsEditModeOnce_data();
    void firstChangeStartsEditModeOnce();
    void cancelEndsEditModeAndReloads();
    void subFormStatesGoThroughTheServices();
    void aFailingLoadIsLogged();
};

void TestWindowServices::showListsItsTabsRangeUnlessASubFormIsOpen()
{
    TFixture t;
    QVERIFY(t.f);
    // The policies list over the filter bar's policy range into the main list.
    QCOMPARE(t.f->lists.size(), 1);
    // The fake clock stands at 21.12.2026, and the default policy range reaches seven days to
    // either side: 14.12. to 28.12.
    QCOMPARE(t.f->lists.at(0).First, QString("14.12.2026"));
    QCOMPARE(t.f->lists.at(0).Last, QString("28.12.2026"));
    QCOMPARE(t.f->listedInto, &t.window->list);

    // With a sub-form open, hiding and showing the frame must not list again, so the count stays
    // at the one from the fixture.
    t.window->SetSubFormState(TSubFormState::Open);
    t.window->Host().HideFrame(TFrameKind::Bakim);
    t.window->Host().ShowFrame(TFrameKind::Bakim);
    QCOMPARE(t.f->lists.size(), 1);
}

void TestWindowServices::firstChangeStartsEditModeOnce_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("request");
    QTest::newRow("cleared frame: a new record") << "" << "New";
    QTest::newRow("loaded policy: an edit") << "12" << "Edit";
}

void TestWindowServices::firstChangeStartsEditModeOnce()
{
    QFETCH(QString, record);
    QFETCH(QString, request);
    TFixture t;
    if (!record.isEmpty())
        t.f->DetayGetir(record);
    // Loading policy 12 also fills the notes field; the empty log proves that this is not taken
    // for a user's change.
    QVERIFY(t.window->log.isEmpty());
    t.f->edtNotlar->setPlainText("changed");
    t.f->edtNotlar->setPlainText("changed again");
    QCOMPARE(t.window->log, QStringList{request});
}

void TestWindowServices::cancelEndsEditModeAndReloads()
{
    TFixture t;
    t.f->DetayGetir("12");
    t.f->edtNotlar->setPlainText("changed");
    // Drops the "Edit" that the change has just logged, so that what cancel sends stands alone.
    t.window->log.clear();
    t.f->cCancel();
    QCOMPARE(t.window->log, QStringList{"Cancel"});
    QCOMPARE(t.f->FormID, QString("12"));
    // "note" is the text in the stored row, so cancel has read the record again and not kept the
    // typed text.
    QCOMPARE(t.f->edtNotlar->toPlainText(), QString("note"));
}

void TestWindowServices::subFormStatesGoThroughTheServices()
{
    TFixture t;
    TSkinFMXEdit caller;
    // The caller's help context carries the record id: OpenSubForm is expected to load policy 12
    // from it.
    caller.SetHelpContext(12);
    t.window->OpenSubForm(TFrameKind::Bakim, &caller);
    QCOMPARE(t.window->BackState(), TBackState::SubFormOpen);
    QCOMPARE(t.f->FormID, QString("12"));
    t.f->btncancel2Click();
    QCOMPARE(t.window->log, (QStringList{"OpenSubForm(Bakim)", "SubFormClosed(Bakim)"}));
    QVERIFY(t.f->isHidden());
    QCOMPARE(t.window->SubFormState(), TSubFormState::None);
}

void TestWindowServices::aFailingLoadIsLogged()
{
    TFixture t;
    t.f->brokenRows = true;
    // Has to be set up before the call. The test also fails if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Bakim.DetayGetir: filling the controls failed: "
                                                          "std::runtime_error .*: a column the form does not know$"));
    t.f->DetayGetir("12");
    // A failed load falls back to a new record, so a half-filled form cannot be saved over policy
    // 12.
    QCOMPARE(t.f->FormID, QString(NewRecordId));
    QVERIFY(!t.f->OpenFrm);
}

QTEST_MAIN(TestWindowServices)
#include "testWindowServices.moc"
