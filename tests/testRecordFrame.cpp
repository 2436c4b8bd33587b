// The record frame life cycle on a small cash-entry frame: states, the
// values and changed columns that travel, checks, completions, a missing
// connection and the sub-form hand-back.
#include "MainList.h"
#include "RecordFrameProgram.h"

#include <QGraphicsEffect>
#include <QLabel>
#include <QPushButton>

namespace {

// A cash entry: account, moment, note, in and out amounts.
class TProbeFrame : public TRecordFrame
{
    Q_OBJECT
public:
    // Wires up by hand what a designed form would supply. The edit members below are created by
    // their own initializers, which C++ runs after the base constructor and before this body, so
    // AddGlow and the connects can already use them.
    TProbeFrame(TWindowServices &window, QWidget *parent) : TRecordFrame(TFrameKind::Kasa, window, parent)
    {
        // The list holds the addresses of the inherited button pointers, so the loop fills the
        // members themselves, not copies. The buttons start hidden, so a later isHidden() result
        // tells what the frame itself has shown.
        for (QAbstractButton **button : {&btnKaydet, &btnEdit, &btncancel, &btnGeri, &btnKaydet2, &btncancel2}) {
            *button = new QPushButton(this);
            (*button)->hide();
        }
        TTitle = new QLabel(this);
        Title = new QLabel(this);
        fmAlt = new QWidget(this);
        efHesap = AddGlow(edtHesapno);
        efNotlar = AddGlow(edtNotlar);
        // Type 7 and table KASA belong together: the upload calls the frame back by this number,
        // as the "cash box" row in testRecordUpload.cpp shows.
        BindRecord(7, QStringLiteral("KASA"));
        edtSaat->setDisplayFormat(QStringLiteral("HH:mm"));
        // textChanged also fires when the program sets a text, so filling the controls reaches
        // TrackChange as well. The frame has to tell a fill from typing by its own flags;
        // fillingDoesNotStartEditMode checks that.
        for (TSkinFMXEdit *edit : {edtHesapno, edtNotlar, edtGiris, edtCikis})
            connect(edit, &QLineEdit::textChanged, this, [this, edit] { TrackChange(edit->Changed()); });
        // Date and time are two controls for the one column TARIH, so each must report by itself,
        // or a change of the time alone would go unnoticed.
        connect(edtTarih, &QDateEdit::dateChanged, this, [this] { TrackChange(edtTarih->Changed()); });
        connect(edtSaat, &QTimeEdit::timeChanged, this, [this] { TrackChange(edtSaat->Changed()); });
    }

    // Ends with FormClear, so a frame that has just been shown stands on a new record. The list is
    // left alone while a sub-form is open.
    void Show() override
    {
        if (!Window().SubFormOpen())
            RefreshList();
        FormClear();
    }
    // Counts the calls in place of reading rows; a save test compares the count before and after.
    void Liste(const TListArgs &, TMainListModel &) override { ++lists; }

    TSkinFMXEdit *edtHesapno = new TSkinFMXEdit(this);
    TSkinFMXDateEdit *edtTarih = new TSkinFMXDateEdit(this);
    TSkinFMXTimeEdit *edtSaat = new TSkinFMXTimeEdit(this);
    TSkinFMXEdit *edtNotlar = new TSkinFMXEdit(this);
    TSkinFMXEdit *edtGiris = new TSkinFMXEdit(this);
    TSkinFMXEdit *edtCikis = new TSkinFMXEdit(this);
    QGraphicsEffect *efHesap;
    QGraphicsEffect *efNotlar;
    int lists = 0;
    // OpenFrm and Changing as the frame saw them while filling.
    QList<std::pair<bool, bool>> filling;

protected:
    // The order of this list is the order of the inserted values: account 3 with the note "fuel"
    // goes out as 3,'21.12.2026 10:00','fuel',1250.50,Null,0. HID is sent as the help context, not
    // as the text "account 3", and the empty CIKIS becomes Null. ID and UID are not listed here,
    // because the upload adds them when it writes the row locally.
    TRecordColumns Columns() override
    {
        return {LookupColumn("HID", edtHesapno), DateTimeColumn("TARIH", edtTarih, edtSaat),
                TextColumn("NOTU", edtNotlar), NumberColumn("GIRIS", edtGiris),
                NumberColumn("CIKIS", edtCikis, true), ConstantColumn("CID", "0")};
    }
    // Uses a fixed moment, not the current one, so that the tests can expect the exact text
    // '21.12.2026 10:00'. Help context 0 stands for "no account", which Checks refuses.
    void ClearControls() override
    {
        // Recorded before the first control is touched, because the lines below already fire
        // change signals.
        filling << std::pair{OpenFrm, Changing};
        edtHesapno->SetHelpContext(0);
        edtHesapno->clear();
        edtTarih->setDate(QDate(2026, 12, 21));
        edtSaat->setTime(QTime(10, 0));
        edtNotlar->clear();
        edtGiris->clear();
        edtCikis->clear();
    }
    // The loaded values are what later edits are measured against: a note typed back to the loaded
    // text is not sent, as the "one changed back" row shows.
    void FillControls(const TListResult &row) override
    {
        filling << std::pair{OpenFrm, Changing};
        edtHesapno->SetInteger(row.Value("HID").toInt());
        edtHesapno->SetEText("account " + row.Text("HID"));
        // Both controls get the whole TARIH text and take their own part of it: from '20.12.2026
        // 09:15' one shows the date, the other the time.
        edtTarih->SetDatem(row.Text("TARIH"));
        edtSaat->SetTimes(row.Text("TARIH"));
        edtNotlar->SetEText(row.Text("NOTU"));
        edtGiris->SetEText(row.Text("GIRIS"));
        edtCikis->SetEText(row.Text("CIKIS"));
    }
    // Does not stop at the first failure, so both glows can light at once. The last Fail sets the
    // message that stays: with account and note missing it is "no note".
    void Checks() override
    {
        if (edtHesapno->HelpContext() < 1)
            Fail(efHesap, "no account");
        if (edtNotlar->text().trimmed().isEmpty())
            Fail(efNotlar, "no note");
    }
    void RefreshList() override { Liste({}, Window().ListItems()); }
    // The text handed to the calling edit after a sub-form save; with FillNew's values the caller
    // ends up showing "fuel".
    QString SubFormName() const override { return edtNotlar->text(); }
};

struct TProgram : TRecordFrameProgram
{
    // DID is left out of the row, so a 7 found there after an update must have been written by the
    // save.
    TProgram()
        : TRecordFrameProgram(TFrameKind::Kasa, [](TWindowServices &w, QWidget *p) { return new TProbeFrame(w, p); }, 7)
    {
        // Entry 8 of account 3.
        dmod.Db.ExecuteSql("INSERT INTO KASA (ID,HID,TARIH,NOTU,GIRIS,CIKIS,CID,UID) "
                           "VALUES (8,3,'20.12.2026 09:15','rent',100,Null,0,7)");
        f = Frame<TProbeFrame>(TFrameKind::Kasa);
    }
    // A change as the user makes it.
    void Type(TSkinFMXEdit *edit, const QString &text)
    {
        // QLineEdit::setText emits textChanged but not textEdited, which is why the frame listens
        // to textChanged.
        edit->setText(text);
    }
    // Gives the frame values that pass Checks. Date, time and CIKIS are not set, so call it on a
    // cleared frame; they then hold what ClearControls left. The comma in "1,250.50" is a
    // thousands separator and is gone in the request, which carries 1250.50.
    void FillNew()
    {
        f->edtHesapno->setText("account 3");
        f->edtHesapno->SetHelpContext(3);
        Type(f->edtNotlar, "fuel");
        Type(f->edtGiris, "1,250.50");
    }
    TProbeFrame *f = nullptr;
};

} // namespace

// Each test builds its own TProgram, so records, server replies and frame state do not carry over
// from one test or data row to the next.
class TestRecordFrame : public QObject
{
    Q_OBJECT
private slots:
    void states_data();
    void states();
    void fillingDoesNotStartEditMode();
    void emptyIdLoadsNothing_data();
    void emptyIdLoadsNothing();
    void insertSendsValuesInColumnOrder();
    void updateSendsChangedColumnsOnly_data();
    void updateSendsChangedColumnsOnly();
    void failedChecks();
    void refusedInsert_data();
    void refusedInsert();
    void noConnectionKeepsValuesAndSaveEnabled_data();
    void noConnectionKeepsValuesAndSaveEnabled();
    void cancel_data();
    void cancel();
    void subFormOpens_data();
    void subFormOpens();
    void subFormHandBack_data();
    void subFormHandBack();
};

// --- States ---------------------------------------------------------------

void TestRecordFrame::states_data()
{
    // Words separated by single blanks, carried out from left to right by the loop in states().
    QTest::addColumn<QString>("steps");
    // "0" is a new record, an empty text an insert that is still waiting for its id, and a number
    // above zero a saved record.
    QTest::addColumn<QString>("formId");
    QTest::addColumn<bool>("openFrm");
    // Runs opposite to its name: true while the frame is only browsed, false as soon as the user
    // has changed something.
    QTest::addColumn<bool>("changing");
    QTest::addColumn<QString>("look");

    QTest::newRow("new, untouched") << "clear" << "0" << true << true << "browse";
    QTest::newRow("loaded") << "load" << "8" << true << true << "browse";
    QTest::newRow("loaded, then cleared") << "load clear" << "0" << true << true << "browse";
    QTest::newRow("new edit") << "clear type" << "0" << true << false << "new";
    // The clear must drop id 8. If it survived, the typing would count as an edit of record 8, and
    // a save would overwrite that record.
    QTest::newRow("cleared record typed into: new, not edit") << "load clear type" << "0" << true << false << "new";
    QTest::newRow("existing edit") << "load type" << "8" << true << false << "edit";
    QTest::newRow("saving insert") << "clear fill save" << "" << true << false << "new";
    QTest::newRow("saving update") << "load type update" << "8" << true << false << "edit";
    QTest::newRow("hidden") << "load hide" << "0" << false << true << "browse";
}

void TestRecordFrame::states()
{
    QFETCH(QString, steps);
    // Replies that do not come keep the frame in its saving state, so the checks below see FormID,
    // the buttons and PendingSave as they are between sending and completion.
    TProgram p;
    // The saves stay on their way until the test ends.
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::NeverAnswer());
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::NeverAnswer());
    TProbeFrame *f = p.f;
    QVERIFY(f);
    // There is no final else, so a misspelled word is skipped silently and the row then tests
    // something different. A new word needs its own branch here.
    for (const QString &step : steps.split(' ')) {
        if (step == "clear")
            f->FormClear();
        else if (step == "load")
            f->DetayGetir("8");
        else if (step == "type")
            p.Type(f->edtNotlar, "changed");
        else if (step == "fill")
            p.FillNew();
        else if (step == "save")
            f->cNew();
        else if (step == "update")
            f->cEdit();
        else if (step == "hide")
            f->Hide();
    }
    QTEST(f->FormID, "formId");
    QTEST(f->OpenFrm, "openFrm");
    QTEST(f->Changing, "changing");
    QTEST(EditLook(*f), "look");
    // While a save is on its way its button is disabled, which keeps a second click from sending
    // the same record twice.
    if (steps.endsWith("save")) {
        QVERIFY(!f->btnKaydet->isEnabled());
        QCOMPARE(f->PendingSave(), TRecordFrame::TPendingSave::Insert);
    }
    if (steps.endsWith("update")) {
        QVERIFY(!f->btnEdit->isEnabled());
        QCOMPARE(f->PendingSave(), TRecordFrame::TPendingSave::Update);
    }
    // The uploads are still waiting for the silent server, so the workers are stopped before the
    // program and the server go out of scope.
    p.sync.Upload.thNetInstall.Stop();
    p.sync.Upload.thNetUpdate.Stop();
}

// In each recorded pair OpenFrm is false and Changing true: during a fill the frame does not count
// as open, so the signals caused by setting "rent" are not taken for typing.
void TestRecordFrame::fillingDoesNotStartEditMode()
{
    TProgram p;
    // Drops what was recorded while the program was being set up, so that the list holds just the
    // two calls below.
    p.f->filling.clear();
    p.f->DetayGetir("8");
    p.f->FormClear();
    // Load: its clear, then its fill; then the clear.
    QCOMPARE(p.f->filling, (QList<std::pair<bool, bool>>{{false, true}, {false, true}, {false, true}}));
    QCOMPARE(EditLook(*p.f), QString("browse"));
    QVERIFY(!p.w->BackdropShown());
}

void TestRecordFrame::emptyIdLoadsNothing_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("zero") << "0";
    QTest::newRow("empty") << "";
}

// Record 8 is loaded first so there is something to lose. An empty filling list proves that not
// even the clear at the start of a load has run.
void TestRecordFrame::emptyIdLoadsNothing()
{
    QFETCH(QString, id);
    TProgram p;
    p.f->DetayGetir("8");
    p.f->filling.clear();
    p.f->DetayGetir(id);
    QCOMPARE(p.f->FormID, QString("8"));
    QCOMPARE(p.f->edtNotlar->text(), QString("rent"));
    QVERIFY(p.f->filling.isEmpty());
}

// --- Saving ---------------------------------------------------------------

void TestRecordFrame::insertSendsValuesInColumnOrder()
{
    TProgram p;
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("57,1"));
    p.f->FormClear();
    p.FillNew();
    // Taken after FormClear and just before the save, so that the difference of one belongs to the
    // completion alone.
    const int listsBefore = p.f->lists;
    p.f->cNew();
    // cNew returns before the reply. Until then the record is neither new ("0") nor saved, which
    // the empty id expresses.
    QCOMPARE(p.f->FormID, QString());
    QVERIFY(p.WaitInsert());
    QCOMPARE(p.Inserts(), QStringList{"3,'21.12.2026 10:00','fuel',1250.50,Null,0"});
    QCOMPARE(p.Row("SELECT NOTU || '|' || UID FROM KASA WHERE ID=57"), QString("fuel|7"));
    // The completion loads the new record, lists and ends edit mode.
    QCOMPARE(p.f->FormID, QString("57"));
    // "1250.5", not the typed "1,250.50", shows that the control was filled again from the stored
    // row.
    QCOMPARE(p.f->edtGiris->text(), QString("1250.5"));
    QVERIFY(p.f->OpenFrm);
    QVERIFY(p.f->btnKaydet->isEnabled());
    QCOMPARE(p.f->lists, listsBefore + 1);
    QCOMPARE(EditLook(*p.f), QString("browse"));
}

void TestRecordFrame::updateSendsChangedColumnsOnly_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("amountIn");
    QTest::addColumn<QString>("time");
    // What follows the id in the request. The blank at the end takes the place of the last comma
    // of the SET list; an empty text means that no request goes out.
    QTest::addColumn<QString>("sent");

    QTest::newRow("two fields") << "diesel" << "150" << "09:15" << "NOTU='diesel',GIRIS=150 ";
    // Only the time differs, yet the whole TARIH value is sent, because date and time share one
    // column.
    QTest::newRow("moment") << "rent" << "100" << "11:30" << "TARIH='20.12.2026 11:30' ";
    QTest::newRow("one changed back") << "diesel" << "100" << "09:15" << "NOTU='diesel' ";
    QTest::newRow("all changed back") << "rent" << "100" << "09:15" << "";
}

void TestRecordFrame::updateSendsChangedColumnsOnly()
{
    QFETCH(QString, note);
    QFETCH(QString, amountIn);
    QFETCH(QString, time);
    QFETCH(QString, sent);
    TProgram p;
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    p.f->DetayGetir("8");
    // Both fields first get foreign values, so that typing back "rent" or "100" is a real change
    // back and not a control that was left alone.
    p.Type(p.f->edtNotlar, "something else");
    p.Type(p.f->edtGiris, "999");
    p.Type(p.f->edtNotlar, note);
    p.Type(p.f->edtGiris, amountIn);
    p.f->edtSaat->setTime(QTime::fromString(time, "HH:mm"));
    // Holds for "all changed back" too: once entered, edit mode stays although no field differs
    // from the loaded record any more.
    QCOMPARE(EditLook(*p.f), QString("edit"));
    p.f->cEdit();
    if (sent.isEmpty()) {
        QCOMPARE(p.f->PendingSave(), TRecordFrame::TPendingSave::None);
        QVERIFY(!p.f->btnEdit->isEnabled());
        // Gives a request sent by mistake time to reach the server before its absence is checked.
        QTest::qWait(100);
        QVERIFY(p.Updates().isEmpty());
        return;
    }
    QVERIFY(p.WaitUpdate());
    QCOMPARE(p.Updates(), QStringList{QString("id=8") + UpdateIdMark + sent});
    // The database returns the amount with two decimals, so 150 reads as 150.00. The 7 in DID is
    // the user who saved.
    QCOMPARE(p.Row("SELECT NOTU || '|' || GIRIS || '|' || DID FROM KASA WHERE ID=8"),
             note + '|' + amountIn + ".00|7");
    QCOMPARE(p.f->FormID, QString("8"));
    QCOMPARE(p.f->edtNotlar->text(), note);
    // The completion has loaded the record again, so the saved note is now the value that changes
    // are measured against.
    QVERIFY(!p.f->edtNotlar->Changed());
    QVERIFY(p.f->btnEdit->isEnabled());
    QCOMPARE(EditLook(*p.f), QString("browse"));
}

void TestRecordFrame::failedChecks()
{
    TProgram p;
    p.f->FormClear();
    p.Type(p.f->edtGiris, "5");
    // Disabled by hand, so that finding the button enabled further down proves that the failed
    // cNew switched it on again.
    p.f->btnKaydet->setEnabled(false);
    p.f->cNew();
    QVERIFY(p.f->efHesap->isEnabled());
    QVERIFY(p.f->efNotlar->isEnabled());
    QCOMPARE(p.f->Title->text(), QString("no note"));
    QCOMPARE(Toast().Text(), QString("no note"));
    QVERIFY(p.f->btnKaydet->isEnabled());
    // The id is not emptied as for an insert on its way, because the checks come before the upload
    // is staged.
    QCOMPARE(p.f->FormID, QString("0"));
    QCOMPARE(p.f->PendingSave(), TRecordFrame::TPendingSave::None);
    // Fixed: the glows and the title clear on the next good check.
    p.FillNew();
    // HataTest runs the checks without saving, so no insert may reach the server even though the
    // values are now good.
    QVERIFY(p.f->HataTest());
    QVERIFY(!p.f->efHesap->isEnabled());
    QVERIFY(!p.f->efNotlar->isEnabled());
    QVERIFY(p.f->Title->text().isEmpty());
    QTest::qWait(50);
    QVERIFY(p.Inserts().isEmpty());
}

void TestRecordFrame::refusedInsert_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("valuesKept");
    // The one refusal that empties the frame. The two rows after it keep the note "fuel" and the
    // "new" look, so the user can try again.
    QTest::newRow("new id 0: cleared") << "0,0" << false;
    QTest::newRow("no id: values kept") << "x" << true;
    QTest::newRow("id with a refusing status: values kept") << "345,0" << true;
}

void TestRecordFrame::refusedInsert()
{
    QFETCH(QString, reply);
    QFETCH(bool, valuesKept);
    TProgram p;
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply(reply));
    p.f->FormClear();
    p.FillNew();
    p.f->cNew();
    QVERIFY(p.WaitInsert());
    QCOMPARE(p.sync.Upload.UploadState, TRecordUpload::StateRefused);
    QCOMPARE(p.platform.messages, QStringList{p.dmod.Lang.Message(33)});
    QCOMPARE(p.f->FormID, QString("0"));
    QVERIFY(p.f->btnKaydet->isEnabled());
    QCOMPARE(p.f->edtNotlar->text(), valuesKept ? QString("fuel") : QString());
    QCOMPARE(EditLook(*p.f), valuesKept ? QString("new") : QString("browse"));
    // Matters most for the reply "345,0": the server named an id, but with status 0 no local row
    // may exist under it.
    QCOMPARE(p.Row("SELECT COUNT(*) FROM KASA WHERE ID=345"), QString("0"));
}

void TestRecordFrame::noConnectionKeepsValuesAndSaveEnabled_data()
{
    QTest::addColumn<bool>("insert");
    QTest::newRow("insert") << true;
    QTest::newRow("update") << false;
}

void TestRecordFrame::noConnectionKeepsValuesAndSaveEnabled()
{
    QFETCH(bool, insert);
    TProgram p;
    // Both operations get the same behaviour, although a data row uses one of them; the branches
    // below then need no setup of their own.
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::CloseWithoutReply());
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::CloseWithoutReply());
    if (insert) {
        p.f->FormClear();
        p.FillNew();
        p.f->cNew();
        QVERIFY(p.WaitInsert());
    } else {
        p.f->DetayGetir("8");
        p.Type(p.f->edtNotlar, "diesel");
        p.f->cEdit();
        QVERIFY(p.WaitUpdate());
    }
    QCOMPARE(Toast().Text(), p.dmod.Lang.Message(183));
    QCOMPARE(p.f->PendingSave(), TRecordFrame::TPendingSave::None);
    QCOMPARE(p.f->FormID, insert ? QString("0") : QString("8"));
    QCOMPARE(p.f->edtNotlar->text(), insert ? QString("fuel") : QString("diesel"));
    // Without a reply the frame goes back to where it was before the save: same id, same typed
    // values, still in edit mode.
    QCOMPARE(EditLook(*p.f), insert ? QString("new") : QString("edit"));
    // The save can be repeated.
    QVERIFY((insert ? p.f->btnKaydet : p.f->btnEdit)->isEnabled());
    // Replaces the closing behaviour, so the second attempt is answered. It sends the values still
    // in the controls; nothing is typed again.
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("57,1"));
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    if (insert) {
        p.f->cNew();
        QVERIFY(p.WaitInsert());
        QCOMPARE(p.f->FormID, QString("57"));
    } else {
        p.f->cEdit();
        QVERIFY(p.WaitUpdate());
        QCOMPARE(p.Row("SELECT NOTU FROM KASA WHERE ID=8"), QString("diesel"));
    }
}

void TestRecordFrame::cancel_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::newRow("new edit") << false;
    QTest::newRow("edit of record 8") << true;
}

// Cancelling a new entry empties the frame, while cancelling an edit brings the stored values of
// record 8 back. Both end in browse mode with Changing true.
void TestRecordFrame::cancel()
{
    QFETCH(bool, loaded);
    TProgram p;
    if (loaded)
        p.f->DetayGetir("8");
    else
        p.f->FormClear();
    p.Type(p.f->edtNotlar, "typed");
    p.f->cCancel();
    QCOMPARE(p.f->FormID, loaded ? QString("8") : QString("0"));
    QCOMPARE(p.f->edtNotlar->text(), loaded ? QString("rent") : QString());
    QVERIFY(p.f->Changing);
    QCOMPARE(EditLook(*p.f), QString("browse"));
    QVERIFY(!p.w->BackdropShown());
}

// --- Sub-form -------------------------------------------------------------

void TestRecordFrame::subFormOpens_data()
{
    QTest::addColumn<int>("helpContext");
    QTest::newRow("help context 0: new record") << 0;
    QTest::newRow("help context 8: record 8") << 8;
}

void TestRecordFrame::subFormOpens()
{
    QFETCH(int, helpContext);
    TProgram p;
    p.w->TabMenu(5);
    // The edit that asks for the sub-form. Its help context picks the record: 0 opens a new one, 8
    // loads record 8.
    TSkinFMXEdit caller;
    caller.SetHelpContext(helpContext);
    p.w->OpenSubForm(TFrameKind::Kasa, &caller);
    TProbeFrame *f = p.f;
    QVERIFY(!f->isHidden());
    QCOMPARE(p.w->SubFormState(), TSubFormState::Open);
    QCOMPARE(p.w->BackState(), TBackState::SubFormOpen);
    QCOMPARE(f->ESender.data(), &caller);
    QCOMPARE(f->FormID, helpContext ? QString("8") : QString("0"));
    QCOMPARE(f->edtNotlar->text(), helpContext ? QString("rent") : QString());
    // btnKaydet2, which saves and hands back, is offered for a new record only, and btnEdit for an
    // existing one only. btncancel2 shows in both cases.
    QCOMPARE(f->btnKaydet2->isHidden(), helpContext != 0);
    QCOMPARE(f->btnEdit->isHidden(), helpContext == 0);
    QVERIFY(!f->btncancel2->isHidden());
    f->btncancel2Click();
    QVERIFY(f->isHidden());
    QCOMPARE(p.w->SubFormState(), TSubFormState::None);
    QCOMPARE(p.w->BackState(), TBackState::Consume);
}

void TestRecordFrame::subFormHandBack_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("handedBack");
    QTest::newRow("saved") << "57,1" << true;
    // Unlike the same reply in refusedInsert, this one keeps the values: a sub-form stays open
    // with "fuel" still in it.
    QTest::newRow("refused: new id 0") << "0,0" << false;
    QTest::newRow("refused: status 0") << "345,0" << false;
    QTest::newRow("no connection") << "" << false;
}

void TestRecordFrame::subFormHandBack()
{
    QFETCH(QString, reply);
    QFETCH(bool, handedBack);
    TProgram p;
    // An empty reply text in the data stands for a connection closed without an answer, not for an
    // empty line from the server.
    p.server.SetReply(TOperation::InsertUpload, reply.isEmpty() ? TFakeSyncServer::CloseWithoutReply()
                                                                : TFakeSyncServer::Reply(reply));
    p.w->TabMenu(5);
    TSkinFMXEdit caller;
    p.w->OpenSubForm(TFrameKind::Kasa, &caller);
    TProbeFrame *f = p.f;
    p.FillNew();
    f->btnKaydet2Click();
    QVERIFY(!f->btnKaydet2->isEnabled());
    QVERIFY(p.WaitInsert());
    if (handedBack) {
        // The caller receives the text from SubFormName and the new id as its help context, so its
        // own record can refer to record 57.
        QCOMPARE(caller.text(), QString("fuel"));
        QCOMPARE(caller.HelpContext(), 57);
        QVERIFY(f->isHidden());
        QCOMPARE(p.w->SubFormState(), TSubFormState::None);
        return;
    }
    // After a refusal or a lost connection the caller keeps its empty text and help context 0, so
    // it cannot point to a record that was not saved.
    QCOMPARE(caller.text(), QString());
    QCOMPARE(caller.HelpContext(), 0);
    QVERIFY(!f->isHidden());
    QCOMPARE(p.w->SubFormState(), TSubFormState::Open);
    QCOMPARE(f->FormID, QString("0"));
    QCOMPARE(f->edtNotlar->text(), QString("fuel"));
    QVERIFY(f->btnKaydet2->isEnabled());
}

QTEST_MAIN(TestRecordFrame)
#include "testRecordFrame.moc"
