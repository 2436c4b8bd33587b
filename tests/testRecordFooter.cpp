// The record footer and the pictures frame in the program's window, on the
// insurance policy form: the creator, the thumbnail places, the download of
// missing thumbnails (once per opening, for the record still shown), the
// delete table (dependents, question, the server's answer), the footer of a
// sub-form, and the pictures frame: choose, turn, upload, see, delete, and
// back to an edit left open.
#include "FakePictureService.h"
#include "PictureFiles.h"
#include "PictureSlot.h"
#include "PictureView.h"
#include "RecordFrameProgram.h"
#include "frmBakim.h"
#include "frmResim.h"
#include "frmdAlt.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QVBoxLayout>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

namespace {

// A car frame as a sub-form: a footer of its own, its show logged.
class TProbeCar : public TRecordFrame
{
    Q_OBJECT
public:
    // Creates the widgets that the base class knows by pointer, since this frame has no form to
    // supply them. BindRecord comes last, when the buttons and fmAlt exist; the record type 1 and
    // the table ARABA make its footer act on cars.
    TProbeCar(TWindowServices &window, QWidget *parent)
        : TRecordFrame(TFrameKind::Araba, window, parent)
    {
        for (QAbstractButton **button : {&btnKaydet, &btnEdit, &btncancel, &btnGeri, &btnKaydet2, &btncancel2}) {
            *button = new QPushButton(this);
            (*button)->hide();
        }
        auto *layout = new QVBoxLayout(this);
        fmAlt = new QWidget(this);
        layout->addStretch();
        layout->addWidget(fmAlt);
        BindRecord(1, QStringLiteral("ARABA"));
    }
    void Show() override
    {
        // The counter lets a test see that a delete refreshed this frame and not the one beneath
        // it. FormClear then sets FormID back to "0", which the test reads as well.
        ++shows;
        FormClear();
    }
    void Liste(const TListArgs &, TMainListModel &) override {}
    int shows = 0;
};

QByteArray JpegBytes(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before it is encoded.
    picture.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    return bytes;
}

// The program's window with the policy form, a local database with one user, one car and two
// policies, and a picture service with its own folder. The store is declared before the service
// because the service is constructed with its path, and both temporary folders outlive the
// service.
struct TProgram : TRecordFrameProgram
{
    TProgram()
        : TRecordFrameProgram(TFrameKind::Bakim, [](TWindowServices &w, QWidget *p) { return new TfmBakim(w, p); }, 5)
        , pictures(server, store.path())
    {
        frames.Register(TFrameKind::Araba, [](TWindowServices &w, QWidget *p) { return new TProbeCar(w, p); });
        RegisterPictureFrame(frames);
        QVERIFY(pictures.Listen());
        // The service issues picture ids from this clock, so a fixed time makes them predictable.
        // Days are counted from 30 December 1899, which makes 3 February 2024 day 45325, and noon
        // adds a half: 45325.5.
        pictures.SetClock([] { return QDateTime(QDate(2024, 2, 3), QTime(12, 0)); });
        sync.Pictures.Port = pictures.Port();
        sync.Pictures.ReadTimeoutMs = 2000;
        // The trailing slash belongs to the value, because TPictureFiles is built from this same
        // string.
        platform.exeFolder = folder.path() + QLatin1Char('/');
        // QImage::save does not create folders, so the one for the thumbnails and its parent are
        // made before a test saves into them.
        QDir().mkpath(folder.path() + QStringLiteral("/Image/small"));
        dmod.Db.ExecuteSql("INSERT INTO TUSERS (ID,ADI,EMAIL,YETKI,DURUM) VALUES (7,'Ayla Kaya','a@x',10,1)");
        dmod.Db.ExecuteSql("INSERT INTO ARABA (ID,KODU,MODEL,PLAKA) VALUES (7,'F7','Fiat Egea','34 AB 12')");
        dmod.Db.ExecuteSql("INSERT INTO BAKIM (ID,AID,TARIH,NOTU,DURUM,OID,UID) VALUES (12,7,'15.03.2025','a',1,0,7)");
        // The -3 in UID is no user's id. It is the case for which the footer names "automatically"
        // as the creator, while policy 12 belongs to user 7.
        dmod.Db.ExecuteSql("INSERT INTO BAKIM (ID,AID,TARIH,NOTU,DURUM,OID,UID) VALUES (14,7,'15.03.2026','b',1,0,-3)");
        // The server's picture rows come through the rounds.
        server.SetRealMode(true);
        f = Frame<TfmBakim>(TFrameKind::Bakim);
        footer = f->Footer();
    }
    // A picture row of policy 12 (or another record), with or without its
    // thumbnail on this device.
    void AddPicture(const QString &id, bool thumbnail, int kid = 12)
    {
        // TID 5 is the policy form's record type, the same number the footer holds in AltFormTag,
        // and KID is the record's id. A row added without its files is what makes the footer start
        // a download.
        dmod.Db.ExecuteSql("INSERT INTO TRESIM (TID,KID,RESIM,UID) VALUES (5,?,?,7)", {kid, id});
        if (thumbnail) {
            QImage small(60, 100, QImage::Format_RGB32);
            small.fill(Qt::darkCyan);
            QVERIFY(small.save(Files().Thumbnail(id), "JPG"));
            QVERIFY(small.save(Files().Picture(id), "JPG"));
        }
    }
    TPictureFiles Files() const { return TPictureFiles(platform.exeFolder); }
    // Puts the footer's state into one line, a word for each place: "-" for a hidden place, "0"
    // for the add image, otherwise the picture's id. "45000.1 0 - - -" thus means one picture,
    // then the add image, then three hidden places.
    QString Hints() const
    {
        QStringList hints;
        for (int n = 0; n < TfmAlt::MaxPictures; ++n)
            hints << (footer->Slot(n)->isHidden() ? QStringLiteral("-") : footer->Slot(n)->Hint());
        return hints.join(QLatin1Char(' '));
    }
    TfmResim *Pictures() const { return Frame<TfmResim>(TFrameKind::Resim); }
    // The path is the same at each call, so a second call would overwrite the first picture.
    QString JpegFile(int width, int height)
    {
        const QString path = folder.path() + QStringLiteral("/chosen.jpg");
        QImage chosen(width, height, QImage::Format_RGB32);
        chosen.fill(Qt::darkRed);
        chosen.save(path, "JPG");
        return path;
    }
    // Despite its name, thResimupload is the worker that downloads. Uploads are waited for on
    // thResim and deletes on thResimDelete.
    bool WaitDownload() { return Wait(sync.Pictures.thResimupload); }

    QTemporaryDir folder;
    QTemporaryDir store;
    TFakePictureService pictures;
    TfmBakim *f = nullptr;
    TfmAlt *footer = nullptr;
};

} // namespace

class TestRecordFooter : public QObject
{
    Q_OBJECT
private slots:
    void everyRecordFrameHasItsFooter();
    void creatorOfTheRecord_data();
    void creatorOfTheRecord();
    void picturePlaces_data();
    void picturePlaces();
    void offlineTheFooterStaysHidden();
    void missingThumbnailIsFetched();
    void missingPictureIsMarkedAndNotListed();
    void failedDownloadIsNotRetriedUntilReopened();
    void downloadForARecordNoLongerShown();
    void deleteTable_data();
    void deleteTable();
    void subFormDeleteAsksAboutItsOwnRecordAndRefreshesItsOwnFrame();
    void addPictureRotateUploadSeeAndDelete();
    void fivePicturesOfferNoSixth();
    void failedUploadKeepsTheChosenPicture();
    void picturesOfARecordBeingEditedReturnToTheEdit();
};

void TestRecordFooter::everyRecordFrameHasItsFooter()
{
    TProgram p;
    // The footer is looked up in the constructor, before a record is opened: it exists from the
    // start and is merely hidden along with fmAlt.
    QVERIFY(p.footer);
    QCOMPARE(p.footer->parentWidget(), p.f->fmAlt);
    QVERIFY(p.f->fmAlt->isHidden());
    p.f->DetayGetir("12");
    QVERIFY(!p.f->fmAlt->isHidden());
    QCOMPARE(p.footer->AltFormTag, 5);
    QCOMPARE(p.footer->AltRecordId, QString("12"));
    QCOMPARE(p.footer->AltTable, QString("BAKIM"));
    QCOMPARE(p.footer->height(), 105);
    // A clear (a new record) hides it again.
    p.f->FormClear();
    QVERIFY(p.f->fmAlt->isHidden());
}

void TestRecordFooter::creatorOfTheRecord_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("creator");
    QTest::newRow("a user") << "12" << "Ayla Kaya";
    QTest::newRow("the program itself") << "14" << "automatically";
}

void TestRecordFooter::creatorOfTheRecord()
{
    QFETCH(QString, id);
    QFETCH(QString, creator);
    TProgram p;
    p.f->DetayGetir(id);
    QCOMPARE(p.footer->CreatorText(), creator);
}

void TestRecordFooter::picturePlaces_data()
{
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QString>("hints");
    QTest::newRow("none: the add image first") << 0 << "0 - - - -";
    QTest::newRow("three, then the add image") << 3 << "45000.1 45000.2 45000.3 0 -";
    QTest::newRow("five: no add image") << 5 << "45000.1 45000.2 45000.3 45000.4 45000.5";
    // All five places go to pictures, so there is neither a sixth picture nor room for the add
    // image.
    QTest::newRow("six: the sixth is not shown") << 6 << "45000.1 45000.2 45000.3 45000.4 45000.5";
}

void TestRecordFooter::picturePlaces()
{
    QFETCH(int, pictures);
    QFETCH(QString, hints);
    TProgram p;
    for (int i = 1; i <= pictures; ++i)
        p.AddPicture(QStringLiteral("45000.%1").arg(i), true);
    // Another record's and a deleted picture are not this record's.
    p.AddPicture("45001.1", true, 14);
    // The row is still in the table, but a value in DID marks it as deleted, here by user 7. Were
    // it counted, each expected line would have one picture too many or the wrong ones.
    p.dmod.Db.ExecuteSql("INSERT INTO TRESIM (TID,KID,RESIM,UID,DID) VALUES (5,12,'44000.1',7,7)");
    p.f->DetayGetir("12");
    QCOMPARE(p.Hints(), hints);
    QVERIFY(p.footer->PicturesShown());
    // Every listed picture has its files on the device, so opening the record does not contact the
    // service at all.
    QCOMPARE(p.pictures.Connections(), 0);
    // Opening another record resets every place before filling it.
    p.f->DetayGetir("14");
    QCOMPARE(p.Hints(), QString("45001.1 0 - - -"));
}

void TestRecordFooter::offlineTheFooterStaysHidden()
{
    TProgram p;
    // Set before the record is opened, since opening is when the footer decides whether to show.
    p.dmod.Online = false;
    p.f->DetayGetir("12");
    QVERIFY(p.f->fmAlt->isHidden());
}

void TestRecordFooter::missingThumbnailIsFetched()
{
    TProgram p;
    p.AddPicture("45000.1", true);
    p.AddPicture("45000.2", false);
    p.pictures.AddPicture("12", "45000.2", JpegBytes(300, 200));
    p.f->DetayGetir("12");
    // What it has shows at once; the add image waits for the download.
    QCOMPARE(p.Hints(), QString("45000.1 - - - -"));
    QVERIFY(p.WaitDownload());
    // The rebuild after the download fills the second place and then offers the add image, which
    // was held back until the number of pictures was certain.
    QCOMPARE(p.Hints(), QString("45000.1 45000.2 0 - -"));
    // A thumbnail is 60 by 100 whatever the picture's shape, here a wide 300 by 200. The picture
    // itself is kept at its own size.
    QCOMPARE(QImage(p.Files().Thumbnail("45000.2")).size(), QSize(60, 100));
    QCOMPARE(QImage(p.Files().Picture("45000.2")).size(), QSize(300, 200));
    // One connection's worth of lines: a 2 followed by the record's id 12, then the picture
    // wanted. Uploads start with 112 and deletes with 412 in the same way.
    QCOMPARE(p.pictures.Lines(), (QStringList{"212", "45000.2"}));
}

void TestRecordFooter::missingPictureIsMarkedAndNotListed()
{
    TProgram p;
    p.AddPicture("45000.2", false);
    p.f->DetayGetir("12");
    QVERIFY(p.WaitDownload());
    // The service does not have the picture. That is a final answer, so the row gets -1 in DID and
    // takes up no place from then on, unlike after a broken transfer, which leaves the row as it
    // is.
    QCOMPARE(p.Row("SELECT DID FROM TRESIM WHERE RESIM='45000.2'"), QString("-1"));
    QCOMPARE(p.Hints(), QString("0 - - - -"));
}

void TestRecordFooter::failedDownloadIsNotRetriedUntilReopened()
{
    TProgram p;
    p.AddPicture("45000.2", false);
    p.pictures.AddPicture("12", "45000.2", JpegBytes(300, 200));
    // The connection ends in the middle of the picture, so the service has it but the device does
    // not get it whole.
    p.pictures.SetFault(TFakePictureService::TFault::CloseMidFile);
    p.f->DetayGetir("12");
    QVERIFY(p.WaitDownload());
    // The rebuild after the failure offers a new picture and asks nothing
    // more of the service.
    QCOMPARE(p.Hints(), QString("- 0 - - -"));
    QVERIFY(!p.sync.Pictures.Downloading());
    // Time for an unwanted retry to appear; without the pause the count of one connection could be
    // read too early.
    QTest::qWait(200);
    QCOMPARE(p.pictures.Connections(), 1);
    // DetayResim rebuilds the places without opening the record anew. The picture is still
    // missing, but TriedDownloads remembers it, and that keeps each rebuild from starting another
    // download and so another rebuild.
    p.footer->DetayResim("12");
    QVERIFY(!p.sync.Pictures.Downloading());
    QCOMPARE(p.pictures.Connections(), 1);
    QVERIFY(p.footer->TriedDownloads().contains("45000.2"));
    // Opened again, the record tries once more.
    p.pictures.SetFault(TFakePictureService::TFault::None);
    p.f->DetayGetir("12");
    QVERIFY(p.WaitDownload());
    QCOMPARE(p.pictures.Connections(), 2);
    QCOMPARE(p.Hints(), QString("45000.2 0 - - -"));
}

void TestRecordFooter::downloadForARecordNoLongerShown()
{
    TProgram p;
    p.AddPicture("45000.2", false);
    p.AddPicture("45001.1", true, 14);
    p.pictures.SetFault(TFakePictureService::TFault::Silent);
    // The silent service never answers, so the download ends by this timeout. 400 ms leave enough
    // time to open the other record first and keep the test short.
    p.sync.Pictures.ReadTimeoutMs = 400;
    p.f->DetayGetir("12");
    // Confirms that the download is still under way when the record changes; had it ended already,
    // the test would not reach the case it is about.
    QVERIFY(p.sync.Pictures.Downloading());
    p.f->DetayGetir("14");
    QCOMPARE(p.Hints(), QString("45001.1 0 - - -"));
    QVERIFY(p.WaitDownload());
    // The completion of record 12's download leaves record 14's footer be.
    QCOMPARE(p.footer->AltRecordId, QString("14"));
    QCOMPARE(p.Hints(), QString("45001.1 0 - - -"));
}

void TestRecordFooter::deleteTable_data()
{
    QTest::addColumn<bool>("dependent");
    QTest::addColumn<bool>("yes");
    // Only the reply "1" deletes. The last two rows show that "0" and an unexpected "ok" both
    // leave the local row in place, so the device does not drop what the server may still have.
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("a dependent: refused, nothing asked") << true << true << "1" << false << false << false;
    QTest::newRow("no: nothing sent") << false << false << "1" << true << false << false;
    QTest::newRow("yes, server deletes") << false << true << "1" << true << true << true;
    QTest::newRow("yes, server refuses") << false << true << "0" << true << true << false;
    QTest::newRow("yes, other reply") << false << true << "ok" << true << true << false;
}

void TestRecordFooter::deleteTable()
{
    QFETCH(bool, dependent);
    QFETCH(bool, yes);
    QFETCH(QString, reply);
    QFETCH(bool, asked);
    QFETCH(bool, sent);
    QFETCH(bool, deleted);
    TProgram p;
    if (dependent)
        // A policy renewed from policy 12.
        p.dmod.Db.ExecuteSql("INSERT INTO BAKIM (ID,AID,TARIH,OID,UID) VALUES (20,7,'15.03.2026',12,7)");
    p.server.SetReply(TOperation::DeleteRequest, TFakeSyncServer::Reply(reply));
    // The fake platform gives this answer as soon as the question is asked, so it has to be set
    // before the click.
    p.platform.yesNoAnswer = yes;
    p.f->DetayGetir("12");
    QTest::mouseClick(p.footer->DeleteButton(), Qt::LeftButton);
    QCOMPARE(p.platform.questions, asked ? QStringList{"Should Registration be cleaned?"} : QStringList());
    const QList<TRequestLine> requests = p.server.Requests(TOperation::DeleteRequest);
    // A dependent or a "no" ends the delete before anything goes to the server, which the count of
    // requests shows for both.
    QCOMPARE(requests.size(), sent ? 1 : 0);
    if (sent) {
        QCOMPARE(requests.at(0).Payload, QString("12"));
        QCOMPARE(requests.at(0).Key, QString::fromLatin1(BuildSettings::TableKeyBAKIM));
    }
    QCOMPARE(p.Row("SELECT COUNT(*) FROM BAKIM WHERE ID=12"), deleted ? QString("0") : QString("1"));
    if (dependent) {
        // The leading 1 is the number of dependents, here policy 20, whose OID is 12. The window's
        // title repeats the message.
        QCOMPARE(p.platform.messages, QStringList{"1 Related to the Number of Registration"});
        QCOMPARE(p.w->findChild<QLabel *>("Title")->text(), QString("1 Related to the Number of Registration"));
    } else {
        QVERIFY(p.platform.messages.isEmpty());
    }
    // A deleted record's frame is cleared; any other outcome keeps it.
    QCOMPARE(p.f->FormID, deleted ? QString("0") : QString("12"));
    QCOMPARE(p.f->fmAlt->isHidden(), deleted);
}

void TestRecordFooter::subFormDeleteAsksAboutItsOwnRecordAndRefreshesItsOwnFrame()
{
    TProgram p;
    p.server.SetReply(TOperation::DeleteRequest, TFakeSyncServer::Reply("1"));
    // This car has the same id as the policy below the sub-form. If the delete mixed up the two
    // forms, the table key and the row counts further down would show it.
    p.dmod.Db.ExecuteSql("INSERT INTO ARABA (ID,KODU,MODEL,PLAKA) VALUES (12,'R12','Renault Clio','06 CD 34')");
    p.f->DetayGetir("12");
    // The policy's car opened as a sub-form over the policy tab.
    p.f->edtAraba->SetHelpContext(7);
    p.w->OpenSubForm(TFrameKind::Araba, p.f->edtAraba);
    auto *car = p.Frame<TProbeCar>(TFrameKind::Araba);
    QVERIFY(car && !car->isHidden());
    QCOMPARE(car->FormID, QString("7"));
    // Opening the sub-form may already have called Show, so the later check compares with this
    // count and not with zero.
    const int shows = car->shows;
    // Car 7 has policies: the count is the car's (tab 2), not the policy
    // tab's.
    QTest::mouseClick(car->Footer()->DeleteButton(), Qt::LeftButton);
    // The 2 are policies 12 and 14, both with AID 7. Had the footer counted for the policy form,
    // it would have found no dependent of either.
    QCOMPARE(p.platform.messages, QStringList{"2 Related to the Number of Registration"});
    QVERIFY(p.server.Requests(TOperation::DeleteRequest).isEmpty());
    // Car 12 has none: deleted, and the sub-form clears itself; the policy
    // under it stays loaded.
    car->FormClear();
    car->DetayGetir("12");
    QTest::mouseClick(car->Footer()->DeleteButton(), Qt::LeftButton);
    QCOMPARE(p.server.Requests(TOperation::DeleteRequest).size(), 1);
    QCOMPARE(p.server.Requests(TOperation::DeleteRequest).at(0).Key, QString::fromLatin1(BuildSettings::TableKeyARABA));
    QCOMPARE(p.Row("SELECT COUNT(*) FROM ARABA WHERE ID=12"), QString("0"));
    // Show ran once more because of the delete. The test's own FormClear above does not go through
    // Show and so adds nothing.
    QCOMPARE(car->shows, shows + 1);
    QCOMPARE(car->FormID, QString("0"));
    QCOMPARE(p.f->FormID, QString("12"));
    QCOMPARE(p.f->edtAraba->HelpContext(), 7);
}

void TestRecordFooter::addPictureRotateUploadSeeAndDelete()
{
    TProgram p;
    p.f->DetayGetir("12");
    // The add image opens the pictures frame over the policy.
    QTest::mouseClick(p.footer->Slot(0), Qt::LeftButton);
    TfmResim *r = p.Pictures();
    QVERIFY(r && !r->isHidden());
    QCOMPARE(p.w->Host().CurrentKind(), TFrameKind::Resim);
    QVERIFY(p.w->BackdropShown());
    QCOMPARE(p.w->windowTitle(), QString("Quelvarin Management -WIN - Image"));
    QCOMPARE(r->RecordType(), 5);
    QCOMPARE(r->RecordId(), 12);

    // Choose a file, turn it once, upload it.
    p.platform.chosenFile = p.JpegFile(800, 600);
    QTest::mouseClick(r->Button("btnTakePhoto"), Qt::LeftButton);
    QCOMPARE(p.platform.fileFilters, QStringList{"*.jpg *.JPG *.bmp *.BMP"});
    // A large picture is reduced to a longest side of 512 with its shape kept: 800 by 600 times
    // 0.64 gives 512 by 384. Turning it once swaps the sides.
    QCOMPARE(r->ChosenPicture().size(), QSize(512, 384));
    for (const char *shown : {"btnImageAdd", "btnCancel", "btnImageRotating"})
        QVERIFY2(!r->Button(shown)->isHidden(), shown);
    QVERIFY(r->Button("btnTakePhoto")->isHidden());
    QTest::mouseClick(r->Button("btnImageRotating"), Qt::LeftButton);
    QCOMPARE(r->ChosenPicture().size(), QSize(384, 512));
    // The spy is in place before the upload starts, since the round that brings the new row may
    // end soon after it.
    QSignalSpy rounds(&p.sync.Round, &TSyncRound::RoundEnded);
    QTest::mouseClick(r->Button("btnImageAdd"), Qt::LeftButton);
    // The button is off while the upload runs, so a second click cannot send the same picture
    // twice.
    QVERIFY(!r->Button("btnImageAdd")->isEnabled());
    QVERIFY(p.Wait(p.sync.Pictures.thResim));
    const QString id = "45325.5000000000";
    QCOMPARE(p.pictures.IssuedIds(), QStringList{id});
    QCOMPARE(p.pictures.Uploads().size(), 1);
    // User 7 uploads for record 12; after the picture's id come the values of its TRESIM row: type
    // 5, record 12, the picture's id and the user 7.
    QCOMPARE(p.pictures.Uploads().at(0).Line, "112;7{" + id + ";5,12," + id + ",7");
    // What travelled is the turned picture.
    QCOMPARE(QImage::fromData(p.pictures.Picture("12", id)).size(), QSize(384, 512));
    QCOMPARE(QImage(p.Files().Thumbnail(id)).size(), QSize(60, 100));
    // Shown large at once, titled by its id; the round brings its row and
    // with it the thumbnail.
    QCOMPARE(r->ShownPicture(), id);
    // The first line is the id read as a time: 45325.5 is 3 February 2024 at noon. Just the
    // beginning is compared here; the creator's name in the second line is checked after the row
    // has come.
    QVERIFY(r->findChild<QLabel *>("Title")->text().startsWith("03.02.2024 12:00:00\n"));
    QVERIFY(rounds.wait(10000));
    QCOMPARE(p.Row("SELECT UID FROM TRESIM WHERE RESIM='" + id + "'"), QString("7"));
    QCOMPARE(r->Slot(0)->Hint(), id);
    QVERIFY(!r->Slot(0)->isHidden());

    // Back: the footer shows it, edit mode is over.
    QTest::mouseClick(r->Button("btnGeri"), Qt::LeftButton);
    QVERIFY(r->isHidden());
    QVERIFY(!p.w->BackdropShown());
    QCOMPARE(p.Hints(), id + " 0 - - -");

    // Opened on the picture, then deleted.
    QTest::mouseClick(p.footer->Slot(0), Qt::LeftButton);
    QCOMPARE(r->ShownPicture(), id);
    QCOMPARE(r->findChild<QLabel *>("Title")->text(), QString("03.02.2024 12:00:00\nAyla Kaya"));
    QVERIFY(!r->Button("btnImageDelete")->isHidden());
    QTest::mouseClick(r->Button("btnImageDelete"), Qt::LeftButton);
    QCOMPARE(p.platform.questions, QStringList{"Should Registration be cleaned?"});
    QVERIFY(p.Wait(p.sync.Pictures.thResimDelete));
    // DID is set to the id of the user who deletes, 7. The local row is kept with the same mark
    // and is no longer listed, so the place becomes free.
    QCOMPARE(p.pictures.Lines().last(), "412;7{UPDATE TRESIM SET DID=7 WHERE RESIM=" + id);
    QCOMPARE(p.Row("SELECT DID FROM TRESIM WHERE RESIM='" + id + "'"), QString("7"));
    QCOMPARE(r->ShownPicture(), QString("0"));
    QVERIFY(r->Button("btnImageDelete")->isHidden());
    QVERIFY(r->Slot(0)->isHidden());
    QTest::mouseClick(r->Button("btnGeri"), Qt::LeftButton);
    QCOMPARE(p.Hints(), QString("0 - - - -"));
}

void TestRecordFooter::fivePicturesOfferNoSixth()
{
    TProgram p;
    for (int i = 1; i <= 5; ++i)
        p.AddPicture(QStringLiteral("45000.%1").arg(i), true);
    p.f->DetayGetir("12");
    // Places count from 0, so place 2 holds the third picture and place 4 the fifth.
    QTest::mouseClick(p.footer->Slot(2), Qt::LeftButton);
    TfmResim *r = p.Pictures();
    QCOMPARE(r->ShownPicture(), QString("45000.3"));
    QVERIFY(r->Button("btnTakePhoto")->isHidden());
    for (int n = 0; n < 5; ++n)
        QVERIFY(!r->Slot(n)->isHidden());
    QTest::mouseClick(r->Slot(4), Qt::LeftButton);
    QCOMPARE(r->ShownPicture(), QString("45000.5"));
    QVERIFY(r->Button("btnTakePhoto")->isHidden());
}

void TestRecordFooter::failedUploadKeepsTheChosenPicture()
{
    TProgram p;
    p.pictures.SetFault(TFakePictureService::TFault::RefuseUploads);
    p.f->DetayGetir("12");
    QTest::mouseClick(p.footer->Slot(0), Qt::LeftButton);
    TfmResim *r = p.Pictures();
    p.platform.chosenFile = p.JpegFile(200, 100);
    QTest::mouseClick(r->Button("btnTakePhoto"), Qt::LeftButton);
    QTest::mouseClick(r->Button("btnImageAdd"), Qt::LeftButton);
    QVERIFY(p.Wait(p.sync.Pictures.thResim));
    // Not reported as saved: the chosen picture waits for another try.
    QCOMPARE(r->ChosenPicture().size(), QSize(200, 100));
    QVERIFY(!r->Button("btnImageAdd")->isHidden());
    QVERIFY(r->Button("btnImageAdd")->isEnabled());
    QCOMPARE(r->ShownPicture(), QString("0"));
    // No picture file is left behind under an id that the service did not confirm. QDir::Files
    // leaves folders out of the list.
    QCOMPARE(QDir(p.Files().PictureFolder()).entryList(QDir::Files), QStringList());
}

void TestRecordFooter::picturesOfARecordBeingEditedReturnToTheEdit()
{
    TProgram p;
    p.f->DetayGetir("12");
    // Changing a field of a loaded record is what puts the form into edit mode; no button is
    // needed for it.
    p.f->edtNotlar->setPlainText("changed");
    QVERIFY(p.Editing(*p.f));
    QVERIFY(!p.f->btnEdit->isHidden());
    QTest::mouseClick(p.footer->Slot(0), Qt::LeftButton);
    TfmResim *r = p.Pictures();
    QVERIFY(!r->isHidden());
    QTest::mouseClick(r->Button("btnGeri"), Qt::LeftButton);
    // The edit goes on where it was left.
    QVERIFY(r->isHidden());
    QVERIFY(p.Editing(*p.f));
    QVERIFY(!p.f->btnEdit->isHidden());
    QVERIFY(p.f->btnKaydet->isHidden());
    // The backdrop stays because the policy is still being edited. After the pictures of a record
    // that was merely viewed, as in the upload test, it is gone.
    QVERIFY(p.w->BackdropShown());
    QCOMPARE(p.f->edtNotlar->toPlainText(), QString("changed"));
    QCOMPARE(p.f->FormID, QString("12"));
}

// These tests use real widgets and mouse clicks and therefore need the full application object,
// not the one without a GUI that the other two tests get by with.
QTEST_MAIN(TestRecordFooter)
#include "testRecordFooter.moc"
