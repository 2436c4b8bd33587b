/*
 * Speaks the picture service's wire over one blocking TCP connection, and builds and parses its
 * request lines. Outgoing lines and files are compressed by the codec and written to the socket.
 * Incoming bytes pass through ReadMore into the codec's plain buffer, from which ReadLine and
 * ReadFile take their share, so file bytes that arrive together with a reply line stay there for
 * the next call. Connect has to succeed before a transfer can.
 */
#include "PictureChannel.h"

#include "ChannelSocket.h"
#include "DataChannel.h"
#include "PictureId.h"
#include "RecordId.h"

#include <QDeadlineTimer>
#include <QIODevice>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QtEndian>

namespace {

// Bytes of a file taken from it or handed to the socket at a time.
constexpr qint64 ChunkBytes = 65536;
constexpr qsizetype PrefixBytes = 8;

} // namespace

// --- Codec ----------------------------------------------------------------

QByteArray TPictureCodec::EncodeLine(const QString &line)
{
    return m_pipe.Pack(line.toUtf8() + QByteArrayLiteral("\r\n"));
}

QByteArray TPictureCodec::EncodeBytes(const QByteArray &bytes)
{
    return m_pipe.Pack(bytes);
}

QByteArray TPictureCodec::LengthPrefix(qint64 bytes)
{
    QByteArray prefix(PrefixBytes, '\0');
    qToBigEndian<qint64>(bytes, prefix.data());
    return prefix;
}

// A prefix of another size than 8 bytes gives -1, which ReadFile refuses just like a negative
// length from the peer.
qint64 TPictureCodec::LengthOfPrefix(const QByteArray &prefix)
{
    return prefix.size() == PrefixBytes ? qFromBigEndian<qint64>(prefix.constData()) : -1;
}

bool TPictureCodec::Feed(const QByteArray &compressed)
{
    return m_pipe.Unpack(compressed, m_plain, HoldBytes);
}

qsizetype TPictureCodec::NextLineBytes() const
{
    const qsizetype lf = m_plain.indexOf('\n');
    if (lf < 0)
        return -1;
    // "ok\r\n" has its LF at index 3 and gives 2; "ok\n" gives 2 as well, and a lone "\n" gives 0,
    // an empty line.
    return lf > 0 && m_plain.at(lf - 1) == '\r' ? lf - 1 : lf;
}

std::optional<QString> TPictureCodec::TakeLine()
{
    const qsizetype end = NextLineBytes();
    if (end < 0)
        return std::nullopt;
    const QString line = QString::fromUtf8(m_plain.constData(), end);
    // The cut is made after the LF and not at end, so that a dropped CR goes too: of "ok\r\nXY"
    // just "XY" stays.
    m_plain.remove(0, m_plain.indexOf('\n') + 1);
    return line;
}

QByteArray TPictureCodec::TakeBytes(qsizetype most)
{
    const QByteArray bytes = m_plain.left(most);
    // Fewer than most bytes may be there, so the count removed is that of the bytes really taken.
    m_plain.remove(0, bytes.size());
    return bytes;
}

// --- Channel --------------------------------------------------------------

TPictureChannel::TPictureChannel() = default;

TPictureChannel::~TPictureChannel()
{
    Close();
}

bool TPictureChannel::Connect(const QString &host, quint16 port, int connectTimeoutMs)
{
    // An earlier connection is closed first, so one channel object can connect repeatedly, as an
    // upload does for its two steps.
    Close();
    m_socket = ConnectSocket(host, port, connectTimeoutMs);
    if (!m_socket)
        return false;
    // Each connection carries zlib streams of its own from their start, so the codec of an earlier
    // one cannot go on here.
    m_codec = std::make_unique<TPictureCodec>();
    return true;
}

bool TPictureChannel::Write(const QByteArray &bytes, int timeoutMs)
{
    return m_socket && WriteAll(*m_socket, bytes, timeoutMs);
}

bool TPictureChannel::WriteLine(const QString &line)
{
    return m_codec && Write(m_codec->EncodeLine(line), DefaultReadTimeoutMs);
}

bool TPictureChannel::WriteFile(QIODevice &file)
{
    if (!m_codec)
        return false;
    // The size is fixed before the first byte leaves, since the prefix announces it. It counts
    // from the file's current position.
    const qint64 size = file.size() - file.pos();
    if (size < 0 || !Write(m_codec->EncodeBytes(TPictureCodec::LengthPrefix(size)), DefaultReadTimeoutMs))
        return false;
    for (qint64 sent = 0; sent < size;) {
        // Never reads past the announced size, even if the file grows meanwhile: 150000 bytes go
        // as 65536, 65536 and 18928. A file that became shorter yields an empty chunk and fails
        // the transfer.
        const QByteArray chunk = file.read(std::min(ChunkBytes, size - sent));
        if (chunk.isEmpty() || !Write(m_codec->EncodeBytes(chunk), DefaultReadTimeoutMs))
            return false;
        sent += chunk.size();
    }
    return true;
}

bool TPictureChannel::ReadMore(int timeoutMs)
{
    // Input that waited undecompressed comes first.
    if (m_codec->InputWaiting()) {
        const qsizetype before = m_codec->Available();
        if (!m_codec->Pump())
            return false;
        // Waiting input may decode to nothing yet; then the socket has to supply more.
        if (m_codec->Available() > before)
            return true;
    }
    // Buffered bytes are checked before the wait, because waitForReadyRead waits for new data even
    // when some lies unread. The second check catches bytes that are there although the wait
    // failed, as when the peer sent them and closed.
    if (m_socket->bytesAvailable() == 0 && !m_socket->waitForReadyRead(timeoutMs)
        && m_socket->bytesAvailable() == 0)
        return false;
    // True means that the stream is intact, not that text was gained, so callers look at the
    // buffer again and loop.
    return m_codec->Feed(m_socket->read(ChunkBytes));
}

std::optional<QString> TPictureChannel::ReadLine(int timeoutMs)
{
    if (!m_socket)
        return std::nullopt;
    // One deadline covers the whole line, so a peer that sends a byte now and then cannot stretch
    // the wait.
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const qsizetype lineBytes = m_codec->NextLineBytes();
        if (lineBytes >= 0) {
            if (lineBytes > MaxLineBytes)
                return std::nullopt;
            return TrimLine(*m_codec->TakeLine());
        }
        // One byte of slack for a CR that may still be followed by its LF.
        if (m_codec->Available() > MaxLineBytes + 1 || deadline.hasExpired())
            return std::nullopt;
        // A negative time would make waitForReadyRead wait without limit, hence the lower bound of
        // 0.
        if (!ReadMore(int(qMax<qint64>(deadline.remainingTime(), 0))))
            return std::nullopt;
    }
}

bool TPictureChannel::ReadFile(QIODevice &out, int timeoutMs, qint64 maxBytes)
{
    if (!m_socket)
        return false;
    while (m_codec->Available() < PrefixBytes)
        if (!ReadMore(timeoutMs))
            return false;
    const qint64 size = TPictureCodec::LengthOfPrefix(m_codec->TakeBytes(PrefixBytes));
    if (size < 0 || size > maxBytes)
        return false;
    for (qint64 received = 0; received < size;) {
        // Every wait for the next bytes has the time limit of its own.
        if (m_codec->Available() == 0 && !ReadMore(timeoutMs))
            return false;
        // Takes no more than the file still lacks, so bytes behind it stay in the codec for the
        // next reply. On a failure, what was already written to out remains there for the caller
        // to discard.
        const QByteArray bytes = m_codec->TakeBytes(qsizetype(std::min<qint64>(size - received, ChunkBytes)));
        if (out.write(bytes) != bytes.size())
            return false;
        received += bytes.size();
    }
    return true;
}

bool TPictureChannel::WaitForPeerClose(int timeoutMs)
{
    if (!m_socket)
        return false;
    // The state is tested first because waitForDisconnected reports failure on a socket that is
    // already disconnected.
    return m_socket->state() == QAbstractSocket::UnconnectedState || m_socket->waitForDisconnected(timeoutMs);
}

void TPictureChannel::Close()
{
    CloseSocket(m_socket);
    m_codec.reset();
}

// --- Lines ----------------------------------------------------------------

namespace {

// A company or user id as the lines carry it: an optional "-" and digits
// (the company is -1 before a login).
const QString IdentityPattern = QStringLiteral("(-?[0-9]{1,18})");
// Checks just the shape, digits with an optional fraction; the parsers leave the final word to
// IsPictureId.
const QString PicturePattern = QStringLiteral("([0-9]+(?:\\.[0-9]+)?)");

} // namespace

QString PictureIdRequestLine()
{
    return QStringLiteral("3");
}

QString PictureDownloadLine(const QString &fid)
{
    return QStringLiteral("2") + fid;
}

QString TPictureUploadLine::Text() const
{
    return QStringLiteral("1") + Fid + QLatin1Char(';') + Uid + QLatin1Char('{') + Id + QLatin1Char(';')
        + QString::number(RecordType) + QLatin1Char(',') + QString::number(RecordId) + QLatin1Char(',') + Id
        + QLatin1Char(',') + Uid;
}

std::optional<TPictureUploadLine> TPictureUploadLine::Parse(const QString &line)
{
    // "17;42{5.1;3,900,5.1,42" splits into operation 1, company 7, user 42, picture 5.1, type 3
    // and record 900. The limit of 18 digits keeps the record id within a qlonglong.
    static const QRegularExpression form(QStringLiteral("\\A1") + IdentityPattern + QStringLiteral(";")
                                         + IdentityPattern + QStringLiteral("\\{") + PicturePattern
                                         + QStringLiteral(";([1-8]),([0-9]{1,18}),") + PicturePattern
                                         + QStringLiteral(",") + IdentityPattern + QStringLiteral("\\z"));
    const QRegularExpressionMatch m = form.match(line);
    // Picture and user id each stand twice in the line, and both places must agree: the example
    // above with 43 at its end gives nothing.
    if (!m.hasMatch() || m.captured(3) != m.captured(6) || m.captured(2) != m.captured(7)
        || !IsPictureId(m.captured(3)) || !IdAboveZero(m.captured(5)))
        return std::nullopt;
    return TPictureUploadLine{m.captured(1), m.captured(2), m.captured(3), m.captured(4).toInt(),
                              m.captured(5).toLongLong()};
}

QString TPictureDeleteLine::Text() const
{
    return QStringLiteral("4") + Fid + QLatin1Char(';') + Uid + QStringLiteral("{UPDATE TRESIM SET DID=") + Uid
        + QStringLiteral(" WHERE RESIM=") + Id;
}

std::optional<TPictureDeleteLine> TPictureDeleteLine::Parse(const QString &line)
{
    // The statement has to match word for word, with numbers in its two places, and the user in it
    // must equal the one before the brace.
    static const QRegularExpression form(QStringLiteral("\\A4") + IdentityPattern + QStringLiteral(";")
                                         + IdentityPattern + QStringLiteral("\\{UPDATE TRESIM SET DID=")
                                         + IdentityPattern + QStringLiteral(" WHERE RESIM=") + PicturePattern
                                         + QStringLiteral("\\z"));
    const QRegularExpressionMatch m = form.match(line);
    if (!m.hasMatch() || m.captured(2) != m.captured(3) || !IsPictureId(m.captured(4)))
        return std::nullopt;
    return TPictureDeleteLine{m.captured(1), m.captured(2), m.captured(4)};
}
