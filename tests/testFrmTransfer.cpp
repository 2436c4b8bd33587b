// The transfer form against the project's server: a new transfer from the
// cleared form and with every field, one-leg jobs and their linked last
// leg, the status's time stamps, edits, the persons' range, the sub-form of
// a rental, the histories and the tab's lists.
#include "RecordFrameProgram.h"
#include "frmListe.h"
#include "TransferStatus.h"
#include "frmTransfer.h"

#include <QGraphicsEffect>
#include <QLabel>
#include <QRadioButton>

namespace {

// Cars, persons and places that the transfers below refer to by id. Customers, drivers and agents
// are all rows of MUSTERI, which is why the driver is id 2 and the agent id 3 of the same table.
struct TProgram : TRecordFrameProgram
{
    // Tab 8 is the form's own tab. The sub-form test passes 1 instead, where the form is opened
    // from a rental, and sets f again once that has happened.
    explicit TProgram(int tab = 8)
        : TRecordFrameProgram(TFrameKind::Transfer,
                              [](TWindowServices &w, QWidget *p) { return new TfmTransfer(w, p); }, tab)
    {
        Exec("INSERT INTO ARABA (ID,KODU,MODEL,PLAKA) VALUES (5,'F5','Fiat Egea','34 AB 12')");
        Exec("INSERT INTO ARABA (ID,KODU,MODEL,PLAKA) VALUES (6,'R6','Renault Clio','06 CD 34')");
        Exec("INSERT INTO MUSTERI (ID,ADI,CEP1,UID) VALUES (1,'Deniz Ak','0532 1',7)");
        Exec("INSERT INTO MUSTERI (ID,ADI,CEP1,UID) VALUES (2,'Sofor Sami','0532 2',7)");
        Exec("INSERT INTO MUSTERI (ID,ADI,CEP1,UID) VALUES (3,'Acente Tur','0532 3',7)");
        // The places are updated, not inserted, so rows 1 to 3 must already exist. An UPDATE that
        // finds no row also reports success, and the mistake would then surface only where a test
        // expects "Place 3".
        for (int id = 1; id <= 3; ++id)
            Exec(QString("UPDATE TYER SET METIN='Place %1', SID=0 WHERE ID=%1").arg(id));
        f = Frame<TfmTransfer>(TFrameKind::Transfer);
    }
    void Exec(const QString &sql) { QCOMPARE(dmod.Db.ExecuteSql(sql), QStringLiteral("ok")); }
    // The picker's choice: text and id, then the form's own action.
    static void Choose(TSkinFMXEdit *edit, int id, const QString &text)
    {
        // The text is what the user sees and the help context carries the id, which is what the
        // insert and update send. Setting one without the other would leave the field showing
        // somebody who is not the one saved.
        edit->setText(text);
        edit->SetHelpContext(id);
    }
    // Customer, car and status are what a cleared form still lacks to pass its checks; the dates
    // are valid by default.
    void Minimal()
    {
        Choose(f->edtMusteri, 1, "Deniz Ak");
        Choose(f->edtAraba, 5, "Fiat Egea");
        f->cbDurumu->setCurrentIndex(1);
    }
    // Transfer 40: two legs 23.12.2026 09:00 - 27.12.2026 18:30, customer 1,
    // car 5, driver 2, places 1 and 3, a rental link, 4 persons.
    void Stored()
    {
        // The actual times, 09:05 and 18:40, differ from the planned 09:00 and 18:30 so that a
        // mix-up of the two pairs would show. Link 77 and place 3 are there for the tests that
        // clear the form afterwards.
        Exec("INSERT INTO TRANSFER (ID,TARIH1,TARIH2,SAAT1,SAAT2,MID,AID,KID,OID,RID,TUTAR1,TUTAR2,YER1,YER2,YER3,"
             "KISI,EK1,EK2,DURUM,ADRES,NOTU,TID,UID) VALUES (40,'23.12.2026 09:00','27.12.2026 18:30','09:05',"
             "'18:40',1,5,0,2,77,100,50,1,0,3,4,0,0,1,'Hotel','firstÆsecond',-1,7)");
    }
    // Gives one stored row as text joined with '|', in the order of the SELECT. A Null shows as
    // nothing between two bars, and an id that does not exist gives an empty string.
    QString Transfer(int id)
    {
        if (dmod.Db.OpenList("SELECT TARIH1,TARIH2,SAAT1,SAAT2,MID,AID,KID,OID,RID,TUTAR1,TUTAR2,TOPLAM,YER1,YER2,"
                             "YER3,KISI,EK1,DURUM,ADRES,NOTU,TID FROM TRANSFER WHERE ID=?",
                             {id})
            == 0)
            return {};
        const TListResult &row = dmod.Db.SQLListe();
        QStringList values;
        for (const QString &column : row.ColumnNames())
            values << row.Text(column);
        return values.join('|');
    }
    TfmTransfer *f = nullptr;
};

// Records what the form asks the picker for.
class TRecordingPicker : public TPickerFrame
{
public:
    explicit TRecordingPicker(QWidget *parent) : TPickerFrame(TFrameKind::Picker, parent) {}
    // Nothing is shown; the sender, the arguments and the action are kept. A test can look at them
    // and later call the action itself, as if the user had chosen a row.
    void Open(QWidget *sender, const TPickerArgs &args, TPickerAction action) override
    {
        opener = sender;
        this->args = args;
        onChoice = std::move(action);
    }
    void Exit() override {}
    QWidget *opener = nullptr;
    TPickerArgs args;
    TPickerAction onChoice;
};

} // namespace

// Every test starts with its own TProgram and so with an empty TRANSFER table of its own making;
// the ones that need a saved transfer call Stored().
class TestFrmTransfer : public QObject
{
    Q_OBJECT
private slots:
    void clearedForANewTransfer();
    void newTransfer_data();
    void newTransfer();
    void oneLegJobsKeepTheLastLegEqual();
    void statusStampsTheActualTimes();
    void edits_data();
    void edits();
    void newAfterViewingStartsUnlinked();
    void personsWithinTheColumn();
    void checks();
    void subFormOfARental_data();
    void subFormOfARental();
    void historiesOpenTheirTransfers();
    void tabLists();
};

void TestFrmTransfer::clearedForANewTransfer()
{
    TProgram p;
    QVERIFY(p.f);
    QCOMPARE(p.w->RecordFrameOfTab(8), p.f);
    QCOMPARE(p.f->Hint, QString("TRANSFER"));
    p.Stored();
    // A full transfer is loaded first, so that each default checked below has to replace a real
    // value. On an untouched form the test could pass although FormClear did nothing.
    p.f->DetayGetir("40");
    p.f->FormClear();
    QCOMPARE(p.f->FormID, QString("0"));
    QCOMPARE(p.f->edtTarih1->date(), QDate(2026, 12, 21));
    QCOMPARE(p.f->edtTarih2->date(), QDate(2026, 12, 22));
    for (TSkinFMXTimeEdit *time : {p.f->edtSaat1, p.f->edtSaat2, p.f->edttSaat1, p.f->edttSaat2})
        QCOMPARE(time->Saat(), QString("10:00"));
    // No status is preselected. Index -1 fails the check, which forces the user to choose one.
    QCOMPARE(p.f->cbDurumu->currentIndex(), -1);
    QCOMPARE(p.f->pnlTipi->Tag(), 0);
    QVERIFY(p.f->rbikiside->isChecked());
    QVERIFY(!p.f->pnl2->isHidden());
    QCOMPARE(p.f->edtkisi->HelpContext(), 0);
    // The detail buttons need an id in their field. All four ids are 0 after clearing, although
    // customer, car and driver were set before.
    for (QWidget *button : {p.f->btnMusteriDetay, p.f->btnArabaDetay, p.f->btnSoferDetay, p.f->btnAraciDetay})
        QVERIFY(!button->isEnabled());
    QVERIFY(p.f->btnGeri->isHidden());
    QVERIFY(!p.w->BackdropShown());
}

// The sent values run: two planned dates, two actual times, customer, car, agent, driver, rental
// link, three zeros, two prices, three places, persons, type, a zero and the status, then address
// and note. Empty numbers go out as 0 and empty texts as Null. No total is sent, yet the stored
// row has 1200.5 + 300 = 1500.5.
void TestFrmTransfer::newTransfer_data()
{
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("stored");
    QTest::newRow("from the clear defaults")
        << "minimal"
        << "'21.12.2026 10:00','22.12.2026 10:00','10:00','10:00',1,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,Null,Null,0,-1,0"
        << "21.12.2026 10:00:00|22.12.2026 10:00:00|10:00:00|10:00:00|1|5|0|0|0|0|0|0|0|0|0|0|0|1|||-1";
    QTest::newRow("every field, a one-leg arrival done at 12:34")
        << "everything"
        << "'21.12.2026 10:00','21.12.2026 10:00','12:34','12:34',1,6,3,2,0,0,0,0,1200.50,300,1,2,3,4,1,0,3,0,"
           "'Hotel O''Rion','" + QString(100, 'n') + "',0,-1,0"
        << "21.12.2026 10:00:00|21.12.2026 10:00:00|12:34:00|12:34:00|1|6|3|2|0|1200.5|300|1500.5|1|2|3|4|1|3|"
           "Hotel O'Rion|" + QString(100, 'n') + "|-1";
}

void TestFrmTransfer::newTransfer()
{
    QFETCH(QString, fill);
    QFETCH(QString, values);
    QFETCH(QString, stored);
    TProgram p;
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("345,1"));
    p.f->FormClear();
    if (fill == "minimal") {
        p.Minimal();
    } else {
        // The ids are all different, so a swap shows up: car 6, driver 2 and agent 3 must come out
        // as 1,6,3,2 after customer 1.
        TProgram::Choose(p.f->edtMusteri, 1, "Deniz Ak");
        TProgram::Choose(p.f->edtAraba, 6, "Renault Clio");
        TProgram::Choose(p.f->edtSofer, 2, "Sofor Sami");
        TProgram::Choose(p.f->edtAraci, 3, "Acente Tur");
        TProgram::Choose(p.f->cbVerilis, 1, "Place 1");
        TProgram::Choose(p.f->cbTeslimyeri, 2, "Place 2");
        TProgram::Choose(p.f->cbKonum, 3, "Place 3");
        p.f->edtPara1->setText("1,200.50");
        p.f->edtPara2->setText("300");
        p.f->edtkisi->setText("4");
        p.f->edtkonum->setText("Hotel O'Rion");
        // 150 characters go in and 100 are sent and stored, so the note is cut before the insert
        // is written.
        p.f->edtNotlar->setPlainText(QString(150, 'n'));
        // The job is made one-leg before the status is chosen, since the status reacts to the
        // type. With one leg, choosing index 2 moves on to 3 and stamps both actual times, here
        // 12:34.
        p.f->rbGelis->click();
        // The clock is set before the status changes because the stamp is taken at that moment.
        p.platform.now = QDateTime(QDate(2026, 12, 21), QTime(12, 34));
        p.f->cbDurumu->setCurrentIndex(2);
        QCOMPARE(p.f->cbDurumu->currentIndex(), 3);
    }
    // The backdrop stands for an entry that is not saved yet: shown from the first change, gone
    // once the insert is through.
    QVERIFY(p.w->BackdropShown());
    p.f->btnKaydet->click();
    QVERIFY(p.WaitInsert());
    QCOMPARE(p.Inserts(), QStringList{values});
    QCOMPARE(p.f->FormID, QString("345"));
    QCOMPARE(p.Transfer(345), stored);
    QVERIFY(!p.w->BackdropShown());
}

void TestFrmTransfer::oneLegJobsKeepTheLastLegEqual()
{
    TProgram p;
    p.f->FormClear();
    p.Minimal();
    // A last leg before the first, then the job made one-leg.
    p.f->edtTarih2->setDate(QDate(2026, 12, 19));
    // The last leg was set to 19 December, before the first on the 21st. Choosing one leg hides
    // that row and pulls its date to the 21st; otherwise the date check would fail because of a
    // field the user can no longer see.
    p.f->rbGidis->click();
    QVERIFY(p.f->pnl2->isHidden());
    QCOMPARE(p.f->pnlTipi->Tag(), int(TripDeparture));
    QCOMPARE(p.f->edtTarih2->date(), p.f->edtTarih1->date());
    // Every change of the first leg moves the hidden one with it.
    p.f->edtSaat1->setTime(QTime(7, 45));
    QCOMPARE(p.f->edtSaat2->time(), QTime(7, 45));
    p.f->edtTarih1->setDate(QDate(2026, 12, 28));
    QCOMPARE(p.f->edtTarih2->date(), QDate(2026, 12, 28));
    QVERIFY(p.f->HataTest());
    // Both legs again: the row comes back and keeps what it has.
    p.f->rbikiside->click();
    QVERIFY(!p.f->pnl2->isHidden());
    // With two legs the link is off: the first leg goes to 08:00 and the last stays at 07:45, the
    // value it had taken over while hidden.
    p.f->edtSaat1->setTime(QTime(8, 0));
    QCOMPARE(p.f->edtSaat2->time(), QTime(7, 45));
}

// Status 2 stamps the first leg's actual time and status 3 the last leg's, each leaving the other
// alone. Going back to 1 erases neither, so a mistaken choice does not lose a recorded time.
void TestFrmTransfer::statusStampsTheActualTimes()
{
    TProgram p;
    p.f->FormClear();
    p.Minimal();
    p.platform.now = QDateTime(QDate(2026, 12, 21), QTime(11, 11));
    p.f->cbDurumu->setCurrentIndex(2);
    QCOMPARE(p.f->edttSaat1->Saat(), QString("11:11"));
    QCOMPARE(p.f->edttSaat2->Saat(), QString("10:00"));
    p.platform.now = QDateTime(QDate(2026, 12, 21), QTime(15, 20));
    p.f->cbDurumu->setCurrentIndex(3);
    QCOMPARE(p.f->edttSaat1->Saat(), QString("11:11"));
    QCOMPARE(p.f->edttSaat2->Saat(), QString("15:20"));
    p.f->cbDurumu->setCurrentIndex(1);
    QCOMPARE(p.f->cbDurumu->currentIndex(), 1);
    QCOMPARE(p.f->edttSaat2->Saat(), QString("15:20"));
}

// An update carries the changed columns alone. Emptied persons are sent as Null, while an insert
// sends 0; a removed driver is sent as 0. Making transfer 40 an arrival moves its planned last leg
// from 27.12. 18:30 to the first leg's 23.12. 09:00 but leaves the actual time 18:40 as it is.
void TestFrmTransfer::edits_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("sent");
    QTest::newRow("persons emptied: Null") << "persons" << "KISI=Null ";
    QTest::newRow("the last leg's time") << "time2" << "TARIH2='27.12.2026 19:00' ";
    QTest::newRow("driver and first price") << "driver price" << "OID=0,TUTAR1=120 ";
    QTest::newRow("status done stamps the last leg") << "done" << "SAAT2='13:00',DURUM=3 ";
    QTest::newRow("one leg: type and the linked leg") << "arrival"
                                                      << "TARIH2='23.12.2026 09:00',EK1=1 ";
    QTest::newRow("nothing changed: nothing sent") << "" << "";
}

void TestFrmTransfer::edits()
{
    QFETCH(QString, change);
    QFETCH(QString, sent);
    TProgram p;
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    p.Stored();
    p.f->DetayGetir("40");
    QCOMPARE(p.f->FormID, QString("40"));
    QCOMPARE(p.f->edtSofer->text(), QString("Sofor Sami ,  0532 2"));
    QCOMPARE(p.f->cbKonum->text(), QString("Place 3"));
    QCOMPARE(p.f->edtPara1->text(), QString("100.00"));
    QCOMPARE(p.f->edttSaat2->Saat(), QString("18:40"));
    // The buttons follow the stored ids: driver 2 and customer 1 enable theirs, agent 0 keeps his
    // disabled.
    QVERIFY(p.f->btnSoferDetay->isEnabled());
    QVERIFY(!p.f->btnAraciDetay->isEnabled());
    QVERIFY(p.f->btnMusteriDetay->isEnabled());
    if (change == "persons")
        p.f->edtkisi->clear();
    else if (change == "time2")
        p.f->edtSaat2->setTime(QTime(19, 0));
    else if (change == "driver price") {
        TProgram::Choose(p.f->edtSofer, 0, "");
        p.f->edtPara1->setText("120");
    } else if (change == "done") {
        p.platform.now = QDateTime(QDate(2026, 12, 27), QTime(13, 0));
        p.f->cbDurumu->setCurrentIndex(3);
    } else if (change == "arrival")
        p.f->rbGelis->click();
    // Saves the edit; with no difference from the loaded values it must send nothing.
    p.f->cEdit();
    if (sent.isEmpty()) {
        // Gives a wrongly started upload time to arrive before the list of updates is found empty.
        QTest::qWait(100);
        QVERIFY(p.Updates().isEmpty());
        return;
    }
    QVERIFY(p.WaitUpdate());
    QCOMPARE(p.Updates(), QStringList{QString("id=40") + UpdateIdMark + sent});
    QCOMPARE(p.f->FormID, QString("40"));
    // The rental link is never touched by an edit.
    QCOMPARE(p.Row("SELECT RID FROM TRANSFER WHERE ID=40"), QString("77"));
}

// Transfer 40 hangs on rental 77 and ends at place 3. If FormClear left either behind, the next
// new transfer would silently be tied to that rental or place, with nothing on the form to show
// it.
void TestFrmTransfer::newAfterViewingStartsUnlinked()
{
    TProgram p;
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("346,1"));
    p.Stored();
    p.f->DetayGetir("40");
    p.f->FormClear();
    p.Minimal();
    p.f->btnKaydet->click();
    QVERIFY(p.WaitInsert());
    // YER3 and RID are 0 again, KISI 0 for an empty count.
    QCOMPARE(p.Row("SELECT YER3 || '|' || RID || '|' || KISI FROM TRANSFER WHERE ID=346"), QString("0|0|0"));
}

void TestFrmTransfer::personsWithinTheColumn()
{
    TProgram p;
    p.f->FormClear();
    p.f->show();
    p.f->edtkisi->setFocus();
    // The minus and the letter are refused key by key, which leaves "3".
    QTest::keyClicks(p.f->edtkisi, "-3a");
    QCOMPARE(p.f->edtkisi->text(), QString("3"));
    p.f->edtkisi->clear();
    QTest::keyClicks(p.f->edtkisi, "32767");
    QCOMPARE(p.f->edtkisi->text(), QString("32767"));
    p.f->edtkisi->clear();
    // Four nines fit, but the fifth would make 99999, above the highest value of 32767, so that
    // key is dropped and 9999 stays.
    QTest::keyClicks(p.f->edtkisi, "99999");
    QCOMPARE(p.f->edtkisi->text(), QString("9999"));
    p.Minimal();
    QVERIFY(p.f->HataTest());
    // A value set past the edit's rule is still refused by the check.
    p.f->edtkisi->setText("40000");
    // Text set by code does not pass the key rule, so 40000 gets into the field and HataTest has
    // to catch it before it reaches the column.
    QVERIFY(!p.f->HataTest());
    QVERIFY(p.f->efKisi->isEnabled());
    QCOMPARE(p.f->Title->text(), p.f->edtkisi->placeholderText());
}

void TestFrmTransfer::checks()
{
    TProgram p;
    p.f->FormClear();
    p.f->edtTarih2->setDate(QDate(2026, 12, 20));
    QVERIFY(!p.f->HataTest());
    // All four checks run even though the first has failed, so the user sees everything that is
    // missing at once. The title has room for one message, and the last failure wins: the status.
    for (QGraphicsEffect *glow : {p.f->efAraba, p.f->efmusteri, p.f->efTarih, p.f->efDurum})
        QVERIFY(glow->isEnabled());
    // The last failed check's message.
    QCOMPARE(p.f->Title->text(), QString("Specify Process Situation"));
    // Fills the three missing fields and leaves the last leg on 20 December, a day before the
    // first, so the date is the one failure left.
    p.Minimal();
    QVERIFY(!p.f->HataTest());
    QCOMPARE(p.f->Title->text(), QString("Given Date is Wrong"));
    // Dates only: a last leg earlier on the same day passes.
    p.f->edtTarih2->setDate(QDate(2026, 12, 21));
    p.f->edtSaat2->setTime(QTime(6, 0));
    QVERIFY(p.f->HataTest());
}

// An id of 345 in the reply means the transfer was written; "0,0" means it was refused. The same
// entry is then followed down both ways.
void TestFrmTransfer::subFormOfARental_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("saved");
    QTest::newRow("written here: back to the rental") << "345,1" << true;
    QTest::newRow("refused: the values stay") << "0,0" << false;
}

void TestFrmTransfer::subFormOfARental()
{
    QFETCH(QString, reply);
    QFETCH(bool, saved);
    // The rental form's place: the rentals tab with its add-transfer button.
    TProgram p(1);
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply(reply));
    TSkinFMXButton addTransfer;
    p.w->OpenSubForm(TFrameKind::Transfer, &addTransfer);
    // Fetched after OpenSubForm, which shows the form on the rental's tab. Minimal() works through
    // p.f, so that pointer is set to this form before it is called.
    auto *f = p.Frame<TfmTransfer>(TFrameKind::Transfer);
    QVERIFY(f && !f->isHidden());
    QCOMPARE(p.w->SubFormState(), TSubFormState::Open);
    QVERIFY(!f->btnKaydet2->isHidden() && f->btnKaydet2->isEnabled());
    QVERIFY(!f->btncancel2->isHidden());
    // Hands over the button that gets the result, the rental's id and the two places. Places 1 and
    // 2 and the 77 must turn up in the insert without the user touching those fields.
    f->OpenForRental(&addTransfer, 77, {"Place 1", 1}, {"Place 2", 2});
    p.f = f;
    p.Minimal();
    // The spy is in place before the save, so that the hand-back cannot be missed.
    QSignalSpy handedBack(&addTransfer, &TSkinFMXButton::HandedBack);
    f->btnKaydet2->click();
    // Disabled while the insert is under way, so a second click cannot write the transfer twice.
    QVERIFY(!f->btnKaydet2->isEnabled());
    QVERIFY(p.WaitInsert());
    QCOMPARE(p.Inserts().size(), 1);
    // Customer 1, car 5, no agent, no driver, rental 77, three zeros, two prices of 0, then places
    // 1, 2 and none.
    QVERIFY(p.Inserts().first().contains(",1,5,0,0,77,0,0,0,0,0,1,2,0,"));
    if (saved) {
        QCOMPARE(handedBack.size(), 1);
        // The new id travels back in the button's help context. A refused insert must leave it at
        // 0, since there is no transfer for the rental to link to.
        QCOMPARE(addTransfer.HelpContext(), 345);
        QVERIFY(f->isHidden());
        QVERIFY(f->btnKaydet2->isHidden());
        QCOMPARE(p.w->SubFormState(), TSubFormState::None);
        QCOMPARE(p.Row("SELECT RID FROM TRANSFER WHERE ID=345"), QString("77"));
    } else {
        QVERIFY(handedBack.isEmpty());
        QCOMPARE(addTransfer.HelpContext(), 0);
        QVERIFY(!f->isHidden());
        // After a refusal the form stays open with its values and the button works again, so the
        // user can retry or close it.
        QVERIFY(f->btnKaydet2->isEnabled());
        QCOMPARE(f->edtMusteri->HelpContext(), 1);
        QCOMPARE(p.w->SubFormState(), TSubFormState::Open);
        // Closing it by hand.
        f->btncancel2->click();
        QVERIFY(f->isHidden());
        QCOMPARE(p.w->SubFormState(), TSubFormState::None);
    }
    QVERIFY(!p.w->BackdropShown());
}

void TestFrmTransfer::historiesOpenTheirTransfers()
{
    TProgram p;
    TRecordingPicker *picker = nullptr;
    // Registered before the first click, because the picker is made when it is needed. The lambda
    // stores the new frame in the local pointer, which stays null until then.
    p.frames.Register(TFrameKind::Picker, [&picker](TWindowServices &, QWidget *parent) {
        return picker = new TRecordingPicker(parent);
    });
    p.Stored();
    p.Exec("INSERT INTO TRANSFER (ID,TARIH1,TARIH2,MID,AID,EK1,DURUM,TID,UID) "
           "VALUES (41,'24.12.2026 09:00','24.12.2026 09:00',2,6,1,0,-1,7)");
    p.f->DetayGetir("40");
    p.f->btnArabaDetay->click();
    QVERIFY(picker);
    QCOMPARE(picker->opener, static_cast<QWidget *>(p.f->btnArabaDetay));
    QCOMPARE(p.f->btnArabaDetay->Tag(), 29);
    QCOMPARE(picker->args.Id, 5);
    p.f->btnSoferDetay->click();
    QCOMPARE(picker->args.Id, 2);
    // A row of the history opens its transfer.
    p.f->edtNotlar->setPlainText("scribble");
    TPickerChoice choice;
    choice.Id = 41;
    // Plays the user's choice by calling the action that was handed over with the last Open.
    picker->onChoice(choice);
    QCOMPARE(p.f->FormID, QString("41"));
    QVERIFY(p.f->pnl2->isHidden());
    QVERIFY(!p.w->BackdropShown());
    // The car picker offers the job's own period.
    p.f->edtBulListeClick(p.f->edtAraba);
    QCOMPARE(picker->args.From, QDateTime(QDate(2026, 12, 24), QTime(9, 0)));
    QCOMPARE(picker->args.To, QDateTime(QDate(2026, 12, 24), QTime(9, 0)));
}

void TestFrmTransfer::tabLists()
{
    TProgram p;
    p.Stored(); // 23.12 - 27.12, reservation, 150
    // Lies in November, outside the range listed at first. It counts in its month's row with 70
    // but is missing from the transfers below the header.
    p.Exec("INSERT INTO TRANSFER (ID,TARIH1,TARIH2,MID,AID,TUTAR1,EK1,DURUM,TID,UID) "
           "VALUES (41,'20.11.2026 09:00','20.11.2026 09:00',1,6,70,1,3,-1,7)");
    p.w->TabMenu(5);
    p.w->TabMenu(8);
    const TMainListModel &list = p.w->ListItems();
    QStringList rows;
    // A row is written as kind, caption, third detail and Tag. For a month the third detail is its
    // total and the Tag its number; for a transfer the Tag is its id. December's 150 is 100 + 50
    // from transfer 40.
    for (int i = 0; i < list.Count(); ++i)
        rows << QString("%1|%2|%3|%4").arg(int(list.Row(i).Kind)).arg(list.Row(i).Caption, list.Row(i).Details[2]).arg(list.Row(i).Tag);
    // Months from October to January around 20.12 - 30.12, then the range.
    QCOMPARE(rows, (QStringList{QString("%1|1-31.10.2026 October|0.00|10").arg(int(sitItem2)),
                                QString("%1|1-30.11.2026 November|70.00|11").arg(int(sitItem2)),
                                QString("%1|1-31.12.2026 December|150.00|12").arg(int(sitItem2)),
                                QString("%1|1-31.01.2027 January|0.00|1").arg(int(sitItem2)),
                                QString("%1| 20.12.2026 30.12.2026||0").arg(int(sitHeader)),
                                QString("%1|Deniz Ak||40").arg(int(sitSearchBar))}));
    QCOMPARE(list.Templates().SearchBar, TSearchBarTemplate::itemTranfersDetay);
    QCOMPARE(list.Templates().TotalsSign, QLatin1Char('+'));
    QVERIFY(!list.Templates().k2DurumVisible);
    // November's row lists the transfers of November.
    p.w->ListeClickItem(1);
    QCOMPARE(list.Row(4).Caption, QString(" 01.11.2026 - 30.11.2026 Monthly"));
    QCOMPARE(list.Row(5).Tag, 41);
    QCOMPARE(list.Row(5).Details[1], QString("20.11.2026"));
    // A transfer row opens its transfer.
    p.w->ListeClickItem(5);
    QCOMPARE(p.f->FormID, QString("41"));
    // Away from the tab the cash rows get their status picture back.
    p.w->TabMenu(6);
    // The picture was switched off for the transfer list. The flag belongs to the shared list
    // model, so leaving the tab has to put it back or tab 6 would lose it.
    QVERIFY(p.w->ListItems().Templates().k2DurumVisible);
}

// The class above is declared in this source file, so its moc output is included here and not
// compiled from a header.
QTEST_MAIN(TestFrmTransfer)
#include "testFrmTransfer.moc"
