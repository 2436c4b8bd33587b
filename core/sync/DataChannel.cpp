#include "DataChannel.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

#include <zlib.h>

struct TLineCodec::Streams
{
    z_stream out{};
    z_stream in{};
    bool outOk = false;
    bool inOk = false;
};

TLineCodec::TLineCodec()
    : m_z(std::make_unique<Streams>())
{
    m_z->outOk = deflateInit(&m_z->out, 9) == Z_OK;
    m_z->inOk = inflateInit(&m_z->in) == Z_OK;
}

TLineCodec::~TLineCodec()
{
    if (m_z->outOk)
        deflateEnd(&m_z->out);
    if (m_z->inOk)
        inflateEnd(&m_z->in);
}

QByteArray TLineCodec::Encode(const QString &text)
{
    QByteArray plain;
    plain.reserve(text.size() * 2);
    for (QChar c : text) {
        plain.append(char(c.unicode() & 0xFF));
        plain.append(char(c.unicode() >> 8));
    }
    QByteArray packed;
    if (!m_z->outOk)
        return packed;
    z_stream &z = m_z->out;
    z.next_in = reinterpret_cast<Bytef *>(plain.data());
    z.avail_in = uInt(plain.size());
    char buffer[16384];
    // A sync flush after every line lets the peer decompress it at once.
    do {
        z.next_out = reinterpret_cast<Bytef *>(buffer);
        z.avail_out = sizeof buffer;
        if (deflate(&z, Z_SYNC_FLUSH) == Z_STREAM_ERROR)
            return {};
        packed.append(buffer, qsizetype(sizeof buffer - z.avail_out));
    } while (z.avail_out == 0);
    return packed;
}

bool TLineCodec::Feed(const QByteArray &compressed, qsizetype maxPendingBytes)
{
    if (!m_z->inOk)
        return false;
    z_stream &z = m_z->in;
    QByteArray input = compressed;
    z.next_in = reinterpret_cast<Bytef *>(input.data());
    z.avail_in = uInt(input.size());
    char buffer[16384];
    while (z.avail_in > 0) {
        if (maxPendingBytes >= 0 && m_text.size() > maxPendingBytes)
            break;
        z.next_out = reinterpret_cast<Bytef *>(buffer);
        z.avail_out = sizeof buffer;
        const int rc = inflate(&z, Z_SYNC_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
            return false;
        m_text.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        if (rc == Z_STREAM_END || (rc == Z_BUF_ERROR && z.avail_out != 0))
            break;
    }
    return true;
}

namespace {

// Compressed bytes taken from the socket at a time.
constexpr qint64 ReadChunkBytes = 65536;

// Byte offset of the first LF unit in UTF-16LE bytes; -1 when none.
qsizetype LineFeedAt(const QByteArray &bytes)
{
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
    for (qsizetype i = 0; i < end; i += 2)
        line.append(QChar(char16_t(uchar(m_text.at(i)) | (uchar(m_text.at(i + 1)) << 8))));
    m_text.remove(0, lf + 2);
    return line;
}

QString TrimLine(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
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
    m_socket = std::make_unique<QTcpSocket>();
    m_codec = std::make_unique<TLineCodec>();
    m_socket->connectToHost(host, port);
    if (!m_socket->waitForConnected(connectTimeoutMs)) {
        Close();
        return false;
    }
    return true;
}

bool TDataChannel::Connected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool TDataChannel::WriteLine(const QString &line)
{
    if (!Connected())
        return false;
    const QByteArray bytes = m_codec->Encode(line + QStringLiteral("\r\n"));
    if (bytes.isEmpty() || m_socket->write(bytes) != bytes.size())
        return false;
    while (m_socket->bytesToWrite() > 0)
        if (!m_socket->waitForBytesWritten(DefaultReplyTimeoutMs))
            return false;
    return true;
}

std::optional<QString> TDataChannel::ReadLine(qsizetype maxBytes, int timeoutMs)
{
    if (!m_socket)
        return std::nullopt;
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
        if (m_socket->bytesAvailable() == 0 && !m_socket->waitForReadyRead(wait)
            && m_socket->bytesAvailable() == 0)
            return std::nullopt;
        // Read and inflate in pieces, never beyond the line's limit.
        if (!m_codec->Feed(m_socket->read(ReadChunkBytes), maxBytes + 2))
            return std::nullopt;
        if (deadline.hasExpired() && m_codec->NextLineBytes() < 0)
            return std::nullopt;
    }
}

void TDataChannel::Close()
{
    if (m_socket) {
        if (m_socket->state() != QAbstractSocket::UnconnectedState) {
            m_socket->disconnectFromHost();
            if (m_socket->state() != QAbstractSocket::UnconnectedState)
                m_socket->waitForDisconnected(1000);
        }
        m_socket.reset();
    }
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
