#pragma once
#include "RequestLine.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>

#include <optional>

// The accounts side of the project's sync server: companies and their users,
// registration, the company lookups, e-mail check, approval, the login check,
// the account restore on a new device, the user list, and what the settings
// ask: a user's rights, the password change, the deletion of a company's
// account and the support site. TFakeSyncServer hands it every request that
// its real mode does not answer itself (the place lists go to TFakePlaces).
//
// Passwords are kept as salted keys (PasswordHash). What it holds can be
// kept in a file of its own (SetStateFile): rewritten whole after every
// change, read back when set, so that a server started again knows the
// companies and users it registered.
class TFakeAccounts
{
public:
    struct TCompany
    {
        int Fid = 0;
        QString Code;   // FKODU: 12 characters, typed by joining users
        QString RCode;  // RKODU
        QString Name, Owner, Email, Web, Mobile, Phone;
        QDateTime Registered;
    };
    struct TUser
    {
        int Uid = 0;
        int Fid = 0;
        QString DeviceId, Name, Email, PassKey, Mobile, Lang, Country, State, LangCode, CountryId, Platform;
        int Yetki = 1;  // 10 administrator
        int Durum = 0;  // 1 active, 0 waiting for approval, -1 rejected
        QDateTime Registered;
    };

    // The answer to an account request; nothing for any other operation.
    std::optional<QString> Reply(const TRequestLine &request);

    // The version flag that follows the login check's status letter.
    void SetVersionFlag(const QString &flag);
    bool SetStateFile(const QString &path);

    QList<TCompany> Companies() const;
    QList<TUser> Users() const;
    // A user straight into the books (tests); returns the user id.
    int AddUser(const TUser &user, const QString &password);
    int AddCompany(const TCompany &company);

private:
    QString Login(const TRequestLine &r);
    QString RegisterCompany(const TRequestLine &r);
    QString RegisterUser(const TRequestLine &r);
    QString Restore(const TRequestLine &r);
    QString Pending(const TRequestLine &r);
    QString Answer(const TRequestLine &r);
    QString UserList(const TRequestLine &r);
    QString RightsChange(const TRequestLine &r);
    QString PasswordChange(const TRequestLine &r);
    QString AccountDeletion(const TRequestLine &r);
    QString SupportSite(const TRequestLine &r) const;
    // The active administrator of the request's identity fields.
    TUser *Administrator(const TRequestLine &r);

    TCompany *CompanyById(int fid);
    TCompany *CompanyByCode(const QString &code);
    TUser *UserById(int uid);
    TUser *UserByEmail(const QString &email);
    // The user of the request's identity fields when its password is right.
    TUser *Authenticated(const TRequestLine &r);
    bool EmailTaken(const QString &email);
    QString CompanyValues(const TCompany &c) const;
    QString UserValues(const TUser &u) const;
    QString NewCode(int fid) const;
    void Save();
    bool Load(const QString &path);

    mutable QMutex m_lock;
    QList<TCompany> m_companies;
    QList<TUser> m_users;
    int m_nextFid = 1000;
    int m_nextUid = 0;
    QString m_versionFlag = QStringLiteral("1");
    QString m_stateFile;
};
