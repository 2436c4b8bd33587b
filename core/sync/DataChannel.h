#pragma once
#include "ZlibPipe.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QTcpSocket;

// One direction pair of the sync wire: each side writes a zlib stream (with
// its header, level 9) that is sync-flushed after every line, and reads the
// peer's stream as it arrives. Lines are UTF-16LE without a byte-order mark;
// a line ends at its first LF (a 16-bit unit), and a CR before it is dropped.
// The client and the fake server both speak through this codec.
class TLineCodec
{
public:
    TLineCodec();
    ~TLineCodec();
    TLineCodec(const TLineCodec &) = delete;
    TLineCodec &operator=(const TLineCodec &) = delete;

    // The compressed bytes of text (the caller adds the line end).
    QByteArray Encode(const QString &text);
    // Takes compressed bytes from the peer; false when they are no zlib
    // stream. With maxPendingBytes >= 0 it stops decompressing as soon as the
    // decoded text not yet taken holds more than that: the rest of the input
    // waits undecompressed, so an over-long line costs no more memory than
    // the limit, however far it would inflate.
    bool Feed(const QByteArray &compressed, qsizetype maxPendingBytes = -1);
    // The next complete line, without its CR LF, not trimmed.
    std::optional<QString> TakeLine();
    // Bytes of decoded text that have arrived and are not yet a line.
    qsizetype PendingBytes() const { return m_text.size(); }
    // Byte length (without CR LF) of the line that TakeLine would return;
    // -1 while no line is complete.
    qsizetype NextLineBytes() const;

private:
    TZlibPipe m_pipe{9};
    QByteArray m_text; // decoded UTF-16LE bytes not yet taken
};

// Leading and trailing blanks and control characters removed.
QString TrimLine(const QString &text);

// One TCP connection to the sync server for one request: connect, write a
// line, read a line, close. Blocking; it serves the main thread's requests
// and the worker threads alike (each creates its own).
class TDataChannel
{
public:
    // Longest reply of an ordinary request, in bytes of encoded text.
    static constexpr qsizetype DefaultReplyBytes = 16384;
    // How long a reply may take once the request is written (and how long a
    // write may wait). Without a bound a server that accepts and never
    // answers would block for ever; the download, whose replies are longer,
    // takes its own.
    static constexpr int DefaultReplyTimeoutMs = 30000;

    TDataChannel();
    ~TDataChannel();
    TDataChannel(const TDataChannel &) = delete;
    TDataChannel &operator=(const TDataChannel &) = delete;

    bool Connect(const QString &host, quint16 port, int connectTimeoutMs);
    bool Connected() const;
    // Writes the line with CR LF.
    bool WriteLine(const QString &line);
    // The reply line, trimmed; nothing when the connection broke, the reply
    // took longer than timeoutMs or its line is longer than maxBytes.
    std::optional<QString> ReadLine(qsizetype maxBytes = DefaultReplyBytes,
                                    int timeoutMs = DefaultReplyTimeoutMs);
    void Close();

    // One request on a connection of its own: connect, write, read, close.
    static std::optional<QString> Exchange(const QString &host, quint16 port, int connectTimeoutMs,
                                           const QString &line,
                                           qsizetype maxBytes = DefaultReplyBytes,
                                           int replyTimeoutMs = DefaultReplyTimeoutMs);

private:
    std::unique_ptr<QTcpSocket> m_socket;
    std::unique_ptr<TLineCodec> m_codec;
};
