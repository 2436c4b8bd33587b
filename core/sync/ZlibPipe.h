#pragma once
#include <QByteArray>

#include <memory>

// The compression layer of the server channels: one zlib deflate stream out
// and one inflate stream in for the life of a connection, both with the zlib
// header. Every piece sent is sync-flushed, so that the peer can decompress
// it as soon as it arrives. The sync channel (level 9, UTF-16LE lines) and
// the picture channel (level 5, UTF-8 lines and files) both speak through it,
// on the client and in the project's server alike.
class TZlibPipe
{
public:
    explicit TZlibPipe(int level);
    ~TZlibPipe();
    TZlibPipe(const TZlibPipe &) = delete;
    TZlibPipe &operator=(const TZlibPipe &) = delete;

    // The compressed, sync-flushed bytes of plain; empty when the stream
    // failed.
    QByteArray Pack(const QByteArray &plain);

    // Takes compressed bytes from the peer and inflates into out. With
    // limit >= 0 it stops as soon as out holds more than limit bytes: what
    // is not inflated yet stays in the pipe (Leftover) for the next call, so
    // that input which would inflate far costs no more memory than the
    // limit. False when the bytes are no zlib stream.
    bool Unpack(const QByteArray &compressed, QByteArray &out, qsizetype limit = -1);
    // Compressed bytes taken but not yet inflated.
    qsizetype Leftover() const { return m_pending.size() - m_consumed; }

private:
    struct Streams;
    std::unique_ptr<Streams> m_z;
    QByteArray m_pending; // compressed input, inflated up to m_consumed
    qsizetype m_consumed = 0;
};
