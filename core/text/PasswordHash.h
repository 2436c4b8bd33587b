#pragma once
#include <QByteArray>
#include <QString>

class TPlatform;

// The local login check keeps no password: the login row holds a salted
// PBKDF2 (HMAC-SHA-256) key of it, written as
//   "pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>"
// and the typed password is compared by deriving the key again. The salt is
// fresh for every stored key and comes from the platform's random source.

// Iterations of a key made now. Stored keys carry their own count, so the
// number can grow without invalidating older rows.
inline constexpr int PasswordHashIterations = 60000;

// The stored form of a password with a new random salt.
QString HashPassword(const QString &password, TPlatform &platform);
// The same with a given salt and iteration count (tests, and the check).
QString HashPasswordWith(const QString &password, const QByteArray &salt, int iterations);
// True when stored is a key in the form above and password derives it. The
// keys are compared in time independent of where they differ.
bool VerifyPassword(const QString &password, const QString &stored);
// True for a text in the stored form (a clear password of a file from
// before the keys never is one: it has no such prefix and no "$" fields).
bool IsPasswordHash(const QString &stored);

// A password the request line can carry: "¡" and ";" end the fields of the
// line's identity part, CR and LF end the line itself.
bool PasswordAllowed(const QString &password);
// What a page shows under a password refused for those characters (no
// message of the program names them): "¡  ;".
QString PasswordCharactersHint();
