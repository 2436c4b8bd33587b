/*
 * Carries text lines over a TCP socket as packed UTF-16LE. On the way out WriteLine adds CR LF,
 * the codec packs the bytes and WriteAll sends them; on the way in ReadLine feeds what arrives to
 * the codec, which unpacks it into a buffer and cuts lines from it. Connect makes a new codec for
 * each new socket and Close drops both, so no leftover text or packing state reaches the next
 * connection.
 */
#include "DataChannel.h"

#include "ChannelSocket.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

TLineCodec::TLineCodec() = default;
TLineCodec::~TLineCodec() = default;

QByteArray TLineCodec::Encode(const QString &text)
{
    QByteArray plain;
    plain.reserve(text.size() * 2);
    for (QChar c : text) {
        // The low byte goes first: the letter A, U+0041, becomes 41 00.
        plain.append(char(c.unicode() & 0xFF));
        plain.append(char(c.unicode() >> 8));
    }
    return m_pipe.Pack(plain);
}

bool TLineCodec::Feed(const QByteArray &compressed, qsizetype maxPendingBytes)
{
    return m_pipe.Unpack(compressed, m_text, maxPendingBytes);
}

namespace {

// Compressed bytes taken from the socket at a time.
constexpr qint64 ReadChunkBytes = 65536;

// Byte offset of the first LF unit in UTF-16LE bytes; -1 when none.
qsizetype LineFeedAt(const QByteArray &bytes)
{
    // Steps by whole units, since the bytes 0A 00 can also straddle two characters: U+0A41
    // followed by U+4100 is 41 0A 00 41. An odd last byte waits for its other half.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        if (bytes.at(i) == '\n' && bytes.at(i + 1) == '\0')
            return i;
    return -1;
}

bool EndsWithCr(const QByteArray &bytes, qsizetype end)
{
    return end >= 2 && bytes.at(end - 2) == '\r' && bytes.at(end - 1) == '\0';
}

} // namespace

qsizetype TLineCodec::NextLineBytes() const
{
    const qsizetype lf = LineFeedAt(m_text);
    if (lf < 0)
        return -1;
    // For "ab" with CR LF the LF unit is at byte 6 and the line itself takes 4 bytes.
    return EndsWithCr(m_text, lf) ? lf - 2 : lf;
}

std::optional<QString> TLineCodec::TakeLine()
{
    const qsizetype lf = LineFeedAt(m_text);
    if (lf < 0)
        return std::nullopt;
    const qsizetype end = EndsWithCr(m_text, lf) ? lf - 2 : lf;
    QString line;
    line.reserve(end / 2);
    // The casts to uchar keep bytes of 80 and above from being extended with their sign and
    // spoiling the other half.
    for (qsizetype i = 0; i < end; i += 2)
        line.append(QChar(char16_t(uchar(m_text.at(i)) | (uchar(m_text.at(i + 1)) << 8))));
    m_text.remove(0, lf + 2);
    return line;
}

QString TrimLine(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Drops control characters as well as spaces, but leaves wider blanks such as U+00A0, which
    // QString's trimmed would remove.
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

TDataChannel::TDataChannel() = default;

TDataChannel::~TDataChannel()
{
    Close();
}

bool TDataChannel::Connect(const QString &host, quint16 port, int connectTimeoutMs)
{
    Close();
    m_socket = ConnectSocket(host, port, connectTimeoutMs);
    if (!m_socket)
        return false;
    m_codec = std::make_unique<TLineCodec>();
    return true;
}

bool TDataChannel::Connected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool TDataChannel::WriteLine(const QString &line)
{
    return Connected() && WriteAll(*m_socket, m_codec->Encode(line + QStringLiteral("\r\n")), DefaultReplyTimeoutMs);
}

std::optional<QString> TDataChannel::ReadLine(qsizetype maxBytes, int timeoutMs)
{
    if (!m_socket)
        return std::nullopt;
    // One deadline covers all the waits, so a reply that trickles in cannot stretch the time
    // limit.
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const qsizetype lineBytes = m_codec->NextLineBytes();
        if (lineBytes >= 0) {
            if (lineBytes > maxBytes)
                return std::nullopt;
            return TrimLine(*m_codec->TakeLine());
        }
        // Two bytes of slack for a CR that may still be followed by its LF.
        if (m_codec->PendingBytes() > maxBytes + 2)
            return std::nullopt;
        const int wait = deadline.isForever() ? -1 : int(qMax<qint64>(deadline.remainingTime(), 0));
        // Looks again after a failed wait, because the last bytes may have come in together with
        // the end of the connection.
        if (m_socket->bytesAvailable() == 0 && !m_socket->waitForReadyRead(wait)
            && m_socket->bytesAvailable() == 0)
            return std::nullopt;
        // Read and inflate in pieces, never beyond the line's limit.
        if (!m_codec->Feed(m_socket->read(ReadChunkBytes), maxBytes + 2))
            return std::nullopt;
        // When time is up, a line that is already complete is still returned by the next pass; a
        // partial one is given up.
        if (deadline.hasExpired() && m_codec->NextLineBytes() < 0)
            return std::nullopt;
    }
}

void TDataChannel::Close()
{
    CloseSocket(m_socket);
    m_codec.reset();
}

std::optional<QString> TDataChannel::Exchange(const QString &host, quint16 port, int connectTimeoutMs,
                                              const QString &line, qsizetype maxBytes,
                                              int replyTimeoutMs)
{
    TDataChannel channel;
    std::optional<QString> reply;
    if (channel.Connect(host, port, connectTimeoutMs) && channel.WriteLine(line))
        reply = channel.ReadLine(maxBytes, replyTimeoutMs);
    channel.Close();
    return reply;
}
