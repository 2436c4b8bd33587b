/*
 * Keeps one deflate and one inflate stream alive across calls, so each piece is compressed with
 * the history of those before it. The peer must therefore inflate the pieces in the order packed,
 * with none missing. Unpack collects input in m_pending, and m_consumed marks how far it has been
 * inflated.
 */
#include "ZlibPipe.h"

#include <zlib.h>

struct TZlibPipe::Streams
{
    z_stream out{};
    z_stream in{};
    bool outOk = false;
    bool inOk = false;
};

TZlibPipe::TZlibPipe(int level)
    : m_z(std::make_unique<Streams>())
{
    m_z->outOk = deflateInit(&m_z->out, level) == Z_OK;
    m_z->inOk = inflateInit(&m_z->in) == Z_OK;
}

TZlibPipe::~TZlibPipe()
{
    if (m_z->outOk)
        deflateEnd(&m_z->out);
    if (m_z->inOk)
        inflateEnd(&m_z->in);
}

QByteArray TZlibPipe::Pack(const QByteArray &plain)
{
    QByteArray packed;
    if (!m_z->outOk)
        return packed;
    QByteArray input = plain;
    z_stream &z = m_z->out;
    z.next_in = reinterpret_cast<Bytef *>(input.data());
    z.avail_in = uInt(input.size());
    char buffer[16384];
    // A sync flush after every piece lets the peer decompress it at once.
    do {
        z.next_out = reinterpret_cast<Bytef *>(buffer);
        z.avail_out = sizeof buffer;
        if (deflate(&z, Z_SYNC_FLUSH) == Z_STREAM_ERROR)
            return {};
        // A full buffer may mean that more output is waiting: 40000 packed bytes take passes of
        // 16384, 16384 and 7232.
        packed.append(buffer, qsizetype(sizeof buffer - z.avail_out));
    } while (z.avail_out == 0);
    return packed;
}

bool TZlibPipe::Unpack(const QByteArray &compressed, QByteArray &out, qsizetype limit)
{
    if (!m_z->inOk)
        return false;
    if (m_consumed > 0 && m_consumed == m_pending.size()) {
        m_pending.clear();
        m_consumed = 0;
    }
    m_pending.append(compressed);
    z_stream &z = m_z->in;
    char buffer[16384];
    while (m_consumed < m_pending.size()) {
        // Tested before each pass and counting what out already held, so out can exceed the limit
        // by up to one buffer: with limit 1000, an empty out may end at 16384 bytes.
        if (limit >= 0 && out.size() > limit)
            break;
        z.next_in = reinterpret_cast<Bytef *>(m_pending.data() + m_consumed);
        z.avail_in = uInt(m_pending.size() - m_consumed);
        z.next_out = reinterpret_cast<Bytef *>(buffer);
        z.avail_out = sizeof buffer;
        const int rc = inflate(&z, Z_SYNC_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
            return false;
        m_consumed = m_pending.size() - qsizetype(z.avail_in);
        out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        // Z_BUF_ERROR with room left in the buffer means that inflate needs more input, which is
        // no failure; the next call goes on from here.
        if (rc == Z_STREAM_END || (rc == Z_BUF_ERROR && z.avail_out != 0))
            break;
    }
    // Keep the input small once most of it is inflated.
    if (m_consumed > 65536) {
        m_pending.remove(0, m_consumed);
        m_consumed = 0;
    }
    return true;
}
