/*
 * Checks the lists a picker offers and what choosing from them does. One group of tests asks
 * TPickerSources for a list by its code and compares tags, captions and details with a small
 * fixture; the other opens the real picker frame in a main window and follows a click or key to
 * the field, the owner's callback and the back state. The first slot fills one database that most
 * tests share and the windows open by its file name, so the expected rows depend on that fixture
 * staying unchanged. Tests that write records of their own build a separate database.
 */
#include "BookRows.h"
#include "DBModul.h"
#include "FakePlatform.h"
#include "InterposerObject.h"
#include "LanguageLists.h"
#include "MainListView.h"
#include "PickerSources.h"
#include "RecorderFrames.h"
#include "StatusPictures.h"
#include "StartupNetwork.h"
#include "TestDatabase.h"
#include "anaFrm.h"
#include "frmListe.h"

#include <QtTest>

namespace {

// The defaults give a December day of 2026 at 10:00: Day(21) is 21.12.2026 10:00, and Day(10, 0,
// 11) is midnight on 10 November.
QDateTime Day(int day, int hour = 10, int month = 12)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, 0));
}

// A small company: three customers, two cars (one out now, one free),
// a rental history, accounts, places, countries and a transfer.
bool AddFixture(TDatabase &db)
{
    TBookRows rows(db);
    // The steps are joined by && and carried on in ok, so after the first failure no later
    // statement runs and the function returns false.
    bool ok = rows.Customer(1, QString::fromUtf8("ŞÜKRÜ YILMAZ"), "K1", "0532 1")
              && rows.Customer(2, QStringLiteral("AHMET KAYA"), "K2", "0533 2")
              && rows.Customer(3, QString::fromUtf8("张伟"), "K3", "138")
              && rows.Car(1, "34 AB 1") && rows.Car(2, "34 AB 2")
              && rows.Account(1, "K01", QStringLiteral("Merkez Kasa"), 0)
              && rows.Account(2, "B01", QStringLiteral("Banka"), 1);
    // Car 1 is out from 20.12. to 23.12. (today is 21.12.2026 10:00); an
    // older rental of car 1 was returned.
    ok = ok && rows.Exec(QStringLiteral("INSERT INTO KIRALAMA (ID, TARIH1, TARIH2, MID, AID, GKIRA, DURUM, CID, TID, TTARIH, HID, UID) "
                                        "VALUES (?, ?, ?, ?, ?, 100, ?, 0, -1, ?, 0, 1)"),
                         {10, Day(20), Day(23), 1, 1, 2, Day(23)})
         && rows.Exec(QStringLiteral("INSERT INTO KIRALAMA (ID, TARIH1, TARIH2, MID, AID, GKIRA, DURUM, CID, TID, TTARIH, HID, UID) "
                                     "VALUES (?, ?, ?, ?, ?, 100, ?, 0, -1, ?, 0, 1)"),
                      {11, Day(1), Day(4), 2, 1, 3, Day(4)});
    // The places exist already and are only renamed. Emptying all the names first leaves just
    // places 1 and 2 in the picker's list; run last, that statement would wipe the two names
    // again. Their SIDs, 0 and -1, are the two cases of placeEditingMode.
    ok = ok && rows.Exec(QStringLiteral("UPDATE TYER SET METIN = NULL"))
         && rows.Exec(QStringLiteral("UPDATE TYER SET METIN = ?, SID = 0 WHERE ID = 1"), {QStringLiteral("Office")})
         && rows.Exec(QStringLiteral("UPDATE TYER SET METIN = ?, SID = -1 WHERE ID = 2"), {QStringLiteral("Airport")});
    // Country 1 has every part of its caption and country 2 only a name, for the case of an empty
    // caption. SAYI is what the tests expect as the number of sub-entries: state 5 says 2 although
    // only one city is inserted.
    ok = ok && rows.Exec(QStringLiteral("INSERT INTO XCOUNTRIES (ID, NAME, EMOJI, CURRENCY_SYMBOL, NATIVE, SAYI) VALUES (1, 'Turkey', 'tr', 'TL', ?, 1)"),
                         {QString::fromUtf8("Türkiye")})
         && rows.Exec(QStringLiteral("INSERT INTO XCOUNTRIES (ID, NAME) VALUES (2, 'Nowhere')"))
         && rows.Exec(QStringLiteral("INSERT INTO XSTATES (ID, NAME, COUNTRY_ID, ISO2, SAYI) VALUES (5, ?, 1, '34', 2)"),
                      {QString::fromUtf8("İstanbul")})
         && rows.Exec(QStringLiteral("INSERT INTO XCITIES (ID, NAME, STATE_ID, COUNTRY_ID) VALUES (7, ?, 5, 1)"),
                      {QString::fromUtf8("Şişli")});
    // One transfer serves several histories: customer 1, car 2, driver 2 and broker 3 each find
    // it. The broker's ID differs from the customer's, so a mixed-up column shows in the results.
    ok = ok && rows.Exec(QStringLiteral("INSERT INTO TRANSFER (ID, TARIH1, TARIH2, MID, AID, KID, OID, TUTAR1, TUTAR2, UID) "
                                        "VALUES (40, ?, ?, 1, 2, 3, 2, 1500, 250.5, 1)"),
                         {Day(5), Day(6)});
    return ok;
}

// Comparing the tags in list order checks the selection and the sorting at once. Records carry
// their ID, footer rows a negative number, and heading, status and period rows 0.
QList<int> Tags(const TPickerList &list)
{
    QList<int> tags;
    for (const TPickerRow &row : list.Rows)
        tags << row.Row.Tag;
    return tags;
}

} // namespace

class TestPicker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void listByCode_data();
    void listByCode();
    void carRows();
    void countriesAndStates();
    void histories();
    void customerSearchInTheDatabase();
    void customerSearchUpperCasesBothSidesAlike();
    void placeNeverSaved_data();
    void placeNeverSaved();
    void typedFilterHidesRows();
    void choiceFillsTheFieldAndRunsTheOwnersAction();
    void headerChoiceEmptiesTheField();
    void footerRowsOpenSubForms_data();
    void footerRowsOpenSubForms();
    void placeEditingMode();
    void backButtonCloses();
    void escapeInTheFilterCloses();
    void keyboardChoosesACustomer();
    void keyboardChoosesACar();

private:
    struct TWindow;
    // Created in initTestCase and kept for the whole run; the sources read it directly and each
    // TWindow opens the same file.
    std::unique_ptr<TTestDatabase> m_db;
    TFakePlatform m_platform;
    TLanguageLists m_lang;
};

void TestPicker::initTestCase()
{
    m_db = std::make_unique<TTestDatabase>(20);
    QVERIFY(m_db->IsValid());
    // A failure in this slot makes Qt Test skip all the others, so they can rely on the fixture
    // being complete.
    QVERIFY(AddFixture(m_db->Db()));
    FillLanguageLists(2, m_lang); // English
}

void TestPicker::listByCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("id");
    QTest::addColumn<QList<int>>("tags");
    QTest::addColumn<bool>("search");
    using namespace PickerCode;
    // Customers come by name and not by ID: AHMET (2), ŞÜKRÜ (1), then 张伟 (3), after the footer
    // row for a new customer.
    QTest::newRow("customers") << int(Customer) << 0 << QList<int>{-100, 2, 1, 3} << true;
    QTest::newRow("customers of an account entry") << int(AccountCustomer) << 0 << QList<int>{-100, 2, 1, 3} << true;
    // After the footer come the status row and the period row, both with tag 0. Car 2 stands
    // before car 1 because it is free in the period while car 1 is out.
    QTest::newRow("cars of a rental") << int(RentalCar) << 0 << QList<int>{-200, 0, 0, 2, 1} << false;
    QTest::newRow("cars of a fine") << int(FineCar) << 0 << QList<int>{-200, 0, 0, 2, 1} << true;
    QTest::newRow("cash accounts") << int(CashAccount) << 0 << QList<int>{0, 2, 1} << true;
    QTest::newRow("places") << int(Place) << 0 << QList<int>{-300, -301, 1, 2} << true;
    QTest::newRow("countries") << int(PlaceCountry) << 0 << QList<int>{1, 2} << true;
    QTest::newRow("registration countries") << int(RegisterCountry) << 0 << QList<int>{1, 2} << true;
    QTest::newRow("states") << int(PlaceState) << 1 << QList<int>{5} << true;
    // The registration form's city list is filled from the states of country 1, so it gives state
    // 5 and not city 7.
    QTest::newRow("registration cities are states") << int(RegisterCity) << 1 << QList<int>{5} << true;
    // The newest rental comes first: 10 starts on 20.12. and 11 on 1.12.
    QTest::newRow("car history") << int(CarRentals) << 1 << QList<int>{0, 10, 11} << false;
    QTest::newRow("car history without rentals") << int(RentalCarRentals) << 2 << QList<int>{0} << false;
    QTest::newRow("customer history") << int(CustomerRentals) << 2 << QList<int>{0, 11} << false;
    QTest::newRow("customer transfers") << int(CustomerTransfers) << 1 << QList<int>{0, 40} << false;
    QTest::newRow("car transfers") << int(CarTransfers) << 2 << QList<int>{0, 40} << false;
    QTest::newRow("driver transfers") << int(DriverTransfers) << 2 << QList<int>{0, 40} << false;
    QTest::newRow("broker transfers") << int(BrokerTransfers) << 3 << QList<int>{0, 40} << false;
    // ID 1 is the customer of the only transfer but not its broker, so nothing except the heading
    // may appear.
    QTest::newRow("broker of no transfer") << int(BrokerTransfers) << 1 << QList<int>{0} << false;
    QTest::newRow("statement without entries") << int(AccountStatement) << 3 << QList<int>{0} << false;
    QTest::newRow("cash book") << int(CashBook) << 1 << QList<int>{0} << false;
    // A code without a list gives no rows at all, not even a heading, and leaves the search field
    // shown.
    QTest::newRow("unknown code") << 99 << 0 << QList<int>{} << true;
}

void TestPicker::listByCode()
{
    QFETCH(int, code);
    QFETCH(int, id);
    QFETCH(QList<int>, tags);
    QFETCH(bool, search);
    TPickerSources sources(m_db->Db(), m_lang.MsgList, m_lang.TransList, 2, m_platform);
    // Around spans one day to each side, here 20.12. 10:00 to 22.12. 10:00, which overlaps the
    // rental of car 1.
    TPickerArgs args = TPickerArgs::Around(Day(21));
    args.Id = id;
    const TPickerList list = sources.Load(code, args, QString());
    QCOMPARE(Tags(list), tags);
    QCOMPARE(list.SearchShown, search);
    // Of the codes in the table only the rental's car list shows the period fields; the fine's car
    // list has the search field instead.
    QCOMPARE(list.PeriodShown, code == PickerCode::RentalCar);
}

void TestPicker::carRows()
{
    TPickerSources sources(m_db->Db(), m_lang.MsgList, m_lang.TransList, 2, m_platform);
    // A period in the past: both cars free then, but the status row counts
    // today (one car out, one free).
    const TPickerList list = sources.Load(PickerCode::PolicyCar, TPickerArgs::Around(Day(10, 0, 11)), QString());
    // With both cars free in the period, car 1 stands before car 2; in the list for 21.12. the
    // order is reversed.
    QCOMPARE(Tags(list), (QList<int>{-200, 0, 0, 1, 2}));
    const TListRow &footer = list.Rows.at(0).Row;
    QCOMPARE(footer.Caption, m_lang.TransList.value(155));
    QCOMPARE(footer.ImageIndex, 12);
    QCOMPARE(footer.Height, 40);
    const TListRow &status = list.Rows.at(1).Row;
    QCOMPARE(status.Kind, sitSearchBar);
    QCOMPARE(status.Details, (std::array<QString, 4>{"1", "1", "1", "0"}));
    QCOMPARE(list.Rows.at(2).Row.Caption,
             QStringLiteral(" 09.11.2026 00:00 - 11.11.2026 00:00 ") + m_lang.TransList.value(6));
    // The caption shows model and plate for the user to tell cars apart, while Choice, the text
    // meant for the field, is the model alone.
    const TPickerRow &free = list.Rows.at(3);
    QCOMPARE(free.Row.Caption, QStringLiteral("Clio 34 AB 1"));
    QCOMPARE(free.Choice, QStringLiteral("Clio"));
    QCOMPARE(free.Row.PictureIndex, int(StatusPicture::Free));
    QCOMPARE(free.Row.Detail, QStringLiteral("1,000"));
    // The owner kind (1, the company) in the words of the language.
    QCOMPARE(free.Row.Details[0], QStringLiteral("FIRM"));

    // Today car 1 is out: its return date and the time left.
    const TPickerList now = sources.Load(PickerCode::RentalCar, TPickerArgs::Around(Day(21)), QString());
    // Row 4 is the last one: footer, status, period and the free car 2 stand before it.
    const TPickerRow &out = now.Rows.at(4);
    QCOMPARE(out.Row.Tag, 1);
    QCOMPARE(out.Row.PictureIndex, int(StatusPicture::Out));
    QCOMPARE(out.Row.Details[0], QStringLiteral("20.12.2026-23.12.2026, 3 ") + m_lang.MsgList.value(155));
    QCOMPARE(out.Row.Details[1], QStringLiteral("23.12.2026 10:00"));
    // From 21.12. 10:00 to the return on 23.12. 10:00 are exactly 2 days, so the hours left read
    // 00:00.
    QCOMPARE(out.Row.Detail, QStringLiteral("2 ") + m_lang.MsgList.value(155) + QStringLiteral(" 00:00"));
}

void TestPicker::countriesAndStates()
{
    TPickerSources sources(m_db->Db(), m_lang.MsgList, m_lang.TransList, 2, m_platform);
    const TPickerList countries = sources.Load(PickerCode::PlaceCountry, {}, QString());
    QCOMPARE(countries.Rows.at(0).Row.Caption, QString::fromUtf8("TR TURKEY TL TÜRKIYE"));
    QCOMPARE(countries.Rows.at(0).Choice, QStringLiteral("Turkey"));
    QCOMPARE(countries.Rows.at(0).SubEntries, 1);
    // A part missing leaves the caption empty; no states below.
    QCOMPARE(countries.Rows.at(1).Row.Caption, QString());
    QCOMPARE(countries.Rows.at(1).SubEntries, 0);
    // One set of arguments serves both lists below: the states are those of country 1, the cities
    // those of state 5.
    TPickerArgs args;
    args.Id = 1;
    args.StateId = 5;
    const TPickerList states = sources.Load(PickerCode::PlaceState, args, QString());
    QCOMPARE(states.Rows.at(0).Row.Caption, QString::fromUtf8("34 İSTANBUL"));
    QCOMPARE(states.Rows.at(0).SubEntries, 2);
    const TPickerList cities = sources.Load(PickerCode::PlaceCity, args, QString());
    QCOMPARE(Tags(cities), QList<int>{7});
    QCOMPARE(cities.Rows.at(0).Row.Caption, QString::fromUtf8("ŞIŞLI"));
    QCOMPARE(cities.Rows.at(0).Choice, QString::fromUtf8("Şişli"));
}

void TestPicker::histories()
{
    TPickerSources sources(m_db->Db(), m_lang.MsgList, m_lang.TransList, 2, m_platform);
    TPickerArgs args;
    args.Id = 1;
    const TPickerList car = sources.Load(PickerCode::CarRentals, args, QString());
    QCOMPARE(car.Rows.at(0).Row.Caption, QLatin1Char(' ') + m_lang.MsgList.value(184));
    QVERIFY(car.StatusImageShown);
    // Row 2 is rental 11, the older and returned one, after the heading and rental 10. Its last
    // figure is the number of days, from 1.12. to 4.12.
    const TListRow &returned = car.Rows.at(2).Row;
    QCOMPARE(returned.Caption, QStringLiteral("AHMET KAYA"));
    QCOMPARE(returned.Details[0], QStringLiteral("01.12.2026 - 04.12.2026 / 3"));
    QCOMPARE(returned.Detail, QStringLiteral("IT IS RECEIVED"));
    QCOMPARE(returned.PictureIndex, 0);
    // Rental 10 is still out and has picture 4, where the returned one has 0.
    QCOMPARE(car.Rows.at(1).Row.PictureIndex, 4);

    args.Id = 1;
    const TPickerList customer = sources.Load(PickerCode::RentalCustomerRentals, args, QString());
    // A customer's history names the car of each rental, as a car's history names the customer.
    // The detail stays empty here because this rental has not been returned.
    QCOMPARE(customer.Rows.at(1).Row.Caption, QStringLiteral("Clio 34 AB 1"));
    QCOMPARE(customer.Rows.at(1).Row.Detail, QString());

    // The customer's statement: the rentals' debits in the statement look.
    const TPickerList statement = sources.Load(PickerCode::RentalStatement, args, QString());
    QCOMPARE(statement.Rows.at(0).Row.Caption, QLatin1Char(' ') + m_lang.MsgList.value(92));
    // Without this check a statement holding only its heading would pass, as the loop below would
    // have nothing to compare.
    QVERIFY(statement.Rows.size() > 1);
    for (int i = 1; i < statement.Rows.size(); ++i) {
        QCOMPARE(statement.Rows.at(i).Row.Kind, sitItem3);
        QCOMPARE(statement.Rows.at(i).Row.Height, 32);
        QVERIFY(!statement.Rows.at(i).Row.Details[0].isEmpty());
    }

    const TPickerList transfers = sources.Load(PickerCode::CustomerTransfers, args, QString());
    QCOMPARE(transfers.Rows.at(0).Row.Caption, QString::fromUtf8(" Taksi Transfer Geçmişi"));
    QVERIFY(!transfers.StatusImageShown);
    const TListRow &t = transfers.Rows.at(1).Row;
    QCOMPARE(t.Details[0], QStringLiteral("05.12.2026 - 06.12.2026"));
    // The first figure is the sum of both amounts, 1,500 + 250.50 = 1,750.50; the detail line
    // shows them apart.
    QCOMPARE(t.Details[1], QStringLiteral("1,750.50"));
    QCOMPARE(t.Detail, QStringLiteral("1,500 - 250.50"));
}

void TestPicker::customerSearchInTheDatabase()
{
    TPickerSources sources(m_db->Db(), m_lang.MsgList, m_lang.TransList, 2, m_platform);
    // The blanks around the text are dropped and case is ignored. The footer row stays in a search
    // done by the database, unlike with the filter typed into the open picker.
    QCOMPARE(Tags(sources.Load(PickerCode::Customer, {}, QStringLiteral(" kaya "))), (QList<int>{-100, 2}));
    QCOMPARE(Tags(sources.Load(PickerCode::Customer, {}, QStringLiteral("0532"))), (QList<int>{-100, 1}));
    QCOMPARE(Tags(sources.Load(PickerCode::CashAccount, {}, QStringLiteral("merkez"))), (QList<int>{0, 1}));
    const TPickerList all = sources.Load(PickerCode::Customer, {}, QString());
    QCOMPARE(all.Rows.at(0).Row.Caption, m_lang.TransList.value(147));
    QCOMPARE(all.Rows.at(1).Row.Caption, QStringLiteral("AHMET KAYA, 0533 2"));
    QCOMPARE(all.Rows.at(1).Choice, QStringLiteral("AHMET KAYA"));
}

void TestPicker::customerSearchUpperCasesBothSidesAlike()
{
    // This test changes a customer's name and TC, so it works on an empty database of its own; the
    // shared one must keep the names other tests compare.
    TTestDatabase db;
    QVERIFY(db.IsValid());
    TBookRows rows(db.Db());
    QVERIFY(rows.Customer(1, QString::fromUtf8("Hans Straße"), "K1", "0170 1"));
    QVERIFY(rows.Exec(QStringLiteral("UPDATE MUSTERI SET TC = 'ab12' WHERE ID = 1")));
    TPickerSources sources(db.Db(), m_lang.MsgList, m_lang.TransList, 2, m_platform);
    // Qt would upper-case ß to SS, the database leaves it: one rule for both.
    QCOMPARE(Tags(sources.Load(PickerCode::Customer, {}, QString::fromUtf8("straße"))), (QList<int>{-100, 1}));
    // The same rule the other way round: the stored value is in lower case and the search text in
    // upper case.
    QCOMPARE(Tags(sources.Load(PickerCode::Customer, {}, QStringLiteral("AB1"))), (QList<int>{-100, 1}));
}

void TestPicker::placeNeverSaved_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("sid");
    QTest::addColumn<bool>("neverSaved");
    QTest::newRow("saved by the place form") << 1 << "0" << false;
    QTest::newRow("SID -1") << 2 << "-1" << true;
    // A Null SID is read back as empty text, which is why the column holds "" here.
    QTest::newRow("SID Null") << 3 << "" << true;
}

void TestPicker::placeNeverSaved()
{
    QFETCH(int, place);
    QFETCH(QString, sid);
    QFETCH(bool, neverSaved);
    // Each row of the table gets a fresh database, because naming place 3 in the shared one would
    // add it to the places expected by listByCode.
    TTestDatabase file;
    QVERIFY(file.IsValid());
    QVERIFY(AddFixture(file.Db()));
    TBookRows rows(file.Db());
    QVERIFY(rows.Exec(QStringLiteral("UPDATE TYER SET METIN = 'Port', SID = NULL WHERE ID = 3")));
    // First makes sure that the place really has the SID the row speaks of, so that a changed
    // fixture is not taken for a wrong answer.
    QCOMPARE(rows.Text(QStringLiteral("SELECT SID FROM TYER WHERE ID = ?"), {place}), sid);
    TPickerSources sources(file.Db(), m_lang.MsgList, m_lang.TransList, 2, m_platform);
    QCOMPARE(sources.PlaceNeverSaved(place), neverSaved);
}

// The picker in a main window whose record frames only record their calls.
struct TestPicker::TWindow
{
    explicit TWindow(TTestDatabase &t)
    {
        FillLanguageLists(2, dmod.Lang);
        dmod.DilIndex = 2;
        dmod.Db.SetCredentials(QStringLiteral("sysdba"), QStringLiteral("masterkey"));
        // The window opens the file of the test's database and so sees the same fixture as the
        // sources.
        dmod.Db.SetDatabaseFile(t.File());
        frames = RecorderFrames(log);
        // The picker is the one real frame among the recorders; Open depends on it when it casts
        // the shown frame to TfmListe.
        RegisterPickerFrame(frames);
        w = std::make_unique<Tafrm>(dmod, frames);
        w->show();
        // The start screen has run its course: the frame panel is shown.
        w->saiAnimatedLogoAnimationFinished();
        w->fanFadeOutTransitionFinish();
        w->tLogin.stop();
        w->tLogin2Timer();
        w->tTitle.stop();
        // Drops whatever the start recorded, so the log holds only calls caused by the test
        // itself.
        log.clear();
        field.setObjectName(QStringLiteral("edtMusteri"));
    }
    // The body of a destructor runs before the members go, so the connection is closed while the
    // window and the data module still exist.
    ~TWindow() { dmod.Db.Disconnect(); }
    // The list is selected by the code in the field's tag, which therefore has to be set before
    // the picker opens. Returns null if the shown frame is no picker. The callback collects each
    // choice, so a test can also prove that none was reported.
    TfmListe *Open(int code, const TPickerArgs &args = {})
    {
        field.SetTag(code);
        auto *picker = qobject_cast<TfmListe *>(w->Host().ShowFrame(TFrameKind::Picker));
        if (picker)
            picker->Open(&field, args, [this](const TPickerChoice &c) { choices << c; });
        return picker;
    }
    // Gives the first row with this tag, or -1. Tag 0 is not unique, as a car list has two such
    // rows, so those are addressed by index.
    int RowOf(TfmListe *picker, int tag) const
    {
        for (int i = 0; i < picker->Rows().size(); ++i)
            if (picker->Rows().at(i).Row.Tag == tag)
                return i;
        return -1;
    }

    // The order of these members matters: dmod is built from platform and network, and the window
    // from dmod and frames. They are destroyed in reverse, so the window goes before what it was
    // built from.
    TFakePlatform platform;
    TNoStartupNetwork network;
    TDMod dmod{platform, network};
    QStringList log;
    TFrameFactory frames;
    std::unique_ptr<Tafrm> w;
    TSkinFMXEdit field;
    QList<TPickerChoice> choices;
};

void TestPicker::typedFilterHidesRows()
{
    TWindow t(*m_db);
    TfmListe *picker = t.Open(PickerCode::Customer);
    QVERIFY(picker);
    QCOMPARE(t.w->BackState(), TBackState::PickerOpen);
    // The picker's Tag tells its state: 1 while open, 0 once closed, and -1 in the editing mode
    // for places.
    QCOMPARE(picker->Tag, 1);
    QCOMPARE(picker->Rows().size(), 4);
    // The filter ignores Turkish accents and case: "sukru" finds ŞÜKRÜ YILMAZ. The footer row does
    // not match and is hidden as well.
    QTest::keyClicks(picker->edtArama(), QStringLiteral("sukru"));
    QCOMPARE(picker->RowShown(t.RowOf(picker, 1)), true);
    QCOMPARE(picker->RowShown(t.RowOf(picker, 2)), false);
    QCOMPARE(picker->RowShown(t.RowOf(picker, -100)), false);
    picker->edtArama()->clear();
    // Chinese names are found by the first letters of their Pinyin: 张伟 is Zhang Wei, hence "zw".
    QTest::keyClicks(picker->edtArama(), QStringLiteral("zw"));
    QCOMPARE(picker->RowShown(t.RowOf(picker, 3)), true);
    QCOMPARE(picker->RowShown(t.RowOf(picker, 1)), false);
    picker->edtArama()->clear();
    // An empty filter must bring back every row, the footer included.
    picker->edtAramaChange(QString());
    for (int i = 0; i < picker->Rows().size(); ++i)
        QVERIFY(picker->RowShown(i));
}

void TestPicker::choiceFillsTheFieldAndRunsTheOwnersAction()
{
    TWindow t(*m_db);
    TfmListe *picker = t.Open(PickerCode::RentalCar, TPickerArgs::Around(Day(21)));
    QVERIFY(picker->lTarih()->isVisibleTo(picker));
    QVERIFY(!picker->edtArama()->isVisibleTo(picker));
    // The user moves the return in the picker's own period fields.
    picker->edtTarih2()->setDate(QDate(2026, 12, 30));
    picker->edtClosePicker();
    // The row is looked up only now, after the period has changed, because a change of dates can
    // reorder the cars.
    picker->ListClickItem(t.RowOf(picker, 2));
    QCOMPARE(t.field.text(), QStringLiteral("Clio"));
    // The field keeps the ID of the chosen record in its HelpContext and shows only the text.
    QCOMPARE(t.field.HelpContext(), 2);
    QVERIFY(t.field.Changed());
    QCOMPARE(t.choices.size(), 1);
    QCOMPARE(t.choices.at(0).Id, 2);
    QCOMPARE(t.choices.at(0).Code, int(PickerCode::RentalCar));
    // Only the date was moved; the time of 10:00 still comes from the period the picker was opened
    // with.
    QCOMPARE(t.choices.at(0).To, QDateTime(QDate(2026, 12, 30), QTime(10, 0)));
    QVERIFY(t.w->Host().Frame(TFrameKind::Picker)->isHidden());
    QCOMPARE(t.w->BackState(), TBackState::Consume);
    QCOMPARE(picker->Tag, 0);

    // The status row of a car list is no car: the owner's action stays out.
    t.choices.clear();
    picker = t.Open(PickerCode::RentalCar, TPickerArgs::Around(Day(21)));
    picker->ListClickItem(1);
    QVERIFY(t.choices.isEmpty());
}

void TestPicker::headerChoiceEmptiesTheField()
{
    TWindow t(*m_db);
    // The field starts with a chosen account, so the test shows that the heading row clears both
    // the text and the ID behind it.
    t.field.SetEText(QStringLiteral("Merkez Kasa"));
    t.field.SetHelpContext(1);
    TfmListe *picker = t.Open(PickerCode::CashAccount);
    picker->ListClickItem(0);
    QCOMPARE(t.field.text(), QString());
    QCOMPARE(t.field.HelpContext(), 0);
}

void TestPicker::footerRowsOpenSubForms_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("footer");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<int>("helpContext");
    // The last column is what the field's HelpContext holds afterwards: the footer's own tag for a
    // customer or car, but -1 for a place.
    QTest::newRow("new customer") << int(PickerCode::Customer) << int(PickerFooter::NewCustomer) << "Musteri" << -100;
    QTest::newRow("new car") << int(PickerCode::FineCar) << int(PickerFooter::NewCar) << "Araba" << -200;
    QTest::newRow("new place") << int(PickerCode::Place) << int(PickerFooter::NewPlace) << "Konum" << -1;
}

void TestPicker::footerRowsOpenSubForms()
{
    QFETCH(int, code);
    QFETCH(int, footer);
    QFETCH(QString, opened);
    QFETCH(int, helpContext);
    TWindow t(*m_db);
    TfmListe *picker = t.Open(code, TPickerArgs::Around(Day(21)));
    picker->ListClickItem(t.RowOf(picker, footer));
    QVERIFY(t.log.contains(opened + ".fopenYeni"));
    QCOMPARE(t.field.HelpContext(), helpContext);
    // Nothing has been chosen yet, so the owner is not told; the form opened instead keeps the
    // field as its ESender and starts with record "0", a new one.
    QVERIFY(t.choices.isEmpty());
    QVERIFY(picker->isHidden());
    auto *form = qobject_cast<TRecordFrame *>(t.w->Host().CurrentFrame());
    QVERIFY(form);
    QCOMPARE(form->ESender.data(), &t.field);
    QCOMPARE(form->FormID, QStringLiteral("0"));
    QCOMPARE(t.w->BackState(), TBackState::SubFormOpen);
}

void TestPicker::placeEditingMode()
{
    TWindow t(*m_db);
    // A place whose SID is 0 is simply chosen.
    TfmListe *picker = t.Open(PickerCode::Place);
    picker->ListClickItem(t.RowOf(picker, 1));
    QCOMPARE(t.field.text(), QStringLiteral("Office"));
    QVERIFY(!t.log.contains("Konum.fopenYeni"));
    // One whose SID is -1 opens in the place form.
    picker = t.Open(PickerCode::Place);
    picker->ListClickItem(t.RowOf(picker, 2));
    QVERIFY(t.log.contains("Konum.DetayGetir(2|)"));
    t.log.clear();
    // Puts the place form away before the picker is opened again; the cleared log makes sure that
    // a later match comes from the editing mode.
    t.w->Host().HideFrame(TFrameKind::Konum);

    // Editing mode: the footer rows go, the picker stays, and any place
    // chosen then opens in the place form.
    picker = t.Open(PickerCode::Place);
    picker->ListClickItem(t.RowOf(picker, PickerFooter::EditPlaces));
    QCOMPARE(picker->Tag, -1);
    QCOMPARE(Tags(TPickerList{picker->Rows()}), (QList<int>{1, 2}));
    // The list on screen has to lose the footer rows together with Rows(), since a click is passed
    // on as an index into both.
    QCOMPARE(picker->List()->Items().Count(), 2);
    QVERIFY(!picker->isHidden());
    // Place 1 was simply chosen at the start of this test. That it now opens in the form is due to
    // the mode and not to its SID.
    picker->ListClickItem(t.RowOf(picker, 1));
    QVERIFY(t.log.contains("Konum.DetayGetir(1|)"));
    QCOMPARE(picker->Tag, 0);
    QVERIFY(picker->isHidden());
}

void TestPicker::backButtonCloses()
{
    TWindow t(*m_db);
    TfmListe *picker = t.Open(PickerCode::Customer);
    QTest::keyClicks(picker->edtArama(), QStringLiteral("ahm"));
    // Escape is handed straight to the window's key handler here, without passing through the
    // focused field; the next test types it for real.
    t.w->FormKeyUp(Qt::Key_Escape);
    QVERIFY(picker->isHidden());
    // The filter text must go as well, or the next list would open with rows already hidden.
    QCOMPARE(picker->edtArama()->text(), QString());
    QCOMPARE(t.w->BackState(), TBackState::Consume);
    QCOMPARE(picker->Tag, 0);
    QVERIFY(t.choices.isEmpty());
}

// Escape typed into the picker's filter, where the focus is while it is open.
void TestPicker::escapeInTheFilterCloses()
{
    TWindow t(*m_db);
    // Qt reports a focus widget only for an active window, so the keyboard tests wait for that
    // before they look at the focus.
    QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
    TfmListe *picker = t.Open(PickerCode::Customer);
    // The focus may arrive only after some events have been handled, so the comparison is retried
    // for a while.
    QTRY_COMPARE(QApplication::focusWidget(), picker->edtArama());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ahm"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(picker->isHidden());
    QCOMPARE(picker->edtArama()->text(), QString());
    QCOMPARE(t.w->BackState(), TBackState::Consume);
    QVERIFY(t.choices.isEmpty());
}

// Typed filter, Down into the rows, Enter: the choice as by a click, and
// the keyboard goes on from the field.
void TestPicker::keyboardChoosesACustomer()
{
    TWindow t(*m_db);
    // The field is put into a frame of the window, because only a visible widget there can take
    // the focus back after the choice.
    t.field.setParent(t.w->Host().Frame(TFrameKind::Kiralama));
    t.field.show();
    QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
    TfmListe *picker = t.Open(PickerCode::Customer);
    QTRY_COMPARE(QApplication::focusWidget(), picker->edtArama());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ahm"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), picker->List());
    // The filter has hidden the footer and the other customers, so Down lands on AHMET KAYA.
    // Hidden rows keep their place, which lets the list's row serve as an index into Rows().
    QCOMPARE(picker->Rows().at(picker->List()->currentIndex().row()).Row.Tag, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(t.field.text(), QStringLiteral("AHMET KAYA"));
    QCOMPARE(t.field.HelpContext(), 2);
    QVERIFY(picker->isHidden());
    QCOMPARE(QApplication::focusWidget(), &t.field);
    // The field is a member of t and was only lent to the window, so it is taken out again before
    // both are destroyed.
    t.field.setParent(nullptr);
}

// A car list has no search field: its rows take the keys at once.
void TestPicker::keyboardChoosesACar()
{
    TWindow t(*m_db);
    QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
    TfmListe *picker = t.Open(PickerCode::RentalCar, TPickerArgs::Around(Day(21)));
    QCOMPARE(QApplication::focusWidget(), picker->List());
    // The first car is current; the next one is car 1.
    QCOMPARE(picker->Rows().at(picker->List()->currentIndex().row()).Row.Tag, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // This is the Enter key of the number pad; the customer test uses Return, and both have to
    // choose the current row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(t.field.HelpContext(), 1);
    QCOMPARE(t.choices.size(), 1);
    QCOMPARE(t.choices.at(0).Id, 1);
    QVERIFY(picker->isHidden());
}

QTEST_MAIN(TestPicker)
#include "testPicker.moc"
