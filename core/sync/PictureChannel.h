#pragma once
#include "ZlibPipe.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QIODevice;
class QTcpSocket;

// The picture service's wire: a zlib stream in each direction (level 5,
// sync-flushed after every piece), text lines in UTF-8 (sent with CR LF; a
// received line ends at LF, a CR before it is dropped) and files as a
// length-prefixed stream: an 8-byte signed byte count in network byte order
// followed by exactly that many bytes. The client and the project's server
// both speak through this codec.
class TPictureCodec
{
public:
    static constexpr int Level = 5;
    // Decoded bytes held before the reader takes them; compressed input
    // beyond that waits undecompressed.
    static constexpr qsizetype HoldBytes = 262144;

    QByteArray EncodeLine(const QString &line);
    QByteArray EncodeBytes(const QByteArray &bytes);
    // The 8-byte length prefix of a file of that many bytes.
    static QByteArray LengthPrefix(qint64 bytes);
    static qint64 LengthOfPrefix(const QByteArray &prefix);

    // Takes compressed bytes from the peer; false when they are no zlib
    // stream.
    bool Feed(const QByteArray &compressed);
    // Decompresses input that waited; false on a broken stream.
    bool Pump() { return Feed({}); }
    bool InputWaiting() const { return m_pipe.Leftover() > 0; }

    // Byte length (without CR LF) of the next complete line; -1 while none.
    qsizetype NextLineBytes() const;
    std::optional<QString> TakeLine();
    qsizetype Available() const { return m_plain.size(); }
    QByteArray TakeBytes(qsizetype most);

private:
    TZlibPipe m_pipe{Level};
    QByteArray m_plain;
};

// One connection to the picture service, blocking: the workers' upload,
// download and delete each open their own. Every read waits at most its
// time limit, so that a service that accepts and goes silent fails the
// transfer instead of holding it for ever.
class TPictureChannel
{
public:
    // How long one read may wait for the service.
    static constexpr int DefaultReadTimeoutMs = 30000;
    static constexpr qsizetype MaxLineBytes = 16384;
    // The largest picture file taken: a longer (or negative) length fails
    // the transfer before anything is read.
    static constexpr qint64 MaxFileBytes = 64LL * 1024 * 1024;

    TPictureChannel();
    ~TPictureChannel();
    TPictureChannel(const TPictureChannel &) = delete;
    TPictureChannel &operator=(const TPictureChannel &) = delete;

    bool Connect(const QString &host, quint16 port, int connectTimeoutMs);
    bool WriteLine(const QString &line);
    // The rest of file as a length-prefixed stream.
    bool WriteFile(QIODevice &file);
    // The next line, trimmed; nothing when the connection broke, the line is
    // longer than MaxLineBytes or none came within timeoutMs.
    std::optional<QString> ReadLine(int timeoutMs = DefaultReadTimeoutMs);
    // A length-prefixed file into out. False when the length is negative or
    // above maxBytes, the connection broke, or no bytes came for timeoutMs.
    bool ReadFile(QIODevice &out, int timeoutMs = DefaultReadTimeoutMs, qint64 maxBytes = MaxFileBytes);
    // Waits at most timeoutMs for the service to close the connection (it
    // does once it has stored what was sent); true when it did. Nothing is
    // read.
    bool WaitForPeerClose(int timeoutMs);
    // Waits until what was written has left, then closes.
    void Close();

private:
    bool Write(const QByteArray &bytes, int timeoutMs);
    // Waits for more decoded input; false on a timeout or a broken stream.
    bool ReadMore(int timeoutMs);

    std::unique_ptr<QTcpSocket> m_socket;
    std::unique_ptr<TPictureCodec> m_codec;
};

// The lines of the picture service (FID the company id, UID the user id).
// "3": a new picture id. "2" + FID, then the id: a picture's file.
QString PictureIdRequestLine();
QString PictureDownloadLine(const QString &fid);

// "1" FID ";" UID "{" id ";" TID "," KID "," id "," UID: an upload; the four
// values after ";" are the new pictures row in the order TID, KID, RESIM,
// UID, the order in which the synchronisation brings it back.
struct TPictureUploadLine
{
    QString Fid;
    QString Uid;
    QString Id;
    int RecordType = 0;
    qlonglong RecordId = 0;

    QString Text() const;
    // Nothing when the line is not an upload of a picture id for a record
    // type 1 to 8 and a record id above 0 by whole-number ids.
    static std::optional<TPictureUploadLine> Parse(const QString &line);
};

// "4" FID ";" UID "{UPDATE TRESIM SET DID=" UID " WHERE RESIM=" id: the
// delete, which carries the statement the service applies to its own
// pictures table.
struct TPictureDeleteLine
{
    QString Fid;
    QString Uid;
    QString Id;

    QString Text() const;
    static std::optional<TPictureDeleteLine> Parse(const QString &line);
};

// The service's replies.
inline constexpr QLatin1StringView PictureOk("ok");
inline constexpr QLatin1StringView PictureNotThere("yok");
