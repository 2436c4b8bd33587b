// The delivery location form as the rental and transfer forms open it: as a
// sub-form of a place field, in the program's window, against the project's
// server. The save line and every kind of reply, the free row and its
// confirmation, the title's limit, a local write that fails after the
// server's consent, the checks, the place import through the picker, the
// address and the hand-over switch, cancel and the back key.
#include "FakePlaces.h"
#include "RecordFrameProgram.h"
#include "MainListView.h"
#include "PlaceRecord.h"
#include "SyncRound.h"
#include "SyncTestSession.h"
#include "frmKonum.h"
#include "frmListe.h"

#include <QGraphicsEffect>
#include <QLabel>
#include <QSqlError>

namespace {

// Handed as a plain function to the base constructor below, which is how the generic record-form
// program comes to build this form without knowing its type.
THostedFrame *MakeKonum(TWindowServices &window, QWidget *parent)
{
    return new TfmKonum(window, parent);
}

// The program of one test: the form under test, the picker its fields open, and a hidden caller
// field that gets the saved title and row id. The tests set the caller's id, open the form, act on
// its widgets with real clicks and keys, then compare three places: the lines the server got, the
// local TYER row and the caller.
struct TPlaceProgram : TRecordFrameProgram
{
    TPlaceProgram() : TRecordFrameProgram(TFrameKind::Konum, MakeKonum, 1)
    {
        // The country, state and city fields open the picker, so it has to be registered beside
        // the form itself.
        RegisterPickerFrame(frames);
        server.SetRealMode(true);
        // Past the start logo: the frame panel shows.
        w->saiAnimatedLogoAnimationFinished();
        w->fanFadeOutTransitionFinish();
        // The rental form's delivery field, a place field of the picker.
        caller.SetTag(7);
        // The window becomes the Qt parent of a field that is not on the heap. This holds because
        // members of the derived struct are destroyed before the base part with the window: the
        // field detaches itself first, and the window never tries to delete it.
        caller.setParent(w.get());
        caller.hide();
    }

    // Opens the form for the caller, as the picker's footer rows and its
    // place check do.
    TfmKonum *Open(int callerId)
    {
        // The id has to be set before the form opens, because the form decides from it what to
        // show: 0 or -1 starts a new place in the first empty row, while a row's id, such as 5,
        // loads that row.
        caller.SetHelpContext(callerId);
        w->OpenSubForm(TFrameKind::Konum, &caller);
        return Frame<TfmKonum>(TFrameKind::Konum);
    }
    TfmListe *Picker() const { return Frame<TfmListe>(TFrameKind::Picker); }
    // Chooses the picker's row of that id with a click on it.
    bool Choose(int id)
    {
        // False means the picker is closed or has no such row, so a QVERIFY around this call also
        // proves that the picker was open. The footer rows are found by their tags in the same
        // way.
        TfmListe *picker = Picker();
        if (!picker || picker->isHidden())
            return false;
        for (int i = 0; i < picker->Rows().size(); ++i) {
            if (picker->Rows().at(i).Row.Tag != id)
                continue;
            TMainListView *list = picker->List();
            // Rows() and the list's model are taken to run in the same order, so position i in one
            // is row i in the other.
            const QModelIndex index = list->model()->index(i, 0);
            // The click needs coordinates inside the viewport. A row further down, as in the full
            // country list, has to be scrolled into view before its rectangle is asked for.
            list->scrollTo(index);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            return true;
        }
        return false;
    }
    bool WaitImport()
    {
        QSignalSpy done(&sync.Places.thlocal, &TWorker::Finished);
        // With no import running there is no signal to come, and a wait would last the full ten
        // seconds and fail, so that case succeeds at once.
        return sync.Places.Running() ? done.wait(10000) : true;
    }
    // What the server got as general-table updates.
    QStringList Saves() const
    {
        // Keeps the raw text in the order of arrival, so a test can compare a line character by
        // character. Lines that do not parse, and other operations such as the place imports, are
        // left out.
        QStringList lines;
        for (const QString &line : server.Lines())
            if (const auto r = TRequestLine::Parse(line); r && r->Operation() == TOperation::GeneralTableUpdate)
                lines << line;
        return lines;
    }
    QString Place(int id)
    {
        // One Null would turn the whole concatenation into Null, so each column has a substitute.
        // The numbers use -9 because 0 and -1 are real values here: an empty row must not look
        // like one with durum 0 or sid 0.
        return Row(QStringLiteral("select coalesce(METIN, '<null>') || '|' || coalesce(COUNTRY_ID, -9) || '|' || "
                                  "coalesce(STATE_ID, -9) || '|' || coalesce(CITIES_ID, -9) || '|' || "
                                  "coalesce(KONUMU, '<null>') || '|' || coalesce(ADRES, '<null>') || '|' || "
                                  "coalesce(DURUM, -9) || '|' || coalesce(SID, -9) from TYER where ID = ")
                   + QString::number(id));
    }
    // A place with its country, state and city on the local tables.
    void AddPlaces()
    {
        // SAYI agrees with the rows inserted here: two states for Türkiye, none for Monaco, one
        // city for Antalya, none for Bilecik. The two zeros give checks() its places where a lower
        // level does not apply. Keep the counts in step when adding rows.
        dmod.Db.ExecuteSql("INSERT INTO XCOUNTRIES (ID, NAME, SAYI) VALUES (225, 'Türkiye', 2)");
        dmod.Db.ExecuteSql("INSERT INTO XCOUNTRIES (ID, NAME, SAYI) VALUES (140, 'Monaco', 0)");
        dmod.Db.ExecuteSql("INSERT INTO XSTATES (ID, NAME, COUNTRY_ID, ISO2, SAYI) VALUES (217, 'Antalya', 225, '07', 1)");
        dmod.Db.ExecuteSql("INSERT INTO XSTATES (ID, NAME, COUNTRY_ID, ISO2, SAYI) VALUES (218, 'Bilecik', 225, '11', 0)");
        dmod.Db.ExecuteSql("INSERT INTO XCITIES (ID, NAME, STATE_ID, COUNTRY_ID) VALUES (907, 'Kemer', 217, 225)");
    }
    void Fill(TfmKonum *f, const QString &title, int country, int state, int city)
    {
        // Sets the ids directly and goes round the picker, so the fields' names and the enabled
        // state a choice would bring are not exercised. Position, address and the hand-over switch
        // stay as the form opened them.
        f->edttitle->setText(title);
        f->edtUlke->SetHelpContext(country);
        f->edtSehir->SetHelpContext(state);
        f->edtIlce->SetHelpContext(city);
    }

    // Stands for the field of the form that asked for a place. A save puts the title and the row's
    // id in it, cancelling empties it, and a failed save leaves its id alone.
    TSkinFMXEdit caller;
};

// The whole request line expected for a save: operation 5, then 12, the number the second device
// also logs in with, then 0, the payload, and the user with the password behind the mark.
// Comparing all of it catches a change in the separators too.
QString SaveLine(const QString &payload)
{
    return QStringLiteral("5") + RequestTag9() + QStringLiteral("12") + RequestTag9() + QStringLiteral("0") + payload
        + RequestMark + QStringLiteral("7;pw");
}

// The exact text, including the blank after the first equals sign and lower case for durum and
// sid. An empty position becomes Null, not an empty string, and durum is -1 when the place hands
// over and 0 when it does not.
const QString Airport = QStringLiteral("METIN= 'Airport', COUNTRY_ID=225, STATE_ID=217, CITIES_ID=907, KONUMU=Null, "
                                       "ADRES='Terminal 1', durum=-1, sid=0");

} // namespace

// Qt Test fills the table from a slot ending in _data and then runs the slot of the same name once
// for each row. Apart from saveTextOfTheValues, which needs no form, each test builds its own
// TPlaceProgram, so no test sees rows or requests of another.
class TestFrmKonum : public QObject
{
    Q_OBJECT
private slots:
    void saveTextOfTheValues_data();
    void saveTextOfTheValues();
    void saveLineAndReplies_data();
    void saveLineAndReplies();
    void anotherDeviceGetsTheLocation();
    void aRetryWithinTheDuplicateWindowSaysSo();
    void noFreeRowRefusesWithoutSending();
    void aRowTakenMeanwhileMovesTheSaveToTheNextFreeOne();
    void aRowOpenedForCompletionIsSavedWhereItIs();
    void theTitleHoldsWhatItsColumnHolds();
    void aLocalWriteThatFailsIsShown();
    void checks_data();
    void checks();
    void placesComeFromTheImportThroughThePicker();
    void loadShowsTheRow_data();
    void loadShowsTheRow();
    void addressStopsTakingKeys();
    void thePlacePickersFooterRowsOpenTheForm();
    void cancelAndTheBackKeyEmptyTheCaller_data();
    void cancelAndTheBackKeyEmptyTheCaller();
};

void TestFrmKonum::saveTextOfTheValues_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("handsOver");
    QTest::addColumn<QString>("text");

    QTest::newRow("the example") << "Airport" << "" << "Terminal 1" << true << Airport;
    // Copied first, since replace() changes the string it is called on and Airport is a constant
    // shared by the tests.
    QTest::newRow("not handing over") << "Airport" << "" << "Terminal 1" << false
                                      << QString(Airport).replace("durum=-1", "durum=0");
    // Outer blanks go, the quote inside the title is doubled so that it cannot end the SQL string,
    // and an empty address becomes Null.
    QTest::newRow("quotes and blanks") << "  O'Hare  " << " Gate B " << "" << true
                                       << "METIN= 'O''Hare', COUNTRY_ID=225, STATE_ID=217, CITIES_ID=907, KONUMU='Gate B', "
                                          "ADRES=Null, durum=-1, sid=0";
    const QString line = QString(40, 'a');
    // Trimming comes before the cut, and \n and \r\n each become one Æ. The three lines make 40 +
    // 1 + 40 + 1 + 40 = 122 characters, so 100 leaves 18 of the last line. Were the two leading
    // blanks counted, only 16 would remain.
    QTest::newRow("three lines, cut to 100")
        << "Airport" << "" << "  " + line + "\n" + line + "\r\n" + line + "\n" << true
        << "METIN= 'Airport', COUNTRY_ID=225, STATE_ID=217, CITIES_ID=907, KONUMU=Null, ADRES='"
               + (line + QString::fromUtf8("Æ") + line + QString::fromUtf8("Æ") + line).left(100) + "', durum=-1, sid=0";
}

void TestFrmKonum::saveTextOfTheValues()
{
    QFETCH(QString, title);
    QFETCH(QString, position);
    QFETCH(QString, address);
    QFETCH(bool, handsOver);
    QFETCH(QString, text);
    TPlaceValues v;
    v.Title = title;
    v.Country = 225;
    v.State = 217;
    v.City = 907;
    v.Position = position;
    v.Address = address;
    v.HandsOver = handsOver;
    QCOMPARE(PlaceAssignmentsText(v), text);
    // The update is the same assignments with two blanks before WHERE. The request lines compared
    // further down rely on both.
    QCOMPARE(PlaceUpdatePayload(v, 7), text + "  WHERE ID=7");
}

void TestFrmKonum::saveLineAndReplies_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("toast");

    using A = TFakeSyncServer::TAction;
    // Only the exact answer "1" is consent; "ok" and an empty line count as refusals just like
    // "0". A closed connection is told apart, with a message of its own. The toast column stays
    // empty here because the saved branch checks that no toast came.
    QTest::newRow("1: saved") << int(A::Reply) << "1" << true << "";
    QTest::newRow("0: refused") << int(A::Reply) << "0" << false << "Error! Register has not been completed";
    QTest::newRow("another answer") << int(A::Reply) << "ok" << false << "Error! Register has not been completed";
    QTest::newRow("an empty line") << int(A::EmptyLine) << "" << false << "Error! Register has not been completed";
    QTest::newRow("no reply") << int(A::CloseWithoutReply) << "" << false << "No Internet connection";
}

void TestFrmKonum::saveLineAndReplies()
{
    QFETCH(int, action);
    QFETCH(QString, reply);
    QFETCH(bool, saved);
    QFETCH(QString, toast);

    TPlaceProgram t;
    t.AddPlaces();
    TfmKonum *f = t.Open(0);
    QVERIFY(f && f->isVisible());
    // The row is picked when the form opens, before anything is typed: 2 is the first one without
    // a title.
    QCOMPARE(f->FormID, QStringLiteral("2"));
    QVERIFY(f->btnKaydet->isVisible() && f->btncancel->isVisible());
    t.Fill(f, "Airport", 225, 217, 907);
    f->edtNotlar->setPlainText("Terminal 1");
    // Taken before the click, so that a failed save can be shown to leave the local row exactly as
    // it was.
    const QString before = t.Place(2);

    using A = TFakeSyncServer::TAction;
    // Scripted before the click, since the request goes out during it.
    t.server.Script(TOperation::GeneralTableUpdate,
                    {action == A::EmptyLine ? TFakeSyncServer::EmptyLine()
                     : action == A::CloseWithoutReply ? TFakeSyncServer::CloseWithoutReply()
                                                      : TFakeSyncServer::Reply(reply)});
    // A marker text: if it is still there afterwards, the save showed no toast, and a text from an
    // earlier test cannot be taken for the new one.
    ShowToast(QStringLiteral("-"));
    // Nothing is awaited after the click, so the tests count on the save, with its request and
    // reply, being over when the click returns.
    QTest::mouseClick(f->btnKaydet, Qt::LeftButton);

    // Checked for each kind of reply: the line goes out once and is the same whether the server
    // then agrees or not.
    QCOMPARE(t.Saves(), QStringList{SaveLine(Airport + "  WHERE ID=2")});
    if (saved) {
        // The local row is written only after the server's "1". In the other branch it has to
        // equal its earlier state, the form stays open with its text, and the caller still has id
        // 0.
        QCOMPARE(t.Place(2), QStringLiteral("Airport|225|217|907|<null>|Terminal 1|-1|0"));
        QCOMPARE(t.caller.text(), QStringLiteral("Airport"));
        QCOMPARE(t.caller.HelpContext(), 2);
        QVERIFY(f->isHidden());
        QVERIFY(!t.w->SubFormOpen());
        QCOMPARE(t.w->BackState(), TBackState::Consume);
        QCOMPARE(Toast().Text(), QStringLiteral("-"));
    } else {
        QCOMPARE(t.Place(2), before);
        QVERIFY(f->isVisible());
        QVERIFY(f->btnKaydet->isEnabled());
        QCOMPARE(t.caller.HelpContext(), 0);
        QCOMPARE(f->edttitle->text(), QStringLiteral("Airport"));
        QCOMPARE(Toast().Text(), toast);
    }
}

void TestFrmKonum::anotherDeviceGetsTheLocation()
{
    TPlaceProgram t;
    t.AddPlaces();
    TfmKonum *f = t.Open(0);
    t.Fill(f, "O'Hare", 225, 217, 907);
    // The quote and the line break are the two characters the save changes on the way. The second
    // device must end up with a single quote again and with Æ for the break.
    f->edtNotlar->setPlainText(QString::fromUtf8("Terminal 1\nKapı 3"));
    QTest::mouseClick(f->btnKaydet, Qt::LeftButton);
    QVERIFY(f->isHidden());

    // A second device of the company applies the server's change line: the
    // same row, with sid=0 as the form wrote it.
    TTestDatabase other;
    QVERIFY(other.IsValid());
    other.Db().ExecuteSql(QStringLiteral("UPDATE TUPDATE SET KID=0 where TID=0"));
    TSyncTestSession session(other.Db(), t.server.Port());
    // The same 12 as in the form's save line but another user, 8 in place of 7, so this is a
    // second device of the same company.
    session.LogIn(QStringLiteral("12"), QStringLiteral("8"), QStringLiteral("pw8"));
    TSyncRound round(session.Ctx);
    QVERIFY(RunRound(round));
    QVERIFY(session.FailedSyncSql.isEmpty());
    // Only the position has a substitute for Null, as it alone is expected to be empty. Had the
    // change not arrived, another Null column would make the whole result Null and the comparison
    // fail.
    QCOMPARE(other.Db().QueryScalar("select METIN || '|' || COUNTRY_ID || '|' || STATE_ID || '|' || CITIES_ID || '|' || "
                                    "coalesce(KONUMU, '<null>') || '|' || ADRES || '|' || DURUM || '|' || SID from TYER where ID = 2"),
             QString::fromUtf8("O'Hare|225|217|907|<null>|Terminal 1ÆKapı 3|-1|0"));
    QCOMPARE(t.Place(2), QString::fromUtf8("O'Hare|225|217|907|<null>|Terminal 1ÆKapı 3|-1|0"));
}

void TestFrmKonum::aRetryWithinTheDuplicateWindowSaysSo()
{
    TPlaceProgram t;
    t.AddPlaces();
    TfmKonum *f = t.Open(0);
    t.Fill(f, "Airport", 225, 217, 907);
    // One scripted answer serves one request: the first save is refused, and the last one gets the
    // server's normal consent.
    t.server.Script(TOperation::GeneralTableUpdate, {TFakeSyncServer::Reply("0")});
    QTest::mouseClick(f->btnKaydet, Qt::LeftButton);
    QCOMPARE(t.Saves().size(), 1);
    // The same line again at once: the request channel drops it, and the
    // user is told to wait rather than nothing happening.
    ShowToast(QStringLiteral("-"));
    // Nothing in the form changed, so the line is identical to the refused one. The count of saves
    // stays at 1, which shows that it never reached the server.
    QTest::mouseClick(f->btnKaydet, Qt::LeftButton);
    QCOMPARE(t.Saves().size(), 1);
    QCOMPARE(Toast().Text(), QStringLiteral("Please wait..."));
    QVERIFY(f->btnKaydet->isEnabled());
    // Past the window it goes out, and this time the server takes it.
    t.platform.now = t.platform.now.addSecs(11);
    // The clock is the test platform's own, moved on by eleven seconds, so the wait costs no real
    // time.
    QTest::mouseClick(f->btnKaydet, Qt::LeftButton);
    QCOMPARE(t.Saves().size(), 2);
    QVERIFY(f->isHidden());
    QCOMPARE(t.Row("select METIN from TYER where ID = 2"), QStringLiteral("Airport"));
}

void TestFrmKonum::noFreeRowRefusesWithoutSending()
{
    TPlaceProgram t;
    t.AddPlaces();
    // Gives each empty row a title, which is what makes it taken; afterwards no row is left for a
    // new place.
    QCOMPARE(t.dmod.Db.ExecuteSql("update TYER set METIN = 'Place ' || ID, SID = 0 where METIN is null"), SqlOk);
    TfmKonum *f = t.Open(0);
    // The form still opens without a row, with an empty id. The refusal comes only on saving, and
    // before anything is sent.
    QCOMPARE(f->FormID, QString());
    t.Fill(f, "Airport", 225, 217, 907);
    ShowToast(QStringLiteral("-"));
    QTest::mouseClick(f->btnKaydet, Qt::LeftButton);
    QVERIFY(t.Saves().isEmpty());
    QCOMPARE(Toast().Text(), QStringLiteral("Error! Register has not been completed"));
    QVERIFY(f->isVisible());
    QVERIFY(f->btnKaydet->isEnabled());
    QCOMPARE(t.Row("select count(*) from TYER where METIN = 'Airport'"), QStringLiteral("0"));
}

void TestFrmKonum::aRowTakenMeanwhileMovesTheSaveToTheNextFreeOne()
{
    TPlaceProgram t;
    t.AddPlaces();
    TfmKonum *f = t.Open(0);
    QCOMPARE(f->FormID, QStringLiteral("2"));
    // Another device's location arrives in row 2 while the form is open.
    QCOMPARE(t.dmod.Db.ExecuteSql("update TYER set METIN = 'Harbour', SID = 0 where ID = 2"), SqlOk);
    // The form still holds row 2 from its opening. The save has to look again, or it would write
    // over Harbour both here and on the server.
    t.Fill(f, "Airport", 225, 217, 907);
    QTest::mouseClick(f->btnKaydet, Qt::LeftButton);
    QCOMPARE(t.Saves().size(), 1);
    // The mark is part of the text searched for, so that ID=3 cannot match the start of a longer
    // number such as 30.
    QVERIFY(t.Saves().first().contains(QStringLiteral("  WHERE ID=3") + RequestMark));
    QCOMPARE(t.Row("select METIN from TYER where ID = 2"), QStringLiteral("Harbour"));
    QCOMPARE(t.Row("select METIN from TYER where ID = 3"), QStringLiteral("Airport"));
    QCOMPARE(t.caller.HelpContext(), 3);
}

void TestFrmKonum::aRowOpenedForCompletionIsSavedWhereItIs()
{
    TPlaceProgram t;
    t.AddPlaces();
    // A location the form never saved (SID -1), as the picker's place check
    // opens it.
    QCOMPARE(t.dmod.Db.ExecuteSql("update TYER set METIN = 'Harbour', SID = -1 where ID = 5"), SqlOk);
    // Opened by id, the row keeps its place although it already has a title. The move to the next
    // free row is for new places only; here it would leave Harbour behind and create a second
    // copy.
    TfmKonum *f = t.Open(5);
    QCOMPARE(f->FormID, QStringLiteral("5"));
    QVERIFY(!f->NewPlace());
    QCOMPARE(f->edttitle->text(), QStringLiteral("Harbour"));
    t.Fill(f, "Harbour", 140, 0, 0);
    QTest::mouseClick(f->btnKaydet, Qt::LeftButton);
    QCOMPARE(t.Saves().size(), 1);
    QVERIFY(t.Saves().first().contains(QStringLiteral("  WHERE ID=5") + RequestMark));
    // A completed save turns sid from -1 into 0, so the row no longer counts as one the form never
    // saved. Monaco goes with 0 for both state and city.
    QCOMPARE(t.Place(5), QStringLiteral("Harbour|140|0|0|<null>|<null>|-1|0"));
    QCOMPARE(t.caller.text(), QStringLiteral("Harbour"));
    QCOMPARE(t.caller.HelpContext(), 5);
}

void TestFrmKonum::theTitleHoldsWhatItsColumnHolds()
{
    TPlaceProgram t;
    t.AddPlaces();
    TfmKonum *f = t.Open(0);
    // Typed by the user: 60 characters, some of them emoji, which the
    // column stores as two characters each.
    f->edttitle->setFocus();
    QTest::keyClicks(f->edttitle, QStringLiteral("Flughafen "));
    // The flag is two code points of two UTF-16 units each. With the ten characters before it and
    // the blank after it, 15 places are used before the x's, and size() counts them the same way
    // as the limit.
    f->edttitle->insert(QString::fromUtf8("🇩🇪 "));
    QTest::keyClicks(f->edttitle, QString(60, 'x'));
    // The input would come to 75 units, so reaching exactly the limit shows that the surplus x's
    // were refused while typing.
    QCOMPARE(f->edttitle->text().size(), PlaceTitleLimit);
    f->edtUlke->SetHelpContext(225);
    f->edtSehir->SetHelpContext(217);
    f->edtIlce->SetHelpContext(907);
    QTest::mouseClick(f->btnKaydet, Qt::LeftButton);
    QVERIFY(f->isHidden());
    // Compared with the field and not with a literal: what the user sees is what is stored, with
    // nothing cut off on the way to the row.
    QCOMPARE(t.Row("select METIN from TYER where ID = 2"), f->edttitle->text());
    // The row is taken: the next new location goes to row 3.
    TfmKonum *again = t.Open(0);
    QCOMPARE(again->FormID, QStringLiteral("3"));
}

void TestFrmKonum::aLocalWriteThatFailsIsShown()
{
    TPlaceProgram t;
    t.AddPlaces();
    TfmKonum *f = t.Open(0);
    t.Fill(f, "Airport", 225, 217, 907);
    f->edtNotlar->setPlainText("Terminal 1");
    // Only statements that begin with exactly this text fail; an empty optional lets the others
    // run. The form's queries before the write therefore work, and the failure comes after the
    // server has agreed.
    t.dmod.Db.SetFailureInjector([](const QString &sql) -> std::optional<QSqlError> {
        if (sql.startsWith(QLatin1String("update TYER")))
            return QSqlError(QString(), QStringLiteral("lock conflict on no wait transaction"),
                             QSqlError::StatementError, QStringLiteral("-901"));
        return std::nullopt;
    });
    QTest::mouseClick(f->btnKaydet, Qt::LeftButton);
    t.dmod.Db.SetFailureInjector({});
    // The server took it; here the row is still empty, and the user knows.
    QCOMPARE(t.Saves().size(), 1);
    // This goes out as a message of the platform, not as a toast like a refused save, since the
    // server and this device now differ.
    QCOMPARE(t.platform.messages, QStringList{"An error has been explored in the process"});
    QCOMPARE(t.Row("select coalesce(METIN, '<null>') from TYER where ID = 2"), QStringLiteral("<null>"));
    QVERIFY(f->isVisible());
    QVERIFY(f->btnKaydet->isEnabled());
    QCOMPARE(t.caller.HelpContext(), 0);
    // Reported to the server as the uploads report theirs.
    const QList<TRequestLine> reports = t.server.Requests(TOperation::ErrorReport);
    QCOMPARE(reports.size(), 1);
    // The statement is itself put in single quotes, so its own quotes become backquotes: METIN=
    // 'Airport' is reported as METIN= `Airport`. Unlike the request, it has one blank before
    // WHERE.
    QCOMPARE(reports.first().Payload,
             "12,-10,'UPDATE TYER SET " + QString(Airport).replace('\'', '`') + " WHERE ID=2'");
}

void TestFrmKonum::checks_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("city");
    QTest::addColumn<QString>("glowing");

    // In the id columns 0 is a level left open with nothing chosen, which must glow, and -1 is a
    // level that does not apply because its parent has no entries, so its field is disabled and is
    // not asked for.
    QTest::newRow("all there") << "Airport" << 225 << 217 << 907 << "";
    QTest::newRow("blank title") << "   " << 225 << 217 << 907 << "title";
    QTest::newRow("no country") << "Airport" << 0 << 217 << 907 << "country";
    QTest::newRow("no state") << "Airport" << 225 << 0 << 907 << "state";
    QTest::newRow("no city") << "Airport" << 225 << 217 << 0 << "city";
    // All four are reported at once; the check does not stop at the first field that is missing.
    QTest::newRow("nothing") << "" << 0 << 0 << 0 << "title country state city";
    QTest::newRow("a country without states needs no state or city") << "Monte" << 140 << -1 << -1 << "";
    QTest::newRow("a state without cities needs no city") << "Bilecik Station" << 225 << 218 << -1 << "";
}

void TestFrmKonum::checks()
{
    QFETCH(QString, title);
    QFETCH(int, country);
    QFETCH(int, state);
    QFETCH(int, city);
    QFETCH(QString, glowing);

    TPlaceProgram t;
    t.AddPlaces();
    TfmKonum *f = t.Open(0);
    f->edttitle->setText(title);
    // The picker's choices, as they leave the fields.
    const auto pick = [&](TSkinFMXEdit *field, int id) {
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(t.Choose(id));
    };
    // A level whose parent is not chosen lists nothing: its id is set.
    const auto choose = [&](TSkinFMXEdit *field, int id, bool parentChosen) {
        // For 0 and -1 nothing is done here. With -1 the form itself has to close the field when
        // the parent is picked: after Türkiye and Bilecik, for instance, the city field must be
        // disabled without the test touching it.
        if (id > 0 && parentChosen)
            pick(field, id);
        else if (id > 0)
            field->SetHelpContext(id);
    };
    // From the top down, since what the picker lists for a level depends on the choice above it.
    choose(f->edtUlke, country, true);
    choose(f->edtSehir, state, country > 0);
    choose(f->edtIlce, city, country > 0 && state > 0);
    // Zero still counts as open, so a missing state leaves its field enabled and ready for a
    // choice.
    QCOMPARE(f->edtSehir->isEnabled(), state >= 0);
    QCOMPARE(f->edtIlce->isEnabled(), state >= 0 && city >= 0);
    ShowToast(QStringLiteral("-"));
    QTest::mouseClick(f->btnKaydet, Qt::LeftButton);

    QStringList lit;
    const QList<std::pair<QString, QGraphicsEffect *>> glows{
        {"title", f->efTitle}, {"country", f->efUlke}, {"state", f->efSehir}, {"city", f->efIlce}};
    for (const auto &[name, glow] : glows)
        if (glow->isEnabled())
            lit << name;
    // The names are collected in a fixed order, the one used in the table, so the texts compare
    // directly.
    QCOMPARE(lit.join(' '), glowing);
    if (glowing.isEmpty()) {
        QCOMPARE(t.Saves().size(), 1);
        QVERIFY(f->isHidden());
    } else {
        // Glows only: two blanks in the title, no toast, nothing sent, and
        // the save can be tried again.
        QVERIFY(t.Saves().isEmpty());
        QCOMPARE(f->Title->text(), QStringLiteral("  "));
        QCOMPARE(Toast().Text(), QStringLiteral("-"));
        QVERIFY(f->btnKaydet->isEnabled());
    }
}

void TestFrmKonum::placesComeFromTheImportThroughThePicker()
{
    TPlaceProgram t;
    if (TFakePlaces::CountryRows().isEmpty())
        QSKIP("Debian's iso-codes are not installed (scripts/install-packages)");
    // The ids are looked up in the data the fake server itself serves, not written here as
    // numbers, because that data comes from the installed package.
    const int germany = TFakePlaces::CountryId("DE");
    const int bavaria = TFakePlaces::StateId("DE-BY");
    const int munich = TFakePlaces::CityId(bavaria, QString::fromUtf8("München"));

    // The first opening on a file without countries fetches them.
    TfmKonum *f = t.Open(0);
    // AddPlaces is left out on purpose: with countries already in the table there would be nothing
    // to fetch at this point.
    QVERIFY(t.sync.Places.Running());
    QVERIFY(t.WaitImport());
    QCOMPARE(t.Row("select count(*) from XCOUNTRIES"), QStringLiteral("249"));

    f->edttitle->setFocus();
    QTest::keyClicks(f->edttitle, QStringLiteral("Munich Airport"));
    QTest::mouseClick(f->edtUlke, Qt::LeftButton);
    QVERIFY(t.Picker()->isVisible());
    QCOMPARE(t.Picker()->Code(), int(PickerCode::PlaceCountry));
    // This choice does two things: it closes the picker with the name in the field, and it starts
    // the import of that country's states. The state list can be opened only after that import is
    // over.
    QVERIFY(t.Choose(germany));
    QVERIFY(t.Picker()->isHidden());
    QCOMPARE(f->edtUlke->text(), QStringLiteral("Germany"));
    // Germany's states come now...
    QVERIFY(t.WaitImport());
    QCOMPARE(t.Row("select count(*) from XSTATES where COUNTRY_ID = " + QString::number(germany)), QStringLiteral("16"));
    QTest::mouseClick(f->edtSehir, Qt::LeftButton);
    QCOMPARE(t.Picker()->Rows().size(), 16);
    QVERIFY(t.Choose(bavaria));
    // ...and Bavaria's cities.
    QVERIFY(t.WaitImport());
    QTest::mouseClick(f->edtIlce, Qt::LeftButton);
    QCOMPARE(t.Picker()->Rows().size(), 5);
    QVERIFY(t.Choose(munich));
    QCOMPARE(f->edtIlce->text(), QString::fromUtf8("München"));
    // A new place starts with the switch on, so one click turns it off, and the save line below
    // carries durum=0.
    QTest::mouseClick(f->cbTeslimat, Qt::LeftButton);
    QVERIFY(!f->cbTeslimat->isChecked());

    QTest::mouseClick(f->btnKaydet, Qt::LeftButton);
    QCOMPARE(t.Saves(), QStringList{SaveLine(QStringLiteral("METIN= 'Munich Airport', COUNTRY_ID=%1, STATE_ID=%2, CITIES_ID=%3, "
                                                           "KONUMU=Null, ADRES=Null, durum=0, sid=0  WHERE ID=2")
                                                 .arg(germany)
                                                 .arg(bavaria)
                                                 .arg(munich))});
    QCOMPARE(t.caller.text(), QStringLiteral("Munich Airport"));
    const QList<TRequestLine> imports = t.server.Requests();
    QStringList ops;
    for (const TRequestLine &r : imports)
        ops << r.Op;
    // One request each for countries, states and cities, then the save. The exact list also rules
    // out a repeated fetch and an error report.
    QCOMPARE(ops, (QStringList{"h", "o", "p", "5"}));

    // A second opening finds everything here and fetches nothing.
    t.caller.SetHelpContext(2);
    f = t.Open(2);
    // The opposite of the first opening, where an import was running at this same moment.
    QVERIFY(!t.sync.Places.Running());
    QCOMPARE(f->edtUlke->text(), QStringLiteral("Germany"));
    QCOMPARE(f->edtSehir->text(), QStringLiteral("Bayern"));
    QCOMPARE(f->edtIlce->text(), QString::fromUtf8("München"));
    QVERIFY(!f->cbTeslimat->isChecked());
}

void TestFrmKonum::loadShowsTheRow_data()
{
    QTest::addColumn<QString>("durum");
    QTest::addColumn<bool>("checked");
    QTest::newRow("-1") << "-1" << true;
    // A row without a value counts as handing over, the same as -1.
    QTest::newRow("Null") << "Null" << true;
    QTest::newRow("0") << "0" << false;
}

void TestFrmKonum::loadShowsTheRow()
{
    QFETCH(QString, durum);
    QFETCH(bool, checked);
    TPlaceProgram t;
    t.AddPlaces();
    // The value is joined in as bare SQL text, which is what lets the table pass Null as well as
    // numbers.
    QCOMPARE(t.dmod.Db.ExecuteSql(QString::fromUtf8("update TYER set METIN = 'Kemer Marina', COUNTRY_ID = 225, STATE_ID = 217, "
                                                    "CITIES_ID = 907, KONUMU = 'Pier 3', ADRES = 'Yat LimanıÆKemer', DURUM = ")
                                  + durum + ", SID = 0 where ID = 9"),
             SqlOk);
    TfmKonum *f = t.Open(9);
    QCOMPARE(f->FormID, QStringLiteral("9"));
    QCOMPARE(f->edttitle->text(), QStringLiteral("Kemer Marina"));
    QCOMPARE(f->edtUlke->text(), QString::fromUtf8("Türkiye"));
    QCOMPARE(f->edtUlke->HelpContext(), 225);
    QCOMPARE(f->edtSehir->text(), QStringLiteral("Antalya"));
    QCOMPARE(f->edtIlce->text(), QStringLiteral("Kemer"));
    QCOMPARE(f->edtKonum->text(), QStringLiteral("Pier 3"));
    // The Æ of the column is shown as a line break, the reverse of what saving does.
    QCOMPARE(f->edtNotlar->toPlainText(), QString::fromUtf8("Yat Limanı\nKemer"));
    QCOMPARE(f->cbTeslimat->isChecked(), checked);
    // Saved again unchanged, it writes what it loaded.
    QTest::mouseClick(f->btnKaydet, Qt::LeftButton);
    // A Null that was shown as switched on is written back as -1, so after a save the row holds a
    // definite value.
    QCOMPARE(t.Place(9), QString::fromUtf8("Kemer Marina|225|217|907|Pier 3|Yat LimanıÆKemer|") + (checked ? "-1" : "0") + "|0");
}

void TestFrmKonum::addressStopsTakingKeys()
{
    TPlaceProgram t;
    TfmKonum *f = t.Open(0);
    f->edtNotlar->setFocus();
    QTest::keyClicks(f->edtNotlar, QString(60, 'a'));
    QTest::keyClick(f->edtNotlar, Qt::Key_Return);
    // Of these 60 keys only 39 are taken: 60 + 1 for the break + 39 = 100.
    QTest::keyClicks(f->edtNotlar, QString(60, 'b'));
    // The column's 100 characters, the line break counted as its "Æ".
    QCOMPARE(f->edtNotlar->toPlainText(), QString(60, 'a') + '\n' + QString(39, 'b'));
    // A line break takes one place like a letter, so Return must be refused too once the text is
    // full.
    QTest::keyClick(f->edtNotlar, Qt::Key_Return);
    QCOMPARE(f->edtNotlar->toPlainText().size(), PlaceAddressLimit);
    // Deleting still works.
    QTest::keyClick(f->edtNotlar, Qt::Key_Backspace);
    QCOMPARE(f->edtNotlar->toPlainText().size(), PlaceAddressLimit - 1);
}

void TestFrmKonum::thePlacePickersFooterRowsOpenTheForm()
{
    TPlaceProgram t;
    t.AddPlaces();
    const auto openPicker = [&] {
        // Opens the picker for the caller directly, as a form with a place field would, so that
        // the tests below start from its rows and not from the location form.
        auto *picker = qobject_cast<TPickerFrame *>(t.w->Host().ShowFrame(TFrameKind::Picker));
        picker->Open(&t.caller, TPickerArgs(), {});
    };
    // "Add new record": a new location in the first empty row.
    openPicker();
    QVERIFY(t.Choose(PickerFooter::NewPlace));
    auto *f = t.Frame<TfmKonum>(TFrameKind::Konum);
    QVERIFY(f && f->isVisible());
    QVERIFY(f->NewPlace());
    QCOMPARE(f->FormID, QStringLiteral("2"));
    t.Fill(f, "Airport", 140, 0, 0);
    // Fill goes round the picker, so the state and city fields stay open. With 0 in them they
    // would count as missing and hold up the save; choosing Monaco in the picker would have closed
    // them.
    f->edtSehir->setEnabled(false);
    f->edtIlce->setEnabled(false);
    QTest::mouseClick(f->btnKaydet, Qt::LeftButton);
    QVERIFY(f->isHidden());
    QCOMPARE(t.caller.text(), QStringLiteral("Airport"));
    QCOMPARE(t.caller.HelpContext(), 2);

    // The picker lists it now; chosen, it is simply taken (saved by the form).
    openPicker();
    // The row now has sid 0 from the save, so choosing it only fills the caller; the form has
    // nothing left to complete.
    QVERIFY(t.Choose(2));
    QVERIFY(f->isHidden());
    QCOMPARE(t.caller.HelpContext(), 2);

    // "Editing an existing record", then the location: it opens in the form.
    openPicker();
    QVERIFY(t.Choose(PickerFooter::EditPlaces));
    // The footer row only switches the picker to editing and leaves it open. Choose would return
    // false here if the picker had closed.
    QVERIFY(t.Choose(2));
    QVERIFY(f->isVisible());
    QVERIFY(!f->NewPlace());
    QCOMPARE(f->edttitle->text(), QStringLiteral("Airport"));
    QCOMPARE(f->edtUlke->text(), QStringLiteral("Monaco"));
    // This time the form closes the field itself, on loading a row whose country has no states.
    QVERIFY(!f->edtSehir->isEnabled());
    f->edttitle->setText(QStringLiteral("Monaco Heliport"));
    QTest::mouseClick(f->btnKaydet, Qt::LeftButton);
    QVERIFY(f->isHidden());
    QCOMPARE(t.Place(2), QStringLiteral("Monaco Heliport|140|0|0|<null>|<null>|-1|0"));
    QCOMPARE(t.caller.text(), QStringLiteral("Monaco Heliport"));
}

void TestFrmKonum::cancelAndTheBackKeyEmptyTheCaller_data()
{
    QTest::addColumn<bool>("backKey");
    QTest::newRow("cancel button") << false;
    QTest::newRow("Escape") << true;
}

void TestFrmKonum::cancelAndTheBackKeyEmptyTheCaller()
{
    QFETCH(bool, backKey);
    TPlaceProgram t;
    t.AddPlaces();
    // "Add new record" in the picker leaves the field empty with id -1.
    t.caller.setText(QString());
    // The id -1 is treated like 0, as a new place.
    TfmKonum *f = t.Open(-1);
    QCOMPARE(t.w->BackState(), TBackState::SubFormOpen);
    f->edttitle->setFocus();
    QTest::keyClicks(f->edttitle, QStringLiteral("Airport"));
    if (backKey) {
        f->cbTeslimat->setFocus();
        // The key goes to a control inside the form, not to the window, so its way from the
        // focused control to the back handling is tested as well.
        QTest::keyClick(f->cbTeslimat, Qt::Key_Escape);
    }
    else
        QTest::mouseClick(f->btncancel, Qt::LeftButton);
    QVERIFY(f->isHidden());
    QCOMPARE(t.caller.text(), QString());
    // Neither -1 nor the row's id may stay behind: 0 says that nothing is chosen.
    QCOMPARE(t.caller.HelpContext(), 0);
    QVERIFY(!t.w->SubFormOpen());
    QVERIFY(t.Saves().isEmpty());
    // Opening the form only picks the row and does not reserve it, so after a cancel it is still
    // free for the next new place.
    QCOMPARE(t.Row("select coalesce(METIN, '<null>') from TYER where ID = 2"), QStringLiteral("<null>"));
}

// Supplies main() with the application object the widgets need. The moc file has to be included
// below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestFrmKonum)
#include "testFrmKonum.moc"
