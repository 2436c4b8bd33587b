// The insurance policy form against the fake sync server: a new policy,
// changes of single fields, cancel, refused saves and a missing connection.
#include "RecordFrameProgram.h"
#include "RentalFrames.h"
#include "frmBakim.h"

#include <QGraphicsEffect>
#include <QLabel>

namespace {

// Each test builds its own TProgram, so database rows, server replies and form state never pass
// from one test to the next. The rows it inserts are the fixed starting point that the expected
// strings below are written against.
struct TProgram : TRecordFrameProgram
{
    // The last argument, 5, is the tab of this form: registeredForItsTab finds the same number in
    // Tag and through RecordFrameOfTab(5).
    TProgram()
        : TRecordFrameProgram(TFrameKind::Bakim, [](TWindowServices &w, QWidget *p) { return new TfmBakim(w, p); }, 5)
    {
        // MODEL and PLAKA together make the text of the car field: loadsAPolicy expects "Fiat Egea
        // 34 AB 12" for car 7. Changing either value here breaks the expected texts further down.
        dmod.Db.ExecuteSql("INSERT INTO ARABA (ID,KODU,MODEL,PLAKA) VALUES (7,'F7','Fiat Egea','34 AB 12')");
        dmod.Db.ExecuteSql("INSERT INTO ARABA (ID,KODU,MODEL,PLAKA) VALUES (9,'R9','Renault Clio','06 CD 34')");
        // Policy 12 of car 7, expiring 15.03.2025, status continuing.
        dmod.Db.ExecuteSql("INSERT INTO BAKIM (ID,AID,TARIH,NOTU,DURUM,OID,UID) "
                           "VALUES (12,7,'15.03.2025','firstÆsecond',1,0,7)");
        // f stays null until this line, so nothing earlier in the constructor may use it.
        f = Frame<TfmBakim>(TFrameKind::Bakim);
    }
    // The picker's choice: text and id through the plain setters.
    void ChooseCar(int id, const QString &text)
    {
        f->edtAraba->setText(text);
        f->edtAraba->SetHelpContext(id);
    }
    // Reads straight from the database, past the form, and joins the columns in the order of the
    // query, for example "7|16.03.2026|renewed|1|0|7". DID comes last: it is empty in the inserted
    // policy and 7 once an update has been accepted, so it shows whether the row was written. An
    // id without a row gives an empty string.
    QString Policy(int id)
    {
        if (dmod.Db.OpenList("SELECT AID, TARIH, NOTU, DURUM, OID, DID FROM BAKIM WHERE ID=?", {id}) == 0)
            return {};
        const TListResult &row = dmod.Db.SQLListe();
        QStringList values;
        for (const char *column : {"AID", "TARIH", "NOTU", "DURUM", "OID", "DID"})
            values << row.Text(column);
        return values.join('|');
    }
    TfmBakim *f = nullptr;
};

// Remembers what the form asked the picker for.
class TPeriodPicker : public TPickerFrame
{
public:
    TPeriodPicker(QWidget *parent) : TPickerFrame(TFrameKind::Picker, parent) {}
    // Only records the request. The action passed in is dropped, so no choice ever comes back to
    // the form and the tests see just what it asked for.
    void Open(QWidget *sender, const TPickerArgs &args, TPickerAction) override
    {
        opener = sender ? sender->objectName() : QString();
        from = args.From;
        to = args.To;
    }
    void Exit() override {}
    // Also empty when Open was called without a sender, so comparing it with "edtAraba" proves
    // that the form passed its car field.
    QString opener;
    QDateTime from, to;
};

} // namespace

// The slots ending in _data supply the rows for the slot of the same name, which then runs once
// per row with a fresh TProgram. Column names must match the names given to QFETCH.
class TestFrmBakim : public QObject
{
    Q_OBJECT
private slots:
    void registeredForItsTab();
    void clearedForANewPolicy();
    void loadsAPolicy();
    void newPolicy_data();
    void newPolicy();
    void editSendsChangedFieldsOnly_data();
    void editSendsChangedFieldsOnly();
    void cancelReloadsThePolicy();
    void noCarIsRefused();
    void refusedUpdateReloadsThePolicy();
    void noConnection();
    void noteStopsAtItsLimit();
    void carPickerOffersTheDaysAroundThePolicy();
    void renewalUploadsInOrder_data();
    void renewalUploadsInOrder();
    void refusedUpdateRenewsNothing();
    void listsShowTheSavedPolicies();
    void searchListsTheNewestShownPolicies();
    void carFieldOpensThePickerFromTheKeyboard_data();
    void carFieldOpensThePickerFromTheKeyboard();
    void tabLeavesTheNote();
};

// Checks two ways to the form: the frame that the window holds for its tab, and a factory filled
// by the program's own registration functions.
void TestFrmBakim::registeredForItsTab()
{
    TFrameFactory factory;
    RegisterStandInFrames(factory);
    RegisterRentalFrames(factory);
    TProgram p;
    QVERIFY(p.f);
    QCOMPARE(p.f->Tag, 5);
    QCOMPARE(p.f->Hint, QString("BAKIM"));
    QVERIFY(!p.f->isHidden());
    QCOMPARE(p.w->RecordFrameOfTab(5), p.f);
    QVERIFY(p.f->btnGeri->isHidden());
    // Made without a parent, so the unique_ptr is the owner. It is declared after p and therefore
    // destroyed before the window it was given.
    std::unique_ptr<THostedFrame> made(factory.Create(TFrameKind::Bakim, *p.w, nullptr));
    QVERIFY(qobject_cast<TfmBakim *>(made.get()));
}

// Policy 12 is loaded first so that every field holds something that FormClear has to remove; on
// an untouched form the checks could pass without any clearing.
void TestFrmBakim::clearedForANewPolicy()
{
    TProgram p;
    p.f->DetayGetir("12");
    p.f->FormClear();
    QCOMPARE(p.f->FormID, QString("0"));
    QVERIFY(p.f->edtAraba->text().isEmpty());
    QCOMPARE(p.f->edtAraba->HelpContext(), 0);
    // A fixed day, not the real date of the test run. It is the middle of the range 14.12.2026 to
    // 28.12.2026 that listsShowTheSavedPolicies relies on.
    QCOMPARE(p.f->edtTarih->date(), QDate(2026, 12, 21));
    QVERIFY(p.f->edtNotlar->toPlainText().isEmpty());
    QCOMPARE(p.f->cbDurumu->currentIndex(), -1);
    QVERIFY(p.f->fmAlt->isHidden());
    QCOMPARE(p.sync.Tables.CurrentTable, QString("BAKIM"));
    // The form counts as open, yet the backdrop stays away: clearing the fields must not be taken
    // for an edit by the user.
    QVERIFY(p.f->OpenFrm);
    QVERIFY(!p.w->BackdropShown());
}

// The note is stored on one line with Æ between its lines, so "firstÆsecond" must come back as two
// lines.
void TestFrmBakim::loadsAPolicy()
{
    TProgram p;
    p.f->DetayGetir("12");
    QCOMPARE(p.f->FormID, QString("12"));
    QCOMPARE(p.f->edtAraba->text(), QString("Fiat Egea 34 AB 12"));
    QCOMPARE(p.f->edtAraba->HelpContext(), 7);
    QCOMPARE(p.f->edtTarih->Tarih(), QString("15.03.2025"));
    QCOMPARE(p.f->edtNotlar->toPlainText(), QString("first\nsecond"));
    QCOMPARE(p.f->cbDurumu->currentIndex(), 1);
    // Filling the fields must leave no change flag behind. An update sends the changed fields, so
    // a flag left over from loading would send a value that the user never touched.
    for (bool changed : {p.f->edtAraba->Changed(), p.f->edtAraba->ChangedInt(), p.f->edtTarih->Changed(),
                         p.f->edtNotlar->Changed(), p.f->cbDurumu->Changed()})
        QVERIFY(!changed);
    QVERIFY(!p.w->BackdropShown());
}

// The values column is the exact text of the insert upload: car, date, note, status and OID, which
// is 0 for a policy that follows no other.
void TestFrmBakim::newPolicy_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("values");
    // The blanks at both ends of the note are cut and the line break becomes Æ, so "  paid\nin
    // cash  " is sent as 'paidÆin cash'.
    QTest::newRow("continuing, two lines") << 1 << "  paid\nin cash  "
                                           << "7,'15.03.2025','paidÆin cash',1,0";
    // An empty note goes out as Null without quotes, and a combo box with nothing chosen sends its
    // index, -1, as the status.
    QTest::newRow("no status, no note") << -1 << "" << "7,'15.03.2025',Null,-1,0";
    // The quote is doubled because the value stands inside a quoted SQL literal.
    QTest::newRow("quote in the note") << 0 << "O'Brien" << "7,'15.03.2025','O''Brien',0,0";
}

// Follows one insert from the first change to the saved record. The click only starts the upload:
// the save button stays disabled until the answer has been handled, which is why the result is
// checked after WaitInsert.
void TestFrmBakim::newPolicy()
{
    QFETCH(int, status);
    QFETCH(QString, note);
    QFETCH(QString, values);
    TProgram p;
    // The 345 in this reply is the id the new policy gets, and FormID must take it over from "0".
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("345,1"));
    p.f->FormClear();
    p.ChooseCar(7, "Fiat Egea 34 AB 12");
    // The picker's choice is the user's first change.
    QVERIFY(!p.f->Changing);
    QVERIFY(p.w->BackdropShown());
    QVERIFY(!p.f->btnKaydet->isHidden());
    p.f->edtTarih->setDate(QDate(2025, 3, 15));
    p.f->edtNotlar->setPlainText(note);
    p.f->cbDurumu->setCurrentIndex(status);
    p.f->btnKaydet->click();
    QVERIFY(!p.f->btnKaydet->isEnabled());
    QVERIFY(p.WaitInsert());
    QCOMPARE(p.Inserts(), QStringList{values});
    QCOMPARE(p.f->FormID, QString("345"));
    QCOMPARE(p.f->edtAraba->text(), QString("Fiat Egea 34 AB 12"));
    QCOMPARE(p.f->cbDurumu->currentIndex(), status);
    QVERIFY(p.f->btnKaydet->isEnabled());
    QVERIFY(!p.w->BackdropShown());
    // A new policy gets no follow-up, whatever its status.
    QCOMPARE(p.Inserts().size(), 1);
    // The row with status 1 is the telling one: the same status would bring a follow-up after an
    // edit, as renewalUploadsInOrder shows.
    QCOMPARE(p.Row("SELECT COUNT(*) FROM BAKIM WHERE OID=345"), QString("0"));
}

// An empty sent column means that no update goes out; the stored text then ends in an empty DID.
// The sent fields keep the blank after the last value.
void TestFrmBakim::editSendsChangedFieldsOnly_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("stored");
    QTest::newRow("date and note") << "date note" << "TARIH='16.03.2026',NOTU='renewed' "
                                   << "7|16.03.2026|renewed|1|0|7";
    QTest::newRow("car and status") << "car status" << "AID=9,DURUM=2 " << "9|15.03.2025|firstÆsecond|2|0|7";
    QTest::newRow("only the date") << "date" << "TARIH='16.03.2026' " << "7|16.03.2026|firstÆsecond|1|0|7";
    // The note becomes "renewed" and then its old text again. The form is in edit mode, but a
    // change is measured against the loaded value, so nothing is left to send.
    QTest::newRow("note typed and typed back") << "note back" << "" << "7|15.03.2025|firstÆsecond|1|0|";
    // Both "\r\n" and the line break at the end vanish when the note is compared, so this text
    // equals the loaded "first\nsecond".
    QTest::newRow("same lines, other breaks") << "breaks" << "" << "7|15.03.2025|firstÆsecond|1|0|";
}

void TestFrmBakim::editSendsChangedFieldsOnly()
{
    QFETCH(QString, fields);
    QFETCH(QString, sent);
    QFETCH(QString, stored);
    TProgram p;
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    p.f->DetayGetir("12");
    // The words are applied from left to right, which "note back" depends on.
    for (const QString &field : fields.split(' ')) {
        if (field == "date")
            p.f->edtTarih->setDate(QDate(2026, 3, 16));
        else if (field == "note")
            p.f->edtNotlar->setPlainText("renewed");
        else if (field == "car")
            p.ChooseCar(9, "Renault Clio 06 CD 34");
        else if (field == "status")
            p.f->cbDurumu->setCurrentIndex(2);
        else if (field == "back")
            p.f->edtNotlar->setPlainText("first\nsecond");
        else if (field == "breaks")
            p.f->edtNotlar->setPlainText("first\r\nsecond\n");
    }
    // Another line-break style is no change, so no edit mode either.
    QCOMPARE(p.Editing(*p.f), fields != "breaks");
    p.f->cEdit();
    // The update is started by cEdit itself here, without the button, and the upload runs in the
    // background, so the stored row is read only after this check.
    p.ExpectUpdate(*p.f, "12", sent);
    QCOMPARE(p.Policy(12), stored);
}

// Two fields are changed so that the reload has to bring back both the note and the status, and
// the form must stay on policy 12.
void TestFrmBakim::cancelReloadsThePolicy()
{
    TProgram p;
    p.f->DetayGetir("12");
    p.f->edtNotlar->setPlainText("scribble");
    p.f->cbDurumu->setCurrentIndex(3);
    p.f->btncancel->click();
    QCOMPARE(p.f->FormID, QString("12"));
    QCOMPARE(p.f->edtNotlar->toPlainText(), QString("first\nsecond"));
    QCOMPARE(p.f->cbDurumu->currentIndex(), 1);
    QVERIFY(!p.w->BackdropShown());
    // An upload would start in the background, so the event loop gets 50 ms to let a wrong one
    // show up before its absence is checked.
    QTest::qWait(50);
    QVERIFY(p.Updates().isEmpty());
}

// The check for a car runs before any upload. A refusal is shown in the title, in a toast and by
// the effect on the car field, while the button stays enabled for another try.
void TestFrmBakim::noCarIsRefused()
{
    TProgram p;
    p.f->FormClear();
    p.f->edtNotlar->setPlainText("no car yet");
    p.f->btnKaydet->click();
    QCOMPARE(p.f->Title->text(), QString("Insert the Car"));
    QCOMPARE(Toast().Text(), QString("Insert the Car"));
    QVERIFY(p.f->efAraba->isEnabled());
    QVERIFY(p.f->btnKaydet->isEnabled());
    QCOMPARE(p.f->FormID, QString("0"));
    p.ChooseCar(7, "Fiat Egea 34 AB 12");
    // HataTest returns true once the car has an id, and it also switches the effect off again. It
    // sends nothing, so the list of inserts must still be empty below.
    QVERIFY(p.f->HataTest());
    QVERIFY(!p.f->efAraba->isEnabled());
    QTest::qWait(50);
    QVERIFY(p.Inserts().isEmpty());
}

// The reply "0" means that the server did not take the update. The local row must then stay as it
// was, with DID still empty, and the form drops the typed note in favour of the stored one.
void TestFrmBakim::refusedUpdateReloadsThePolicy()
{
    TProgram p;
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("0"));
    p.f->DetayGetir("12");
    p.f->edtNotlar->setPlainText("refused");
    p.f->btnEdit->click();
    QVERIFY(p.WaitUpdate());
    QCOMPARE(p.platform.messages, QStringList{p.dmod.Lang.Message(80)});
    QCOMPARE(p.Policy(12), QString("7|15.03.2025|firstÆsecond|1|0|"));
    QCOMPARE(p.f->edtNotlar->toPlainText(), QString("first\nsecond"));
    QVERIFY(p.f->btnEdit->isEnabled());
}

// Unlike a refused update, a lost connection keeps what the user typed. FormID stays "0" and the
// form stays in edit mode, so the next save is again an insert, and no local row is written in the
// meantime.
void TestFrmBakim::noConnection()
{
    TProgram p;
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::CloseWithoutReply());
    p.f->FormClear();
    p.ChooseCar(9, "Renault Clio 06 CD 34");
    p.f->edtNotlar->setPlainText("offline");
    p.f->btnKaydet->click();
    QVERIFY(p.WaitInsert());
    QCOMPARE(Toast().Text(), QString("No Internet connection"));
    QCOMPARE(p.f->FormID, QString("0"));
    QCOMPARE(p.f->edtNotlar->toPlainText(), QString("offline"));
    QCOMPARE(p.f->edtAraba->HelpContext(), 9);
    QVERIFY(p.f->btnKaydet->isEnabled());
    QVERIFY(p.w->BackdropShown());
    QCOMPARE(p.Row("SELECT COUNT(*) FROM BAKIM WHERE NOTU='offline'"), QString("0"));
}

// The field accepts 100 characters from the keyboard, while the stored text holds 99. At 100 the
// keys "b" and "c" do nothing; after Backspace leaves 99, one "b" fits again.
void TestFrmBakim::noteStopsAtItsLimit()
{
    TProgram p;
    p.f->FormClear();
    p.f->edtNotlar->setFocus();
    p.f->edtNotlar->setPlainText(QString(100, 'a'));
    // setPlainText leaves the cursor at the start, where Backspace would have nothing to delete.
    p.f->edtNotlar->moveCursor(QTextCursor::End);
    QTest::keyClicks(p.f->edtNotlar, "bc");
    QCOMPARE(p.f->edtNotlar->toPlainText(), QString(100, 'a'));
    QTest::keyClick(p.f->edtNotlar, Qt::Key_Backspace);
    QTest::keyClicks(p.f->edtNotlar, "b");
    QCOMPARE(p.f->edtNotlar->toPlainText(), QString(99, 'a') + 'b');
    // The stored note is cut to 99 characters.
    QCOMPARE(MemoLiteral(p.f->edtNotlar, TfmBakim::NoteLimit), '\'' + QString(99, 'a') + '\'');
}

// For a policy of 15.03.2025 the picker is asked for midnight of 14.03. to midnight of 16.03.2025,
// one day to either side.
void TestFrmBakim::carPickerOffersTheDaysAroundThePolicy()
{
    TProgram p;
    TPeriodPicker *picker = nullptr;
    // The pointer is set only when the frame is really created, so a non-null picker proves that
    // the form asked for one. The registration has to come before the field is clicked.
    p.frames.Register(TFrameKind::Picker, [&picker](TWindowServices &, QWidget *parent) {
        return picker = new TPeriodPicker(parent);
    });
    p.f->DetayGetir("12");
    p.f->edtArabaClick();
    QVERIFY(picker);
    QCOMPARE(picker->opener, QStringLiteral("edtAraba"));
    QCOMPARE(picker->from, QDateTime(QDate(2025, 3, 14), QTime(0, 0)));
    QCOMPARE(picker->to, QDateTime(QDate(2025, 3, 16), QTime(0, 0)));
}

// The follow-up is a second policy for the same car, one year later, tied to the first by OID=12.
// Statuses 1 and 2 call for one with DURUM 0, status 3 hides an existing one with DURUM -1, and
// status 0 leaves things alone. The policy's own update goes first in each case that has one.
void TestFrmBakim::renewalUploadsInOrder_data()
{
    QTest::addColumn<QString>("followUp"); // the follow-up there before: "", "due" or "hidden"
    QTest::addColumn<QString>("change");   // "note", "status N" or "nothing"
    QTest::addColumn<QStringList>("uploads");
    QTest::addColumn<QString>("stored");   // the follow-up afterwards: id|AID|TARIH|NOTU|DURUM|OID
    QTest::addColumn<QString>("shown");
    // Stands between the id and the changed fields in the payload of an update.
    const QString mark = QString(UpdateIdMark);
    const QString note = "U:id=12" + mark + "NOTU='renewed' ";
    // 15.03.2025 plus one year gives 15.03.2026. The note is an empty literal here, not the Null
    // that an empty note gets on a new policy.
    const QString insert = "I:7,'15.03.2026','',0,12";
    QTest::newRow("a note changed in status 1: the follow-up after the update")
        << "" << "note" << QStringList{note, insert} << "345|7|15.03.2026||0|12" << "345";
    QTest::newRow("status 2 chosen: the follow-up after the update")
        << "" << "status 2" << QStringList{"U:id=12" + mark + "DURUM=2 ", insert} << "345|7|15.03.2026||0|12" << "345";
    QTest::newRow("nothing changed: the follow-up at once")
        << "" << "nothing" << QStringList{insert} << "345|7|15.03.2026||0|12" << "345";
    // Row 20 already has OID=12 and is due, so the update of policy 12 is the only upload and the
    // form stays on 12.
    QTest::newRow("a follow-up due already: no second one")
        << "due" << "note" << QStringList{note} << "20|7|15.03.2026||0|12" << "12";
    // The hidden row 20 is used again: its status goes from -1 to 0 and no insert is sent, so the
    // policy never has two follow-ups.
    QTest::newRow("a hidden follow-up comes back after the update")
        << "hidden" << "note" << QStringList{note, "U:id=20" + mark + "DURUM=0 "} << "20|7|15.03.2026||0|12" << "20";
    QTest::newRow("don't follow: the follow-up hidden after the update")
        << "due" << "status 3" << QStringList{"U:id=12" + mark + "DURUM=3 ", "U:id=20" + mark + "DURUM=-1 "}
        << "20|7|15.03.2026||-1|12" << "20";
    QTest::newRow("don't follow without a follow-up") << "" << "status 3"
                                                      << QStringList{"U:id=12" + mark + "DURUM=3 "} << "" << "12";
    QTest::newRow("due: nothing for next year") << "" << "status 0" << QStringList{"U:id=12" + mark + "DURUM=0 "}
                                                << "" << "12";
}

// Each row runs a whole chain of uploads, in which the answer to one starts the next. The test
// compares the order on the server, the follow-up left in the database and the record shown at the
// end.
void TestFrmBakim::renewalUploadsInOrder()
{
    QFETCH(QString, followUp);
    QFETCH(QString, change);
    QFETCH(QStringList, uploads);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    TProgram p;
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("345,1"));
    if (!followUp.isEmpty())
        p.dmod.Db.ExecuteSql(QString("INSERT INTO BAKIM (ID,AID,TARIH,NOTU,DURUM,OID,UID) "
                                     "VALUES (20,7,'15.03.2026','',%1,12,7)")
                                 .arg(followUp == "due" ? 0 : -1));
    p.f->DetayGetir("12");
    if (change == "note")
        p.f->edtNotlar->setPlainText("renewed");
    else if (change.startsWith("status"))
        p.f->cbDurumu->setCurrentIndex(change.mid(7).toInt());
    // The spies must exist before cEdit, or a worker that finishes early would not be counted.
    QSignalSpy inserts(&p.sync.Upload.thNetInstall, &TWorker::Finished);
    QSignalSpy updates(&p.sync.Upload.thNetUpdate, &TWorker::Finished);
    p.f->cEdit();
    // The prefix tells the two kinds apart: in the list "U:id=12...", "I:7,..." it finds one
    // insert and leaves one update.
    const int expectInserts = int(uploads.filter(QRegularExpression("^I:")).size());
    const int expectUpdates = int(uploads.size()) - expectInserts;
    // Waits for the sum, since the finished uploads arrive on two different signals. The separate
    // counts are checked after a pause that would reveal one upload too many.
    QTRY_COMPARE_WITH_TIMEOUT(inserts.size() + updates.size(), expectInserts + expectUpdates, 10000);
    // Nothing more follows.
    QTest::qWait(100);
    QCOMPARE(inserts.size(), expectInserts);
    QCOMPARE(updates.size(), expectUpdates);
    QStringList sent;
    // Other requests may have reached the server as well; they are skipped, and the order of the
    // uploads is kept.
    for (const TRequestLine &r : p.server.Requests())
        if (r.Operation() == TOperation::InsertUpload || r.Operation() == TOperation::UpdateUpload)
            sent << QString(r.Operation() == TOperation::InsertUpload ? "I:" : "U:") + r.Payload;
    QCOMPARE(sent, uploads);
    const QString id = p.Row("SELECT ID FROM BAKIM WHERE OID=12");
    // Sections 0 to 4 leave out DID, so a follow-up reads "20|7|15.03.2026||0|12" whether or not
    // it has been updated. Without a follow-up both sides are empty.
    QCOMPARE(id.isEmpty() ? QString() : id + '|' + p.Policy(id.toInt()).section('|', 0, 4), stored);
    // The frame shows the record of the last upload.
    QCOMPARE(p.f->FormID, shown);
    QVERIFY(!p.w->BackdropShown());
}

// The server would accept an insert, so a missing follow-up can only come from the form stopping
// after the refusal. Otherwise there would be a renewal for a change that was never saved.
void TestFrmBakim::refusedUpdateRenewsNothing()
{
    TProgram p;
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("0"));
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("345,1"));
    p.f->DetayGetir("12");
    p.f->edtNotlar->setPlainText("refused");
    p.f->btnEdit->click();
    QVERIFY(p.WaitUpdate());
    QTest::qWait(100);
    QVERIFY(p.Inserts().isEmpty());
    QCOMPARE(p.Row("SELECT COUNT(*) FROM BAKIM WHERE OID=12"), QString("0"));
}

// Rows 41 and 42 both have status -1 and differ in OID: 0 makes 41 an ordinary policy without a
// status, 40 makes 42 a follow-up that was switched off. Row 44 and policy 12 lie outside the
// range of dates.
void TestFrmBakim::listsShowTheSavedPolicies()
{
    TProgram p;
    // The filter of the policies: 14.12.2026 to 28.12.2026.
    for (const char *row : {"(40,9,'20.12.2026','',0,0,7)", "(41,7,'22.12.2026','',-1,0,7)",
                            "(42,7,'23.12.2026','',-1,40,7)", "(43,9,'24.12.2026','',2,0,7)",
                            "(44,9,'02.01.2027','',1,0,7)"})
        p.dmod.Db.ExecuteSql(QString("INSERT INTO BAKIM (ID,AID,TARIH,NOTU,DURUM,OID,UID) VALUES ") + row);
    // Away and back: the tab lists its range again.
    p.w->TabMenu(6);
    // The rows went straight into the database, behind the window's back, so the list must be
    // built again before it can show them.
    p.w->TabMenu(5);
    // A reference to the window's own list, so the later search by "CLIO" is seen through it too.
    const TMainListModel &list = p.w->ListItems();
    QStringList rows;
    for (int i = 0; i < list.Count(); ++i) {
        const TListRow &row = list.Row(i);
        rows << QString("%1|%2|%3|%4|%5").arg(int(row.Kind)).arg(row.Caption, row.Detail, row.Details[1]).arg(row.Tag);
    }
    // The policy without a status is listed; the follow-up switched off is not.
    QCOMPARE(rows, (QStringList{QString("%1| INSURANCE POLICY STATUS|||0").arg(int(sitHeader)),
                                "0|Renault Clio 06 CD 34|IT`S TIME|20.12.2026|40",
                                QString::fromUtf8("0|Fiat Egea 34 AB 12|Diğer|22.12.2026|41"),
                                "0|Renault Clio 06 CD 34|COMPLETED|24.12.2026|43"}));
    // A row opens its policy.
    p.w->ListeClickItem(2);
    // Index 2 counts the header as 0 and policy 40 as 1, which makes it policy 41.
    QCOMPARE(p.f->FormID, QString("41"));
    QCOMPARE(p.f->cbDurumu->currentIndex(), -1);
    // The search text filters by car, plate or note.
    p.f->Liste(TListArgs{0, "CLIO", "", "14.12.2026", "28.12.2026"}, p.w->ListItems());
    // The header and policies 40 and 43, both for the Renault Clio. "CLIO" matches in spite of the
    // different case.
    QCOMPARE(list.Count(), 3);
}

// The search text matches no car, plate or note, yet the policies are listed: KayitListe does not
// filter by it. There is no range of dates either, so policy 12 of 2025 comes last, newest first.
// The switched-off follow-up 42 is left out here as well.
void TestFrmBakim::searchListsTheNewestShownPolicies()
{
    TProgram p;
    for (const char *row : {"(40,9,'20.12.2026','',0,0,7)", "(41,7,'22.12.2026','',-1,0,7)",
                            "(42,7,'23.12.2026','',-1,40,7)", "(43,9,'24.12.2026','',3,0,7)"})
        p.dmod.Db.ExecuteSql(QString("INSERT INTO BAKIM (ID,AID,TARIH,NOTU,DURUM,OID,UID) VALUES ") + row);
    TMainListModel list;
    p.f->KayitListe("WHATEVER", list);
    QStringList rows;
    for (int i = 0; i < list.Count(); ++i)
        rows << list.Row(i).Caption + '|' + list.Row(i).Details[0];
    // Captions are built as id and date, such as "43. 24.12.2026". Statuses 0 and 1 have a text,
    // while 3 and -1 show a single blank.
    QCOMPARE(rows, (QStringList{" Register Sequencing|", "43. 24.12.2026| ", "41. 22.12.2026| ",
                                QString::fromUtf8("40. 20.12.2026|BAŞLAMADI"),
                                QString::fromUtf8("12. 15.03.2025|DEVAM EDİYOR")}));
}

void TestFrmBakim::carFieldOpensThePickerFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("F4") << int(Qt::Key_F4) << true;
    QTest::newRow("a letter") << int(Qt::Key_A) << false;
}

// Covers the keys that open the picker and one that must not, each on a form where no picker has
// been created yet.
void TestFrmBakim::carFieldOpensThePickerFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(bool, opens);
    TProgram p;
    TPeriodPicker *picker = nullptr;
    p.frames.Register(TFrameKind::Picker, [&picker](TWindowServices &, QWidget *parent) {
        return picker = new TPeriodPicker(parent);
    });
    // Keyboard focus needs an active window, and both arrive through the event loop; hence the
    // waiting here and for the focus widget below.
    QVERIFY(QTest::qWaitForWindowActive(p.w.get()));
    p.f->edtAraba->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), p.f->edtAraba);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(picker != nullptr, opens);
    if (opens)
        QCOMPARE(picker->opener, QStringLiteral("edtAraba"));
    // The mouse opens it as well.
    if (!opens) {
        // Reached only in the row with the letter, where the picker is still missing, so the click
        // alone must have created it.
        QTest::mouseClick(p.f->edtAraba, Qt::LeftButton);
        QVERIFY(picker);
    }
}

// A text edit would normally insert a tab character. Here Tab has to move on to the status and
// leave "ab" unchanged, and Shift+Tab has to lead back to the note.
void TestFrmBakim::tabLeavesTheNote()
{
    TProgram p;
    QVERIFY(QTest::qWaitForWindowActive(p.w.get()));
    p.f->FormClear();
    p.f->edtNotlar->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), p.f->edtNotlar);
    QTest::keyClicks(QApplication::focusWidget(), "ab");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(p.f->edtNotlar->toPlainText(), QString("ab"));
    QCOMPARE(QApplication::focusWidget(), p.f->cbDurumu);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), p.f->edtNotlar);
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestFrmBakim)
#include "testFrmBakim.moc"
