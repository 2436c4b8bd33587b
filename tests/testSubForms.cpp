// A new car and a new customer saved as sub-forms: a calling frame's field
// opens the picker, its footer row opens the car or customer form, and the
// saved record comes back into the field through the fake sync server. The
// car comes back only once its counters are written, so the caller reads
// its odometer as stored; no completion refills the caller's list.
#include "MainList.h"
#include "MainListView.h"
#include "RecordFrameProgram.h"
#include "RentalPriceQuery.h"
#include "SqlText.h"
#include "frmAraba.h"
#include "frmListe.h"
#include "frmMusteri.h"

#include <QLabel>
#include <QScrollArea>
#include <QPushButton>

namespace {

// The rental form as far as a sub-form sees it: a car field and a
// customer field that take a new record, and the hand-over kilometres the
// car brings.
class TCallerFrame : public TRentalFrame
{
    Q_OBJECT
public:
    // The base class gets its own frame kind, so this frame stands in for the rental form wherever
    // the program asks for that kind. What the sub-forms hand back is collected in handedBack in
    // order, so a test can tell one return from two.
    TCallerFrame(TWindowServices &window, QWidget *parent) : TRentalFrame(TFrameKind::Kiralama, window, parent)
    {
        // The four inherited button pointers are given real buttons, hidden and parented to the
        // frame, so Qt deletes them together with it.
        for (QAbstractButton **button : {&btnKaydet, &btnEdit, &btncancel, &btnGeri}) {
            *button = new QPushButton(this);
            (*button)->hide();
        }
        btnOdeme = new QPushButton(this);
        TTitle = new QLabel(this);
        edtAraba->SetTag(PickerCode::RentalCar);
        edtMusteri->SetTag(PickerCode::Customer);
        // The odometer is looked up in the database at the moment the signal arrives, by the id
        // the field holds in HelpContext. The id and the car's row must therefore both be in place
        // before HandedBack is emitted. A stored 12000 shows as "12,000"; when no odometer is
        // found the kilometre field is emptied.
        connect(edtAraba, &TSkinFMXEdit::HandedBack, this, [this] {
            handedBack << "car " + edtAraba->text();
            const std::optional<qint64> km = TRentalPriceQuery(Db()).CarKm(edtAraba->HelpContext());
            edtKMV->setText(km ? FormatNumberText(QString::number(*km)) : QString());
        });
        connect(edtMusteri, &TSkinFMXEdit::HandedBack, this,
                [this] { handedBack << "customer " + edtMusteri->text(); });
    }
    void Show() override { Liste({}, Window().ListItems()); }
    void Liste(const TListArgs &, TMainListModel &list) override
    {
        // One header row serves as a marker: if a sub-form filled the main list with its own
        // records, ListHeader() would no longer return this caption.
        list.Fill({TMainListModel::HeaderRow("the rentals")});
    }
    void ArabaListe(TMainListModel &) override {}
    void NewForCar(int) override {}

    // These initializers run before the constructor's body, which already tags and connects the
    // fields.
    TSkinFMXEdit *edtAraba = new TSkinFMXEdit(this);
    TSkinFMXEdit *edtMusteri = new TSkinFMXEdit(this);
    QLineEdit *edtKMV = new QLineEdit(this);
    QStringList handedBack;
};

// The program with the caller, the car and customer forms and the picker registered, so that a
// footer row can open a form by its kind. Each test builds one of its own.
struct TProgram : TRecordFrameProgram
{
    TProgram()
        : TRecordFrameProgram(TFrameKind::Kiralama,
                              [](TWindowServices &w, QWidget *p) { return new TCallerFrame(w, p); }, 1)
    {
        frames.Register(TFrameKind::Araba, [](TWindowServices &w, QWidget *p) { return new TfmAraba(w, p); });
        frames.Register(TFrameKind::Musteri, [](TWindowServices &w, QWidget *p) { return new TfmMusteri(w, p); });
        RegisterPickerFrame(frames);
        // The new car test picks its brand and model by text, and findText returns -1 for a name
        // that is not in the box.
        dmod.Lookups.LoadCarBrands();
        // Fixed values make the generated customer code predictable: for "Deniz Er" the insert
        // carries '7Deni8', the first value, four letters of the name, then the second.
        platform.randomValues = {7, 8};
        caller = Frame<TCallerFrame>(TFrameKind::Kiralama);
    }
    // The field opens the picker, and the footer row is clicked.
    void ChooseFooterRow(TSkinFMXEdit *field, int tag)
    {
        auto *picker = qobject_cast<TfmListe *>(w->Host().ShowFrame(TFrameKind::Picker));
        QVERIFY(picker);
        TPickerArgs args;
        // A fixed period keeps the picker's contents independent of the day the test runs.
        args.From = QDateTime(QDate(2026, 12, 22), QTime(10, 0));
        args.To = QDateTime(QDate(2026, 12, 25), QTime(10, 0));
        picker->Open(field, args, {});
        ClickPickerRow(tag);
    }
    // An empty list gives an empty text instead of reading a row that is not there.
    QString ListHeader() const { return w->ListItems().Count() ? w->ListItems().Row(0).Caption : QString(); }
    TCallerFrame *caller = nullptr;
};

} // namespace

class TestSubForms : public QObject
{
    Q_OBJECT
private slots:
    void newCarThroughThePicker_data();
    void newCarThroughThePicker();
    void newCustomerThroughThePicker();
    void closingTheSubFormLeavesTheField();
    void theRentalsCarEditedAsASubForm_data();
    void theRentalsCarEditedAsASubForm();
    void historyButtonsListTheRecordsRentals();
};

// Each row gives the odometer typed, whether the server answers the counter update, and the
// kilometres the caller must show afterwards.
void TestSubForms::newCarThroughThePicker_data()
{
    QTest::addColumn<QString>("odometer");
    QTest::addColumn<bool>("followUpAnswered");
    QTest::addColumn<QString>("handOverKm");
    QTest::newRow("with an odometer") << "12000" << true << "12,000";
    QTest::newRow("without counters: back at once") << "" << true << "";
    // The car exists by then, so it is handed back although the update failed. Its 12000 was not
    // stored, hence the empty kilometre field.
    QTest::newRow("counters not written: the car still comes back") << "12000" << false << "";
}

void TestSubForms::newCarThroughThePicker()
{
    QFETCH(QString, odometer);
    QFETCH(bool, followUpAnswered);
    QFETCH(QString, handOverKm);
    TProgram p;
    QVERIFY(p.Shown());
    // A new car takes up to two requests, the insert and then the update with its counters, and
    // both replies must be set before the save. The 57 in the insert's reply becomes the car's id,
    // checked below in the local row and in the caller's field.
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("57,1"));
    p.server.SetReply(TOperation::UpdateUpload, followUpAnswered ? TFakeSyncServer::Reply("1", 300)
                                                                 : TFakeSyncServer::CloseWithoutReply());
    p.ChooseFooterRow(p.caller->edtAraba, PickerFooter::NewCar);

    auto *car = p.Frame<TfmAraba>(TFrameKind::Araba);
    QVERIFY(car && !car->isHidden());
    QCOMPARE(p.w->SubFormState(), TSubFormState::Open);
    QCOMPARE(p.w->BackState(), TBackState::SubFormOpen);
    QVERIFY(!car->btnKaydet2->isHidden());
    // An id of 0 stands for a new record; an existing car opened for editing carries its own id
    // here.
    QCOMPARE(car->FormID, QString("0"));
    p.TypeInto(car->edtKodu, "N1");
    car->cbMarka->setCurrentIndex(car->cbMarka->findText("Fiat"));
    car->cbModel->setCurrentIndex(car->cbModel->findText("Egea"));
    p.TypeInto(car->edtPlaka, "34 NEW 1");
    p.TypeInto(car->edtKira, "1000");
    p.TypeInto(car->edtKM, odometer);
    // Takes the focus out of the odometer field, so its editing is finished before the save is
    // clicked.
    car->edtNotlar->setFocus();
    QTest::mouseClick(car->btnKaydet2, Qt::LeftButton);
    // The button is disabled as soon as the upload starts, so a second click cannot insert the car
    // twice.
    QVERIFY(!car->btnKaydet2->isEnabled());
    QVERIFY(p.WaitInsert());
    QCOMPARE(p.Row("SELECT MODEL FROM ARABA WHERE ID=57"), QString("Fiat Egea"));
    if (!odometer.isEmpty()) {
        // Written, but the counters are still on their way: the field waits.
        QVERIFY(!car->isHidden());
        QVERIFY(p.caller->handedBack.isEmpty());
        QVERIFY(p.WaitUpdate());
    }
    // Comparing the whole list also proves that the car came back exactly once.
    QCOMPARE(p.caller->handedBack, QStringList{"car Fiat Egea"});
    QCOMPARE(p.caller->edtAraba->HelpContext(), 57);
    QCOMPARE(p.caller->edtKMV->text(), handOverKm);
    QVERIFY(car->isHidden());
    QCOMPARE(p.w->SubFormState(), TSubFormState::None);
    QCOMPARE(p.w->BackState(), TBackState::Consume);
    // The caller's list stays: no car list in its place.
    QTest::qWait(100);
    QCOMPARE(p.ListHeader(), QString(" the rentals"));
    // Without an odometer no update is sent at all. With one there is a single update, even when
    // the server closed the connection on it.
    QCOMPARE(p.Updates().size(), odometer.isEmpty() ? 0 : 1);
}

void TestSubForms::newCustomerThroughThePicker()
{
    TProgram p;
    QVERIFY(p.Shown());
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("31,1"));
    p.ChooseFooterRow(p.caller->edtMusteri, PickerFooter::NewCustomer);
    auto *customer = p.Frame<TfmMusteri>(TFrameKind::Musteri);
    QVERIFY(customer && !customer->isHidden());
    QCOMPARE(p.w->SubFormState(), TSubFormState::Open);
    // No list of customers over the caller's.
    QCOMPARE(p.ListHeader(), QString(" the rentals"));
    p.TypeInto(customer->edtAdi, "Deniz Er");
    p.TypeInto(customer->edtTel1, "0533 1");
    QTest::mouseClick(customer->btnKaydet2, Qt::LeftButton);
    QVERIFY(p.WaitInsert());
    // Fields left empty go out as Null, while the name and the phone number keep their places in
    // the column order.
    QCOMPARE(p.Inserts(), QStringList{"'7Deni8','Deniz Er',Null,Null,Null,'0533 1',Null,Null,Null,Null,Null,0,0,0"});
    // Unlike a car with an odometer, a customer needs no second request and is back as soon as the
    // insert is done.
    QCOMPARE(p.caller->handedBack, QStringList{"customer Deniz Er"});
    QCOMPARE(p.caller->edtMusteri->HelpContext(), 31);
    QVERIFY(customer->isHidden());
    QCOMPARE(p.w->SubFormState(), TSubFormState::None);
    QCOMPARE(p.ListHeader(), QString(" the rentals"));
}

void TestSubForms::closingTheSubFormLeavesTheField()
{
    TProgram p;
    QVERIFY(p.Shown());
    p.ChooseFooterRow(p.caller->edtMusteri, PickerFooter::NewCustomer);
    auto *customer = p.Frame<TfmMusteri>(TFrameKind::Musteri);
    p.TypeInto(customer->edtAdi, "Deniz Er");
    QTest::mouseClick(customer->btncancel2, Qt::LeftButton);
    QVERIFY(customer->isHidden());
    QVERIFY(p.caller->handedBack.isEmpty());
    QCOMPARE(p.w->SubFormState(), TSubFormState::None);
    // Leaves time for an insert sent by mistake to reach the server before the check.
    QTest::qWait(50);
    QVERIFY(p.Inserts().isEmpty());
}

// An empty plate means the form is left untouched. The second column is the exact assignment text
// expected in the update, with its closing blank.
void TestSubForms::theRentalsCarEditedAsASubForm_data()
{
    QTest::addColumn<QString>("plate");
    QTest::addColumn<QString>("sent");
    QTest::newRow("a new plate") << "06 NEW 7" << "PLAKA='06 NEW 7' ";
    QTest::newRow("nothing changed: closed, nothing sent") << "" << "";
}

void TestSubForms::theRentalsCarEditedAsASubForm()
{
    QFETCH(QString, plate);
    QFETCH(QString, sent);
    TProgram p;
    QVERIFY(p.Shown());
    p.dmod.Db.ExecuteSql("INSERT INTO ARABA (ID,AID,KODU,MODEL,PLAKA,KIRA,KIRA7,KIRA15,KIRA30,KM,UID) "
                         "VALUES (7,30,'F7','Fiat Egea','34 AB 12',1000,900,800,700,5000,7)");
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    // The rental's car button: the car of the field, opened for editing.
    p.caller->edtAraba->SetEText("Fiat Egea");
    p.caller->edtAraba->SetInteger(7);
    // No picker footer is involved here, so the test sets the state itself before it opens the
    // form.
    p.w->SetSubFormState(TSubFormState::Open);
    p.w->OpenSubForm(TFrameKind::Araba, p.caller->edtAraba);
    auto *car = p.Frame<TfmAraba>(TFrameKind::Araba);
    QCOMPARE(car->FormID, QString("7"));
    // Editing swaps the buttons: btnEdit saves an existing record, btnKaydet2 a new one.
    QVERIFY(!car->btnEdit->isHidden());
    QVERIFY(car->btnKaydet2->isHidden());
    if (!plate.isEmpty()) {
        // Selects the stored plate so that typing replaces it instead of adding to it.
        car->edtPlaka->selectAll();
        p.TypeInto(car->edtPlaka, plate);
    }
    QTest::mouseClick(car->btnEdit, Qt::LeftButton);
    if (!sent.isEmpty()) {
        QVERIFY(p.WaitUpdate());
        // Only the changed column is sent; the price and the odometer stay out of the update.
        QCOMPARE(p.Updates(), QStringList{QString("id=7") + UpdateIdMark + sent});
        QCOMPARE(p.caller->handedBack, QStringList{"car Fiat Egea"});
        QCOMPARE(p.caller->edtKMV->text(), QString("5,000"));
    } else {
        // With nothing changed the form closes without a request and without HandedBack, and the
        // field simply keeps the car it had.
        QTest::qWait(50);
        QVERIFY(p.Updates().isEmpty());
        QVERIFY(p.caller->handedBack.isEmpty());
    }
    QVERIFY(car->isHidden());
    QCOMPARE(p.w->SubFormState(), TSubFormState::None);
    QCOMPARE(p.caller->edtAraba->HelpContext(), 7);
    QCOMPARE(p.ListHeader(), QString(" the rentals"));
}

void TestSubForms::historyButtonsListTheRecordsRentals()
{
    TProgram p;
    QVERIFY(p.Shown());
    TDatabase &db = p.dmod.Db;
    db.ExecuteSql("INSERT INTO ARABA (ID,KODU,MODEL,PLAKA,KIRA,UID) VALUES (7,'F7','Fiat Egea','34 AB 12',100,7)");
    db.ExecuteSql("INSERT INTO MUSTERI (ID,KODU,ADI,ALACAK,BORC,CARITIPI,UID) VALUES (4,'K4','Ayse',0,0,0,7)");
    // Rental 1 is returned on the 3rd and rental 2 on the 4th, so newest first puts 2 ahead of 1.
    // Both belong to customer 4 and car 7, so either history lists the two.
    for (int id : {1, 2})
        db.ExecuteSql("INSERT INTO KIRALAMA (ID,TARIH1,TARIH2,MID,AID,GKIRA,DURUM,CID,TID,TTARIH,HID,UID) "
                      "VALUES (?,?,?,4,7,100,3,0,-1,?,0,7)",
                      {id, QDateTime(QDate(2026, 11, id), QTime(10, 0)), QDateTime(QDate(2026, 11, id + 2), QTime(10, 0)),
                       QDateTime(QDate(2026, 11, id + 2), QTime(10, 0))});
    // The car tab's detail button: the car's rentals, newest return first.
    p.w->TabMenu(2);
    auto *car = p.Frame<TfmAraba>(TFrameKind::Araba);
    car->DetayGetir("7");
    // The user scrolls down to the button.
    car->findChild<QScrollArea *>("mAlanlar")->ensureWidgetVisible(car->btnArabaDetay);
    QTest::mouseClick(car->btnArabaDetay, Qt::LeftButton);
    auto *picker = p.Frame<TfmListe>(TFrameKind::Picker);
    QVERIFY(picker && !picker->isHidden());
    QCOMPARE(picker->Code(), int(PickerCode::CarRentals));
    QList<int> tags;
    for (const TPickerRow &row : picker->Rows())
        tags << row.Row.Tag;
    // Tag 0 is the row above the records, which is why the first rental sits at index 1.
    QCOMPARE(tags, (QList<int>{0, 2, 1}));
    QCOMPARE(picker->Rows().at(1).Row.Caption, QString("Ayse"));
    // Closed here so that finding the picker visible again below is the work of the customer's
    // button.
    picker->Exit();
    // The customer's, on the customer tab.
    p.w->TabMenu(3);
    auto *customer = p.Frame<TfmMusteri>(TFrameKind::Musteri);
    customer->DetayGetir("4");
    QVERIFY(!customer->pnl0->isHidden());
    customer->findChild<QScrollArea *>("mAlanlar")->ensureWidgetVisible(customer->btnDetay);
    QTest::mouseClick(customer->btnDetay, Qt::LeftButton);
    QVERIFY(!picker->isHidden());
    QCOMPARE(picker->Code(), int(PickerCode::CustomerRentals));
    QCOMPARE(picker->Rows().size(), 3);
    // The caption names the other side of the rental: the car with its plate in a customer's
    // history, the customer in a car's.
    QCOMPARE(picker->Rows().at(1).Row.Caption, QString("Fiat Egea 34 AB 12"));
}

QTEST_MAIN(TestSubForms)
#include "testSubForms.moc"
