// The picture service's wire and the program's side of it, against the
// project's fake service: the exact lines of every operation, the 8-byte
// length of a file, several ids on one connection, the guards on lengths,
// ids and silent services, and an upload that reaches every device of the
// company through a round.
#include "FakePictureService.h"
#include "FakeSyncServer.h"
#include "PictureChannel.h"
#include "PictureFiles.h"
#include "PictureId.h"
#include "PictureService.h"
#include "SyncRound.h"
#include "SyncTestSession.h"
#include "TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One device: its own database file, data folder (Image, Image/small) and
// sync state, logged in as user uid of company 12.
struct TDevice
{
    // The initialisers depend on the order in which the members are declared: the session needs
    // the open database, and the round and the picture service both take the session's context.
    TDevice(TFakeSyncServer &server, TFakePictureService &service, const QString &uid)
        : session(db.Db(), server.Port())
        , round(session.Ctx)
        , pictures(session.Ctx)
    {
        session.LogIn(QStringLiteral("12"), uid, QStringLiteral("pw") + uid);
        // The trailing slash belongs to the folder, since TPictureFiles puts "Image/" directly
        // behind it: "/data/" becomes "/data/Image/45325.jpg".
        session.Platform.exeFolder = folder.path() + QLatin1Char('/');
        QDir().mkpath(folder.path() + QStringLiteral("/Image/small"));
        db.Db().ExecuteSql(QStringLiteral("UPDATE TUPDATE SET KID=0 where TID=0"));
        pictures.Port = service.Port();
        // Two seconds is the limit that the broken transfer test measures against: it must finish
        // in under 1900 ms, so a device that waited for this limit would fail there.
        pictures.ReadTimeoutMs = 2000;
    }

    TPictureFiles Files() const { return TPictureFiles(session.Platform.exeFolder); }

    // Uploads these bytes as the picture (and as its thumbnail).
    std::optional<TPictureService::TUploadResult> Upload(int recordType, qlonglong recordId, const QByteArray &bytes)
    {
        // An empty result means that the upload did not start or did not finish within 15 seconds.
        // An upload that ran and failed still returns a result, with its flags telling how far it
        // came. Download and Delete below follow the same pattern.
        std::optional<TPictureService::TUploadResult> result;
        // The spy has to exist before the operation starts, otherwise a Finished signal sent early
        // would be missed and the wait would run to its end.
        QSignalSpy done(&pictures.thResim, &TWorker::Finished);
        // The bytes are captured by value, so the writer holds its own copy however late it is
        // called. Each QFile closes at the end of its loop pass, so both files are complete on
        // disk when true is returned.
        const auto write = [bytes](const QString &picture, const QString &thumbnail) {
            for (const QString &path : {picture, thumbnail}) {
                QFile file(path);
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                    return false;
            }
            return true;
        };
        if (!pictures.Upload({recordType, recordId, write}, [&](const auto &r) { result = r; }) || !done.wait(15000))
            return std::nullopt;
        return result;
    }
    std::optional<TPictureService::TDownloadResult> Download(const QStringList &ids)
    {
        std::optional<TPictureService::TDownloadResult> result;
        // Downloads are watched on thResimupload and uploads on thResim, so the worker must be
        // picked by what it runs here and not by its name.
        QSignalSpy done(&pictures.thResimupload, &TWorker::Finished);
        // The thumbnail is a copy here; the program scales the picture.
        const auto thumbnail = [](const QString &picture, const QString &small) { return QFile::copy(picture, small); };
        // The 1 and 5 are fixed and equal the TID and KID of the rows that the test with a missing
        // picture inserts before it downloads.
        pictures.Download({1, 5, ids, thumbnail}, [&](const auto &r) { result = r; });
        if (!done.wait(15000))
            return std::nullopt;
        return result;
    }
    std::optional<TPictureService::TDeleteResult> Delete(const QString &id)
    {
        std::optional<TPictureService::TDeleteResult> result;
        QSignalSpy done(&pictures.thResimDelete, &TWorker::Finished);
        // Delete returns false for a text that is no picture id. The wait is then skipped, as no
        // worker would ever finish.
        if (!pictures.Delete(id, [&](const auto &r) { result = r; }) || !done.wait(15000))
            return std::nullopt;
        return result;
    }
    QString Rows()
    {
        // Gives the picture rows as one text, a line per row with fields parted by bars, such as
        // "1|5|45000.1|7|0". Sorting by RESIM makes the text comparable whatever order the rows
        // were stored in, and a table without rows gives an empty string.
        db.Db().OpenList(QStringLiteral("SELECT TID, KID, RESIM, UID, DID FROM TRESIM ORDER BY RESIM"));
        QStringList rows;
        for (TListResult &l = db.Db().SQLListe(); !l.Eof(); l.Next())
            rows << QStringList{l.Text("TID"), l.Text("KID"), l.Text("RESIM").trimmed(), l.Text("UID"), l.Text("DID")}
                        .join(QLatin1Char('|'));
        return rows.join(QLatin1Char('\n'));
    }

    QTemporaryDir folder;
    TTestDatabase db;
    TSyncTestSession session;
    TSyncRound round;
    TPictureService pictures;
};

struct TServers
{
    // The service is built on the sync server and on the store folder, so both must be declared
    // before it. The tests look for the changes caused by pictures in the change log of this same
    // sync server.
    TServers()
        : service(sync, store.path())
    {
        sync.SetRealMode(true);
        QVERIFY(sync.Listen());
        QVERIFY(service.Listen());
        // 03.02.2024 12:00:00 is the serial 45325.5.
        service.SetClock([] { return QDateTime(QDate(2024, 2, 3), QTime(12, 0)); });
    }
    QTemporaryDir store;
    TFakeSyncServer sync;
    TFakePictureService service;
};

// Makes repeatable filler that is no real image. The values run 3, 10, 17 and so on and wrap at
// 256: index 36 gives 255 and index 37 gives 262, cut to 6. A lost or shifted byte therefore shows
// up in a comparison, and calling it again with the same size gives the expected content.
QByteArray Jpeg(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

} // namespace

// The tests that use the network build their own TServers first and their devices after it. The
// devices need the ports while they are constructed, and being declared later they are also
// destroyed before the servers they talk to.
class TestPictureService : public QObject
{
    Q_OBJECT
private slots:
    void pictureIds_data();
    void pictureIds();
    void idTitles_data();
    void idTitles();
    void linesAreExact();
    void lineParsers_data();
    void lineParsers();
    void lengthPrefixIsEightBytesBigEndian();
    void uploadSendsTheFileAfterOk();
    void threeIdsOneMissingOnOneConnection();
    void idsThatAreNoNumbersNeverTravel();
    void brokenTransfersLeaveNoFile_data();
    void brokenTransfersLeaveNoFile();
    void silentServiceEndsWithinTheReadLimit();
    void refusedUploadRemovesItsFiles();
    void uploadReachesEveryDeviceThroughARound();
    void deleteReachesTheOtherDevices();
    void deleteOfAnUnknownPictureIsRefused();
    void waitingDownloadStartsAfterTheRunningOne();
};

// An id is digits, optionally followed by a point and more digits, with at most 30 characters in
// all. The rule is this strict because the id is written without quotes into the statement of the
// delete line and also becomes part of a file name.
void TestPictureService::pictureIds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("id");
    QTest::newRow("whole") << "45325" << true;
    QTest::newRow("decimal") << "45325.5" << true;
    QTest::newRow("ten decimals") << "46377.4305671296" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("comma") << "45325,5" << false;
    QTest::newRow("sign") << "-45325" << false;
    QTest::newRow("point only at end") << "45325." << false;
    QTest::newRow("no whole part") << ".5" << false;
    QTest::newRow("exponent") << "4e5" << false;
    QTest::newRow("blank") << " 45325" << false;
    QTest::newRow("path") << "../45325" << false;
    QTest::newRow("line break") << "45325\n" << false;
    QTest::newRow("statement") << "1 OR 1=1" << false;
    QTest::newRow("30 characters") << QString(30, QLatin1Char('9')) << true;
    QTest::newRow("31 characters") << QString(31, QLatin1Char('9')) << false;
}

void TestPictureService::pictureIds()
{
    QFETCH(QString, text);
    QFETCH(bool, id);
    QCOMPARE(IsPictureId(text), id);
    const TPictureFiles files(QStringLiteral("/data/"));
    // The paths apply the same rule themselves: for a text that is no id they are empty, so a
    // caller has to check for an empty path before using it.
    QCOMPARE(files.Picture(text).isEmpty(), !id);
    QCOMPARE(files.Thumbnail(text).isEmpty(), !id);
    if (id) {
        QCOMPARE(files.Picture(text), "/data/Image/" + text + ".jpg");
        QCOMPARE(files.Thumbnail(text), "/data/Image/small/" + text + ".jpg");
    }
}

void TestPictureService::idTitles_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    // 45325 days after 30.12.1899 is 03.02.2024 (not the 4th).
    QTest::newRow("comma") << "45325,5" << "45325.5" << "03.02.2024 12:00:00";
    QTest::newRow("point") << "45325.5" << "45325.5" << "03.02.2024 12:00:00";
    // Replacing the first comma gives "45325.5,1", which is still no id, so the whole reply counts
    // as having none.
    QTest::newRow("only the first comma") << "45325,5,1" << "" << "";
    QTest::newRow("blanks around") << " 45325,25\r" << "45325.25" << "03.02.2024 06:00:00";
    // Day 0 is 30.12.1899, so day 1 is the last day of that year.
    QTest::newRow("whole day") << "1" << "1" << "31.12.1899 00:00:00";
    // One second is about 0.0000115741 of a day, so this fraction is 86399 seconds, or 23:59:59.
    QTest::newRow("a second before midnight") << "45325,99998842593" << "45325.99998842593" << "03.02.2024 23:59:59";
    // The fraction is 86399.99999 seconds, which rounds to 86400. That has to carry into the date
    // and must not appear as 24:00:00 on the 3rd.
    QTest::newRow("rounds up to the next day") << "45325,9999999999" << "45325.9999999999" << "04.02.2024 00:00:00";
    QTest::newRow("no number") << "x" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void TestPictureService::idTitles()
{
    QFETCH(QString, reply);
    QFETCH(QString, id);
    QFETCH(QString, title);
    QCOMPARE(PictureIdOfReply(reply), id);
    QCOMPARE(PictureIdTitle(id), title);
    // An id written from a moment must pass through the reply parser unchanged. Both sides are
    // written anew from the moment, so the number of decimals in the row's own id does not matter.
    if (!id.isEmpty())
        QCOMPARE(PictureIdOfReply(PictureIdOfMoment(PictureIdMoment(id))), PictureIdOfMoment(PictureIdMoment(id)));
}

void TestPictureService::linesAreExact()
{
    // The first digit chooses the operation: 1 uploads, 2 downloads, 3 asks for an id and 4
    // deletes. Except for the id request, the company follows directly, so "212" is a download for
    // company 12.
    QCOMPARE(PictureIdRequestLine(), QStringLiteral("3"));
    QCOMPARE(PictureDownloadLine("12"), QStringLiteral("212"));
    // Company 12 and user 7 stand before the brace. Behind it come the id, then type 3, record 41,
    // the id again and the user again.
    QCOMPARE((TPictureUploadLine{"12", "7", "45325.5", 3, 41}.Text()), QStringLiteral("112;7{45325.5;3,41,45325.5,7"));
    QCOMPARE((TPictureDeleteLine{"12", "7", "45325.5"}.Text()),
             QStringLiteral("412;7{UPDATE TRESIM SET DID=7 WHERE RESIM=45325.5"));

    // And as the service receives them from the program.
    TServers s;
    TDevice a(s.sync, s.service, "7");
    s.service.AddPicture("12", "45000.25", Jpeg(10));
    const std::optional<TPictureService::TUploadResult> up = a.Upload(3, 41, Jpeg(100));
    QVERIFY(up && up->Accepted);
    // The fake service's fixed clock stands at noon, half a day past 45325, and the id carries ten
    // decimals.
    QCOMPARE(up->Id, QStringLiteral("45325.5000000000"));
    QVERIFY(a.Download({"45000.25"}));
    QVERIFY(a.Delete("45000.25"));
    // The lines are listed in the order of the calls. One upload accounts for two of them, the id
    // request and the upload itself, and a download sends its id on a line of its own after "212".
    QCOMPARE(s.service.Lines(), (QStringList{"3", "112;7{45325.5000000000;3,41,45325.5000000000,7", "212", "45000.25",
                                             "412;7{UPDATE TRESIM SET DID=7 WHERE RESIM=45000.25"}));
}

void TestPictureService::lineParsers_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("upload");
    QTest::addColumn<bool>("remove");
    QTest::newRow("upload") << "112;7{45325.5;3,41,45325.5,7" << true << false;
    // The company here is -1, so the digit 1 is followed by "-1" and the line still has to parse.
    QTest::newRow("upload before a login") << "1-1;7{45325.5;3,41,45325.5,7" << true << false;
    // The id and the user each occur twice in an upload line, and both copies must agree. This row
    // breaks the id, the next one the user.
    QTest::newRow("upload ids differ") << "112;7{45325.5;3,41,45325.6,7" << false << false;
    QTest::newRow("upload users differ") << "112;7{45325.5;3,41,45325.5,8" << false << false;
    QTest::newRow("upload type 9") << "112;7{45325.5;9,41,45325.5,7" << false << false;
    QTest::newRow("upload record 0") << "112;7{45325.5;3,0,45325.5,7" << false << false;
    QTest::newRow("upload quote") << "112;7{45325.5';3,41,45325.5',7" << false << false;
    QTest::newRow("delete") << "412;7{UPDATE TRESIM SET DID=7 WHERE RESIM=45325.5" << false << true;
    QTest::newRow("delete of another user") << "412;7{UPDATE TRESIM SET DID=8 WHERE RESIM=45325.5" << false << false;
    // The statement has to end with the id. A parser that stopped reading after 45325.5 would
    // accept this line and lose the rest of the condition.
    QTest::newRow("delete with more") << "412;7{UPDATE TRESIM SET DID=7 WHERE RESIM=45325.5 OR 1=1" << false << false;
}

void TestPictureService::lineParsers()
{
    QFETCH(QString, line);
    QFETCH(bool, upload);
    QFETCH(bool, remove);
    const std::optional<TPictureUploadLine> u = TPictureUploadLine::Parse(line);
    // Each line goes through both parsers, so a row also proves that an upload is not taken for a
    // delete or the reverse. Whatever is accepted must produce exactly the same line again, which
    // shows that parsing dropped nothing.
    QCOMPARE(bool(u), upload);
    if (u)
        QCOMPARE(u->Text(), line);
    const std::optional<TPictureDeleteLine> d = TPictureDeleteLine::Parse(line);
    QCOMPARE(bool(d), remove);
    if (d)
        QCOMPARE(d->Text(), line);
}

void TestPictureService::lengthPrefixIsEightBytesBigEndian()
{
    QCOMPARE(TPictureCodec::LengthPrefix(1234), QByteArray::fromHex("00000000000004d2"));
    // This value needs more than 32 bits, so a length cut down to an int on the way would show
    // here.
    QCOMPARE(TPictureCodec::LengthPrefix(0x0102030405LL), QByteArray::fromHex("0000000102030405"));
    QCOMPARE(TPictureCodec::LengthOfPrefix(QByteArray::fromHex("00000000000004d2")), 1234);
    // The prefix is read as a signed number, so a broken one can come out negative. A prefix that
    // is too short gives -1, which no real length can equal.
    QCOMPARE(TPictureCodec::LengthOfPrefix(QByteArray::fromHex("fffffffffffffffb")), -5);
    QCOMPARE(TPictureCodec::LengthOfPrefix(QByteArray::fromHex("0000")), -1);

    // Both directions decode through one zlib stream each: a line, a prefix
    // and bytes fed in arbitrary pieces come out whole.
    TPictureCodec out;
    // Each codec keeps its stream state from call to call, so the pieces must be fed in the order
    // in which they were encoded.
    TPictureCodec in;
    QByteArray packed = out.EncodeLine(QStringLiteral("ok é"));
    packed += out.EncodeBytes(TPictureCodec::LengthPrefix(3));
    packed += out.EncodeBytes("abc");
    QCOMPARE(uchar(packed.at(0)), uchar(0x78)); // zlib header
    for (char c : packed)
        QVERIFY(in.Feed(QByteArray(1, c)));
    // The line, the prefix and the bytes lie behind one another in the decoded data, so they have
    // to be taken in this order. Taking bytes first would eat into the line.
    QCOMPARE(in.TakeLine(), std::optional<QString>(QStringLiteral("ok é")));
    QCOMPARE(TPictureCodec::LengthOfPrefix(in.TakeBytes(8)), 3);
    // Asking for ten bytes when three are left returns those three and does not wait or fail.
    QCOMPARE(in.TakeBytes(10), QByteArray("abc"));
}

void TestPictureService::uploadSendsTheFileAfterOk()
{
    TServers s;
    TDevice a(s.sync, s.service, "7");
    const QByteArray bytes = Jpeg(200000);
    const std::optional<TPictureService::TUploadResult> up = a.Upload(1, 5, bytes);
    QVERIFY(up);
    QVERIFY(up->Connected);
    QVERIFY(up->Accepted);
    const QList<TFakePictureService::TUpload> uploads = s.service.Uploads();
    QCOMPARE(uploads.size(), 1);
    // 200000 is 0x30d40, padded in front with zeros to eight bytes.
    QCOMPARE(uploads.at(0).LengthPrefix, QByteArray::fromHex("0000000000030d40"));
    QCOMPARE(uploads.at(0).Bytes, bytes);
    QCOMPARE(s.service.Picture("12", up->Id), bytes);
    // One connection for the id, one for the upload.
    QCOMPARE(s.service.Connections(), 2);
    QVERIFY(a.Files().HasPicture(up->Id));
    QVERIFY(a.Files().HasThumbnail(up->Id));
    // The row is the service's change, not written here.
    QCOMPARE(a.Rows(), QString());
    // The two literals stand side by side without a comma, so they join into one entry and the log
    // holds a single change. It ends with type 1, record 5, the id in quotes and user 7.
    QCOMPARE(s.sync.ChangeLog("12"), (QStringList{"4010" "1;0:1,5,'45325.5000000000',7"}));
}

void TestPictureService::threeIdsOneMissingOnOneConnection()
{
    TServers s;
    TDevice a(s.sync, s.service, "7");
    s.service.AddPicture("12", "45000.1", Jpeg(70000));
    s.service.AddPicture("12", "45000.3", Jpeg(30));
    // All three ids get a row beforehand, so that the comparison at the end can tell the row that
    // was changed from those left alone.
    for (const char *id : {"45000.1", "45000.2", "45000.3"})
        a.db.Db().ExecuteSql("INSERT INTO TRESIM (TID,KID,RESIM,UID) VALUES (1,5,?,7)", {QString::fromLatin1(id)});
    const std::optional<TPictureService::TDownloadResult> result = a.Download({"45000.1", "45000.2", "45000.3"});
    QVERIFY(result);
    // A picture the service does not have is an ordinary answer and no failure: the transfer goes
    // on to the third id. Compare the broken transfers below, where the first fault ends
    // everything.
    QVERIFY(!result->Failed);
    QCOMPARE(result->Fetched, (QStringList{"45000.1", "45000.3"}));
    QCOMPARE(result->Missing, QStringList{"45000.2"});
    QCOMPARE(s.service.Connections(), 1);
    QCOMPARE(s.service.Lines(), (QStringList{"212", "45000.1", "212", "45000.2", "212", "45000.3"}));
    QFile first(a.Files().Picture("45000.1"));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), Jpeg(70000));
    QVERIFY(a.Files().HasThumbnail("45000.3"));
    QVERIFY(!a.Files().HasPicture("45000.2"));
    // Only the missing one is no longer listed.
    QCOMPARE(a.Rows(), QStringLiteral("1|5|45000.1|7|0\n1|5|45000.2|7|-1\n1|5|45000.3|7|0"));
    // No partly received file may stay behind under its temporary name, not even for the id that
    // was missing.
    QCOMPARE(QDir(a.Files().PictureFolder()).entryList({"*.part"}, QDir::Files), QStringList());
}

void TestPictureService::idsThatAreNoNumbersNeverTravel()
{
    TServers s;
    TDevice a(s.sync, s.service, "7");
    s.service.AddPicture("12", "45000.1", Jpeg(30));
    const std::optional<TPictureService::TDownloadResult> result =
        a.Download({"../../etc/passwd", "45000.1\r\n412;7{x", "45000.1"});
    QVERIFY(result);
    QCOMPARE(result->Fetched, QStringList{"45000.1"});
    QCOMPARE(s.service.Lines(), (QStringList{"212", "45000.1"}));
    // Nor does a delete of one.
    QVERIFY(!a.pictures.Delete("45000.1 OR 1=1", [](const auto &) {}));
}

void TestPictureService::brokenTransfersLeaveNoFile_data()
{
    // The fault travels as an int and is cast back in the test, so the enum needs no registration
    // as a meta type.
    QTest::addColumn<int>("fault");
    QTest::newRow("negative length") << int(TFakePictureService::TFault::NegativeLength);
    QTest::newRow("absurd length") << int(TFakePictureService::TFault::AbsurdLength);
    QTest::newRow("closed in the middle") << int(TFakePictureService::TFault::CloseMidFile);
}

void TestPictureService::brokenTransfersLeaveNoFile()
{
    QFETCH(int, fault);
    TServers s;
    TDevice a(s.sync, s.service, "7");
    s.service.AddPicture("12", "45000.1", Jpeg(50000));
    s.service.AddPicture("12", "45000.2", Jpeg(50));
    s.service.SetFault(TFakePictureService::TFault(fault));
    QElapsedTimer clock;
    clock.start();
    const std::optional<TPictureService::TDownloadResult> result = a.Download({"45000.1", "45000.2"});
    QVERIFY(result);
    QVERIFY(result->Failed);
    QVERIFY(result->Fetched.isEmpty());
    // The length is refused before anything is read, a broken stream as it
    // breaks: no waiting for the read limit.
    QVERIFY2(clock.elapsed() < 1900, qPrintable(QString::number(clock.elapsed())));
    // The transfer ended at the broken file: the next id was not asked for.
    QCOMPARE(s.service.Lines(), (QStringList{"212", "45000.1"}));
    // There is no name filter here, so both a finished picture and a temporary file would be
    // found. The thumbnail folder inside is not counted, because QDir::Files leaves folders out.
    QCOMPARE(QDir(a.Files().PictureFolder()).entryList(QDir::Files), QStringList());
}

void TestPictureService::silentServiceEndsWithinTheReadLimit()
{
    TServers s;
    TDevice a(s.sync, s.service, "7");
    // The short limit lets three operations run out one after another and still stay far below the
    // 5 seconds allowed at the end.
    a.pictures.ReadTimeoutMs = 300;
    s.service.SetFault(TFakePictureService::TFault::Silent);
    QElapsedTimer clock;
    clock.start();
    const std::optional<TPictureService::TUploadResult> up = a.Upload(1, 5, Jpeg(10));
    QVERIFY(up);
    // Connected stays true because the service did take the connection and only failed to answer.
    // This keeps silence apart from a service that cannot be reached, as the next test shows.
    QVERIFY(up->Connected);
    QVERIFY(!up->Accepted);
    const std::optional<TPictureService::TDownloadResult> down = a.Download({"45000.1"});
    QVERIFY(down && down->Failed);
    const std::optional<TPictureService::TDeleteResult> removed = a.Delete("45000.1");
    QVERIFY(removed && removed->Connected && !removed->Deleted);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

void TestPictureService::refusedUploadRemovesItsFiles()
{
    TServers s;
    TDevice a(s.sync, s.service, "7");
    // Nothing listens: no id, nothing written.
    a.pictures.Port = 1;
    std::optional<TPictureService::TUploadResult> up = a.Upload(1, 5, Jpeg(10));
    QVERIFY(up);
    QVERIFY(!up->Connected);
    QVERIFY(!up->Accepted);
    QVERIFY(up->Id.isEmpty());
    // The id comes and the files are written, the service refuses the
    // upload: no row will ever list them, so they go again.
    a.pictures.Port = s.service.Port();
    // This fault refuses the upload but still hands out an id. The result therefore carries an id
    // although nothing was stored, and a caller must go by Accepted and not by whether Id is
    // filled.
    s.service.SetFault(TFakePictureService::TFault::RefuseUploads);
    up = a.Upload(1, 5, Jpeg(10));
    QVERIFY(up);
    QVERIFY(up->Connected);
    QVERIFY(!up->Accepted);
    QCOMPARE(up->Id, QStringLiteral("45325.5000000000"));
    QCOMPARE(QDir(a.Files().PictureFolder()).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(a.Files().ThumbnailFolder()).entryList(QDir::Files), QStringList());
    QVERIFY(s.service.Uploads().isEmpty());
    // Without an entry in the change log, no device can learn of the refused picture in a later
    // round.
    QVERIFY(s.sync.ChangeLog("12").isEmpty());
}

void TestPictureService::uploadReachesEveryDeviceThroughARound()
{
    TServers s;
    TDevice a(s.sync, s.service, "7");
    // The second device is another user of the same company with its own database and folder, so
    // whatever it knows of the picture can only have come through the servers.
    TDevice b(s.sync, s.service, "8");
    const std::optional<TPictureService::TUploadResult> up = a.Upload(2, 17, Jpeg(5000));
    QVERIFY(up && up->Accepted);
    QVERIFY(a.Files().HasThumbnail(up->Id));
    QVERIFY(!b.Files().HasPicture(up->Id));
    // The uploader gets its row from the round, as every other device does.
    for (TDevice *d : {&a, &b}) {
        QVERIFY(RunRound(d->round));
        // The row is the same on both devices: UID stays 7, the user who uploaded, even in the
        // database of user 8, and DID is 0 while nobody has deleted the picture.
        QCOMPARE(d->Rows(), "2|17|" + up->Id + "|7|0");
    }
    // The other device fetches the file its row names.
    const std::optional<TPictureService::TDownloadResult> down = b.Download({up->Id});
    QVERIFY(down && !down->Failed);
    QCOMPARE(down->Fetched, QStringList{up->Id});
    QFile file(b.Files().Picture(up->Id));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), Jpeg(5000));
}

void TestPictureService::deleteReachesTheOtherDevices()
{
    TServers s;
    TDevice a(s.sync, s.service, "7");
    TDevice b(s.sync, s.service, "8");
    const std::optional<TPictureService::TUploadResult> up = a.Upload(1, 5, Jpeg(50));
    QVERIFY(up && up->Accepted);
    QVERIFY(RunRound(b.round));
    const std::optional<TPictureService::TDeleteResult> removed = b.Delete(up->Id);
    QVERIFY(removed && removed->Deleted);
    QVERIFY(!s.service.HasPicture("12", up->Id));
    // This is the first round of device a, so it receives its own upload and the delete by user 8
    // together. The row is not removed but keeps its place with DID set to 8.
    QVERIFY(RunRound(a.round));
    QCOMPARE(a.Rows(), "1|5|" + up->Id + "|7|8");
}

void TestPictureService::deleteOfAnUnknownPictureIsRefused()
{
    TServers s;
    TDevice a(s.sync, s.service, "7");
    s.service.AddPicture("13", "45000.1", Jpeg(5));
    // Another company's picture is not this company's to delete.
    const std::optional<TPictureService::TDeleteResult> removed = a.Delete("45000.1");
    // The service was reached and answered no, so Connected is true while Deleted is false.
    QVERIFY(removed && removed->Connected && !removed->Deleted);
    QVERIFY(s.service.HasPicture("13", "45000.1"));
    QVERIFY(s.sync.ChangeLog("12").isEmpty());
}

void TestPictureService::waitingDownloadStartsAfterTheRunningOne()
{
    TServers s;
    TDevice a(s.sync, s.service, "7");
    s.service.AddPicture("12", "45000.1", Jpeg(30));
    s.service.AddPicture("12", "45000.2", Jpeg(30));
    s.service.AddPicture("12", "45000.3", Jpeg(30));
    QList<QStringList> fetched;
    const auto copy = [](const QString &picture, const QString &small) { return QFile::copy(picture, small); };
    const auto done = [&](const TPictureService::TDownloadResult &r) { fetched << r.Fetched; };
    QSignalSpy finished(&a.pictures.thResimupload, &TWorker::Finished);
    // This one starts at once. The next two calls follow before the test returns to its event
    // loop, so they find it still running and have to wait.
    a.pictures.Download({1, 5, {"45000.1"}, copy}, done);
    // Only the latest of the waiting ones runs next.
    a.pictures.Download({1, 6, {"45000.2"}, copy}, done);
    // This request takes the place of the waiting one for 45000.2, which is then neither fetched
    // nor reported to its callback: two finishes and two results are expected for three calls.
    a.pictures.Download({1, 7, {"45000.3"}, copy}, done);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
    QCOMPARE(fetched, (QList<QStringList>{{"45000.1"}, {"45000.3"}}));
}

// The sockets, worker signals and waits need an application object with an event loop, but no
// window system, so the test also runs without a display.
QTEST_GUILESS_MAIN(TestPictureService)
#include "testPictureService.moc"
