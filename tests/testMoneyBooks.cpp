// The books add up: a returned rental, its payment entered from the rental
// form, a further debit and a cash movement, all saved through the
// project's server as the forms save them; then the customer's balance, the
// statement's running balance, the rental's group, the account's cash
// balance and every report tell the same story.
#include "AnsweringPicker.h"
#include "BookRows.h"
#include "MainList.h"
#include "MainListView.h"
#include "PaymentCaller.h"
#include "RecordFrameProgram.h"
#include "frmCari.h"
#include "frmKasa.h"
#include "frmList.h"

#include <QLabel>

namespace {

struct TProgram : TRecordFrameProgram
{
    TProgram()
        : TRecordFrameProgram(TFrameKind::Cari, [](TWindowServices &w, QWidget *p) { return new TfmCari(w, p); }, 1,
                              [](TFrameFactory &frames) {
                                  // The rental form's payment button, as a small frame.
                                  frames.Register(TFrameKind::Kiralama, [](TWindowServices &w, QWidget *p) {
                                      return new TPaymentCaller(w, p);
                                  });
                                  frames.Register(TFrameKind::Kasa, [](TWindowServices &w, QWidget *p) {
                                      return new TfmKasa(w, p);
                                  });
                                  frames.Register(TFrameKind::List, [](TWindowServices &w, QWidget *p) {
                                      return new TfmList(w, p);
                                  });
                                  frames.Register(TFrameKind::Picker, AnsweringPickerMaker());
                              })
    {
        server.SetRealMode(true);
        TBookRows b(dmod.Db);
        QVERIFY(b.ThreeAccounts()); // 1 Office (cash), 2 Bank, 3 Card
        QVERIFY(b.Customer(8, "Ayse Kaya"));
        QVERIFY(b.Car(5, "34 AB 12"));
        QVERIFY(b.Exec("UPDATE ARABA SET MODEL='Fiat Egea' WHERE ID=5"));
        dmod.Lookups.LoadAll();
    }
    bool Saved(TWorker &worker)
    {
        QSignalSpy finished(&worker, &TWorker::Finished);
        return finished.wait(10000) && sync.Upload.UploadState == TRecordUpload::StateDone;
    }
    QString Rows(const TMainListModel &list, int from = 0)
    {
        QStringList rows;
        for (int i = from; i < list.Count(); ++i) {
            const TListRow &r = list.Row(i);
            rows << QStringList{r.Caption, r.Detail, r.Details[0], r.Details[1], r.Details[2]}.join('/');
        }
        return rows.join(" ; ");
    }
    // The group the rental list puts the rental in (KIRALIKBUL's D).
    QString RentalGroup(int rental)
    {
        return Row(QString("SELECT D FROM KIRALIKBUL('01.12.2026', '31.12.2026') WHERE ID=%1").arg(rental));
    }
};

} // namespace

class TestMoneyBooks : public QObject
{
    Q_OBJECT
private slots:
    void booksAddUp();
};

void TestMoneyBooks::booksAddUp()
{
    TProgram p;

    // 1. A rental of 3 days at 500, returned today, saved through the
    // server as the rental form saves it.
    QVERIFY(p.sync.Upload.StageSyncInsert("'18.12.2026 10:00','21.12.2026 10:00',8,5,500,0,0,0,0,0,0,0,0,0,0,3,"
                                          "Null,0,-1,'21.12.2026 10:00',0",
                                          "KIRALAMA"));
    QVERIFY(p.Saved(p.sync.Upload.thNetInstall));
    const QString rental = p.sync.Upload.PendingRecordId;
    QVERIFY(IdAboveZero(rental));
    QCOMPARE(p.Row("SELECT TOPLAM FROM KIRALAMA WHERE ID=" + rental), QString("1500"));
    // Returned and not paid: the rental waits for its payment.
    QCOMPARE(p.RentalGroup(rental.toInt()), QString("7"));

    // 2. The rental form's payment button: the account form over it, with
    // what the rental still owes.
    auto *caller = static_cast<TPaymentCaller *>(p.w->Host().Frame(TFrameKind::Kiralama));
    caller->Pay(8, rental.toInt());
    auto *cari = p.Frame<TfmCari>(TFrameKind::Cari);
    QVERIFY(cari);
    QCOMPARE(cari->edtOdeme->text(), QString("1,500.00"));
    QTest::mouseClick(cari->btnKaydet, Qt::LeftButton);
    QVERIFY(p.Saved(p.sync.Upload.thNetInstall));
    QCOMPARE(caller->saved.size(), 1);
    QVERIFY(cari->isHidden());
    // Paid: the rental leaves the group of those waiting.
    QCOMPARE(p.RentalGroup(rental.toInt()), QString("5"));

    // 3. A further debit of 100.25 in the accounts tab.
    p.w->TabMenu(4);
    QVERIFY(!cari->isHidden());
    cari->edtMusteri->setText("Ayse Kaya");
    cari->edtMusteri->SetHelpContext(8);
    QTest::mouseClick(cari->rbBorclanma, Qt::LeftButton);
    cari->edtOdeme->setText("100.25");
    cari->edtNotlar->setPlainText("fuel");
    QTest::mouseClick(cari->btnKaydet, Qt::LeftButton);
    QVERIFY(p.Saved(p.sync.Upload.thNetInstall));

    // 4. 200 paid out of the office cash in the cash box.
    p.w->TabMenu(7);
    auto *kasa = p.Frame<TfmKasa>(TFrameKind::Kasa);
    QVERIFY(kasa);
    QTest::mouseClick(kasa->edtHesapno, Qt::LeftButton);
    static_cast<TAnsweringPicker *>(p.w->Host().Frame(TFrameKind::Picker))->Choose(1, "Office");
    kasa->edtOdeme->setText("200");
    kasa->edtNotlar->setPlainText("cleaning");
    QTest::mouseClick(kasa->btnKaydet, Qt::LeftButton);
    QVERIFY(p.Saved(p.sync.Upload.thNetInstall));

    // The customer owes 1,500 + 100.25 - 1,500.
    p.w->TabMenu(4);
    cari->DetayGetir("0", "8");
    QCOMPARE(cari->lbTutar->text(), QString("100.25 Debtee"));
    // The statement: its running balance ends where the balance stands.
    QCOMPARE(p.Rows(cari->CList->Items()), QString("//18.12.2026/1,500/1,500.00 ; //21.12.2026/1,500/ ; "
                                                   "//21.12.2026/100.25/100.25 ; //21.12.2026/100.25/100.25"));
    // The account list of the range: the customer, 100.25 owed.
    p.w->btnAramaClick();
    QCOMPARE(p.Rows(p.w->ListItems()), QString(" LAYOUT SITUATIONS//// ; Ayse Kaya/21.12.2026/100.25//"));

    // The office cash: 1,500 in, 200 out.
    p.w->TabMenu(7);
    kasa->DetayGetir("0", "1");
    QCOMPARE(kasa->lbTutar->text(), QString("1,300.00 Cash Inflow"));
    p.w->btnAramaClick();
    QCOMPARE(p.Rows(p.w->ListItems(), 1), QString("Bank//0.00// ; Card//0.00// ; Office//1,300.00//"));

    // The day's cash report agrees with the cash box.
    p.w->TabMenu(11);
    QCOMPARE(p.Rows(p.w->ListItems(), 1),
             QString("Office: Ayse Kaya/1,500/// ; Office: cleaning/-200/// ; //1,500/200/1,300.00"));

    // The month's summary holds the collection; its movements the same lines.
    p.w->TabMenu(14);
    const TMainListModel &months = p.w->ListItems();
    int december = -1;
    for (int i = 0; i < months.Count(); ++i)
        if (months.Row(i).Tag == 12 && months.Row(i).Tag1 == 2026)
            december = i;
    QVERIFY(december >= 0);
    QCOMPARE(months.Row(december).Details[0], QString("1,500.00"));
    p.w->ListeClickItem(december);
    auto *list = p.Frame<TfmList>(TFrameKind::List);
    QCOMPARE(p.Rows(list->Liste->Items(), 1),
             QString("//18.12.2026/1,500.00/1,500.00 ; //21.12.2026/1,500.00/0.00 ; //21.12.2026/100.25/100.25"));

    // And the database's own check of every customer's totals finds nothing.
    QCOMPARE(p.Row("SELECT COUNT(*) FROM MUSTERI_DENETIM"), QString("0"));
}

QTEST_MAIN(TestMoneyBooks)
#include "testMoneyBooks.moc"
