/*
 * Makes and checks the stored login key. HashPassword draws a salt and HashPasswordWith writes
 * scheme, count, salt and key as one text, which ReadStored takes apart for VerifyPassword and
 * IsPasswordHash. A check derives the key again with the salt and count of the stored text, so
 * scheme name, field order and key length must not change while older rows are to stay valid.
 */
#include "PasswordHash.h"

#include "Platform.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QStringList>

namespace {

const QString Scheme = QStringLiteral("pbkdf2-sha256");
constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;
// A stored count outside this range is no key this program wrote.
constexpr int MinIterations = 1000;
constexpr int MaxIterations = 10000000;

QByteArray DeriveKey(const QString &password, const QByteArray &salt, int iterations)
{
    // The key depends on the UTF-8 bytes; another encoding would change it for passwords with
    // non-ASCII letters.
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, KeyBytes);
}

struct TStoredKey
{
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

// On false, out may already hold the iteration count, so a caller must not use it.
bool ReadStored(const QString &stored, TStoredKey &out)
{
    // Base64 has no "$", so a written key splits into exactly four parts.
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != Scheme)
        return false;
    bool ok = false;
    out.iterations = parts.at(1).toInt(&ok);
    if (!ok || out.iterations < MinIterations || out.iterations > MaxIterations)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    const auto key = QByteArray::fromBase64Encoding(parts.at(3).toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    // The first two tests only tell whether the decoding worked; an empty field decodes without
    // error, so the salt's length is tested too.
    if (!salt || !key || salt.decoded.isEmpty() || key.decoded.size() != KeyBytes)
        return false;
    out.salt = salt.decoded;
    out.key = key.decoded;
    return true;
}

bool SameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    // OR never clears a bit, so diff ends as 0 only when every pair of bytes is equal.
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

} // namespace

QString HashPasswordWith(const QString &password, const QByteArray &salt, int iterations)
{
    return Scheme + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$')
        + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$')
        + QString::fromLatin1(DeriveKey(password, salt, iterations).toBase64());
}

QString HashPassword(const QString &password, TPlatform &platform)
{
    return HashPasswordWith(password, platform.RandomBytes(SaltBytes), PasswordHashIterations);
}

bool VerifyPassword(const QString &password, const QString &stored)
{
    TStoredKey key;
    if (!ReadStored(stored, key))
        return false;
    return SameBytes(DeriveKey(password, key.salt, key.iterations), key.key);
}

bool IsPasswordHash(const QString &stored)
{
    TStoredKey key;
    return ReadStored(stored, key);
}

// An empty password passes, as only the four characters are looked for.
bool PasswordAllowed(const QString &password)
{
    for (const QChar c : password)
        if (c == QChar(0x00A1) || c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return false;
    return true;
}

QString PasswordCharactersHint()
{
    return QStringLiteral("\u00A1  ;");
}
