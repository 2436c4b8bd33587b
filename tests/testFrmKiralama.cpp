// The rental form against the fake sync server: clear and load, the price
// under every change, the exact insert line and update assignments, the
// status steps, the availability check, the sub-forms and pickers it opens,
// and the one-day buttons, number edits and extra boxes driven by real key
// and mouse events on the shown window. The program runs in a zone with
// summer time, so that a rental in the hour a clock change skips loads as
// it was saved.
#include "MainListView.h"
#include "RecordFrameProgram.h"
#include "RentalFrames.h"
#include "RentalPriceQuery.h"
#include "frmAraba.h"
#include "frmCari.h"
#include "frmListe.h"
#include "frmKiralama.h"
#include "frmMusteri.h"
#include "frmTransfer.h"

#include <QApplication>
#include <QGraphicsEffect>
#include <QLabel>

#include <cstdlib>
#include <ctime>

namespace {

QDateTime W(int day, int month, int year, int hour = 10, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

struct TProgram : TRecordFrameProgram
{
    TProgram()
        : TRecordFrameProgram(TFrameKind::Kiralama,
                              [](TWindowServices &w, QWidget *p) { return new TfmKiralama(w, p); }, 1)
    {
        // The car and customer forms the rental form opens as sub-forms.
        RegisterRentalFrames(frames);
        ProgramKmPerDay().Forget();
        Exec("UPDATE ZAYARLAR SET KM0=300, KM1=250, KM2=250, KM3=200, KM4=150, KM5=100, KMT=2, "
             "S1=50, S2=30, S3=20, S4=0 WHERE ID=1");
        Car(7, "Fiat Egea", "34 AB 12", "1000,900,800,700", 12000);
        Car(9, "Renault Clio", "06 CD 34", "1500,1350,1200,1050", 45000);
        Car(11, "Toyota Corolla", "35 EF 56", "1200,1100,1000,900", 30000);
        Exec("INSERT INTO MUSTERI (ID,KODU,ADI,CEP1,ALACAK,BORC,CARITIPI,UID) "
             "VALUES (3,'C3','Ali Veli','0555 111 22 33',0,0,0,7)");
        Exec("INSERT INTO MUSTERI (ID,KODU,ADI,CEP1,ALACAK,BORC,CARITIPI,UID) "
             "VALUES (4,'C4','Deniz Aksoy',NULL,0,0,0,7)");
        // Place 1 is the shipped office; 2 a place of the company's.
        Exec("UPDATE TYER SET METIN='Airport' WHERE ID=2");
        // Rental 12: a reservation of car 7 for 3 days at 1,000 a day, 100
        // of daily extras (navigation), 200 insurance, 50 discount.
        Rental(12, 3, 7, W(22, 12, 2026, 9, 30), W(25, 12, 2026, 9, 30), 1, "1000", "100", "200", "50",
               "firstÆsecond", 12000, "-1,0,0,0");
        // Rental 14: car 9 is out with customer 4 until this evening.
        Rental(14, 4, 9, W(18, 12, 2026, 10), W(21, 12, 2026, 18), 2, "1500", "0", "0", "0", "", 45000,
               "0,0,0,0");
        f = Frame<TfmKiralama>(TFrameKind::Kiralama);
    }
    void Exec(const QString &sql, const QVariantList &binds = {})
    {
        if (dmod.Db.ExecuteSql(sql, binds) != SqlOk)
            qWarning().noquote() << sql << dmod.Db.LastError();
    }
    void Car(int id, const QString &model, const QString &plate, const QString &prices, int km)
    {
        Exec(QStringLiteral("INSERT INTO ARABA (ID,KODU,MODEL,PLAKA,KIRA,KIRA7,KIRA15,KIRA30,SAHIBI,DURUM,KM,UID) "
                            "VALUES (?,?,?,?,%1,1,0,?,7)")
                 .arg(prices),
             {id, QStringLiteral("K%1").arg(id), model, plate, km});
    }
    void Rental(int id, int customer, int car, const QDateTime &start, const QDateTime &end, int status,
                const QString &daily = "1000", const QString &extras = "0", const QString &insurance = "0",
                const QString &discount = "0", const QString &note = {}, int handOverKm = 0,
                const QString &boxes = "0,0,0,0")
    {
        Exec(QStringLiteral("INSERT INTO KIRALAMA (ID,TARIH1,TARIH2,MID,AID,GKIRA,EKMASRAF,GEK,SIGORTA,INDIRIM,"
                            "EK1,EK2,EK3,EK4,YER1,YER2,DURUM,NOTU,CID,TID,TTARIH,HID,UID) "
                            "VALUES (?,?,?,?,?,?,0,?,?,?,%1,1,2,?,?,0,-1,?,?,7)")
                 .arg(boxes),
             {id, start, end, customer, car, daily, extras, insurance, discount, status,
              note.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(note), end, handOverKm});
    }
    // The picker's choice of a customer or car: text and id through the
    // plain setters, then what the form does after a car.
    void ChooseCustomer(int id, const QString &text)
    {
        f->edtMusteri->setText(text);
        f->edtMusteri->SetHelpContext(id);
    }
    void ChooseCar(int id, const QString &text)
    {
        f->edtAraba->setText(text);
        f->edtAraba->SetHelpContext(id);
        f->edtTarihChange(nullptr);
        f->edtArabaExit();
    }
    void SetMoments(const QDateTime &start, const QDateTime &plannedReturn)
    {
        f->edtTarih1->setDate(start.date());
        f->edtSaat1->setTime(start.time());
        f->edtTarih2->setDate(plannedReturn.date());
        f->edtSaat2->setTime(plannedReturn.time());
        f->edtTarihChange(f->edtTarih1);
    }
    // A new rental of a customer and car over a span, with a status.
    void NewRental(int customer, int car, const QDateTime &start, const QDateTime &end, int status)
    {
        f->FormClear();
        ChooseCustomer(customer, customer == 3 ? "Ali Veli" : "Deniz Aksoy");
        ChooseCar(car, Row(QStringLiteral("SELECT MODEL || ' ' || PLAKA FROM ARABA WHERE ID=%1").arg(car)));
        SetMoments(start, end);
        f->cbDurumu->setCurrentIndex(status);
    }
    QString Rental(int id, const QString &columns)
    {
        if (dmod.Db.OpenList("SELECT " + columns + " FROM KIRALAMA WHERE ID=?", {id}) == 0)
            return {};
        const TListResult &row = dmod.Db.SQLListe();
        QStringList values;
        for (const QString &column : columns.split(','))
            values << row.Text(column.trimmed());
        return values.join('|');
    }
    // The total the database made, as the form shows totals.
    QString StoredTotal(int id) { return TMoney::OfText(Row(QStringLiteral("SELECT TOPLAM FROM KIRALAMA WHERE ID=%1").arg(id))).Text(); }
    // The total at the end of the form's price formula.
    QString ShownTotal() const { return f->edtTutar->text().section(QStringLiteral(" = "), -1); }
    bool Active() { return Shown(); }
    TfmKiralama *f = nullptr;
};

// Remembers what the form asked the picker for, and chooses for the test.
class TTestPicker : public TPickerFrame
{
public:
    explicit TTestPicker(QWidget *parent) : TPickerFrame(TFrameKind::Picker, parent) {}
    void Open(QWidget *sender, const TPickerArgs &pickerArgs, TPickerAction onChoice) override
    {
        opener = sender;
        args = pickerArgs;
        action = std::move(onChoice);
    }
    void Exit() override {}
    // The picker's choice: text and id into the opening edit, then the
    // form's own action.
    void Choose(int id, const QString &text, const QDateTime &from = {}, const QDateTime &to = {})
    {
        if (auto *edit = qobject_cast<TSkinFMXEdit *>(opener.data())) {
            edit->setText(text);
            edit->SetHelpContext(id);
        }
        TPickerChoice choice;
        choice.Id = id;
        choice.Text = text;
        choice.From = from;
        choice.To = to;
        if (action)
            action(choice);
    }
    QPointer<QWidget> opener;
    TPickerArgs args;
    TPickerAction action;
};

// A click on a check box's indicator.
void ClickBox(TSkinFMXCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// A click into the day of a date edit's text, where the user's lands: on
// the edit's text field (a click on the date edit itself would be taken as
// a step of its arrows); the day is then selected for typing over.
void ClickDay(TSkinFMXDateEdit *date)
{
    auto *text = date->findChild<QLineEdit *>();
    QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(6, text->height() / 2));
    date->setSelectedSection(QDateTimeEdit::DaySection);
}

QString Payload(const QString &line)
{
    return line.section(UpdateIdMark, 1);
}

} // namespace

class TestFrmKiralama : public QObject
{
    Q_OBJECT
private slots:
    void registeredForItsTab();
    void clearedForANewRental();
    void loadsARental();
    void loadsItsTransferAndStatement();
    void loadsTheHourAClockChangeSkips();
    void newRentalInsertLine_data();
    void newRentalInsertLine();
    void updateAssignments_data();
    void updateAssignments();
    void returnWithTheKilometres();
    void checksInTheirOrder();
    void refusedAvailabilityKeepsTheOtherGlows();
    void finalReturnBeforeTheStartIsRefused();
    void serverRefusesTheInsert();
    void repeatSaveAfterAReplyWithoutAnId();
    void availability_data();
    void availability();
    void editingChecksAgainstOthersOnly();
    void statusSteps_data();
    void statusSteps();
    void dateChangeClampsBeforeTheFinalReturnFollows();
    void tierFollowsTheCurrentDates();
    void oneDayButtons();
    void datesTypedAreTakenWhenLeft();
    void numberEditsOnEnterAndExit();
    void numberEditsLimitTyping();
    void extraBoxes();
    void extraBoxesOfANewRental();
    void carPickerTakesThePeriod();
    void historyPickerOpensARental();
    void subForms();
    void newCustomerAndCarThroughThePicker();
    void transferChosenThroughItsPickersGoesBack();
    void editedAfterItsHistoryPickerGoesBack_data();
    void editedAfterItsHistoryPickerGoesBack();
    void paymentWhoseCustomerIsPickedGoesBack();
    void listsOfTheTab();
    void todaysCarsBeginARental();
};

void TestFrmKiralama::registeredForItsTab()
{
    TFrameFactory factory;
    RegisterStandInFrames(factory);
    RegisterRentalFrames(factory);
    TProgram p;
    QVERIFY(p.f);
    QCOMPARE(p.f->Tag, 2);
    QCOMPARE(p.f->Hint, QString("KIRALAMA"));
    QVERIFY(!p.f->isHidden());
    QCOMPARE(p.w->RecordFrameOfTab(1), p.f);
    QVERIFY(p.f->btnGeri->isHidden());
    QCOMPARE(p.f->TTitle->text(), QString("Rental Car"));
    QCOMPARE(p.f->cbDurumu->itemText(2), QString("WAS DELIVERED"));
    std::unique_ptr<THostedFrame> made(factory.Create(TFrameKind::Kiralama, *p.w, nullptr));
    QVERIFY(qobject_cast<TfmKiralama *>(made.get()));
}

void TestFrmKiralama::clearedForANewRental()
{
    TProgram p;
    p.f->DetayGetir("14");
    p.f->FormClear();
    TfmKiralama &f = *p.f;
    QCOMPARE(f.FormID, QString("0"));
    QCOMPARE(f.edtTarih1->Tarih() + ' ' + f.edtSaat1->Saat(), QString("21.12.2026 10:00"));
    QCOMPARE(f.edtTarih2->Tarih() + ' ' + f.edtSaat2->Saat(), QString("22.12.2026 10:00"));
    QCOMPARE(f.edtTTarih->Tarih() + ' ' + f.edtTSaat->Saat(), QString("22.12.2026 10:00"));
    QCOMPARE(f.cbDurumu->currentIndex(), -1);
    QCOMPARE(f.LoadedStatus(), 0);
    for (TSkinFMXCheckBox *box : {f.cbNavigasyon, f.cbkBebek, f.cbEkSurucu, f.cbEkMaliyet})
        QVERIFY(!box->isChecked());
    for (TSkinFMXEdit *edit : {f.edtMusteri, f.edtAraba, f.cbVerilis, f.cbTeslimyeri}) {
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(edit->HelpContext(), 0);
    }
    for (TSkinFMXEdit *edit : {f.edtKira, f.edtGunEk, f.edtsigorta, f.edtEkMasraf, f.edtindirim, f.edtKMV,
                               f.edtKM, f.edtKMT})
        QVERIFY(edit->text().isEmpty());
    // The extras row, the final row and the statement row are hidden.
    QVERIFY(f.pnl5->isHidden());
    QVERIFY(f.pnlT->isHidden());
    QVERIFY(f.pnlO->isHidden());
    QCOMPARE(f.pnlO->height(), TfmKiralama::StatementClearedHeight);
    QVERIFY(f.btnOdeme->isHidden());
    QVERIFY(f.btnTransferEkle->isHidden());
    QVERIFY(f.btnTrensferDetay->isHidden());
    QVERIFY(!f.edtKM->isEnabled());
    QVERIFY(!f.edtKMT->isEnabled());
    QVERIFY(f.edtTarih2->isEnabled());
    QVERIFY(!f.btnArabaDetay->isEnabled());
    QVERIFY(!f.btnMusteriDetay->isEnabled());
    QCOMPARE(f.itemgDurum->property("ImageIndex").toInt(), -1);
    QVERIFY(f.edtTutar->text().isEmpty());
    QVERIFY(f.OpenFrm);
    QCOMPARE(p.sync.Tables.CurrentTable, QString("KIRALAMA"));
    QVERIFY(p.w->ListItems().Templates().gDurumVisible);
    QVERIFY(!p.w->BackdropShown());
}

void TestFrmKiralama::loadsARental()
{
    TProgram p;
    p.f->DetayGetir("12");
    TfmKiralama &f = *p.f;
    QCOMPARE(f.FormID, QString("12"));
    QCOMPARE(f.edtTarih1->Tarih() + ' ' + f.edtSaat1->Saat(), QString("22.12.2026 09:30"));
    QCOMPARE(f.edtTarih2->Tarih() + ' ' + f.edtSaat2->Saat(), QString("25.12.2026 09:30"));
    QCOMPARE(f.edtTTarih->Tarih() + ' ' + f.edtTSaat->Saat(), QString("25.12.2026 09:30"));
    QVERIFY(f.edtMusteri->text().startsWith("Ali Veli"));
    QVERIFY(f.edtMusteri->text().endsWith("0555 111 22 33"));
    QCOMPARE(f.edtMusteri->HelpContext(), 3);
    QCOMPARE(f.edtAraba->text(), QString("Fiat Egea 34 AB 12"));
    QCOMPARE(f.edtAraba->HelpContext(), 7);
    QCOMPARE(f.edtKira->text(), QString("1,000.00"));
    QCOMPARE(f.edtGunEk->text(), QString("100.00"));
    QCOMPARE(f.edtsigorta->text(), QString("200.00"));
    QCOMPARE(f.edtindirim->text(), QString("50.00"));
    QVERIFY(f.edtEkMasraf->text().isEmpty());
    QCOMPARE(f.edtKMV->text(), QString("12,000"));
    QVERIFY(f.edtKM->text().isEmpty());
    QCOMPARE(f.cbVerilis->text(), QString("OFİS"));
    QCOMPARE(f.cbTeslimyeri->text(), QString("Airport"));
    QCOMPARE(f.cbTeslimyeri->HelpContext(), 2);
    QCOMPARE(f.cbDurumu->currentIndex(), 1);
    QCOMPARE(f.LoadedStatus(), 1);
    QCOMPARE(f.itemgDurum->property("ImageIndex").toInt(), 6);
    QCOMPARE(f.edtNotlar->toPlainText(), QString("first\nsecond"));
    QVERIFY(f.cbNavigasyon->isChecked());
    QVERIFY(!f.cbkBebek->isChecked());
    // The price: 3 days at 1,000 with 100 daily extras, 200 insurance and
    // 50 discount; the database's total is the same.
    QCOMPARE(f.lbGun->text(), QString("3 Day"));
    QCOMPARE(f.lbKM->text(), QString("750 km"));
    QCOMPARE(f.edtTutar->text(), QString("( 1,100 * 3) + 150 = 3,450.00"));
    QCOMPARE(p.StoredTotal(12), p.ShownTotal());
    // A reservation counts down to its start and offers the hand-over.
    QCOMPARE(f.lbTarihSaat->text(), QString("23:30"));
    QVERIFY(!f.btnTIdurum->isHidden());
    QVERIFY(f.btnArtiEksi->isHidden());
    QVERIFY(f.pnlT->isHidden());
    QVERIFY(!f.edtKM->isEnabled());
    QVERIFY(f.btnArabaDetay->isEnabled());
    QVERIFY(f.btnMusteriDetay->isEnabled());
    for (bool changed : {f.edtTarih1->Changed(), f.edtSaat2->Changed(), f.edtTTarih->Changed(),
                         f.edtKira->Changed(), f.edtAraba->ChangedInt(), f.cbVerilis->Changed(),
                         f.cbDurumu->Changed(), f.edtNotlar->Changed(), f.cbNavigasyon->Changed()})
        QVERIFY(!changed);
    QVERIFY(!p.w->BackdropShown());
    // A rental that is returned shows its final row and locks its planned
    // return; one that is out keeps the return kilometres closed.
    p.f->DetayGetir("14");
    QVERIFY(p.f->pnlT->isHidden());
    QVERIFY(!p.f->edtKM->isEnabled());
    p.Exec("UPDATE KIRALAMA SET DURUM=3 WHERE ID=14");
    p.f->DetayGetir("14");
    QVERIFY(!p.f->pnlT->isHidden());
    QCOMPARE(p.f->pnlT->height(), TfmKiralama::FinalRowHeight);
    QVERIFY(!p.f->edtTarih2->isEnabled());
    QVERIFY(!p.f->btnTarih2->isEnabled());
    QVERIFY(p.f->edtKM->isEnabled());
    QVERIFY(p.f->btnTIdurum->isHidden());
    QVERIFY(p.f->lbTarihSaat->text().isEmpty());
}

void TestFrmKiralama::loadsItsTransferAndStatement()
{
    TProgram p;
    p.Exec("INSERT INTO TRANSFER (ID, TARIH1, TARIH2, RID, MID, DURUM, UID) "
           "VALUES (55, '22.12.2026 09:00', '22.12.2026 10:00', 12, 3, 0, 7)");
    p.f->DetayGetir("12");
    QVERIFY(!p.f->btnTrensferDetay->isHidden());
    QCOMPARE(p.f->btnTrensferDetay->Tag(), 55);
    QVERIFY(p.f->btnTransferEkle->isHidden());
    p.f->DetayGetir("14");
    QVERIFY(p.f->btnTrensferDetay->isHidden());
    QVERIFY(!p.f->btnTransferEkle->isHidden());
    QCOMPARE(p.f->btnTrensferDetay->Tag(), 0);
    // A collection of the rental: the statement shows the rental's debit,
    // the collection and the balance line.
    p.Exec("INSERT INTO CARI (ID,TARIH1,TARIH2,MID,NOTU,CID,OID,MEBLA,TID,TTARIH,HID,UID) "
           "VALUES (40,'21.12.2026 09:00','21.12.2026 09:00',3,'cash',1,0,1000,12,'21.12.2026 09:00',0,7)");
    p.f->DetayGetir("12");
    QVERIFY(!p.f->pnlO->isHidden());
    QVERIFY(!p.f->btnOdeme->isHidden());
    const TMainListModel &lines = p.f->CList->Items();
    QVERIFY(lines.Count() >= 2);
    QCOMPARE(p.f->pnlO->height(), TfmKiralama::StatementRowHeight * lines.Count() + 2);
    const TListRow &balance = lines.Row(lines.Count() - 1);
    QCOMPARE(balance.Tag, 0);
    QCOMPARE(balance.Details[1], QString("2,450"));
    QCOMPARE(balance.Kind, sitItem3);
    bool collection = false;
    for (int i = 0; i < lines.Count(); ++i)
        collection = collection || (lines.Row(i).Tag == 40 && lines.Row(i).Kind == sitItem2
                                    && lines.Row(i).Details[1] == "1,000");
    QVERIFY(collection);
    QVERIFY(p.f->btnOdeme->isEnabled());
}

void TestFrmKiralama::loadsTheHourAClockChangeSkips()
{
    TProgram p;
    // 02:30 on 29.03.2026 does not exist on the clocks of this zone; the
    // office may still have typed it.
    p.Exec("INSERT INTO KIRALAMA (ID,TARIH1,TARIH2,MID,AID,GKIRA,DURUM,CID,TID,TTARIH,HID,UID) "
           "VALUES (16,'29.03.2026 02:30','25.10.2026 02:30',3,11,1200,1,0,-1,'25.10.2026 02:30',0,7)");
    p.f->DetayGetir("16");
    QCOMPARE(p.f->edtTarih1->Tarih() + ' ' + p.f->edtSaat1->Saat(), QString("29.03.2026 02:30"));
    QCOMPARE(p.f->edtTarih2->Tarih() + ' ' + p.f->edtSaat2->Saat(), QString("25.10.2026 02:30"));
    QCOMPARE(p.f->lbGun->text(), QString("210 Day"));
    QCOMPARE(p.StoredTotal(16), p.ShownTotal());
    // Nothing was changed, so a save of the note alone sends no dates.
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    p.f->edtNotlar->setPlainText("night shift");
    p.f->cEdit();
    QVERIFY(p.WaitUpdate());
    QCOMPARE(Payload(p.Updates().value(0)), QString("NOTU='night shift' "));
}

void TestFrmKiralama::newRentalInsertLine_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("formula");
    QTest::newRow("a reservation of a car")
        << "" << "'21.12.2026 10:00','22.12.2026 10:00',3,11,1200,0,0,0,0,0,0,0,0,0,0,1,Null,0,-1,'22.12.2026 10:00',30000"
        << "1,200 * 1 = 1,200.00";
    QTest::newRow("navigation and baby seat, places, a note")
        << "extras places note"
        << "'21.12.2026 10:00','22.12.2026 10:00',3,11,1200,0,70.00,0,0,-1,-1,0,0,2,1,1,'call first',0,-1,"
           "'22.12.2026 10:00',30000"
        << "1,270 * 1 = 1,270.00";
    // A new rental's final return is its planned return, whatever the
    // final row's time.
    QTest::newRow("planned return later in the day, three days, amounts")
        << "later amounts"
        << "'21.12.2026 10:00','24.12.2026 18:00',3,11,1200,40,0,150,25.5,0,0,0,0,0,0,1,Null,0,-1,"
           "'24.12.2026 18:00',30000"
        << "( 1,200 * 3) + 165 = 3,764.50";
}

void TestFrmKiralama::newRentalInsertLine()
{
    QFETCH(QString, steps);
    QFETCH(QString, values);
    QFETCH(QString, formula);
    TProgram p;
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("345,1"));
    p.f->FormClear();
    p.ChooseCustomer(3, "Ali Veli");
    QVERIFY(!p.f->Changing);
    QVERIFY(p.w->BackdropShown());
    p.ChooseCar(11, "Toyota Corolla 35 EF 56");
    QCOMPARE(p.f->edtKira->text(), QString("1,200"));
    QCOMPARE(p.f->edtKMV->text(), QString("30,000"));
    p.f->cbDurumu->setCurrentIndex(1);
    if (steps.contains("extras"))
        for (TSkinFMXCheckBox *box : {p.f->cbNavigasyon, p.f->cbkBebek}) {
            box->setChecked(true);
            p.f->ExtraClicked(box == p.f->cbNavigasyon ? TRentalExtra::Navigation : TRentalExtra::BabySeat);
        }
    if (steps.contains("places")) {
        p.f->cbVerilis->setText("Airport");
        p.f->cbVerilis->SetHelpContext(2);
        p.f->cbTeslimyeri->setText("OFİS");
        p.f->cbTeslimyeri->SetHelpContext(1);
    }
    if (steps.contains("note"))
        p.f->edtNotlar->setPlainText("call first");
    if (steps.contains("later")) {
        p.f->edtTarih2->setDate(QDate(2026, 12, 24));
        p.f->edtSaat2->setTime(QTime(18, 0));
        p.f->edtTarihChange(p.f->edtTarih2);
    }
    if (steps.contains("amounts")) {
        p.f->edtEkMasraf->setText("40");
        p.f->edtsigorta->setText("150");
        p.f->edtindirim->setText("25.5");
    }
    QCOMPARE(p.f->edtTutar->text(), formula);
    p.f->btnKaydet->click();
    QVERIFY(!p.f->btnKaydet->isEnabled());
    QVERIFY(p.f->FormID.isEmpty());
    QVERIFY(p.WaitInsert());
    QCOMPARE(p.Inserts(), QStringList{values});
    QCOMPARE(p.f->FormID, QString("345"));
    QVERIFY(p.platform.questions.isEmpty());
    QCOMPARE(p.f->edtAraba->text(), QString("Toyota Corolla 35 EF 56"));
    QCOMPARE(p.f->edtTutar->text(), formula);
    QCOMPARE(p.StoredTotal(345), p.ShownTotal());
    QCOMPARE(p.Rental(345, "CID,TID,UID"), QString("0|-1|7"));
    QVERIFY(p.f->btnKaydet->isEnabled());
    QVERIFY(!p.w->BackdropShown());
}

void TestFrmKiralama::updateAssignments_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("stored");
    QTest::newRow("the note alone") << "note" << "NOTU='renewed' " << "renewed|3,450";
    QTest::newRow("a note of 150 characters keeps 100")
        << "long note" << "NOTU='" + QString(100, 'a') + "' " << QString(100, 'a') + "|3,450";
    QTest::newRow("the note typed back") << "note back" << "" << "firstÆsecond|3,450";
    QTest::newRow("the discount and a box")
        << "discount baby" << "INDIRIM=150,EK2=-1 " << "firstÆsecond|3,350";
    QTest::newRow("the planned return a day later")
        << "later" << "TARIH2='26.12.2026 09:30',TTARIH='26.12.2026 09:30' " << "firstÆsecond|4,550";
    QTest::newRow("another customer and place") << "customer place" << "MID=4,YER2=1 " << "firstÆsecond|3,450";
}

void TestFrmKiralama::updateAssignments()
{
    QFETCH(QString, change);
    QFETCH(QString, sent);
    QFETCH(QString, stored);
    TProgram p;
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    p.f->DetayGetir("12");
    if (change == "note")
        p.f->edtNotlar->setPlainText("renewed");
    else if (change == "long note")
        p.f->edtNotlar->setPlainText(QString(150, 'a'));
    else if (change == "note back") {
        p.f->edtNotlar->setPlainText("scribble");
        p.f->edtNotlar->setPlainText("first\nsecond");
    } else if (change == "discount baby") {
        p.f->edtindirim->setText("150");
        p.f->cbkBebek->setChecked(true);
        p.Exec("UPDATE ZAYARLAR SET S3=0 WHERE ID=1"); // the box only, no daily extras added
        p.f->ExtraClicked(TRentalExtra::BabySeat);
        p.f->cbkBebek->setChecked(true);
    } else if (change == "later") {
        p.f->btnTarih2->click();
    } else if (change == "customer place") {
        p.ChooseCustomer(4, "Deniz Aksoy");
        p.f->cbTeslimyeri->setText("OFİS");
        p.f->cbTeslimyeri->SetHelpContext(1);
    }
    QCOMPARE(p.Editing(*p.f), true);
    p.f->btnEdit->click();
    p.ExpectUpdate(*p.f, "12", sent);
    if (!sent.isEmpty())
        QCOMPARE(p.StoredTotal(12), p.ShownTotal());
    QCOMPARE(p.Rental(12, "NOTU") + '|' + p.StoredTotal(12).chopped(3), stored);
}

void TestFrmKiralama::returnWithTheKilometres()
{
    TProgram p;
    QVERIFY(p.Active());
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    p.f->DetayGetir("14");
    QCOMPARE(p.f->edtKMV->text(), QString("45,000"));
    // Taken back at 10:00 today.
    p.f->cbDurumu->setCurrentIndex(3);
    QVERIFY(p.Editing(*p.f));
    QVERIFY(!p.f->pnlT->isHidden());
    QCOMPARE(p.f->pnlT->height(), TfmKiralama::FinalRowHeight);
    QCOMPARE(p.f->edtTTarih->Tarih() + ' ' + p.f->edtTSaat->Saat(), QString("21.12.2026 10:00"));
    QVERIFY(!p.f->edtTarih2->isEnabled());
    QVERIFY(!p.f->edtSaat2->isEnabled());
    QVERIFY(p.f->edtKM->isEnabled());
    QVERIFY(p.f->edtKMT->isEnabled());
    QCOMPARE(p.f->edtKM->text(), QString("45,000"));
    QCOMPARE(p.f->edtTutar->text(), QString("1,500 * 3 = 4,500.00"));
    // The return kilometres typed and left: 1,500 km driven in 3 days with
    // 250 a day allowed, 750 beyond at 2.
    QTest::mouseClick(p.f->edtKM, Qt::LeftButton);
    QVERIFY(p.f->edtKM->hasFocus());
    QCOMPARE(p.f->edtKM->text(), QString("45000"));
    p.f->edtKM->selectAll();
    QTest::keyClicks(p.f->edtKM, "46500");
    QTest::keyClick(p.f->edtKM, Qt::Key_Tab);
    QVERIFY(!p.f->edtKM->hasFocus());
    QCOMPARE(p.f->edtKM->text(), QString("46,500"));
    QCOMPARE(p.f->edtKMT->text(), QString("1500"));
    QCOMPARE(Toast().Text(), QString("(1500 - 750 = 750) * 2= 1500"));
    QCOMPARE(p.f->edtTutar->text(), QString("( 1,500 * 3) + 1,500 = 6,000.00"));
    QTest::mouseClick(p.f->btnEdit, Qt::LeftButton);
    QVERIFY(p.WaitUpdate());
    QCOMPARE(p.Updates(), QStringList{QString("id=14") + UpdateIdMark
                                      + "TTARIH='21.12.2026 10:00',DURUM=3,KM=46500,KMT=1500 "});
    QCOMPARE(p.Rental(14, "DURUM,KM,KMT,TTARIH"), QString("3|46500|1500|21.12.2026 10:00:00"));
    QCOMPARE(p.StoredTotal(14), QString("6,000.00"));
    QCOMPARE(p.StoredTotal(14), p.ShownTotal());
    QCOMPARE(p.Row("SELECT KM FROM ARABA WHERE ID=9"), QString("46500"));
    // Loaded again as returned: the final row, the kilometres open.
    QVERIFY(!p.f->pnlT->isHidden());
    QVERIFY(p.f->edtKM->isEnabled());
    QCOMPARE(p.f->edtKM->text(), QString("46,500"));
    QCOMPARE(p.f->edtKMT->text(), QString("1,500.00"));
}

void TestFrmKiralama::checksInTheirOrder()
{
    TProgram p;
    p.f->FormClear();
    // Without customer, car and status, the planned return the day before
    // the start: every field glows, the last check's message shows.
    p.f->edtTarih2->setDate(QDate(2026, 12, 20));
    p.f->edtNotlar->setPlainText("no car yet");
    p.f->btnKaydet->click();
    for (QGraphicsEffect *glow : {p.f->efAraba, p.f->efmusteri, p.f->efTarih, p.f->efDurum})
        QVERIFY(glow->isEnabled());
    QVERIFY(!p.f->efTTarih->isEnabled());
    QCOMPARE(p.f->Title->text(), QString("Specify Process Situation"));
    QCOMPARE(Toast().Text(), QString("Specify Process Situation"));
    QVERIFY(p.f->btnKaydet->isEnabled());
    QCOMPARE(p.f->FormID, QString("0"));
    // A car or customer left with the negative id of a record never
    // created counts as none.
    p.ChooseCustomer(-1, QString());
    p.f->edtAraba->SetHelpContext(-1);
    p.f->cbDurumu->setCurrentIndex(0);
    p.f->edtTarih2->setDate(QDate(2026, 12, 23));
    QVERIFY(!p.f->HataTest());
    QCOMPARE(p.f->Title->text(), QString("Insert the Client"));
    QVERIFY(p.f->efAraba->isEnabled());
    QVERIFY(!p.f->efTarih->isEnabled());
    QVERIFY(!p.f->efDurum->isEnabled());
    QTest::qWait(50);
    QVERIFY(p.Inserts().isEmpty());
}

void TestFrmKiralama::refusedAvailabilityKeepsTheOtherGlows()
{
    TProgram p;
    // Car 9 is out until 21.12 18:00: a rental of it on the 19th without a
    // customer.
    p.NewRental(3, 9, W(19, 12, 2026), W(20, 12, 2026), 1);
    p.ChooseCustomer(0, QString());
    p.f->btnKaydet->click();
    QVERIFY(p.f->efmusteri->isEnabled());
    QVERIFY(!p.f->efAraba->isEnabled());
    // The refusal's toast names the other rental; the title shows the
    // blanks of a refusal already told.
    QCOMPARE(p.f->Title->text(), QString("  "));
    QCOMPARE(Toast().Text(), QString("Renault Clio 06 CD 34\r\nDeniz Aksoy IT IS DELIVERED\r\n"
                                     "18.12.2026 10:00:00 - 21.12.2026 18:00:00\r\n"));
    QVERIFY(p.platform.questions.isEmpty());
    QVERIFY(p.f->btnKaydet->isEnabled());
    QTest::qWait(50);
    QVERIFY(p.Inserts().isEmpty());
}

void TestFrmKiralama::finalReturnBeforeTheStartIsRefused()
{
    TProgram p;
    p.f->DetayGetir("14");
    p.f->cbDurumu->setCurrentIndex(3);
    p.f->edtTTarih->setDate(QDate(2026, 12, 17));
    p.f->edtTarihChange(p.f->edtTTarih);
    p.f->btnEdit->click();
    QCOMPARE(p.f->Title->text(), QString("Given Date is Wrong"));
    QVERIFY(p.f->efTTarih->isEnabled());
    QVERIFY(!p.f->efTarih->isEnabled());
    QVERIFY(p.f->btnEdit->isEnabled());
    QTest::qWait(50);
    QVERIFY(p.Updates().isEmpty());
    // Without the final row the final return is no check of its own.
    p.f->DetayGetir("12");
    p.f->edtTTarih->setDate(QDate(2026, 12, 1));
    QVERIFY(p.f->HataTest());
}

void TestFrmKiralama::serverRefusesTheInsert()
{
    TProgram p;
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("0,0"));
    p.NewRental(3, 7, W(1, 2, 2027), W(3, 2, 2027), 1);
    p.f->btnKaydet->click();
    QVERIFY(p.WaitInsert());
    QCOMPARE(p.platform.messages, QStringList{p.dmod.Lang.Message(33)});
    // The refused rental is cleared away.
    QCOMPARE(p.f->FormID, QString("0"));
    QVERIFY(p.f->edtAraba->text().isEmpty());
    QCOMPARE(p.Row("SELECT COUNT(*) FROM KIRALAMA"), QString("2"));
    QVERIFY(p.f->btnKaydet->isEnabled());
}

void TestFrmKiralama::repeatSaveAfterAReplyWithoutAnId()
{
    TProgram p;
    // The car comes back at 18:00 on the day this rental starts at 14:00:
    // every save asks once.
    p.server.Script(TOperation::InsertUpload,
                       {TFakeSyncServer::Reply("x"), TFakeSyncServer::Reply("346,1")});
    p.NewRental(3, 9, W(21, 12, 2026, 14), W(23, 12, 2026, 14), 1);
    p.f->btnKaydet->click();
    QVERIFY(p.WaitInsert());
    QCOMPARE(p.platform.messages, QStringList{p.dmod.Lang.Message(33)});
    // The user's values stay for another save, which goes out as new.
    QCOMPARE(p.f->edtAraba->HelpContext(), 9);
    QVERIFY(p.f->btnKaydet->isEnabled());
    QVERIFY(p.f->FormID.isEmpty() || p.f->FormID == "0");
    p.f->FormID.clear();
    p.f->btnKaydet->click();
    QVERIFY(p.WaitInsert());
    QCOMPARE(p.platform.questions.size(), 2);
    const QStringList inserts = p.Inserts();
    QCOMPARE(inserts.size(), 2);
    QCOMPARE(inserts.at(1), inserts.at(0));
    QCOMPARE(p.f->FormID, QString("346"));
    QCOMPARE(p.Rental(346, "AID,MID,DURUM"), QString("9|3|1"));
}

void TestFrmKiralama::availability_data()
{
    // Other rentals of car 11 ("status start end", moments dd.mm hh:mm of
    // January 2027), this rental's span and status, the answers to the
    // questions; what was asked (the times in the questions) and whether
    // the save went out.
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QString>("span");
    QTest::addColumn<int>("status");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("toast");
    using L = QList<bool>;
    QTest::newRow("ends on the minute this one starts")
        << QStringList{"1 03.01_10:00 05.01_10:00"} << "05.01_10:00 07.01_10:00" << 1 << L{} << QStringList{}
        << true << false;
    QTest::newRow("comes back later on the start day, yes")
        << QStringList{"1 03.01_10:00 05.01_14:00"} << "05.01_10:00 07.01_10:00" << 1 << L{true}
        << QStringList{"14:00"} << true << false;
    QTest::newRow("comes back later on the start day, no")
        << QStringList{"1 03.01_10:00 05.01_14:00"} << "05.01_10:00 07.01_10:00" << 1 << L{false}
        << QStringList{"14:00"} << false << false;
    QTest::newRow("another starts after this one ends the same day")
        << QStringList{"1 08.01_12:00 10.01_12:00"} << "06.01_10:00 08.01_09:00" << 1 << L{} << QStringList{}
        << true << false;
    QTest::newRow("another starts before this one ends the same day")
        << QStringList{"2 08.01_12:00 10.01_12:00"} << "06.01_10:00 08.01_15:00" << 1 << L{true}
        << QStringList{"12:00"} << true << false;
    QTest::newRow("a pre-reservation never blocks")
        << QStringList{"0 05.01_10:00 09.01_10:00"} << "06.01_10:00 07.01_10:00" << 1 << L{} << QStringList{}
        << true << false;
    QTest::newRow("a reservation inside this one")
        << QStringList{"1 06.01_10:00 07.01_10:00"} << "05.01_10:00 09.01_10:00" << 1 << L{} << QStringList{}
        << false << true;
    QTest::newRow("a pre-reservation found before a reservation")
        << QStringList{"0 04.01_10:00 08.01_10:00", "1 06.01_10:00 07.01_10:00"} << "05.01_10:00 09.01_10:00"
        << 0 << L{} << QStringList{} << false << true;
    QTest::newRow("a reservation found before a pre-reservation")
        << QStringList{"1 06.01_10:00 07.01_10:00", "0 04.01_10:00 08.01_10:00"} << "05.01_10:00 09.01_10:00"
        << 2 << L{} << QStringList{} << false << true;
    QTest::newRow("a touching clash and an overlap refuse without a question")
        << QStringList{"1 03.01_10:00 05.01_14:00", "2 06.01_10:00 06.01_18:00"} << "05.01_10:00 09.01_10:00"
        << 1 << L{} << QStringList{} << false << true;
    QTest::newRow("two touching clashes, yes and yes")
        << QStringList{"1 03.01_10:00 05.01_14:00", "1 07.01_08:00 09.01_08:00"} << "05.01_10:00 07.01_10:00"
        << 1 << L{true, true} << QStringList{"14:00", "08:00"} << true << false;
    QTest::newRow("two touching clashes, yes and no")
        << QStringList{"1 03.01_10:00 05.01_14:00", "1 07.01_08:00 09.01_08:00"} << "05.01_10:00 07.01_10:00"
        << 1 << L{true, false} << QStringList{"14:00", "08:00"} << false << false;
    QTest::newRow("two touching clashes, no asks once")
        << QStringList{"1 03.01_10:00 05.01_14:00", "1 07.01_08:00 09.01_08:00"} << "05.01_10:00 07.01_10:00"
        << 1 << L{false} << QStringList{"14:00"} << false << false;
    QTest::newRow("returned and cancelled rentals never clash")
        << QStringList{"3 06.01_10:00 07.01_10:00", "5 05.01_10:00 09.01_10:00"} << "05.01_10:00 09.01_10:00"
        << 1 << L{} << QStringList{} << true << false;
    QTest::newRow("a returned rental is saved over a reservation")
        << QStringList{"1 06.01_10:00 07.01_10:00"} << "05.01_10:00 09.01_10:00" << 3 << L{} << QStringList{}
        << true << false;
    QTest::newRow("a cancelled rental is saved over a reservation")
        << QStringList{"1 06.01_10:00 07.01_10:00"} << "05.01_10:00 09.01_10:00" << 5 << L{} << QStringList{}
        << true << false;
}

void TestFrmKiralama::availability()
{
    QFETCH(QStringList, others);
    QFETCH(QString, span);
    QFETCH(int, status);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, saved);
    QFETCH(bool, toast);
    TProgram p;
    const auto moment = [](const QString &text) {
        return QDateTime::fromString(text + "_2027", "dd.MM_hh:mm_yyyy");
    };
    int id = 100;
    for (const QString &other : others) {
        const QStringList parts = other.split(' ');
        p.Rental(id++, 4, 11, moment(parts.at(1)), moment(parts.at(2)), parts.at(0).toInt());
    }
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("345,1"));
    p.platform.yesNoAnswers = answers;
    p.platform.yesNoAnswer = false;
    // No toast yet.
    Toast().Show(p.w->Host().Panel(), QString(), 250);
    p.NewRental(3, 11, moment(span.section(' ', 0, 0)), moment(span.section(' ', 1, 1)), status);
    p.f->btnKaydet->click();
    QCOMPARE(p.platform.questions.size(), asked.size());
    for (int i = 0; i < asked.size(); ++i) {
        const QString &question = p.platform.questions.at(i);
        QVERIFY2(question.startsWith("Toyota Corolla 35 EF 56\r\nDeniz Aksoy "), qPrintable(question));
        QVERIFY2(question.contains("\r\n" + asked.at(i) + " there is another record\r\nDoes it record this way?"),
                 qPrintable(question));
    }
    QCOMPARE(!Toast().Text().isEmpty(), toast);
    if (toast)
        QVERIFY(Toast().Text().startsWith("Toyota Corolla 35 EF 56\r\nDeniz Aksoy "));
    if (saved) {
        QVERIFY(p.WaitInsert());
        QCOMPARE(p.Inserts().size(), 1);
        QCOMPARE(p.f->FormID, QString("345"));
    } else {
        QTest::qWait(50);
        QVERIFY(p.Inserts().isEmpty());
        QCOMPARE(p.f->Title->text(), QString("  "));
        QCOMPARE(p.f->FormID, QString("0"));
        QVERIFY(p.f->btnKaydet->isEnabled());
    }
}

void TestFrmKiralama::editingChecksAgainstOthersOnly()
{
    TProgram p;
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    // Rental 12 of car 7 moved a day on: it clashes with itself only.
    p.f->DetayGetir("12");
    p.f->btnTarih2->click();
    p.f->btnEdit->click();
    QVERIFY(p.WaitUpdate());
    QVERIFY(p.platform.questions.isEmpty());
    QCOMPARE(p.Updates().size(), 1);
    // Another reservation of car 7 inside rental 12's days refuses its
    // change.
    p.Rental(20, 4, 7, W(27, 12, 2026), W(28, 12, 2026), 1);
    p.f->DetayGetir("12");
    p.f->btnTarih2->click();
    p.f->btnTarih2->click();
    p.f->btnTarih2->click();
    p.f->btnEdit->click();
    QVERIFY(Toast().Text().startsWith("Fiat Egea 34 AB 12\r\nDeniz Aksoy RESERVATION\r\n27.12.2026 10:00:00"));
    QTest::qWait(50);
    QCOMPARE(p.Updates().size(), 1);
}

void TestFrmKiralama::statusSteps_data()
{
    QTest::addColumn<QString>("rental"); // a loaded id, or "new"
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("daily");
    QTest::addColumn<bool>("kmOpen");
    QTest::addColumn<bool>("finalRow");
    // The hand-over moves the start to now; days, tier and price follow.
    QTest::newRow("reservation handed over") << "12" << 2 << "21.12.2026 10:00" << "1,000.00" << false << false;
    QTest::newRow("pre-reservation handed over") << "17" << 2 << "21.12.2026 10:00" << "1,000.00" << false << false;
    // A new rental of car 7 planned from 10.01 to 20.01 (the 7-day tier):
    // handed over now, it runs 30 days (the 30-day tier).
    QTest::newRow("a new rental set straight to out") << "new" << 2 << "21.12.2026 10:00" << "700" << false << false;
    QTest::newRow("a new reservation keeps its start") << "new" << 1 << "10.01.2027 10:00" << "900" << false << false;
    QTest::newRow("out returned with defects") << "14" << 4 << "18.12.2026 10:00" << "1,500.00" << false << false;
    QTest::newRow("reservation cancelled") << "12" << 5 << "22.12.2026 09:30" << "1,000.00" << false << false;
}

void TestFrmKiralama::statusSteps()
{
    QFETCH(QString, rental);
    QFETCH(int, status);
    QFETCH(QString, start);
    QFETCH(QString, daily);
    QFETCH(bool, kmOpen);
    QFETCH(bool, finalRow);
    TProgram p;
    p.Rental(17, 3, 7, W(23, 12, 2026), W(27, 12, 2026), 0);
    if (rental == "new") {
        p.NewRental(3, 7, W(10, 1, 2027), W(20, 1, 2027), -1);
        QCOMPARE(p.f->edtKira->text(), QString("900"));
    } else {
        p.f->DetayGetir(rental);
    }
    p.f->cbDurumu->setCurrentIndex(status);
    QVERIFY(p.Editing(*p.f));
    QCOMPARE(p.f->edtTarih1->Tarih() + ' ' + p.f->edtSaat1->Saat(), start);
    QCOMPARE(p.f->edtKira->text(), daily);
    QCOMPARE(p.f->edtKM->isEnabled(), kmOpen);
    QCOMPARE(!p.f->pnlT->isHidden(), finalRow);
    QCOMPARE(p.f->itemgDurum->property("ImageIndex").toInt(), status + 5);
    // The days follow the start the status step left.
    const QDate begin = QDate::fromString(start.left(10), "dd.MM.yyyy");
    QCOMPARE(p.f->lbGun->text(), QString::number(RentalDays(begin, p.f->edtTTarih->date())) + " Day");
    if (status == 2) {
        QVERIFY(!p.f->btnTIdurum->isHidden());
        QCOMPARE(p.f->btnTIdurum->toolTip(), p.dmod.Lang.Caption(50));
    }
}

void TestFrmKiralama::dateChangeClampsBeforeTheFinalReturnFollows()
{
    TProgram p;
    p.NewRental(3, 7, W(21, 12, 2026), W(22, 12, 2026), 1);
    // The start moved 10 days past the planned return: the planned length
    // the user set (10 days) chose the 7-day tier, then the planned and
    // final return moved up to the start, so one day is charged.
    p.f->edtTarih1->setDate(QDate(2027, 1, 1));
    p.f->edtTarihChange(p.f->edtTarih1);
    QCOMPARE(p.f->edtTarih2->Tarih(), QString("01.01.2027"));
    QCOMPARE(p.f->edtTTarih->Tarih(), QString("01.01.2027"));
    QCOMPARE(p.f->edtKira->text(), QString("900"));
    QCOMPARE(p.f->lbGun->text(), QString("1 Day"));
    QCOMPARE(p.f->edtTutar->text(), QString("900 * 1 = 900.00"));
}

void TestFrmKiralama::tierFollowsTheCurrentDates()
{
    TProgram p;
    QVERIFY(p.Active());
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    // A saved 10-day rental at the 7-day price.
    p.Rental(15, 3, 7, W(1, 1, 2027), W(11, 1, 2027), 1, "900");
    p.f->DetayGetir("15");
    QCOMPARE(p.f->edtKira->text(), QString("900.00"));
    // Its car changed through the car form as a sub-form comes back: the
    // 7-day price of the planned length, not the short-rental price.
    QTest::mouseClick(p.f->btnAEdit, Qt::LeftButton);
    auto *car = p.Frame<TfmAraba>(TFrameKind::Araba);
    QVERIFY(car && !car->isHidden());
    QCOMPARE(car->FormID, QString("7"));
    p.TypeInto(car->edtPlaka, "34 AB 99");
    QTest::mouseClick(car->btnEdit, Qt::LeftButton);
    QVERIFY(p.WaitUpdate());
    QVERIFY(car->isHidden());
    QCOMPARE(p.w->Host().CurrentFrame(), p.f);
    QCOMPARE(p.f->edtAraba->HelpContext(), 7);
    QCOMPARE(p.f->edtKira->text(), QString("900"));
    QCOMPARE(p.f->edtKMV->text(), QString("12,000"));
    // Changing the dates of a saved rental keeps its daily price; another
    // car brings its own price and odometer.
    p.f->btnTarih2->click();
    QCOMPARE(p.f->edtKira->text(), QString("900"));
    p.ChooseCar(9, "Renault Clio 06 CD 34");
    QCOMPARE(p.f->edtKira->text(), QString("1,350"));
    QCOMPARE(p.f->edtKMV->text(), QString("45,000"));
}

void TestFrmKiralama::oneDayButtons()
{
    TProgram p;
    QVERIFY(p.Active());
    p.f->FormClear();
    p.ChooseCustomer(3, "Ali Veli");
    p.ChooseCar(7, "Fiat Egea 34 AB 12");
    p.w->Cancel();
    p.f->FormClear();
    p.ChooseCar(7, "Fiat Egea 34 AB 12");
    QCOMPARE(p.f->edtTutar->text(), QString("1,000 * 1 = 1,000.00"));
    QTest::mouseClick(p.f->btnTarih2, Qt::LeftButton);
    QTest::mouseClick(p.f->btnTarih2, Qt::LeftButton);
    QCOMPARE(p.f->edtTarih2->Tarih(), QString("24.12.2026"));
    QCOMPARE(p.f->edtTTarih->Tarih(), QString("24.12.2026"));
    QCOMPARE(p.f->lbGun->text(), QString("3 Day"));
    QCOMPARE(p.f->lbKM->text(), QString("750 km"));
    QCOMPARE(p.f->edtTutar->text(), QString("1,000 * 3 = 3,000.00"));
    QVERIFY(p.Editing(*p.f));
    // Eleven days on from the start: the planned length of 10 days gives
    // the 7-day tier, the planned return moves to the start.
    for (int i = 0; i < 11; ++i)
        QTest::mouseClick(p.f->btntarih1, Qt::LeftButton);
    QCOMPARE(p.f->edtTarih1->Tarih(), QString("01.01.2027"));
    QCOMPARE(p.f->edtTarih2->Tarih(), QString("01.01.2027"));
    QCOMPARE(p.f->edtTTarih->Tarih(), QString("01.01.2027"));
    QCOMPARE(p.f->edtTutar->text(), QString("1,000 * 1 = 1,000.00"));
    // A loaded rental's first one-day step starts its edit.
    p.w->Cancel();
    p.f->DetayGetir("12");
    QVERIFY(!p.Editing(*p.f));
    QTest::mouseClick(p.f->btntarih1, Qt::LeftButton);
    QVERIFY(p.Editing(*p.f));
    QCOMPARE(p.f->edtTarih1->Tarih(), QString("23.12.2026"));
    QCOMPARE(p.f->edtKira->text(), QString("1,000.00"));
    QCOMPARE(p.f->edtTutar->text(), QString("( 1,100 * 2) + 150 = 2,350.00"));
}

void TestFrmKiralama::datesTypedAreTakenWhenLeft()
{
    TProgram p;
    QVERIFY(p.Active());
    // Returned with defects on the 23rd, two days before its planned
    // return: passing through a date field changes nothing.
    p.Exec("UPDATE KIRALAMA SET DURUM=4, TTARIH='23.12.2026 12:00' WHERE ID=12");
    p.f->DetayGetir("12");
    QCOMPARE(p.f->edtTTarih->Tarih(), QString("23.12.2026"));
    QCOMPARE(p.f->lbGun->text(), QString("1 Day"));
    ClickDay(p.f->edtTarih1);
    QVERIFY(p.f->edtTarih1->hasFocus());
    QTest::mouseClick(p.f->edtNotlar->viewport(), Qt::LeftButton);
    QVERIFY(!p.f->edtTarih1->hasFocus());
    QCOMPARE(p.f->edtTTarih->Tarih(), QString("23.12.2026"));
    QVERIFY(!p.Editing(*p.f));
    // A planned return typed and taken with Enter: before the start it
    // moves up to the start, the final return follows.
    ClickDay(p.f->edtTarih2);
    QTest::keyClicks(p.f->edtTarih2, "20");
    QCOMPARE(p.f->edtTarih2->Tarih(), QString("20.12.2026"));
    QCOMPARE(p.f->edtTTarih->Tarih(), QString("23.12.2026"));
    QTest::keyClick(p.f->edtTarih2, Qt::Key_Return);
    QVERIFY(p.Editing(*p.f));
    QCOMPARE(p.f->edtTarih2->Tarih(), QString("22.12.2026"));
    QCOMPARE(p.f->edtTTarih->Tarih(), QString("22.12.2026"));
    QCOMPARE(p.f->lbGun->text(), QString("1 Day"));
    QCOMPARE(p.f->edtKira->text(), QString("1,000.00"));
}

void TestFrmKiralama::numberEditsOnEnterAndExit()
{
    TProgram p;
    QVERIFY(p.Active());
    p.f->DetayGetir("12");
    // Before the edit starts the field shows its display value.
    QTest::mouseClick(p.f->edtKira, Qt::LeftButton);
    QVERIFY(p.f->edtKira->hasFocus());
    QCOMPARE(p.f->edtKira->text(), QString("1,000.00"));
    QCOMPARE(p.f->Title->text(), QString("Daily Rent"));
    QTest::keyClick(p.f->edtKira, Qt::Key_End);
    QTest::keyClick(p.f->edtKira, Qt::Key_Backspace);
    QVERIFY(p.Editing(*p.f));
    QTest::keyClick(p.f->edtKira, Qt::Key_Tab);
    QCOMPARE(p.f->edtKira->text(), QString("1,000.00"));
    // In the edit: the plain number while entered, the display after.
    QTest::mouseClick(p.f->edtKira, Qt::LeftButton);
    QCOMPARE(p.f->edtKira->text(), QString("1000.00"));
    p.f->edtKira->selectAll();
    QTest::keyClicks(p.f->edtKira, "1250,5");
    QCOMPARE(p.f->edtKira->text(), QString("1250.5"));
    QTest::keyClick(p.f->edtKira, Qt::Key_Tab);
    QCOMPARE(p.f->edtKira->text(), QString("1,250.50"));
    QCOMPARE(p.f->edtTutar->text(), QString("( 1,351 * 3) + 150 = 4,201.50"));
    QTest::mouseClick(p.f->edtKira, Qt::LeftButton);
    QCOMPARE(p.f->edtKira->text(), QString("1250.50"));
    p.f->edtKira->selectAll();
    QTest::keyClicks(p.f->edtKira, "0");
    QTest::keyClick(p.f->edtKira, Qt::Key_Tab);
    QVERIFY(p.f->edtKira->text().isEmpty());
    QCOMPARE(p.f->edtTutar->text(), QString("( 100 * 3) + 150 = 450.00"));
    // The insurance the same way, with no decimals typed.
    QTest::mouseClick(p.f->edtsigorta, Qt::LeftButton);
    QCOMPARE(p.f->edtsigorta->text(), QString("200.00"));
    p.f->edtsigorta->selectAll();
    QTest::keyClicks(p.f->edtsigorta, "1250");
    QTest::keyClick(p.f->edtsigorta, Qt::Key_Tab);
    QCOMPARE(p.f->edtsigorta->text(), QString("1,250"));
}

void TestFrmKiralama::numberEditsLimitTyping()
{
    TProgram p;
    QVERIFY(p.Active());
    p.f->FormClear();
    p.ChooseCar(7, "Fiat Egea 34 AB 12");
    // The daily price takes 6 characters by typing.
    QTest::mouseClick(p.f->edtKira, Qt::LeftButton);
    p.f->edtKira->selectAll();
    QTest::keyClicks(p.f->edtKira, "12345678");
    QCOMPARE(p.f->edtKira->text(), QString("123456"));
    QTest::keyClick(p.f->edtKira, Qt::Key_Tab);
    // Left, it shows more than it can take typed, and keeps it.
    QCOMPARE(p.f->edtKira->text(), QString("123,456"));
    // Kilometres are whole numbers: no decimals, no letters.
    QTest::mouseClick(p.f->edtKMV, Qt::LeftButton);
    p.f->edtKMV->selectAll();
    QTest::keyClicks(p.f->edtKMV, "12.5a00");
    QCOMPARE(p.f->edtKMV->text(), QString("12500"));
    // A computed value is never cut either.
    p.Exec("UPDATE ARABA SET KIRA=1234567.25 WHERE ID=7");
    p.f->edtArabaExit();
    QCOMPARE(p.f->edtKira->text(), QString("1,234,567.25"));
}

void TestFrmKiralama::extraBoxes()
{
    TProgram p;
    QVERIFY(p.Active());
    p.f->DetayGetir("12");
    QVERIFY(p.f->pnl5->isHidden());
    QTest::mouseClick(p.f->btnEkMasraf, Qt::LeftButton);
    QVERIFY(!p.f->pnl5->isHidden());
    QCOMPARE(p.f->pnl5->height(), TfmKiralama::ExtrasRowHeight);
    // Navigation (50 a day) off and on again.
    ClickBox(p.f->cbNavigasyon);
    QVERIFY(!p.f->cbNavigasyon->isChecked());
    QCOMPARE(p.f->edtGunEk->text(), QString("50.00"));
    QVERIFY(p.Editing(*p.f));
    QCOMPARE(p.f->edtTutar->text(), QString("( 1,050 * 3) + 150 = 3,300.00"));
    ClickBox(p.f->cbNavigasyon);
    QVERIFY(p.f->cbNavigasyon->isChecked());
    QCOMPARE(p.f->edtGunEk->text(), QString("100.00"));
    // The price has risen since it was turned on: off stops at 0.
    p.Exec("UPDATE ZAYARLAR SET S1=120 WHERE ID=1");
    ClickBox(p.f->cbNavigasyon);
    QVERIFY(!p.f->cbNavigasyon->isChecked());
    QVERIFY(p.f->edtGunEk->text().isEmpty());
    QCOMPARE(p.f->edtTutar->text(), QString("( 1,000 * 3) + 150 = 3,150.00"));
    // An extra without a price: the title asks for one, the box stays off.
    ClickBox(p.f->cbEkMaliyet);
    QVERIFY(!p.f->cbEkMaliyet->isChecked());
    QCOMPARE(p.f->Title->text(), QString("Additional Cost (d) Insert price from settings"));
    QVERIFY(p.f->edtGunEk->text().isEmpty());
}

void TestFrmKiralama::extraBoxesOfANewRental()
{
    TProgram p;
    QVERIFY(p.Active());
    p.f->FormClear();
    p.ChooseCar(7, "Fiat Egea 34 AB 12");
    p.f->edtGunEk->setText("20");
    p.f->btnTIdurum->click();
    QTest::mouseClick(p.f->btnEkMasraf, Qt::LeftButton);
    ClickBox(p.f->cbNavigasyon);
    QCOMPARE(p.f->edtGunEk->text(), QString("70.00"));
    ClickBox(p.f->cbNavigasyon);
    QCOMPARE(p.f->edtGunEk->text(), QString("20.00"));
    // A negative daily extras value counts as 0.
    p.f->edtGunEk->setText("-10");
    ClickBox(p.f->cbEkSurucu);
    QCOMPARE(p.f->edtGunEk->text(), QString("30.00"));
}

void TestFrmKiralama::carPickerTakesThePeriod()
{
    TProgram p;
    TTestPicker *picker = nullptr;
    p.frames.Register(TFrameKind::Picker, [&picker](TWindowServices &, QWidget *parent) {
        return picker = new TTestPicker(parent);
    });
    QVERIFY(p.Active());
    p.f->FormClear();
    QTest::mouseClick(p.f->edtAraba, Qt::LeftButton);
    QVERIFY(picker);
    QCOMPARE(picker->opener.data(), static_cast<QWidget *>(p.f->edtAraba));
    QCOMPARE(picker->args.From, W(21, 12, 2026));
    QCOMPARE(picker->args.To, W(22, 12, 2026));
    // The user widened the picker's period to four days and chose car 9.
    picker->Choose(9, "Renault Clio", W(23, 12, 2026, 9), W(27, 12, 2026, 9));
    QCOMPARE(p.f->edtTarih1->Tarih() + ' ' + p.f->edtSaat1->Saat(), QString("23.12.2026 09:00"));
    QCOMPARE(p.f->edtTarih2->Tarih() + ' ' + p.f->edtSaat2->Saat(), QString("27.12.2026 09:00"));
    QCOMPARE(p.f->edtTTarih->Tarih(), QString("27.12.2026"));
    QCOMPARE(p.f->edtAraba->HelpContext(), 9);
    QCOMPARE(p.f->edtKira->text(), QString("1,500"));
    QCOMPARE(p.f->edtKMV->text(), QString("45,000"));
    QCOMPARE(p.f->edtTutar->text(), QString("1,500 * 4 = 6,000.00"));
    QVERIFY(p.Editing(*p.f));
    // The customer field opens the picker's customers.
    QTest::mouseClick(p.f->edtMusteri, Qt::LeftButton);
    QCOMPARE(picker->opener.data(), static_cast<QWidget *>(p.f->edtMusteri));
}

void TestFrmKiralama::historyPickerOpensARental()
{
    TProgram p;
    TTestPicker *picker = nullptr;
    p.frames.Register(TFrameKind::Picker, [&picker](TWindowServices &, QWidget *parent) {
        return picker = new TTestPicker(parent);
    });
    p.f->DetayGetir("12");
    p.f->edtNotlar->setPlainText("scribble");
    p.f->btnArabaDetay->click();
    QVERIFY(picker);
    QCOMPARE(picker->opener.data(), static_cast<QWidget *>(p.f->btnArabaDetay));
    QCOMPARE(p.f->btnArabaDetay->Tag(), 26);
    QCOMPARE(picker->args.Id, 7);
    // The header row chooses nothing; a rental row drops the edit and
    // opens that rental.
    picker->Choose(0, QString());
    QCOMPARE(p.f->FormID, QString("12"));
    picker->Choose(14, QString());
    QCOMPARE(p.f->FormID, QString("14"));
    QVERIFY(!p.Editing(*p.f));
    p.f->btnMusteriDetay->click();
    QCOMPARE(picker->opener.data(), static_cast<QWidget *>(p.f->btnMusteriDetay));
    QCOMPARE(picker->args.Id, 4);
}

void TestFrmKiralama::subForms()
{
    TProgram p;
    TFrameHost &host = p.w->Host();
    // The edit buttons of the lookups open nothing without a record.
    p.f->FormClear();
    p.f->btnMEdit->click();
    p.f->btnAEdit->click();
    QVERIFY(!host.IsShown(TFrameKind::Musteri));
    QVERIFY(!host.IsShown(TFrameKind::Araba));
    // With the rental's car: the car frame over the rental, for its field.
    p.f->DetayGetir("12");
    p.f->btnAEdit->click();
    auto *car = host.FrameAs<TRecordFrame>(TFrameKind::Araba);
    QVERIFY(car && host.IsShown(TFrameKind::Araba));
    QCOMPARE(car->ESender.data(), static_cast<QWidget *>(p.f->edtAraba));
    QCOMPARE(car->FormID, QString("7"));
    QVERIFY(p.w->SubFormOpen());
    QCOMPARE(p.w->BackState(), TBackState::SubFormOpen);
    car->btncancel2Click();
    QVERIFY(!p.w->SubFormOpen());
    QCOMPARE(host.CurrentFrame(), p.f);
    p.f->btnMEdit->click();
    QCOMPARE(host.FrameAs<TRecordFrame>(TFrameKind::Musteri)->FormID, QString("3"));
    host.FrameAs<TRecordFrame>(TFrameKind::Musteri)->btncancel2Click();
    // A payment of the rental: the account frame over the rental; its save
    // refreshes the statement.
    p.f->btnOdeme->show();
    p.f->btnOdeme->click();
    auto *entry = host.FrameAs<TRecordFrame>(TFrameKind::Cari);
    QVERIFY(entry && host.IsShown(TFrameKind::Cari));
    QCOMPARE(entry->ESender.data(), static_cast<QWidget *>(p.f->btnOdeme));
    entry->btncancel2Click();
    // A transfer for the rental; its save shows the transfer button with
    // the new transfer, which opens it on the transfers tab.
    p.f->btnTransferEkle->click();
    auto *transfer = host.FrameAs<TRecordFrame>(TFrameKind::Transfer);
    QVERIFY(transfer && host.IsShown(TFrameKind::Transfer));
    QCOMPARE(transfer->ESender.data(), static_cast<QWidget *>(p.f->btnTransferEkle));
    transfer->btncancel2Click();
    // As the transfer's completion hands its new id back (the transfer
    // written here by then).
    p.Exec("INSERT INTO TRANSFER (ID,TARIH1,TARIH2,MID,AID,RID,DURUM,UID) "
           "VALUES (55,'23.12.2026 09:00','27.12.2026 18:30',3,7,12,1,7)");
    p.f->btnTransferEkle->SetHelpContext(55);
    emit qobject_cast<TSkinFMXButton *>(p.f->btnTransferEkle)->HandedBack();
    QVERIFY(p.f->btnTransferEkle->isHidden());
    QVERIFY(!p.f->btnTrensferDetay->isHidden());
    p.f->btnTrensferDetay->click();
    QCOMPARE(p.dmod.ActiveTab, 8);
    QCOMPARE(host.FrameAs<TRecordFrame>(TFrameKind::Transfer)->FormID, QString("55"));
}

void TestFrmKiralama::newCustomerAndCarThroughThePicker()
{
    TProgram p;
    RegisterPickerFrame(p.frames);
    p.dmod.Lookups.LoadCarBrands();
    p.platform.randomValues = {7, 8};
    QVERIFY(p.Active());
    p.server.Script(TOperation::InsertUpload, {TFakeSyncServer::Reply("31,1"), TFakeSyncServer::Reply("57,1"),
                                               TFakeSyncServer::Reply("345,1")});
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1", 200));
    p.f->FormClear();
    // The footer row of the picker the field opens.
    const auto chooseFooterRow = [&p](TSkinFMXEdit *field, int tag) {
        QTest::mouseClick(field, Qt::LeftButton);
        p.ClickPickerRow(tag);
    };
    // A new customer.
    chooseFooterRow(p.f->edtMusteri, PickerFooter::NewCustomer);
    auto *customer = p.Frame<TfmMusteri>(TFrameKind::Musteri);
    QVERIFY(customer && !customer->isHidden());
    p.TypeInto(customer->edtAdi, "Deniz Er");
    p.TypeInto(customer->edtTel1, "0533 1");
    QTest::mouseClick(customer->btnKaydet2, Qt::LeftButton);
    QVERIFY(p.WaitInsert());
    QVERIFY(customer->isHidden());
    QCOMPARE(p.w->Host().CurrentFrame(), p.f);
    QCOMPARE(p.f->edtMusteri->text(), QString("Deniz Er"));
    QCOMPARE(p.f->edtMusteri->HelpContext(), 31);
    // A new car with its odometer: it comes back once its counters are
    // written, with its price of the rental's tier and its kilometres.
    chooseFooterRow(p.f->edtAraba, PickerFooter::NewCar);
    auto *car = p.Frame<TfmAraba>(TFrameKind::Araba);
    QVERIFY(car && !car->isHidden());
    p.TypeInto(car->edtKodu, "N1");
    car->cbMarka->setCurrentIndex(car->cbMarka->findText("Fiat"));
    car->cbModel->setCurrentIndex(car->cbModel->findText("Egea"));
    p.TypeInto(car->edtPlaka, "34 NEW 1");
    p.TypeInto(car->edtKira, "1000");
    p.TypeInto(car->edtKM, "15000");
    QTest::mouseClick(car->btnKaydet2, Qt::LeftButton);
    QVERIFY(p.WaitInsert());
    QVERIFY(p.WaitUpdate());
    QVERIFY(car->isHidden());
    QCOMPARE(p.f->edtAraba->HelpContext(), 57);
    QCOMPARE(p.f->edtAraba->text(), QString("Fiat Egea"));
    QCOMPARE(p.f->edtKira->text(), QString("1,000"));
    QCOMPARE(p.f->edtKMV->text(), QString("15,000"));
    // The rental of both.
    p.f->cbDurumu->setCurrentIndex(1);
    QTest::mouseClick(p.f->btnKaydet, Qt::LeftButton);
    QVERIFY(p.WaitInsert());
    QCOMPARE(p.Inserts().value(2), QString("'21.12.2026 10:00','22.12.2026 10:00',31,57,1000,0,0,0,0,0,0,0,0,0,0,1,"
                                          "Null,0,-1,'22.12.2026 10:00',15000"));
    QCOMPARE(p.f->FormID, QString("345"));
    QCOMPARE(p.StoredTotal(345), QString("1,000.00"));
}

// The transfer of a rental whose customer and car the user picks in the
// transfer form itself: the pickers close over the open sub-form, so its
// save still goes back to the rental with the new transfer.
void TestFrmKiralama::transferChosenThroughItsPickersGoesBack()
{
    TProgram p;
    RegisterPickerFrame(p.frames);
    QVERIFY(p.Active());
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("345,1"));
    p.f->DetayGetir("12");
    QVERIFY(!p.f->btnTransferEkle->isHidden());
    QTest::mouseClick(p.f->btnTransferEkle, Qt::LeftButton);
    auto *transfer = p.Frame<TfmTransfer>(TFrameKind::Transfer);
    QVERIFY(transfer && !transfer->isHidden());
    QTest::mouseClick(transfer->edtMusteri, Qt::LeftButton);
    p.ClickPickerRow(3);
    QTest::mouseClick(transfer->edtAraba, Qt::LeftButton);
    p.ClickPickerRow(11);
    QCOMPARE(transfer->edtMusteri->HelpContext(), 3);
    QCOMPARE(transfer->edtAraba->HelpContext(), 11);
    // Still the rental's sub-form, whose back key closes it.
    QVERIFY(!transfer->isHidden());
    QVERIFY(p.w->SubFormOpen());
    transfer->cbDurumu->setCurrentIndex(1);
    QTest::mouseClick(transfer->btnKaydet2, Qt::LeftButton);
    QVERIFY(p.WaitInsert());
    QCOMPARE(p.Row("SELECT RID FROM TRANSFER WHERE ID=345"), QString("12"));
    QVERIFY(transfer->isHidden());
    QCOMPARE(p.w->Host().CurrentFrame(), p.f);
    QVERIFY(!p.w->SubFormOpen());
    QVERIFY(p.f->btnTransferEkle->isHidden());
    QVERIFY(!p.f->btnTrensferDetay->isHidden());
    QCOMPARE(p.f->btnTrensferDetay->Tag(), 345);
}

void TestFrmKiralama::editedAfterItsHistoryPickerGoesBack_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("sent");
    QTest::newRow("the rental's car") << int(TFrameKind::Araba) << "PLAKA='34 NEW 1' ";
    QTest::newRow("the rental's customer") << int(TFrameKind::Musteri) << "CEP1='0533 1' ";
}

// The rental's car or customer opened over it, its history looked at
// through its picker, then edited: the save still goes back to the rental.
void TestFrmKiralama::editedAfterItsHistoryPickerGoesBack()
{
    QFETCH(int, kind);
    QFETCH(QString, sent);
    TProgram p;
    RegisterPickerFrame(p.frames);
    QVERIFY(p.Active());
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    p.f->DetayGetir("12");
    const bool car = TFrameKind(kind) == TFrameKind::Araba;
    TSkinFMXEdit *field = car ? p.f->edtAraba : p.f->edtMusteri;
    QSignalSpy handedBack(field, &TSkinFMXEdit::HandedBack);
    QTest::mouseClick(car ? p.f->btnAEdit : p.f->btnMEdit, Qt::LeftButton);
    auto *sub = p.Frame<TRecordFrame>(TFrameKind(kind));
    QVERIFY(sub && !sub->isHidden());
    QLineEdit *edited = nullptr;
    if (car) {
        auto *form = p.Frame<TfmAraba>(TFrameKind::Araba);
        QTest::mouseClick(form->btnArabaDetay, Qt::LeftButton);
        edited = form->edtPlaka;
    } else {
        auto *form = p.Frame<TfmMusteri>(TFrameKind::Musteri);
        QTest::mouseClick(form->btnDetay, Qt::LeftButton);
        edited = form->edtTel1;
    }
    // Rental 12 in the history; chosen, the picker only closes.
    p.ClickPickerRow(12);
    QVERIFY(!sub->isHidden());
    QVERIFY(p.w->SubFormOpen());
    p.TypeInto(edited, car ? "34 NEW 1" : "0533 1");
    QTest::mouseClick(sub->btnEdit, Qt::LeftButton);
    QVERIFY(p.WaitUpdate());
    QCOMPARE(p.Updates(), QStringList{QString("id=") + (car ? "7" : "3") + UpdateIdMark + sent});
    QCOMPARE(handedBack.size(), 1);
    QVERIFY(sub->isHidden());
    QCOMPARE(p.w->Host().CurrentFrame(), p.f);
    QVERIFY(!p.w->SubFormOpen());
}

// A payment of the rental whose customer the user picks again in the entry
// form: still the rental's sub-form, its save goes back to the rental.
void TestFrmKiralama::paymentWhoseCustomerIsPickedGoesBack()
{
    TProgram p;
    RegisterPickerFrame(p.frames);
    QVERIFY(p.Active());
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("348,1"));
    p.f->DetayGetir("12");
    QSignalSpy handedBack(qobject_cast<TSkinFMXButton *>(p.f->btnOdeme), &TSkinFMXButton::HandedBack);
    p.f->btnOdeme->show();
    QTest::mouseClick(p.f->btnOdeme, Qt::LeftButton);
    auto *entry = p.Frame<TfmCari>(TFrameKind::Cari);
    QVERIFY(entry && !entry->isHidden());
    QTest::mouseClick(entry->edtMusteri, Qt::LeftButton);
    p.ClickPickerRow(3);
    QCOMPARE(entry->edtMusteri->HelpContext(), 3);
    QVERIFY(p.w->SubFormOpen());
    p.TypeInto(entry->edtOdeme, "150");
    QTest::mouseClick(entry->btnKaydet, Qt::LeftButton);
    QVERIFY(p.WaitInsert());
    QCOMPARE(p.Row("SELECT MID FROM CARI WHERE ID=348"), QString("3"));
    QCOMPARE(handedBack.size(), 1);
    QVERIFY(entry->isHidden());
    QCOMPARE(p.w->Host().CurrentFrame(), p.f);
    QVERIFY(!p.w->SubFormOpen());
}

void TestFrmKiralama::listsOfTheTab()
{
    TProgram p;
    // The rentals tab chosen again lists its range: today's fleet counts
    // first, then months, then the rentals by group under their headers.
    p.w->TabMenu(1);
    const TMainListModel &list = p.w->ListItems();
    QVERIFY(list.Count() > 0);
    QCOMPARE(list.Row(0).Kind, sitSearchBar);
    QCOMPARE(list.Row(0).Tag, -100);
    QCOMPARE(list.Templates().TotalsSign, QLatin1Char('+'));
    QCOMPARE(list.Templates().AltCaptionWidth, 115);
    bool rental12 = false, month = false, header = false;
    for (int i = 0; i < list.Count(); ++i) {
        rental12 = rental12 || (list.Row(i).Kind == sitDefault && list.Row(i).Tag == 12);
        month = month || list.Row(i).Kind == sitItem2;
        header = header || list.Row(i).Kind == sitHeader;
    }
    QVERIFY(rental12 && month && header);
    // A search finds by customer or plate.
    p.f->KayitListe("AB 12", p.w->ListItems());
    QCOMPARE(list.Count(), 2);
    QCOMPARE(list.Row(0).Caption, QString(" Register Sequencing"));
    QCOMPARE(list.Row(1).Caption, QString("12. Ali Veli"));
    QCOMPARE(list.Row(1).Details[0], QString("Fiat Egea 34 AB 12"));
    // A rental row of the list opens the rental; the hide of the frame
    // hides the rows' status picture.
    p.w->ListeClickItem(1);
    QCOMPARE(p.f->FormID, QString("12"));
    p.f->Hide();
    QVERIFY(!list.Templates().gDurumVisible);
}

void TestFrmKiralama::todaysCarsBeginARental()
{
    TProgram p;
    p.f->ArabaListe(p.w->ListItems());
    const TMainListModel &list = p.w->ListItems();
    QCOMPARE(list.Row(0).Caption, QString(" 21.12.2026 00:00 - 21.12.2026 23:59 Status"));
    int free = -1, out = -1;
    for (int i = 1; i < list.Count(); ++i) {
        if (list.Row(i).Tag1 == 7)
            free = i;
        if (list.Row(i).Tag1 == 9)
            out = i;
    }
    QVERIFY(free > 0 && out > 0);
    // Car 9 is out: its row opens its rental, ending this evening.
    QCOMPARE(list.Row(out).Tag, 14);
    QCOMPARE(list.Row(out).Details[0], QString("18.12.2026-21.12.2026, 3 Day"));
    QCOMPARE(list.Row(out).Details[1], QString("21.12.2026 18:00"));
    QCOMPARE(list.Row(out).Detail, QString("08:00"));
    // Car 7 is free today: its owner kind and daily price, and a click
    // begins a rental for it.
    QCOMPARE(list.Row(free).Tag, 0);
    QCOMPARE(list.Row(free).Details[0], QString("FIRM"));
    QCOMPARE(list.Row(free).Detail, QString("1,000"));
    p.w->ListeClickItem(free);
    QCOMPARE(p.f->FormID, QString("0"));
    QCOMPARE(p.f->edtAraba->text(), QString("Fiat Egea 34 AB 12"));
    QCOMPARE(p.f->edtAraba->HelpContext(), 7);
    QCOMPARE(p.f->edtKira->text(), QString("1,000"));
    QCOMPARE(p.f->edtKMV->text(), QString("12,000"));
    p.w->ListeClickItem(out);
    QCOMPARE(p.f->FormID, QString("14"));
}

int main(int argc, char *argv[])
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QApplication app(argc, argv);
    TestFrmKiralama test;
    return QTest::qExec(&test, argc, argv);
}

#include "testFrmKiralama.moc"
