// The car form against the fake sync server: brand and model from the
// catalogue, the price tiers' defaults, the checks in their order, the
// values of an insert and the changed columns of an update, the counters'
// follow-up of a new car, the load with its rental statistics, the car
// lists, and the sub-form that hands a new car to a calling field.
#include "MainListView.h"
#include "RecordFrameProgram.h"
#include "RentalFrames.h"
#include "RentalPrice.h"
#include "RentalPriceQuery.h"
#include "SqlText.h"
#include "StatusPictures.h"
#include "frmAraba.h"
#include "frmListe.h"

#include <QGraphicsEffect>
#include <QLabel>

namespace {

// A moment in December 2026, where all rentals of these tests lie; without a time it is 10:00, so
// two such dates are whole days apart.
QDateTime At(int day, int hour = 10, int minute = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute));
}

// The test's program: window, fake server and database come from the base, the two cars and their
// rentals from here. Each test function, and each data row of one, builds its own, so ids 7 and 9
// are inserted afresh every time.
struct TProgram : TRecordFrameProgram
{
    // The rows and the brand catalogue are in place before the frame is fetched, and f is set
    // last, so a test can use f and count on the rest.
    TProgram(int tab = 2)
        : TRecordFrameProgram(TFrameKind::Araba, [](TWindowServices &w, QWidget *p) { return new TfmAraba(w, p); },
                              tab)
    {
        // Car 7, with two returned rentals, and car 9.
        Exec("INSERT INTO ARABA (ID,AID,KODU,MODEL,PLAKA,KIRA,KIRA7,KIRA15,KIRA30,GKIRA,SAHIBI,SINIF,VITES,KISI,BAG,"
             "YAKIT,ACIKLAMA,NOTU,YILI,DURUM,UID) VALUES (7,30,'F7','Fiat Egea','34 AB 12',1000,900,800,700,300,"
             "2,1,1,5,2,3,'city car','firstÆsecond',2021,0,7)");
        // Owner kind, class, fuel and catalogue id are left out on purpose: this is the car that
        // shows how the form and the lists treat a row without them.
        Exec("INSERT INTO ARABA (ID,KODU,MODEL,PLAKA,KIRA,KIRA7,KIRA15,KIRA30,UID) "
             "VALUES (9,'R9','Renault Clio','06 CD 34',1200,1100,1000,900,7)");
        // Every rental that Rental() inserts is booked on this customer.
        Exec("INSERT INTO MUSTERI (ID,KODU,ADI,ALACAK,BORC,CARITIPI,UID) VALUES (3,'K3','Can',0,0,0,7)");
        // Totals by the price rule: 3 days of 500, 4 days of 500.
        Rental(1, 7, At(1), At(4), 3, 500);
        // Ends at 09:00, one hour short of four full days after its start at 10:00, and still has
        // to count as 4 days: 4 x 500 = 2,000.
        Rental(2, 7, At(5), At(9, 9), 3, 500);
        dmod.Lookups.LoadCarBrands();
        f = Frame<TfmAraba>(TFrameKind::Araba);
    }
    void Exec(const QString &sql, const QVariantList &binds = {})
    {
        // A failed comparison returns only from this helper. The test is marked as failed, but its
        // caller runs on without the row.
        QCOMPARE(dmod.Db.ExecuteSql(sql, binds), QString("ok"));
    }
    // The state decides how a car is listed: the tests use 3 for a returned rental, 2 for a car
    // that is out, 1 and 0 for reserved ones. The end is bound twice, as the planned end and for
    // TTARIH.
    void Rental(int id, int car, const QDateTime &start, const QDateTime &end, int state, int daily = 100)
    {
        Exec("INSERT INTO KIRALAMA (ID,TARIH1,TARIH2,MID,AID,GKIRA,DURUM,CID,TID,TTARIH,HID,UID) "
             "VALUES (?,?,?,3,?,?,?,0,-1,?,0,7)",
             {id, start, end, car, daily, state, end});
    }
    // The brand and model as the user picks them.
    void Pick(const QString &brand, const QString &model)
    {
        // The brand has to come first, because choosing it fills cbModel; before that, findText
        // would find no model and answer -1.
        f->cbMarka->setCurrentIndex(f->cbMarka->findText(brand));
        f->cbModel->setCurrentIndex(f->cbModel->findText(model));
    }
    // A complete new car: the Part's example.
    void FillNew()
    {
        // Starts from a cleared form, so nothing of a car loaded or typed before gets into the new
        // one. Tests that change a field do so after this call.
        f->FormClear();
        TypeInto(f->edtKodu, "ABC1");
        Pick("Fiat", "Egea");
        TypeInto(f->edtPlaka, "34 ABC 12");
        // The three tier prices are not typed anywhere here. They follow from the daily price when
        // that field is left: 1350, 1200 and 1050.
        TypeInto(f->edtKira, "1500");
        TypeInto(f->edtKiraMaliyet, "400");
        f->edtSinif->setCurrentIndex(0);
        TypeInto(f->edtKisi, "5");
        TypeInto(f->edtBagaj, "2");
        f->edtYakit->setCurrentIndex(1);
        TypeInto(f->edtYili, "2020");
    }
    QString Car(int id, const QString &columns)
    {
        // Reads the stored row and not the form, so a test can tell what was really written. The
        // columns go into the statement as they are given.
        return Row("SELECT " + columns + " FROM ARABA WHERE ID=" + QString::number(id));
    }
    TfmAraba *f = nullptr;
};

} // namespace

// Qt Test runs a slot with a _data partner once for each row of it. There is no common set-up or
// state between the slots: what a test needs, it builds itself.
class TestFrmAraba : public QObject
{
    Q_OBJECT
private slots:
    void registeredForItsTab();
    void clearedForANewCar();
    void brandAndModelFromTheCatalogue();
    void brandWithoutModelsTakesATypedModel();
    void tierDefaults_data();
    void tierDefaults();
    void numberFieldsWhileEditing_data();
    void numberFieldsWhileEditing();
    void checks_data();
    void checks();
    void insertValues_data();
    void insertValues();
    void loadsACar();
    void updateAssignments_data();
    void updateAssignments();
    void nothingChangedReturnsToBrowsing();
    void counterFollowUp_data();
    void counterFollowUp();
    void counterFollowUpNeverAfterAFailedInsert_data();
    void counterFollowUpNeverAfterAFailedInsert();
    void descriptionAndNoteKeepWhatTheColumnsKeep();
    void availabilityList();
    void searchList_data();
    void searchList();
    void searchListHoldsTheNewest();
    void theWindowListsAndOpensCars();
};

void TestFrmAraba::registeredForItsTab()
{
    TFrameFactory factory;
    RegisterStandInFrames(factory);
    RegisterRentalFrames(factory);
    TProgram p;
    QVERIFY(p.f);
    QCOMPARE(p.f->Tag, 1);
    QCOMPARE(p.f->Hint, QString("ARABA"));
    QCOMPARE(p.w->RecordFrameOfTab(2), p.f);
    QVERIFY(p.f->btnGeri->isHidden());
    // Made without a parent, so the pointer is its only owner. It is declared after p and
    // therefore destroyed first, while the window it was given still exists.
    std::unique_ptr<THostedFrame> made(factory.Create(TFrameKind::Araba, *p.w, nullptr));
    QVERIFY(qobject_cast<TfmAraba *>(made.get()));
}

void TestFrmAraba::clearedForANewCar()
{
    TProgram p;
    // Car 7 is loaded first because its gear, owner kind, class and fuel all differ from the
    // defaults; the values below must then come from the clear and not from a form that was still
    // new.
    p.f->DetayGetir("7");
    p.f->FormClear();
    QCOMPARE(p.f->FormID, QString("0"));
    QVERIFY(p.f->edtKodu->text().isEmpty());
    QVERIFY(p.f->edtKira30->text().isEmpty());
    QVERIFY(p.f->ModelId().isEmpty());
    QCOMPARE(p.f->edtSinif->currentIndex(), -1);
    QCOMPARE(p.f->edtYakit->currentIndex(), -1);
    // Each of the three groups keeps its value in the tag of its panel and shows it by a radio
    // button. Both are compared, so that the value saved and the button seen cannot drift apart.
    QCOMPARE(p.f->pnlFites->Tag(), int(TfmAraba::GearAutomatic));
    QVERIFY(p.f->rbVAuto->isChecked());
    QCOMPARE(p.f->pnlDurum->Tag(), int(TfmAraba::StateActive));
    QVERIFY(p.f->rbDurum->isChecked());
    QCOMPARE(p.f->pnlTipi->Tag(), int(TfmAraba::OwnerCompany));
    QVERIFY(p.f->rbFirma->isChecked());
    QVERIFY(!p.f->cbMarka->isHidden());
    QVERIFY(!p.f->cbModel->isHidden());
    QVERIFY(p.f->edtModel->isHidden());
    QVERIFY(p.f->pnl0->isHidden());
    QVERIFY(p.f->fmAlt->isHidden());
    QCOMPARE(p.sync.Tables.CurrentTable, QString("ARABA"));
    QVERIFY(p.f->OpenFrm);
    QVERIFY(!p.w->BackdropShown());
}

void TestFrmAraba::brandAndModelFromTheCatalogue()
{
    TProgram p;
    p.f->FormClear();
    // Counted against the catalogue itself, so a brand added there does not break this line; only
    // the first name is fixed.
    QCOMPARE(p.f->cbMarka->count(), p.dmod.Lookups.CarBrands().size());
    QCOMPARE(p.f->cbMarka->itemText(0), QString("Audi"));
    p.f->cbMarka->setCurrentIndex(p.f->cbMarka->findText("Fiat"));
    // The models of the brand in catalogue order, none chosen yet.
    QStringList models;
    for (int i = 0; i < p.f->cbModel->count(); ++i)
        models << p.f->cbModel->itemText(i);
    QCOMPARE(models, QStringList({"Egea", "Linea", "Doblo", "Punto", "500", "Fiorino"}));
    QCOMPARE(p.f->cbModel->currentIndex(), -1);
    QVERIFY(p.f->edtModel->isHidden());
    // Choosing a brand is the first change of a new car.
    QCOMPARE(EditLook(*p.f), QString("new"));
    p.f->cbModel->setCurrentIndex(p.f->cbModel->findText("Punto"));
    QCOMPARE(p.f->edtModel->text(), QString("Fiat Punto"));
    // The catalogue id belongs to the chosen model and not to its position in the box: Punto
    // stands at index 3 and has id 33, Egea at index 0 has id 30.
    QCOMPARE(p.f->ModelId(), QString("33"));
    QVERIFY(!p.f->edtModel->isHidden());
    QVERIFY(p.f->cbMarka->isHidden());
    QVERIFY(p.f->cbModel->isHidden());
    // They come back with the next clear.
    p.f->FormClear();
    QVERIFY(!p.f->cbMarka->isHidden());
    QVERIFY(p.f->edtModel->isHidden());
}

void TestFrmAraba::brandWithoutModelsTakesATypedModel()
{
    TProgram p;
    // Focus and key events need a window on the screen, so the tests that type or look at the
    // focus show it first.
    QVERIFY(p.Shown());
    p.f->FormClear();
    // A brand without models in the catalogue: the form skips the model box and goes straight to
    // the text field.
    p.f->cbMarka->setCurrentIndex(p.f->cbMarka->findText("Dodge"));
    QVERIFY(!p.f->edtModel->isHidden());
    QVERIFY(p.f->edtModel->hasFocus());
    // Only the model is typed. The field already holds the brand and a blank, with the cursor
    // behind them, which gives "Dodge Nitro".
    QTest::keyClicks(p.f->edtModel, "Nitro");
    QCOMPARE(p.f->edtModel->text(), QString("Dodge Nitro"));
    QVERIFY(p.f->ModelId().isEmpty());
    // The first value of the insert is the catalogue id, and a typed model has none. The text is
    // optional; value_or lets a missing one fail the comparison instead of being dereferenced.
    QCOMPARE(p.f->InsertValuesText().value_or("").section(',', 0, 0), QString("Null"));
}

void TestFrmAraba::tierDefaults_data()
{
    QTest::addColumn<QString>("daily");
    QTest::addColumn<QString>("tier7");
    QTest::addColumn<QStringList>("tiers");
    // The tiers are 90, 80 and 70 percent of the daily price, shown with two decimals.
    QTest::newRow("1000, tiers empty") << "1000" << "" << QStringList{"900.00", "800.00", "700.00"};
    // A tier that already has a value is kept just as it was shown; only the empty ones are
    // filled.
    QTest::newRow("7-day tier given") << "1000" << "950" << QStringList{"950", "800.00", "700.00"};
    QTest::newRow("grouped, with cents") << "1,234.50" << "" << QStringList{"1,111.05", "987.60", "864.15"};
    // 90 percent of 999.99 is 899.991, 80 percent 799.992 and 70 percent 699.993; each is rounded
    // to two decimals.
    QTest::newRow("cents rounded") << "999.99" << "" << QStringList{"899.99", "799.99", "699.99"};
    QTest::newRow("no daily price") << "" << "" << QStringList{"", "", ""};
    // A price of 0 counts as none: the tiers stay empty and do not become 0.00.
    QTest::newRow("daily price 0") << "0" << "" << QStringList{"", "", ""};
}

void TestFrmAraba::tierDefaults()
{
    QFETCH(QString, daily);
    QFETCH(QString, tier7);
    QFETCH(QStringList, tiers);
    TProgram p;
    QVERIFY(p.Shown());
    p.f->FormClear();
    // The 7-day price goes in before the daily one, because the defaults are set when the daily
    // price is left and look at what the tiers hold at that moment.
    p.TypeInto(p.f->edtKira7, tier7);
    p.TypeInto(p.f->edtKira, daily);
    QCOMPARE((QStringList{p.f->edtKira7->text(), p.f->edtKira15->text(), p.f->edtKira30->text()}), tiers);
}

void TestFrmAraba::numberFieldsWhileEditing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("left");
    // Entered: the plain number to change; left: the display.
    QTest::newRow("a price") << "KIRA7" << "950" << "900.00" << "950";
    // Cents are filled up to two digits on leaving, while a whole price such as 950 is shown
    // without any.
    QTest::newRow("a price with cents") << "KIRA7" << "950.5" << "900.00" << "950.50";
    // A cost of 0 is shown as an empty field, the same as no cost.
    QTest::newRow("the cost") << "GKIRA" << "0" << "300.00" << "";
    // Car 7 has no odometer value, so there is nothing to change on entering; on leaving, the
    // counter gets its thousands grouped.
    QTest::newRow("a counter") << "KM" << "125000" << "" << "125,000";
}

void TestFrmAraba::numberFieldsWhileEditing()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, entered);
    QFETCH(QString, left);
    TProgram p;
    QVERIFY(p.Shown());
    p.f->DetayGetir("7");
    TSkinFMXEdit *edit = field == "KIRA7" ? p.f->edtKira7 : field == "GKIRA" ? p.f->edtKiraMaliyet : p.f->edtKM;
    // Browsing: entering changes nothing.
    edit->setFocus();
    // The text must still be the one that was loaded, grouping included; the switch to the plain
    // number belongs to editing alone.
    QCOMPARE(edit->text(), edit->ZOrjinalEdit());
    // Entering a field also puts its placeholder text into the title, in both modes or not, so the
    // user sees which field it is.
    QCOMPARE(p.f->Title->text(), edit->placeholderText());
    // Editing: the plain number on entering, the display on leaving.
    p.TypeInto(p.f->edtPlaka, "34 AB 99");
    edit->setFocus();
    QCOMPARE(edit->text(), entered);
    // Selects the plain number so that the typed text replaces it and is not added to it.
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    edit->clearFocus();
    QCOMPARE(edit->text(), left);
}

void TestFrmAraba::checks_data()
{
    // Message 0 stands for a form that passes. The names under "glowing" have to be in the order
    // of the glow table in checks(), since they are compared as one joined string.
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("model");
    QTest::addColumn<QString>("plate");
    QTest::addColumn<QString>("daily");
    QTest::addColumn<QString>("tier30");
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("glowing");

    QTest::newRow("all good") << "X1" << true << "35 X 1" << "1000" << "700" << 0 << "" << "";
    // All empty fields glow, but only one message is shown, and a later check replaces the message
    // of an earlier one: 37 for the plate wins over 35 for the code.
    QTest::newRow("code and plate empty: the later message")
        << "" << true << "" << "1000" << "700" << 37 << "" << "code plate";
    QTest::newRow("blanks are no code") << "   " << true << "35 X 1" << "1000" << "700" << 35 << "" << "code";
    QTest::newRow("no model") << "X1" << false << "35 X 1" << "1000" << "700" << 36 << "" << "model";
    // Without a daily price no defaults arise, so all four price fields fail. The 30-day tier is
    // checked last, and its "30 " is what stands before the message.
    QTest::newRow("no daily price: every tier too")
        << "X1" << true << "35 X 1" << "" << "" << 38 << "30 " << "daily t7 t15 t30";
    QTest::newRow("only the 30-day tier 0") << "X1" << true << "35 X 1" << "1000" << "0" << 38 << "30 " << "t30";
    // The plate is found as that of car 7 in spite of the blanks around it.
    QTest::newRow("another car's plate") << "X1" << true << " 34 AB 12 " << "1000" << "700" << 39 << "" << "plate";
    QTest::newRow("another car's code") << "R9" << true << "35 X 1" << "1000" << "700" << 40 << "" << "code";
    QTest::newRow("both taken: the code's message")
        << "R9" << true << "34 AB 12" << "1000" << "700" << 40 << "" << "code plate";
    // Only the model glows although the plate is taken: the search for other cars' plates and
    // codes starts when the form's own fields are complete.
    QTest::newRow("taken plate, missing model: no look-up")
        << "X1" << false << "34 AB 12" << "1000" << "700" << 36 << "" << "model";
}

void TestFrmAraba::checks()
{
    QFETCH(QString, code);
    QFETCH(bool, model);
    QFETCH(QString, plate);
    QFETCH(QString, daily);
    QFETCH(QString, tier30);
    QFETCH(int, message);
    QFETCH(QString, prefix);
    QFETCH(QString, glowing);
    TProgram p;
    QVERIFY(p.Shown());
    p.f->FormClear();
    p.TypeInto(p.f->edtKodu, code);
    if (model)
        p.Pick("Fiat", "Egea");
    p.TypeInto(p.f->edtPlaka, plate);
    p.TypeInto(p.f->edtKira, daily);
    // Typed after the daily price, so it replaces the default just set. In the row with tier 0,
    // the daily 1000 first gives 900, 800 and 700, and then only the last becomes 0.
    p.TypeInto(p.f->edtKira30, tier30);
    const bool passed = p.f->HataTest();
    QCOMPARE(passed, message == 0);
    // When all is well the expected title is empty, so this also shows that no field name or older
    // message is left standing.
    const QString expected = message ? prefix + p.dmod.Lang.Message(message) : QString();
    QCOMPARE(p.f->Title->text(), expected);
    if (message)
        QCOMPARE(Toast().Text(), expected);
    const std::pair<const char *, QGraphicsEffect *> glows[] = {
        {"code", p.f->efKodu}, {"model", p.f->efModel}, {"plate", p.f->efPlaka}, {"daily", p.f->efKira},
        {"t7", p.f->efKira7},  {"t15", p.f->efKira15}, {"t30", p.f->efKira30}};
    QStringList lit;
    for (const auto &[name, glow] : glows)
        if (glow->isEnabled())
            lit << name;
    QCOMPARE(lit.join(' '), glowing);
}

void TestFrmAraba::insertValues_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("values");
    // The example: catalogue id 30, code ABC1, Fiat Egea, plate 34 ABC 12,
    // daily 1500 with its default tiers, cost 400, a company car of class
    // Economy, automatic, 5 seats, 2 bags, fuel 1, no description or note,
    // year 2020.
    const QString example = "30,'ABC1','Fiat Egea','34 ABC 12',1500,1350.00,1200.00,1050.00,400,1,Null,2,5,2,1,"
                            "Null,Null,Null,2020,0";
    QTest::newRow("the example") << "" << example;
    // The part replaced is owner kind, class and gear, which occurs once in the example. No class
    // is written as -1, while Economy, index 0, goes out as Null.
    QTest::newRow("no class chosen") << "noclass" << QString(example).replace(",1,Null,2,", ",1,-1,2,");
    // Owner kind 3 is the fleet, class 1 is Comfort and gear 1 is manual.
    QTest::newRow("class Comfort, manual, fleet")
        << "comfort" << QString(example).replace(",1,Null,2,", ",3,1,1,");
    // The description is trimmed and its quotes are doubled. In the note the line break becomes
    // the one character Æ, and the break at the end is dropped.
    QTest::newRow("a note of two lines, a quoted description")
        << "note" << QString(example).replace(",1,Null,Null,Null,2020,", ",1,'O''Neil''s car','aÆb',Null,2020,");
    // The last value is the state. It stays 0 whatever the button says; only an update can make a
    // car passive.
    QTest::newRow("passive when saved: still inserted active") << "passive" << example;
    QTest::newRow("counters stay out of the insert") << "counters" << example;
}

void TestFrmAraba::insertValues()
{
    QFETCH(QString, change);
    QFETCH(QString, values);
    TProgram p;
    QVERIFY(p.Shown());
    p.FillNew();
    if (change == "noclass")
        p.f->edtSinif->setCurrentIndex(-1);
    if (change == "comfort") {
        p.f->edtSinif->setCurrentIndex(1);
        p.f->rbManuel->click();
        p.f->rbFilo->click();
    }
    if (change == "note") {
        p.TypeInto(p.f->edtAciklama, "  O'Neil's car ");
        p.f->edtNotlar->setPlainText("a\nb\n");
    }
    if (change == "passive")
        p.f->rbPasif->click();
    if (change == "counters")
        p.TypeInto(p.f->edtKM, "12000");
    // The fallback text makes a missing result readable in the failure message. HataTest is not
    // called here, so only the building of the text is tested.
    QCOMPARE(p.f->InsertValuesText().value_or("(none)"), values);
}

void TestFrmAraba::loadsACar()
{
    TProgram p;
    p.f->DetayGetir("7");
    QCOMPARE(p.f->FormID, QString("7"));
    QCOMPARE(p.f->edtKodu->text(), QString("F7"));
    QCOMPARE(p.f->edtModel->text(), QString("Fiat Egea"));
    QCOMPARE(p.f->ModelId(), QString("30"));
    QVERIFY(!p.f->edtModel->isHidden());
    QVERIFY(p.f->cbMarka->isHidden());
    QCOMPARE(p.f->edtKira->text(), QString("1,000.00"));
    QCOMPARE(p.f->edtKira30->text(), QString("700.00"));
    QCOMPARE(p.f->edtKiraMaliyet->text(), QString("300.00"));
    QCOMPARE(p.f->edtSinif->currentIndex(), 1);
    QCOMPARE(p.f->edtYakit->currentIndex(), 3);
    QVERIFY(p.f->rbManuel->isChecked());
    QVERIFY(p.f->rbKiralik->isChecked());
    QVERIFY(p.f->rbDurum->isChecked());
    QCOMPARE(p.f->edtYili->text(), QString("2021"));
    // The Æ in the stored note comes back as a line break, the reverse of what the insert does.
    QCOMPARE(p.f->edtNotlar->toPlainText(), QString("first\nsecond"));
    // Two rentals, 3 + 4 days by their dates, totals 1,500 and 2,000.
    QVERIFY(!p.f->pnl0->isHidden());
    // The number of rentals, then their days, then the sum of their totals.
    QCOMPARE(p.f->edtDurum->text(), QString("2. 7 / 3,500"));
    // A load must leave every field unchanged. A field that counted as changed here would be sent
    // with the next update though nobody touched it.
    for (TSkinFMXEdit *edit : p.f->findChildren<TSkinFMXEdit *>())
        QVERIFY2(!edit->Changed(), qPrintable(edit->objectName()));
    QVERIFY(!p.w->BackdropShown());
    // A car without rentals, class Economy by its Null, no fuel.
    p.f->DetayGetir("9");
    // Loaded over car 7, so its statistics, class and fuel must be gone. Without rentals the count
    // is 0, and days and total stay empty.
    QCOMPARE(p.f->edtDurum->text(), QString("0.  / "));
    QCOMPARE(p.f->edtSinif->currentIndex(), 0);
    QCOMPARE(p.f->edtYakit->currentIndex(), -1);
}

void TestFrmAraba::updateAssignments_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("sent");
    QTest::newRow("plate") << "plate" << "PLAKA='34 AB 99' ";
    // The loaded catalogue id is sent along with a changed model text, even when the id itself is
    // still the same.
    QTest::newRow("model text: with its catalogue id") << "model" << "MODEL='Fiat Egea 1.4',AID=30 ";
    // Unlike in the insert, where Economy becomes Null, the update writes the index 0.
    QTest::newRow("class Economy is written as it stands") << "economy" << "SINIF=0 ";
    QTest::newRow("prices and counters as plain numbers")
        << "prices" << "KIRA=1250,KIRA30=650.50,KM=13500 ";
    // Passive is state 4, automatic gear 2 and a company car owner kind 1, each different from
    // what car 7 has.
    QTest::newRow("passive, automatic, company") << "groups" << "DURUM=4,VITES=2,SAHIBI=1 ";
    QTest::newRow("no year, no seats") << "empties" << "KISI=Null,YILI=Null ";
    // Compared by value and not by keystrokes: the plate is changed and changed back, and 1000 is
    // the same price as the loaded 1,000.00.
    QTest::newRow("a price left with its value: no change") << "retyped" << "";
}

void TestFrmAraba::updateAssignments()
{
    QFETCH(QString, change);
    QFETCH(QString, sent);
    TProgram p;
    QVERIFY(p.Shown());
    // The reply has to be set before the click, since the upload starts with it.
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    p.f->DetayGetir("7");
    if (change == "plate")
        p.TypeInto(p.f->edtPlaka, "34 AB 99");
    if (change == "model")
        p.TypeInto(p.f->edtModel, "Fiat Egea 1.4");
    if (change == "economy")
        p.f->edtSinif->setCurrentIndex(0);
    if (change == "prices") {
        p.TypeInto(p.f->edtKira, "1250");
        p.TypeInto(p.f->edtKira30, "650.5");
        p.TypeInto(p.f->edtKM, "13500");
    }
    if (change == "groups") {
        p.f->rbPasif->click();
        p.f->rbVAuto->click();
        p.f->rbFirma->click();
    }
    if (change == "empties") {
        p.TypeInto(p.f->edtKisi, "");
        p.TypeInto(p.f->edtYili, "");
    }
    if (change == "retyped") {
        p.TypeInto(p.f->edtPlaka, "x");
        p.TypeInto(p.f->edtPlaka, "34 AB 12");
        p.TypeInto(p.f->edtKira, "1000");
    }
    // The form ends its text with a comma where the upload ends with a blank, so the last
    // character is exchanged: "SINIF=0 " becomes "SINIF=0,".
    QCOMPARE(p.f->UpdateAssignmentsText(), sent.isEmpty() ? QString() : sent.chopped(1) + ',');
    if (sent.isEmpty())
        return;
    p.f->btnEdit->click();
    QVERIFY(p.WaitUpdate());
    QCOMPARE(p.Updates(), QStringList{QString("id=7") + UpdateIdMark + sent});
    QCOMPARE(p.f->FormID, QString("7"));
    QCOMPARE(EditLook(*p.f), QString("browse"));
}

void TestFrmAraba::nothingChangedReturnsToBrowsing()
{
    TProgram p;
    QVERIFY(p.Shown());
    p.f->DetayGetir("7");
    p.TypeInto(p.f->edtPlaka, "x");
    p.TypeInto(p.f->edtPlaka, "34 AB 12");
    // The form stays in editing although the plate is back at its old value; whether anything
    // changed is decided at the save.
    QCOMPARE(EditLook(*p.f), QString("edit"));
    p.f->btnEdit->click();
    QCOMPARE(EditLook(*p.f), QString("browse"));
    QCOMPARE(p.f->FormID, QString("7"));
    QVERIFY(p.f->btnEdit->isEnabled());
    // Gives an upload the time to arrive, so that the empty list below means something.
    QTest::qWait(50);
    QVERIFY(p.Updates().isEmpty());
}

void TestFrmAraba::counterFollowUp_data()
{
    QTest::addColumn<QString>("km");
    QTest::addColumn<QString>("kmb");
    QTest::addColumn<QString>("kml");
    QTest::addColumn<QString>("sent");
    // One counter is enough to send all three, the empty ones as 0. When all are empty or 0,
    // nothing is sent.
    QTest::newRow("odometer only") << "12000" << "" << "" << "KM=12000,KMB=0,KML=0 ";
    QTest::newRow("all three") << "12,000" << "3000" << "500" << "KM=12000,KMB=3000,KML=500 ";
    QTest::newRow("none") << "" << "" << "" << "";
    QTest::newRow("all 0") << "0" << "0" << "0" << "";
}

void TestFrmAraba::counterFollowUp()
{
    QFETCH(QString, km);
    QFETCH(QString, kmb);
    QFETCH(QString, kml);
    QFETCH(QString, sent);
    TProgram p;
    QVERIFY(p.Shown());
    // The server answers an insert with the new id and a status: car 57, accepted.
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("57,1"));
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    p.FillNew();
    p.TypeInto(p.f->edtKM, km);
    p.TypeInto(p.f->edtKMB, kmb);
    p.TypeInto(p.f->edtKML, kml);
    p.f->btnKaydet->click();
    QVERIFY(p.WaitInsert());
    QCOMPARE(p.f->FormID, QString("57"));
    if (sent.isEmpty()) {
        // There is no event to wait for when nothing is sent, so the test lets some time pass
        // before it looks.
        QTest::qWait(200);
        QVERIFY(p.Updates().isEmpty());
        QCOMPARE(p.f->PendingSave(), TRecordFrame::TPendingSave::None);
        return;
    }
    // The insert is written with the server's id before its counters go.
    QCOMPARE(p.f->PendingSave(), TRecordFrame::TPendingSave::FollowUp);
    // Locked until the counters are through, so the user cannot start an edit of the car in
    // between.
    QVERIFY(!p.f->btnEdit->isEnabled());
    QVERIFY(p.WaitUpdate());
    QCOMPARE(p.Updates(), QStringList{QString("id=57") + UpdateIdMark + sent});
    // Read from the database: the follow-up has to be stored locally too, as the plain number,
    // 12000 for a typed "12,000".
    QCOMPARE(p.Car(57, "KM"), NormalizeNumberText(km));
    // The car shown again with its counters; the list was not refilled.
    QCOMPARE(p.f->edtKM->text(), IntegerTextOrEmpty(km));
    QVERIFY(p.f->btnEdit->isEnabled());
    QCOMPARE(p.f->PendingSave(), TRecordFrame::TPendingSave::None);
    // The follow-up must go once. A second one, started by showing the car again, would turn up in
    // this time.
    QTest::qWait(100);
    QCOMPARE(p.Updates().size(), 1);
}

void TestFrmAraba::counterFollowUpNeverAfterAFailedInsert_data()
{
    QTest::addColumn<QString>("reply");
    QTest::newRow("refused: new id 0") << "0,0";
    QTest::newRow("refused: status 0") << "345,0";
    QTest::newRow("no connection") << "";
    QTest::newRow("outdated program: not staged") << "outdated";
}

void TestFrmAraba::counterFollowUpNeverAfterAFailedInsert()
{
    QFETCH(QString, reply);
    TProgram p;
    QVERIFY(p.Shown());
    // The empty reply stands for a connection closed without an answer, which is different from an
    // answer that refuses.
    p.server.SetReply(TOperation::InsertUpload, reply.isEmpty() ? TFakeSyncServer::CloseWithoutReply()
                                                                : TFakeSyncServer::Reply(reply));
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    if (reply == "outdated")
        p.dmod.VersionCurrent = 0;
    p.FillNew();
    p.TypeInto(p.f->edtKM, "12000");
    p.f->btnKaydet->click();
    // With an outdated program the insert never gets as far as the server, so waiting for it would
    // only run into the time limit.
    if (reply != "outdated")
        QVERIFY(p.WaitInsert());
    QTest::qWait(100);
    QVERIFY(p.Updates().isEmpty());
    QCOMPARE(p.f->PendingSave(), TRecordFrame::TPendingSave::None);
    // A later save of a car without counters sends none either.
    p.dmod.VersionCurrent = 1;
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("58,1"));
    // FillNew clears the form and with it the counter, so this car has none of its own. Counters
    // kept from the failed save would be the only ones that could go out.
    p.FillNew();
    p.TypeInto(p.f->edtKodu, "OTHER");
    p.TypeInto(p.f->edtPlaka, "35 OT 1");
    p.f->btnKaydet->click();
    QVERIFY(p.WaitInsert());
    QCOMPARE(p.f->FormID, QString("58"));
    QTest::qWait(200);
    QVERIFY(p.Updates().isEmpty());
    // Had the 12000 of the failed car been kept, it would have ended up here, in another car's
    // row.
    QCOMPARE(p.Car(58, "KM"), QString("0"));
}

void TestFrmAraba::descriptionAndNoteKeepWhatTheColumnsKeep()
{
    TProgram p;
    QVERIFY(p.Shown());
    p.FillNew();
    p.f->edtAciklama->setFocus();
    QTest::keyClicks(p.f->edtAciklama, QString(101, 'd'));
    QCOMPARE(p.f->edtAciklama->text(), QString(100, 'd'));
    p.f->edtNotlar->setFocus();
    QTest::keyClicks(p.f->edtNotlar, QString(60, 'n'));
    QTest::keyClick(p.f->edtNotlar, Qt::Key_Return);
    QTest::keyClicks(p.f->edtNotlar, QString(60, 'm'));
    // Sixty, a line break and thirty-nine: the hundred that NOTU keeps.
    QCOMPARE(p.f->edtNotlar->toPlainText(), QString(60, 'n') + '\n' + QString(39, 'm'));
    // Pasted text is cut where it went in.
    p.f->edtNotlar->moveCursor(QTextCursor::Start);
    // The field is full, so all three characters are dropped at the cursor, and the end of the
    // note is not pushed out to make room.
    p.f->edtNotlar->insertPlainText("xyz");
    QCOMPARE(p.f->edtNotlar->toPlainText(), QString(60, 'n') + '\n' + QString(39, 'm'));
    // The whole of both goes out.
    const QString values = p.f->InsertValuesText().value_or("");
    QVERIFY(values.contains('\'' + QString(100, 'd') + '\''));
    // The line break is sent as the single character 0xC6, so the note is still a hundred
    // characters long: 60 + 1 + 39.
    QVERIFY(values.contains('\'' + QString(60, 'n') + QChar(0xC6) + QString(39, 'm') + '\''));
}

namespace {

// Beside cars 7 and 9 (free): a passive car, one out, one reserved since
// before now, one of the fleet reserved for a day. Now is 21.12.2026 10:00.
void AddAvailabilityFixture(TProgram &p)
{
    // State 4 is passive; the car has no rentals, so its state alone keeps it off the list.
    p.Exec("INSERT INTO ARABA (ID,KODU,MODEL,PLAKA,KIRA,SAHIBI,DURUM,UID) VALUES (11,'P11','Passive','34 P 11',500,1,4,7)");
    for (const auto &[id, model, owner] : {std::tuple{12, "Out", 1}, std::tuple{13, "Reserved", 2}, std::tuple{14, "Fleet", 3}})
        p.Exec("INSERT INTO ARABA (ID,KODU,MODEL,PLAKA,KIRA,SAHIBI,UID) VALUES (?,?,?,?,500,?,7)",
               {id, QString("C%1").arg(id), QString(model), QString("34 C %1").arg(id), owner});
    p.Rental(3, 12, At(20), At(23), 2);
    p.Rental(4, 13, At(21, 8), At(24), 1);
    // Lies wholly inside the range asked for, and its 9 hours count as one day.
    p.Rental(5, 14, At(22, 9), At(22, 18), 0);
}

} // namespace

void TestFrmAraba::availabilityList()
{
    TProgram p;
    AddAvailabilityFixture(p);
    TListArgs args;
    args.Status = "0";
    args.First = "21.12.2026 10:00";
    args.Last = "23.12.2026 23:59";
    TMainListModel &list = p.w->ListItems();
    p.f->Liste(args, list);
    QCOMPARE(list.Templates().SearchBar, TSearchBarTemplate::itemDurum);
    // The counts: free, taken, out, reserved; a click on it opens nothing.
    QCOMPARE(list.Row(0).Kind, sitSearchBar);
    QCOMPARE(list.Row(0).Height, 44);
    // Taken is the sum of the other two, 1 out and 2 reserved. Free are cars 7 and 9: the rentals
    // of car 7 are returned and do not hold it.
    QCOMPARE(list.Row(0).Details, (std::array<QString, 4>{"2", "3", "1", "2"}));
    QCOMPARE(list.Row(0).Tag, 0);
    QCOMPARE(list.Row(1).Kind, sitHeader);
    QCOMPARE(list.Row(1).Caption, " 21.12.2026 10:00 - 23.12.2026 23:59 " + p.dmod.Lang.Message(43));
    // The counts and the header, then two free and three taken cars.
    QCOMPARE(list.Count(), 2 + 5);
    // The free cars first, with their owner kind and the price of the
    // range's tier (two days: the daily price); the passive car is none.
    QStringList free;
    for (int i = 2; i < 4; ++i) {
        const TListRow &row = list.Row(i);
        QCOMPARE(row.PictureIndex, int(StatusPicture::Free));
        QCOMPARE(row.Height, 41);
        free << QStringList{QString::number(row.Tag), row.Caption, row.Details[0], row.Detail}.join('|');
    }
    // The order among the free cars is not part of the test, so the rows are sorted before they
    // are compared.
    free.sort();
    QCOMPARE(free, QStringList({"7|Fiat Egea 34 AB 12|FOR RENT|1,000", "9|Renault Clio 06 CD 34||1,200"}));
    // Then the car out by its return, then the reserved cars by their start;
    // their pictures are their states' (1 out, 2 reserved: to be handed over).
    const auto rental = [&](int i) {
        const TListRow &row = list.Row(i);
        return QStringList{QString::number(row.Tag), QString::number(row.PictureIndex), row.Caption, row.Details[0],
                           row.Details[1], row.Detail}
            .join('|');
    };
    // The last text is the time from now to the return: from 21.12. 10:00 to 23.12. 10:00 is 2
    // days and 00:00.
    QCOMPARE(rental(4), QString("12|1|Out 34 C 12|20.12.2026-23.12.2026, 3 Day|23.12.2026 10:00|2 Day 00:00"));
    // For a reserved car it is the time to its start. This one should have left at 08:00, two
    // hours ago, hence the minus.
    QCOMPARE(rental(5), QString("13|2|Reserved 34 C 13|21.12.2026-24.12.2026, 3 Day|21.12.2026 08:00|-02:00"));
    // From 10:00 today to 09:00 tomorrow is less than a day, so only the hours are shown.
    QCOMPARE(rental(6), QString("14|2|Fleet 34 C 14|22.12.2026-22.12.2026, 1 Day|22.12.2026 09:00|23:00"));
}

void TestFrmAraba::searchList_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QList<int>>("ids");
    // Car 7 matches by its plate, "34 AB 12", car 15 by its model, "Kabrio".
    QTest::newRow("plates and models in any case, newest first") << "ab" << QList<int>{15, 7};
    QTest::newRow("upper case typed") << "AB" << QList<int>{15, 7};
    QTest::newRow("a model") << "CLIO" << QList<int>{9};
    QTest::newRow("no text: every car") << "" << QList<int>{15, 9, 7};
}

void TestFrmAraba::searchList()
{
    QFETCH(QString, search);
    QFETCH(QList<int>, ids);
    TProgram p;
    p.Exec("INSERT INTO ARABA (ID,KODU,MODEL,PLAKA,UID) VALUES (15,'K15','Kabrio','35 X 1',7)");
    TMainListModel &list = p.w->ListItems();
    p.f->KayitListe(search, list);
    QCOMPARE(list.Row(0).Caption, " " + p.dmod.Lang.Message(31));
    QList<int> tags;
    // Row 0 is the header, so the cars start at 1; each row's tag holds the id of its car.
    for (int i = 1; i < list.Count(); ++i)
        tags << list.Row(i).Tag;
    QCOMPARE(tags, ids);
    QCOMPARE(list.Row(1).Caption, ids.first() == 15 ? QString("Kabrio 35 X 1") : list.Row(1).Caption);
    if (ids.first() == 15)
        QCOMPARE(list.Row(1).Details[0], QString("15, K15"));
}

void TestFrmAraba::searchListHoldsTheNewest()
{
    TProgram p;
    // One statement for 260 cars, ids 100 to 359, ten more than the list takes.
    p.Exec("EXECUTE BLOCK AS DECLARE I INTEGER = 100; BEGIN WHILE (I < 360) DO BEGIN "
           "INSERT INTO ARABA (ID, KODU, MODEL, PLAKA, UID) VALUES (:I, 'B' || :I, 'Bulk', '01 B ' || :I, 7); "
           "I = I + 1; END END");
    p.f->KayitListe("BULK", p.w->ListItems());
    QCOMPARE(p.w->ListItems().Count(), 1 + 250);
    QCOMPARE(p.w->ListItems().Row(1).Tag, 359);
    // The last row held: 250 cars from 359 downwards end at 110, and ids 100 to 109 are left out.
    QCOMPARE(p.w->ListItems().Row(250).Tag, 110);
}

void TestFrmAraba::theWindowListsAndOpensCars()
{
    TProgram p;
    AddAvailabilityFixture(p);
    TFilterDates filters = p.w->Filters();
    filters.ATarih1 = QDate(2026, 12, 21);
    filters.ASaat1 = QTime(10, 0);
    filters.ATarih2 = QDate(2026, 12, 23);
    filters.ASaat2 = QTime(23, 59);
    p.w->SetFilters(filters);
    // The tab chosen again: its range from now, the frame cleared and listed.
    p.w->TabMenu(5);
    // The clock is moved before the tab is chosen, because the start of the range is taken from
    // it: 14:25 replaces the 10:00 of the filter, while the end stays.
    p.platform.now = At(21, 14, 25);
    p.w->TabMenu(2);
    TMainListModel &list = p.w->ListItems();
    QCOMPARE(list.Row(1).Kind, sitHeader);
    QVERIFY2(list.Row(1).Caption.startsWith(" 21.12.2026 14:25 - 23.12.2026 23:59 "), qPrintable(list.Row(1).Caption));
    // The row is looked up by the car's id, as the position depends on the rows before it. The
    // check below refuses both "not found" and row 0, the counts.
    int out = -1;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Row(i).Tag == 12)
            out = i;
    QVERIFY(out > 0);
    p.w->ListeClickItem(out);
    QCOMPARE(p.f->FormID, QString("12"));
    QCOMPARE(p.f->edtModel->text(), QString("Out"));
    // The counts row opens nothing.
    p.w->ListeClickItem(0);
    QCOMPARE(p.f->FormID, QString("12"));
    // A search text lists the matches instead.
    p.w->findChild<QLineEdit *>("edtArama")->setText("34 C");
    p.w->btnAramaClick();
    QCOMPARE(list.Row(0).Caption, " " + p.dmod.Lang.Message(31));
    QCOMPARE(list.Count(), 1 + 3);
}

// Supplies main() with the application object that widgets need. The moc file has to be included
// after it because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestFrmAraba)
#include "testFrmAraba.moc"
