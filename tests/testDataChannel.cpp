// The sync wire: zlib streams with header, sync-flushed lines, UTF-16LE
// without BOM, lines ended by an LF unit, the reply length limit and a
// server that closes, delays or never answers.
#include "DataChannel.h"
#include "FakeSyncServer.h"
#include "RequestLine.h"

#include <QtTest>

#include <zlib.h>

namespace {

// Inflates a whole zlib stream that was only sync-flushed.
QByteArray Inflate(const QByteArray &packed)
{
    // The zeroed struct selects zlib's default allocators, which inflateInit reads. Output is
    // limited to the 65536 bytes of one call, plenty for the short line checked here; longer text
    // would come back cut.
    z_stream z{};
    inflateInit(&z);
    QByteArray input = packed;
    z.next_in = reinterpret_cast<Bytef *>(input.data());
    z.avail_in = uInt(input.size());
    QByteArray out(65536, '\0');
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    // Z_FINISH would expect the end of the stream, which a sync-flushed stream does not have yet.
    inflate(&z, Z_SYNC_FLUSH);
    // avail_out is the room left over: after 8 bytes of output it is 65528, and 65536 - 65528
    // gives the length 8.
    out.resize(out.size() - qsizetype(z.avail_out));
    inflateEnd(&z);
    return out;
}

// Builds a complete request in which only the payload varies, so the tests can concentrate on the
// transport and the reply.
QString Line(const QString &payload)
{
    return TRequestLine{QStringLiteral("c"), RequestTag10(), QStringLiteral("-1"), RequestTag10(),
                        payload, QStringLiteral("0"), QStringLiteral("qvx")}.Text();
}

} // namespace

class TestDataChannel : public QObject
{
    Q_OBJECT
private slots:
    void encodesZlibStreamOfUtf16LeWithoutBom();
    void eachLineDecodesAsItArrives();
    void lineEndsOnlyAtLineFeedUnit();
    void trimsBlanksAndControls();
    void exchangeWithServer();
    void replyLengthLimit_data();
    void replyLengthLimit();
    void decompressingStopsAtTheLimit_data();
    void decompressingStopsAtTheLimit();
    void overLongCompressedReplyFails();
    void failures_data();
    void failures();
    void delayedReplyArrives();
    void refusedConnectionFails();
};

void TestDataChannel::encodesZlibStreamOfUtf16LeWithoutBom()
{
    TLineCodec codec;
    const QByteArray packed = codec.Encode(QStringLiteral("Aé\r\n"));
    QCOMPARE(uchar(packed.at(0)), uchar(0x78)); // zlib header,
    QCOMPARE(uchar(packed.at(1)), uchar(0xDA)); // level 9
    // Four characters give eight bytes, low byte first, é being E9 00. A byte order mark would add
    // FF FE in front. The explicit length is needed because the literal contains zero bytes.
    QCOMPARE(Inflate(packed), QByteArray("A\0\xE9\0\r\0\n\0", 8));
}

void TestDataChannel::eachLineDecodesAsItArrives()
{
    // Each codec keeps its zlib state from line to line, so one reader must get everything its
    // writer produced, in order.
    TLineCodec writer;
    TLineCodec reader;
    const QByteArray first = writer.Encode(QStringLiteral("first\r\n"));
    // Fed in pieces: nothing before the compressed data is in, then the line.
    QVERIFY(reader.Feed(first.left(first.size() / 2)));
    QCOMPARE(reader.NextLineBytes(), qsizetype(-1));
    // A socket may cut the data anywhere, so the second half goes in byte by byte.
    for (qsizetype i = first.size() / 2; i < first.size(); ++i)
        QVERIFY(reader.Feed(first.mid(i, 1)));
    QCOMPARE(reader.TakeLine(), std::optional<QString>(QStringLiteral("first")));
    QVERIFY(reader.Feed(writer.Encode(QStringLiteral("second\nthird"))));
    QCOMPARE(reader.TakeLine(), std::optional<QString>(QStringLiteral("second")));
    QCOMPARE(reader.TakeLine(), std::nullopt);
    // "third" has no line feed yet: its 5 characters stay pending as 10 bytes of UTF-16.
    QCOMPARE(reader.PendingBytes(), qsizetype(10));
}

void TestDataChannel::lineEndsOnlyAtLineFeedUnit()
{
    TLineCodec writer;
    TLineCodec reader;
    // U+0D0A is the bytes 0A 0D and U+0A00 the bytes 00 0A: neither ends a line.
    const QString text = QStringLiteral("a") + QChar(0x0D0A) + QChar(0x0A00) + QStringLiteral("b");
    QVERIFY(reader.Feed(writer.Encode(text + QStringLiteral("\r\n"))));
    // A search for a single 0A byte would end the line right after the "a". The decoder has to
    // compare whole two-byte units.
    QCOMPARE(reader.TakeLine(), std::optional<QString>(text));
}

void TestDataChannel::trimsBlanksAndControls()
{
    // Control characters go at both ends along with the blanks. The blank after \x01 also ends the
    // hex escape, which would otherwise take in the digits 12.
    QCOMPARE(TrimLine(QStringLiteral(" \t\x01 12,1 \r\x1F")), QStringLiteral("12,1"));
    QCOMPARE(TrimLine(QStringLiteral("   ")), QString());
}

void TestDataChannel::exchangeWithServer()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // The reply is set before the request is written, and the blanks around it must be gone when
    // ReadLine returns it.
    server.SetReply(TOperation::UserListRequest, TFakeSyncServer::Reply(QStringLiteral("  1,'Ayşe' ")));
    TDataChannel channel;
    QVERIFY(channel.Connect(QStringLiteral("127.0.0.1"), server.Port(), 2000));
    // Letters outside ASCII in both directions, so a wrong encoding on either side shows up.
    const QString line = Line(QStringLiteral("Çç¡"));
    QVERIFY(channel.WriteLine(line));
    QCOMPARE(channel.ReadLine(), std::optional<QString>(QStringLiteral("1,'Ayşe'")));
    channel.Close();
    QCOMPARE(server.Lines(), QStringList{line});
}

void TestDataChannel::replyLengthLimit_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<qsizetype>("maxBytes");
    QTest::addColumn<bool>("accepted");
    // The limit counts bytes of UTF-16 and is inclusive: 8192 characters are exactly 16384 bytes,
    // and one more character makes 16386.
    QTest::newRow("8192 characters fit 16384 bytes") << 8192 << TDataChannel::DefaultReplyBytes << true;
    QTest::newRow("8193 characters are too long") << 8193 << TDataChannel::DefaultReplyBytes << false;
    // Again exactly at the limit, 32768 * 2 = 65536, while the 40000 characters of the next row
    // need 80000 bytes.
    QTest::newRow("long download batch") << 32768 << qsizetype(65536) << true;
    QTest::newRow("longer than the batch allows") << 40000 << qsizetype(65536) << false;
}

void TestDataChannel::replyLengthLimit()
{
    QFETCH(int, characters);
    QFETCH(qsizetype, maxBytes);
    QFETCH(bool, accepted);
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::UserListRequest, TFakeSyncServer::OverLongLine(characters));
    TDataChannel channel;
    QVERIFY(channel.Connect(QStringLiteral("127.0.0.1"), server.Port(), 2000));
    QVERIFY(channel.WriteLine(Line(QString())));
    const std::optional<QString> reply = channel.ReadLine(maxBytes, 5000);
    QCOMPARE(reply.has_value(), accepted);
    // The reply may be dereferenced only when accepted; a line that is too long comes back as
    // nullopt.
    if (accepted)
        QCOMPARE(reply->size(), characters);
}

// A line that inflates far beyond the limit is never decompressed whole: the
// decoded text held stays within the limit and one inflate buffer.
void TestDataChannel::decompressingStopsAtTheLimit_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<qsizetype>("limit");
    QTest::newRow("20 million characters, ordinary limit") << 20'000'000 << TDataChannel::DefaultReplyBytes;
    QTest::newRow("20 million characters, largest download") << 20'000'000 << qsizetype(25 * 16384);
}

void TestDataChannel::decompressingStopsAtTheLimit()
{
    QFETCH(int, characters);
    QFETCH(qsizetype, limit);
    TLineCodec sender;
    TLineCodec receiver;
    // Pieces of 1048576 characters: 20 million take 20 rounds, the last one with 77056 characters.
    // No line feed is ever sent, so the receiver cannot finish a line and empty its buffer.
    const int piece = 1 << 20;
    qsizetype peak = 0;
    for (int sent = 0; sent < characters; sent += piece) {
        QVERIFY(receiver.Feed(sender.Encode(QString(std::min(piece, characters - sent), QLatin1Char('x'))), limit));
        peak = std::max(peak, receiver.PendingBytes());
    }
    QCOMPARE(receiver.NextLineBytes(), qsizetype(-1));
    // The lower bound shows that the limit was really reached. The upper one allows a single
    // buffer of 16384 bytes beyond it, so an ordinary limit of 16384 may peak at 32768.
    QVERIFY(peak > limit);
    QVERIFY2(peak <= limit + 16384, qPrintable(QString::number(peak)));
}

void TestDataChannel::overLongCompressedReplyFails()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // This line would fill 200 MB as UTF-16, yet the caller gets the same nullopt as for any other
    // failed read.
    server.SetReply(TOperation::UserListRequest, TFakeSyncServer::OverLongLine(100'000'000));
    TDataChannel channel;
    QVERIFY(channel.Connect(QStringLiteral("127.0.0.1"), server.Port(), 2000));
    QVERIFY(channel.WriteLine(Line(QString())));
    QCOMPARE(channel.ReadLine(TDataChannel::DefaultReplyBytes, 20000), std::nullopt);
}

void TestDataChannel::failures_data()
{
    // The action kind travels as an int, which QVariant knows without a metatype declaration, and
    // is cast back in the test.
    QTest::addColumn<int>("kind");
    QTest::newRow("closed without reply") << int(TFakeSyncServer::TAction::CloseWithoutReply);
    QTest::newRow("never answers") << int(TFakeSyncServer::TAction::NeverAnswer);
}

void TestDataChannel::failures()
{
    QFETCH(int, kind);
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    TFakeSyncServer::TAction action;
    action.kind = TFakeSyncServer::TAction::Kind(kind);
    server.SetReply(TOperation::UserListRequest, action);
    TDataChannel channel;
    QVERIFY(channel.Connect(QStringLiteral("127.0.0.1"), server.Port(), 2000));
    QVERIFY(channel.WriteLine(Line(QString())));
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(channel.ReadLine(TDataChannel::DefaultReplyBytes, 300), std::nullopt);
    // The time-out is 300 ms. The wide margin spares slow machines but still catches a ReadLine
    // that ignores the value it was given.
    QVERIFY(timer.elapsed() < 3000);
}

void TestDataChannel::delayedReplyArrives()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // The answer comes 300 ms late, so ReadLine has to wait with its default time-out instead of
    // giving up on an empty socket.
    server.SetReply(TOperation::UserListRequest, TFakeSyncServer::Reply(QStringLiteral("late"), 300));
    TDataChannel channel;
    QVERIFY(channel.Connect(QStringLiteral("127.0.0.1"), server.Port(), 2000));
    QVERIFY(channel.WriteLine(Line(QString())));
    QCOMPARE(channel.ReadLine(), std::optional<QString>(QStringLiteral("late")));
}

void TestDataChannel::refusedConnectionFails()
{
    // The port belonged to a server that ends with the inner block, so nothing should be listening
    // there when the channel connects.
    quint16 port = 0;
    {
        TFakeSyncServer server;
        QVERIFY(server.Listen());
        port = server.Port();
    }
    TDataChannel channel;
    QVERIFY(!channel.Connect(QStringLiteral("127.0.0.1"), port, 2000));
    // After a failed Connect the channel can still be called: writing reports false and reading
    // nullopt.
    QVERIFY(!channel.WriteLine(Line(QString())));
    QCOMPARE(channel.ReadLine(), std::nullopt);
}

QTEST_GUILESS_MAIN(TestDataChannel)
#include "testDataChannel.moc"
