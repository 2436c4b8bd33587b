#pragma once
#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

class TDatabase;
class TPlatform;

// The local rows of the login and the registration, read and written with
// bound values: this device's login row (YUSERS), its company row
// (YFIRMA), the remember-password switch and login count (ZAYARLAR), and
// the local reset.
//
// Passwords: the login row keeps a salted key of the password in PHASH
// (PasswordHash.h); PASS holds the password itself only while the user
// wants it remembered, and the database file is then kept readable by its
// owner only. A row of a file from before the keys has its password in
// PASS and no key: it still matches, and the first login converts it.
class TLoginRows
{
public:
    TLoginRows(TDatabase &db, TPlatform &platform);

    struct TLogin
    {
        QString Uid, Fid, Yetki, Email, Name;
    };

    // E-mail of the active login row (DURUM > 0), of a waiting one (0).
    QString SessionEmail();
    QString WaitingEmail();
    // The active login row (company id and user id above 0).
    std::optional<TLogin> SessionRow();
    // The first login row with a user id above 0, whatever its state.
    std::optional<TLogin> AnyLoginRow();
    QString CompanyId();                    // FID of the company row (> 0)
    QString CompanyName();                  // FIRMA of the company row (> 0)
    QString WaitingCompanyName();           // FIRMA of a company row with DURUM 0
    struct TCompanyLine { QString Code, Name; };
    std::optional<TCompanyLine> ActiveCompany(); // DURUM > 0 and FID > 0

    // The active row whose e-mail is typed and whose key (or, in an old
    // file, whose stored password) the typed password matches. An old row
    // that matches is converted at once.
    std::optional<TLogin> Match(const QString &email, const QString &password);
    // True when the password is the active row's (key or old password).
    bool PasswordMatches(const QString &password);

    // The switch LOGIN of ZAYARLAR: -1 remember, 0 not.
    bool RememberOn();
    // The remembered password; empty when remembering is off.
    QString RememberedPassword();
    // Remembering on: the switch and the password stored, the file made
    // owner-only. Off: the switch cleared and the password removed.
    bool SetRemember(bool on, const QString &password = QString());
    // A new password of the active rows (a login the server accepted): its
    // key, and the password itself only while remembering is on.
    bool StorePassword(const QString &password);
    // LTARIH today, LSAY + 1.
    void NoteLogin(const QDate &today);
    // This user still waits for approval.
    void SetWaiting();
    // The pending user's row, where one exists here, gets the answer.
    void SetUserState(qlonglong uid, int durum);
    // The waiting user was approved.
    void ActivateLogin();

    // The server's company row (13 values of YFIRMA) and user row (17 of
    // YUSERS) as bound values; the user row's PASS is replaced by the key of
    // password (and the password itself only while remembering is on).
    bool InsertCompany(const QVariantList &values);
    bool InsertUser(QVariantList values, const QString &password);
    void DeleteCompanies();
    void DeleteUsers();
    void DeleteRegisteredRows(); // company and user rows with ids above 0

    // The local reset: every record, picture and user table emptied, the
    // change number back to 0, the place and cash-account slots emptied and
    // the defaults written (office place, three accounts). The settings row
    // and the version row stay.
    void DBClear(int language);

    // The statements of DBClear, in order (for its test).
    static QStringList ClearStatements(int language);

private:
    QString PasswordColumnValue(const QString &password);
    void KeepFilePrivate();

    TDatabase &m_db;
    TPlatform &m_platform;
};
