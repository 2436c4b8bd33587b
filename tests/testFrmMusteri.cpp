// The customer form against the fake sync server: the checks with their
// order and the uniqueness look-ups, the customer code from the platform's
// random source, the values of an insert and the changed columns of an
// update, the id, e-mail and phone warnings, the licence template, the
// memos' limits, the keys between the fields, the statistics and the two
// customer lists.
#include "MainList.h"
#include "RecordFrameProgram.h"
#include "RentalFrames.h"
#include "SqlText.h"
#include "frmMusteri.h"

#include <QGraphicsEffect>
#include <QLabel>

namespace {

// The base opens the form on tab 3 and the constructor fills the database behind it. The list
// tests compare whole lists with exact names and ids, so a further customer inserted here changes
// what customerList, recordOrderList and registeredForItsTab must expect.
struct TProgram : TRecordFrameProgram
{
    TProgram()
        : TRecordFrameProgram(TFrameKind::Musteri, [](TWindowServices &w, QWidget *p) { return new TfmMusteri(w, p); },
                              3)
    {
        // Customer 4 with two rentals, customer 5 without.
        Exec("INSERT INTO MUSTERI (ID,KODU,ADI,TC,VERGI,VDAIRE,CEP1,CEP2,EMAIL,EHLIYET,ADRES,NOTU,ALACAK,BORC,"
             "CARITIPI,UID) VALUES (4,'12Ayse7','Ayse Yilmaz','10000000146','10000000146','Kadikoy','0532 111',"
             "'0216 222','ayse@example.com','B 1234ÆIstanbul','Moda 5','regularÆpays cash',0,0,0,7)");
        // The name goes in as a bound value, unlike the literal of customer 4. Phone 2, licence,
        // address and note are left out and stay Null, and licenceTemplate relies on that: a
        // loaded customer with an empty licence is offered the headings.
        Exec("INSERT INTO MUSTERI (ID,KODU,ADI,CEP1,ALACAK,BORC,CARITIPI,UID) VALUES (5,'9Hans1',?,'0170 5',0,0,0,7)",
             {QString::fromUtf8("Hans Straße")});
        Exec("INSERT INTO ARABA (ID,KODU,MODEL,PLAKA,KIRA,UID) VALUES (1,'C1','Clio','34 C 1',100,7)");
        // The tuple is the rental's id, its first and its last day in November 2026. Each rental
        // ends an hour earlier in the day than it began, so 1 to 4 November is less than 72 hours
        // and yet counts as 3 days; 10 to 12 November counts as 2. loadsACustomer expects the sum,
        // 5 days at 250.
        for (const auto &[id, from, to] : {std::tuple{1, 1, 4}, std::tuple{2, 10, 12}})
            Exec("INSERT INTO KIRALAMA (ID,TARIH1,TARIH2,MID,AID,GKIRA,DURUM,CID,TID,TTARIH,HID,UID) "
                 "VALUES (?,?,?,4,1,250,3,0,-1,?,0,7)",
                 {id, QDateTime(QDate(2026, 11, from), QTime(10, 0)), QDateTime(QDate(2026, 11, to), QTime(9, 0)),
                  QDateTime(QDate(2026, 11, to), QTime(9, 0))});
        // The two numbers a customer code takes, in this order: 417 goes before the name part and
        // 88 after it, as in 417Ayse88. A test that wants other numbers replaces the list before
        // the insert's values are built.
        platform.randomValues = {417, 88};
        f = Frame<TfmMusteri>(TFrameKind::Musteri);
    }
    // A failing QCOMPARE returns from this helper alone. The test is then marked as failed but
    // carries on without the row, so the first message in the log is the one to read.
    void Exec(const QString &sql, const QVariantList &binds = {})
    {
        QCOMPARE(dmod.Db.ExecuteSql(sql, binds), QString("ok"));
    }
    // Row 0, the header, is part of the result. Callers that compare customers alone cut it off
    // with mid(1).
    QStringList Captions() const
    {
        QStringList captions;
        const TMainListModel &list = w->ListItems();
        for (int i = 0; i < list.Count(); ++i)
            captions << list.Row(i).Caption;
        return captions;
    }
    // Set by the constructor's last statement and not deleted here.
    TfmMusteri *f = nullptr;
};

} // namespace

// Qt runs a slot once for each row of the slot with the same name and _data at its end. Every test
// builds its own TProgram, so none depends on what another one left in the form or the database.
class TestFrmMusteri : public QObject
{
    Q_OBJECT
private slots:
    void registeredForItsTab();
    void customerCode_data();
    void customerCode();
    void checks_data();
    void checks();
    void ownValuesAreNoDuplicates();
    void newCustomer_data();
    void newCustomer();
    void loadsACustomer();
    void updateAssignments_data();
    void updateAssignments();
    void nothingChangedReturnsToBrowsing();
    void warnings_data();
    void warnings();
    void licenceTemplate();
    void memosKeepWhatTheColumnsKeep();
    void keysMoveBetweenTheFields();
    void customerList_data();
    void customerList();
    void recordOrderList_data();
    void recordOrderList();
    void recordOrderListHoldsTheNewest();
    void rowClickLoadsTheCustomer();
};

void TestFrmMusteri::registeredForItsTab()
{
    TFrameFactory factory;
    RegisterStandInFrames(factory);
    RegisterRentalFrames(factory);
    TProgram p;
    QVERIFY(p.f);
    QCOMPARE(p.f->Tag, 3);
    QCOMPARE(p.f->Hint, QString("MUSTERI"));
    QCOMPARE(p.w->RecordFrameOfTab(3), p.f);
    QVERIFY(p.f->btnGeri->isHidden());
    QCOMPARE(p.f->btnDetay->text(), p.dmod.Lang.Caption(88));
    // Shown on its tab: cleared, and the customer list without a text.
    p.w->TabMenu(5);
    // Tab 5 comes first so that tab 3 is entered from elsewhere. Entering it is what clears the
    // form and fills the list, header included.
    p.w->TabMenu(3);
    QCOMPARE(p.f->FormID, QString("0"));
    QCOMPARE(p.Captions(), QStringList({" " + p.dmod.Lang.Message(50), "Ayse Yilmaz", QString::fromUtf8("Hans Straße")}));
    // Without a parent the frame belongs to the unique_ptr alone. It is declared after p, so it is
    // destroyed first, while the window it was given still exists.
    std::unique_ptr<THostedFrame> made(factory.Create(TFrameKind::Musteri, *p.w, nullptr));
    QVERIFY(qobject_cast<TfmMusteri *>(made.get()));
}

// The code is the first number, up to four characters of the trimmed name and the second number. "
// Can Er " is trimmed to "Can Er" and cut to "Can ", whose blank stays, giving "5Can 6"; "Al" is
// not padded. The literal differs from the code where a quote has to be doubled for SQL.
void TestFrmMusteri::customerCode_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("first");
    QTest::addColumn<quint32>("second");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("literal");
    QTest::newRow("the example") << "Ayse Yilmaz" << 417u << 88u << "417Ayse88" << "'417Ayse88'";
    QTest::newRow("a short name") << "Al" << 0u << 999u << "0Al999" << "'0Al999'";
    QTest::newRow("blanks around the name") << "  Can Er " << 5u << 6u << "5Can 6" << "'5Can 6'";
    QTest::newRow("a quote in the first four") << "O'Neil" << 1u << 2u << "1O'Ne2" << "'1O''Ne2'";
}

void TestFrmMusteri::customerCode()
{
    QFETCH(QString, name);
    QFETCH(quint32, first);
    QFETCH(quint32, second);
    QFETCH(QString, code);
    QFETCH(QString, literal);
    QCOMPARE(CustomerCode(name, first, second), code);
    // As the insert writes it, with the platform's random numbers.
    TProgram p;
    // Replaces the constructor's 417 and 88, so the form must arrive at the same code as the
    // direct call above.
    p.platform.randomValues = {first, second};
    p.f->FormClear();
    p.f->edtAdi->setText(name);
    // The code is the first value of the insert. Cutting at the first comma works because no name
    // in the table has one among its first four characters. If the form returns no text, value_or
    // gives an empty string and the comparison fails.
    QCOMPARE(p.f->InsertValuesText().value_or("").section(',', 0, 0), literal);
}

// The message column holds the number of the expected text, 0 standing for a save that goes ahead.
// The glowing column names the lit fields in the order of the table in checks(), not in the order
// of checking. Several fields can glow while one message is shown: the name's 57 wins over the
// e-mail's 54, and the first phone's 58 over the second's 53.
void TestFrmMusteri::checks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("phone1");
    QTest::addColumn<QString>("phone2");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("glowing");
    QTest::newRow("a new customer") << "Mehmet Can" << "0555" << "" << "m@example.com" << "" << 0 << "";
    // Phone and e-mail both belong to customer 4 and would glow if they were looked up. An empty
    // name ends the checks before that.
    QTest::newRow("no name: nothing else is looked at")
        << "" << "0532 111" << "" << "ayse@example.com" << "" << 51 << "name";
    QTest::newRow("blanks are no name") << "   " << "" << "" << "" << "" << 51 << "name";
    QTest::newRow("second phone registered") << "Mehmet Can" << "" << "0216 222" << "" << "" << 53 << "phone2";
    QTest::newRow("first phone registered") << "Mehmet Can" << "0532 111" << "" << "" << "" << 58 << "phone1";
    QTest::newRow("e-mail registered") << "Mehmet Can" << "" << "" << "ayse@example.com" << "" << 54 << "email";
    QTest::newRow("id registered") << "Mehmet Can" << "" << "" << "" << "10000000146" << 55 << "id";
    // The blanks around the name show that it is trimmed before the look-up; compared as typed it
    // would not match customer 4.
    QTest::newRow("name and e-mail of others: the name's message")
        << " Ayse Yilmaz " << "" << "" << "ayse@example.com" << "" << 57 << "name email";
    QTest::newRow("both phones: the first's message")
        << "Mehmet Can" << "0532 111" << "0216 222" << "" << "" << 58 << "phone1 phone2";
}

void TestFrmMusteri::checks()
{
    QFETCH(QString, name);
    QFETCH(QString, phone1);
    QFETCH(QString, phone2);
    QFETCH(QString, email);
    QFETCH(QString, id);
    QFETCH(int, message);
    QFETCH(QString, glowing);
    TProgram p;
    p.f->FormClear();
    p.f->edtAdi->setText(name);
    p.f->edtTel1->setText(phone1);
    p.f->edtTel2->setText(phone2);
    p.f->edtEposta->setText(email);
    p.f->edtVNo->setText(id);
    p.f->btnKaydet->click();
    const QString expected = message ? p.dmod.Lang.Message(message) : QString();
    QCOMPARE(p.f->Title->text(), expected);
    // A passed check leaves an insert pending; a failed one must leave nothing pending, or values
    // that were refused could still be sent.
    QCOMPARE(p.f->PendingSave(), message ? TRecordFrame::TPendingSave::None : TRecordFrame::TPendingSave::Insert);
    if (message) {
        QCOMPARE(Toast().Text(), expected);
        // After a refusal the user has to be able to correct the field and press the same button
        // again.
        QVERIFY(p.f->btnKaydet->isEnabled());
    }
    // The order here decides the order of the words in lit, so the expected strings must follow
    // it: name, id, phone1, phone2, email.
    const std::pair<const char *, QGraphicsEffect *> glows[] = {{"name", p.f->efAdi},     {"id", p.f->efVNo},
                                                                {"phone1", p.f->efTel1},  {"phone2", p.f->efTel2},
                                                                {"email", p.f->efEposta}};
    QStringList lit;
    for (const auto &[field, glow] : glows)
        if (glow->isEnabled())
            lit << field;
    QCOMPARE(lit.join(' '), glowing);
    // The row that passes has started an insert for which no reply was set. Its upload is stopped
    // here, before the program it works on is destroyed.
    p.sync.Upload.thNetInstall.Stop();
}

// The look-ups must leave out the loaded record itself; otherwise customer 4 would clash with its
// own name, phones, e-mail and id, and no existing customer could be saved again. The second half
// proves that they still run for a loaded record.
void TestFrmMusteri::ownValuesAreNoDuplicates()
{
    TProgram p;
    p.f->DetayGetir("4");
    QVERIFY(p.f->HataTest());
    // Another customer's name is.
    p.f->edtAdi->setText(QString::fromUtf8("Hans Straße"));
    QVERIFY(!p.f->HataTest());
    QCOMPARE(p.f->Title->text(), p.dmod.Lang.Message(57));
}

// The values stand in the order code, name, TC, VERGI, VDAIRE, two phones, e-mail, licence,
// address, note and three zeros. The id field fills both TC and VERGI. An empty field becomes
// Null, not an empty string.
void TestFrmMusteri::newCustomer_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("values");
    // The example: a name, an 11-digit id and a first phone.
    QTest::newRow("name, id, phone") << "id phone"
                                     << "'417Ayse88','Ayse Kaya','10000000147','10000000147',Null,'0533 444',"
                                        "Null,Null,Null,Null,Null,0,0,0";
    QTest::newRow("everything") << "id phone all"
                                << "'417Ayse88','Ayse Kaya','10000000147','10000000147','Moda','0533 444','0216 9',"
                                   "'a@example.com','B 99ÆKadikoy','Bahariye 3','VIPÆO''Neil''s friend',0,0,0";
    QTest::newRow("an untouched licence template is not saved")
        << "template" << "'417Ayse88','Ayse Kaya',Null,Null,Null,Null,Null,Null,Null,Null,Null,0,0,0";
}

void TestFrmMusteri::newCustomer()
{
    QFETCH(QString, fields);
    QFETCH(QString, values);
    TProgram p;
    QVERIFY(p.Shown());
    // The first number of the reply is the id the new record gets, so 57 is what the form and the
    // local row must carry afterwards. The reply has to be set before the save is clicked.
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("57,1"));
    p.f->FormClear();
    p.TypeInto(p.f->edtAdi, "Ayse Kaya");
    // The keywords are found as parts of the string, so a new one must not contain "id", "phone",
    // "all" or "template" by chance.
    if (fields.contains("id"))
        p.TypeInto(p.f->edtVNo, "10000000147");
    if (fields.contains("phone"))
        p.TypeInto(p.f->edtTel1, "0533 444");
    if (fields.contains("all")) {
        p.TypeInto(p.f->edtVDaire, "Moda");
        p.TypeInto(p.f->edtTel2, "0216 9");
        p.TypeInto(p.f->edtEposta, "a@example.com");
        p.TypeInto(p.f->edtAdres, " Bahariye 3 ");
        // Line breaks are stored as Æ. The break at the end of the licence must vanish, and the
        // note's CR LF must become one Æ, not two.
        p.f->edtEhliyet->setPlainText("B 99\nKadikoy\n");
        p.f->edtNotlar->setPlainText("VIP\r\nO'Neil's friend");
    }
    // Focus puts the headings into the empty licence and leaving takes them out again. If they
    // stayed, the insert would carry them instead of Null.
    if (fields.contains("template")) {
        p.f->edtEhliyet->setFocus();
        p.f->edtAdi->setFocus();
    }
    p.f->btnKaydet->click();
    // The upload finishes after the click has returned, so the sent text and the stored row can be
    // looked at only after this wait.
    QVERIFY(p.WaitInsert());
    QCOMPARE(p.Inserts(), QStringList{values});
    QCOMPARE(p.f->FormID, QString("57"));
    QCOMPARE(p.Row("SELECT KODU || '|' || ADI FROM MUSTERI WHERE ID=57"), QString("417Ayse88|Ayse Kaya"));
    // The completion loads the customer and lists the customers.
    QCOMPARE(p.f->edtAdi->text(), QString("Ayse Kaya"));
    QCOMPARE(EditLook(*p.f), QString("browse"));
    QVERIFY(p.Captions().contains("Ayse Kaya"));
}

void TestFrmMusteri::loadsACustomer()
{
    TProgram p;
    p.f->DetayGetir("4");
    QCOMPARE(p.f->FormID, QString("4"));
    QCOMPARE(p.f->edtAdi->text(), QString("Ayse Yilmaz"));
    QCOMPARE(p.f->edtVNo->text(), QString("10000000146"));
    QCOMPARE(p.f->edtVDaire->text(), QString("Kadikoy"));
    QCOMPARE(p.f->edtTel2->text(), QString("0216 222"));
    QCOMPARE(p.f->edtAdres->text(), QString("Moda 5"));
    QCOMPARE(p.f->edtEhliyet->toPlainText(), QString("B 1234\nIstanbul"));
    QCOMPARE(p.f->edtNotlar->toPlainText(), QString("regular\npays cash"));
    // Two rentals of 3 and 2 days by their dates, at 250 a day.
    QVERIFY(!p.f->pnl0->isHidden());
    QCOMPARE(p.f->edtDurum->text(), QString("2. 5 / 1,250"));
    QVERIFY(!p.w->BackdropShown());
    // Customer 5 has no rentals, so the statistics panel, which was visible for customer 4, has to
    // be hidden again when the form changes customers.
    p.f->DetayGetir("5");
    QVERIFY(p.f->pnl0->isHidden());
}

// An update names just the columns whose value differs from the loaded one, with a blank at the
// end. The id field writes TC alone here, whereas an insert writes VERGI too; an emptied field is
// sent as Null.
void TestFrmMusteri::updateAssignments_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("sent");
    QTest::newRow("name") << "name" << "ADI='Ayse Yilmaz Kaya' ";
    QTest::newRow("the id field: the tax number stays") << "id" << "TC='10000000147' ";
    QTest::newRow("licence lines") << "licence" << "EHLIYET='C 1ÆAnkara' ";
    QTest::newRow("phone emptied") << "phone" << "CEP2=Null ";
}

void TestFrmMusteri::updateAssignments()
{
    QFETCH(QString, field);
    QFETCH(QString, sent);
    TProgram p;
    QVERIFY(p.Shown());
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    // Loading sets the values the later comparison is made against. It also switches the look to
    // browsing, from which the change below must lead to editing.
    p.f->DetayGetir("4");
    if (field == "name")
        p.TypeInto(p.f->edtAdi, "Ayse Yilmaz Kaya");
    if (field == "id")
        p.TypeInto(p.f->edtVNo, "10000000147");
    if (field == "licence")
        p.f->edtEhliyet->setPlainText("C 1\nAnkara");
    if (field == "phone")
        p.TypeInto(p.f->edtTel2, "");
    QCOMPARE(EditLook(*p.f), QString("edit"));
    p.f->btnEdit->click();
    QVERIFY(p.WaitUpdate());
    QCOMPARE(p.Updates(), QStringList{QString("id=4") + UpdateIdMark + sent});
    // Checked for every row of the table, but aimed at the id: the tax number must keep the loaded
    // value although the field now shows another one.
    QCOMPARE(p.Row("SELECT VERGI FROM MUSTERI WHERE ID=4"), QString("10000000146"));
    QCOMPARE(EditLook(*p.f), QString("browse"));
}

// Typing alone switches the look to editing; whether something is sent depends on comparing the
// fields with the loaded values. Here the tax office goes from Kadikoy to Moda and back, so the
// save finds no difference.
void TestFrmMusteri::nothingChangedReturnsToBrowsing()
{
    TProgram p;
    p.f->DetayGetir("4");
    p.f->edtVDaire->setText("Moda");
    p.f->edtVDaire->setText("Kadikoy");
    QCOMPARE(EditLook(*p.f), QString("edit"));
    p.f->btnEdit->click();
    QCOMPARE(EditLook(*p.f), QString("browse"));
    QCOMPARE(p.f->FormID, QString("4"));
    // An upload would show up with a delay. Without the pause the next check could pass before a
    // wrongly started one was recorded.
    QTest::qWait(50);
    QVERIFY(p.Updates().isEmpty());
}

// A title of "next" means no warning: the title then shows the placeholder of the field that
// received the focus. The good and the bad id differ in the last digit alone, 6 against 7. The
// same bad id warns in language 1 and not in language 2, and the grouping of ten digits into 3, 3,
// 2 and 2 follows the same split.
void TestFrmMusteri::warnings_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    // The title after the field was left for the next one.
    QTest::newRow("id with wrong check digits, Turkish")
        << 1 << "id" << "10000000147" << "10000000147" << QString::fromUtf8("Vergi No Hatalı olabilir");
    QTest::newRow("id with wrong check digits, English") << 2 << "id" << "10000000147" << "10000000147" << "next";
    QTest::newRow("a good id") << 1 << "id" << "10000000146" << "10000000146" << "next";
    QTest::newRow("e-mail without a domain, Turkish")
        << 1 << "email" << "ayse@" << "ayse@" << QString::fromUtf8("Email Hatalı olabilir");
    QTest::newRow("a good e-mail") << 1 << "email" << "ayse@example.com" << "ayse@example.com" << "next";
    QTest::newRow("ten digits, Turkish") << 1 << "phone" << "5324567890" << "(532) 456-78-90" << "next";
    QTest::newRow("ten digits, English") << 2 << "phone" << "5324567890" << "5324567890" << "next";
}

void TestFrmMusteri::warnings()
{
    QFETCH(int, language);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, title);
    TProgram p;
    QVERIFY(p.Shown());
    p.dmod.DilIndex = language;
    p.f->FormClear();
    TSkinFMXEdit *edit = field == "id" ? p.f->edtVNo : field == "email" ? p.f->edtEposta : p.f->edtTel1;
    // The check and the phone's grouping happen when the field is left, so the text is typed with
    // real focus and Tab moves on. Setting the text directly would not take that path.
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->text(), text);
    auto *next = qobject_cast<TSkinFMXEdit *>(QApplication::focusWidget());
    QVERIFY(next && next != edit);
    QCOMPARE(p.f->Title->text(), title == "next" ? next->placeholderText() : title);
    // Put right, the warning goes.
    if (title != "next") {
        edit->setFocus();
        edit->clear();
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(p.f->Title->text(), qobject_cast<TSkinFMXEdit *>(QApplication::focusWidget())->placeholderText());
    }
    // Warnings never block a save.
    QVERIFY(p.f->edtAdi->text().isEmpty() || p.f->HataTest());
}

void TestFrmMusteri::licenceTemplate()
{
    TProgram p;
    QVERIFY(p.Shown());
    p.f->FormClear();
    p.f->edtEhliyet->setFocus();
    // The message holds the headings in one string with Æ between them; SplitLines gives them the
    // line breaks that the memo shows.
    const QString headings = SplitLines(p.dmod.Lang.Message(150));
    QCOMPARE(p.f->edtEhliyet->toPlainText(), headings);
    // The headings alone start nothing.
    QCOMPARE(EditLook(*p.f), QString("browse"));
    p.f->edtAdi->setFocus();
    QVERIFY(p.f->edtEhliyet->toPlainText().isEmpty());
    // Filled in, they stay, and typing starts the new record.
    p.f->edtEhliyet->setFocus();
    // Puts the cursor behind the first heading, so that "B 77" is typed on its line and the
    // comparison below can look at the first part of the joined text alone.
    p.f->edtEhliyet->moveCursor(QTextCursor::Start);
    p.f->edtEhliyet->moveCursor(QTextCursor::EndOfBlock);
    QTest::keyClicks(p.f->edtEhliyet, "B 77");
    QCOMPARE(EditLook(*p.f), QString("new"));
    p.f->edtAdi->setFocus();
    QCOMPARE(JoinLines(p.f->edtEhliyet->toPlainText()).section(QChar(0xC6), 0, 0),
             p.dmod.Lang.Message(150).section(QChar(0xC6), 0, 0) + "B 77");
    // A loaded customer's licence is left as it is.
    p.f->DetayGetir("5");
    // Customer 5 has no licence stored, so the headings appear for a loaded record as well.
    // Customer 4 below has one, and its text must not be replaced.
    p.f->edtEhliyet->setFocus();
    QCOMPARE(p.f->edtEhliyet->toPlainText(), headings);
    p.f->DetayGetir("4");
    p.f->edtEhliyet->setFocus();
    QCOMPARE(p.f->edtEhliyet->toPlainText(), QString("B 1234\nIstanbul"));
}

void TestFrmMusteri::memosKeepWhatTheColumnsKeep()
{
    TProgram p;
    QVERIFY(p.Shown());
    p.f->FormClear();
    p.TypeInto(p.f->edtAdi, "Ayse Kaya");
    p.f->edtNotlar->setFocus();
    // The memo takes 100 characters and drops the 101st key. The limit is tried by typing, since
    // it is meant to stop the user at the keyboard.
    QTest::keyClicks(p.f->edtNotlar, QString(101, 'n'));
    QCOMPARE(p.f->edtNotlar->toPlainText(), QString(100, 'n'));
    p.f->edtAdres->setFocus();
    QTest::keyClicks(p.f->edtAdres, QString(101, 'a'));
    QCOMPARE(p.f->edtAdres->text(), QString(100, 'a'));
    const QString values = p.f->InsertValuesText().value_or("");
    // The quotes on both sides pin the length: a value of 99 or 101 characters would not match.
    QVERIFY(values.contains('\'' + QString(100, 'n') + '\''));
    QVERIFY(values.contains('\'' + QString(100, 'a') + '\''));
}

// Return, keypad Enter and Down go forward, Up goes back. Focus moves only in a window that is
// shown, hence the Shown() before the first key.
void TestFrmMusteri::keysMoveBetweenTheFields()
{
    TProgram p;
    QVERIFY(p.Shown());
    p.f->FormClear();
    p.f->edtAdi->setFocus();
    QTest::keyClick(p.f->edtAdi, Qt::Key_Return);
    QVERIFY(p.f->edtVNo->hasFocus());
    QTest::keyClick(p.f->edtVNo, Qt::Key_Down);
    QVERIFY(p.f->edtVDaire->hasFocus());
    QTest::keyClick(p.f->edtVDaire, Qt::Key_Up);
    QVERIFY(p.f->edtVNo->hasFocus());
    // The e-mail comes after the phones, the address after the e-mail.
    p.f->edtTel2->setFocus();
    QTest::keyClick(p.f->edtTel2, Qt::Key_Enter);
    QVERIFY(p.f->edtEposta->hasFocus());
    QTest::keyClick(p.f->edtEposta, Qt::Key_Return);
    QVERIFY(p.f->edtAdres->hasFocus());
    QTest::keyClick(p.f->edtAdres, Qt::Key_Return);
    QVERIFY(p.f->edtEhliyet->hasFocus());
    // Enter is no change.
    QCOMPARE(EditLook(*p.f), QString("browse"));
}

void TestFrmMusteri::customerList_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("no text: every customer") << "" << QStringList{"Ayse Yilmaz", QString::fromUtf8("Hans Straße")};
    QTest::newRow("lower case finds upper case") << "ayse" << QStringList{"Ayse Yilmaz"};
    // The search text is upper-cased by the database like the column. Qt would turn ß into SS, and
    // STRASSE would then not be found in the stored name.
    QTest::newRow("by the database's upper case on both sides")
        << QString::fromUtf8("straße") << QStringList{QString::fromUtf8("Hans Straße")};
    QTest::newRow("by phone") << "0170" << QStringList{QString::fromUtf8("Hans Straße")};
    QTest::newRow("by code") << "12AYSE" << QStringList{"Ayse Yilmaz"};
    QTest::newRow("nobody") << "zzz" << QStringList{};
}

void TestFrmMusteri::customerList()
{
    QFETCH(QString, search);
    QFETCH(QStringList, names);
    TProgram p;
    TListArgs args;
    args.Search = search;
    p.f->Liste(args, p.w->ListItems());
    const TMainListModel &list = p.w->ListItems();
    QCOMPARE(list.Row(0).Kind, sitHeader);
    QCOMPARE(list.Row(0).Caption, " " + p.dmod.Lang.Message(50));
    // Names are compared in list order without the header, so an empty list of names still
    // requires the header to be there.
    QCOMPARE(p.Captions().mid(1), names);
    QVERIFY(!list.Templates().AltCaptionVisible);
    for (int i = 1; i < list.Count(); ++i) {
        QCOMPARE(list.Row(i).Height, 41);
        QCOMPARE(list.Row(i).Tag1, 0);
    }
    if (names == QStringList{"Ayse Yilmaz"}) {
        QCOMPARE(list.Row(1).Tag, 4);
        QCOMPARE(list.Row(1).Detail, QString("0532 111"));
    }
}

// Newest first means the higher id first. The search matches inside the text: "000001" lies in the
// middle of customer 4's id number, and "PAYS" starts the second line of the note.
void TestFrmMusteri::recordOrderList_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("no text: newest first") << "" << QList<int>{5, 4};
    QTest::newRow("a word of the note") << "PAYS" << QList<int>{4};
    QTest::newRow("the address") << "moda" << QList<int>{4};
    QTest::newRow("the licence") << "b 1234" << QList<int>{4};
    QTest::newRow("the id number") << "000001" << QList<int>{4};
    QTest::newRow("upper case on both sides") << QString::fromUtf8("STRAßE") << QList<int>{5};
}

void TestFrmMusteri::recordOrderList()
{
    QFETCH(QString, search);
    QFETCH(QList<int>, ids);
    TProgram p;
    p.f->KayitListe(search, p.w->ListItems());
    const TMainListModel &list = p.w->ListItems();
    QCOMPARE(list.Row(0).Caption, " " + p.dmod.Lang.Message(31));
    QList<int> tags;
    for (int i = 1; i < list.Count(); ++i)
        tags << list.Row(i).Tag;
    QCOMPARE(tags, ids);
    // This list switches the second caption on and Liste switches it off. Both fill the same
    // model, so each has to set the flag itself.
    QVERIFY(list.Templates().AltCaptionVisible);
    if (ids == QList<int>{4}) {
        QCOMPARE(list.Row(1).Caption, QString("Ayse Yilmaz"));
        QCOMPARE(list.Row(1).Details[0], QString("0532 111"));
        QCOMPARE(list.Row(1).Details[1], QString("12Ayse7"));
    }
}

void TestFrmMusteri::recordOrderListHoldsTheNewest()
{
    TProgram p;
    // Ids 100 to 359 make 260 customers, ten more than the list holds. Row 1 is 359 and row 250 is
    // 359 - 249 = 110, so 100 to 109 are left out. Searching for the note keeps customers 4 and 5
    // out of the count.
    p.Exec("EXECUTE BLOCK AS DECLARE I INTEGER = 100; BEGIN WHILE (I < 360) DO BEGIN "
           "INSERT INTO MUSTERI (ID, ADI, NOTU, ALACAK, BORC, CARITIPI, UID) VALUES (:I, 'Many ' || :I, 'bulk', 0, 0, 0, 7); "
           "I = I + 1; END END");
    p.f->KayitListe("BULK", p.w->ListItems());
    const TMainListModel &list = p.w->ListItems();
    QCOMPARE(list.Count(), 1 + 250);
    QCOMPARE(list.Row(1).Tag, 359);
    QCOMPARE(list.Row(250).Tag, 110);
}

void TestFrmMusteri::rowClickLoadsTheCustomer()
{
    TProgram p;
    p.f->Liste(TListArgs(), p.w->ListItems());
    // Row 1 is the first customer after the header, and its Tag, 4, is the id that gets loaded.
    p.w->ListeClickItem(1);
    QCOMPARE(p.f->FormID, QString("4"));
    QCOMPARE(p.f->edtAdi->text(), QString("Ayse Yilmaz"));
    // The header opens nothing.
    p.w->ListeClickItem(0);
    QCOMPARE(p.f->FormID, QString("4"));
}

// QTEST_MAIN supplies the application object that widgets need. The class with Q_OBJECT is
// declared in this source file, so its moc output has to be included here.
QTEST_MAIN(TestFrmMusteri)
#include "testFrmMusteri.moc"
