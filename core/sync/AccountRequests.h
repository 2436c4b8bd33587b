#pragma once
#include "SyncContext.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

class TRequestChannel;

// What came back for a registration or approval request. A failed
// connection (no reply line) and a suppressed duplicate (nothing sent) are
// told apart from every reply the server wrote, so that "0" means the
// server's "0" and never a missing connection.
struct TAccountReply
{
    bool Replied = false; // a reply line came back
    QString Text;         // the reply, trimmed; empty when none came

    // A reply other than the refusals "0" and "x".
    bool Accepted() const;
    // The server's own reply was exactly this text.
    bool Is(const QString &text) const { return Replied && Text == text; }
};

// The values the company page and the user page collect.
struct TNewCompany
{
    QString Name, Owner, Email, Web, Mobile, Phone;
};

struct TNewUser
{
    QString CompanyId;  // the new company's id, or the local company row's
    QString DeviceId;
    QString Name, Email, Password, Mobile;
    QString SystemLanguage; // the desktop's language code
    QString Country, State; // names (new company only)
    QString LanguageCode;   // the chosen interface language's code
    QString CountryId;      // id of the chosen country (new company only)
    QString Platform;
    bool FirstOfCompany = false; // the new company's administrator
};

// The registration, lookup and approval requests of the login frame, on
// the main thread's request channel. Each blocks until the reply has come.
class TAccountRequests
{
public:
    TAccountRequests(TSyncContext &ctx, TRequestChannel &channel);

    TAccountReply CompanyRegistration(const TNewCompany &company);
    TAccountReply UserRegistration(const TNewUser &user);
    TAccountReply CompanyLookup(const QString &code);
    TAccountReply CompanyRecordRequest(const QString &code);
    TAccountReply EmailTakenCheck(const QString &email);
    TAccountReply AccountRestore(const QString &deviceId, const QString &email, const QString &password);
    TAccountReply ApprovalTest(const QString &uid);
    // fresh: sent even when the same line went out within the duplicate
    // window (the query repeated after an approval).
    TAccountReply PendingApprovalQuery(bool fresh = false);
    TAccountReply ApprovalAnswer(bool approve, const QString &pendingUid);

    // The reply of a company registration: the company id and its two
    // codes, the first three values of the company row.
    struct TRegisteredCompany
    {
        qlonglong Fid = 0;
        QString Code, RCode;
    };
    static std::optional<TRegisteredCompany> RegisteredCompany(const TAccountReply &reply);
    // An account restore's rows: the company row (13 values) and the user
    // row (17), each with its closing parenthesis, joined by "[;}".
    struct TRestoredRows
    {
        QVariantList Company, User;
    };
    static std::optional<TRestoredRows> RestoredRows(const QString &reply);

    // This device's login row of a registered user, as the 17 values of
    // YUSERS (the password's place filled by TLoginRows::InsertUser).
    static QVariantList LocalUserRow(qlonglong uid, const TNewUser &user, const QDateTime &registered);

    // The payloads as the server reads them.
    static QString CompanyValues(const TNewCompany &company);
    static QString UserValues(const TNewUser &user);

    // A whole line, and a line under the general tag with the session's
    // identity; fresh: sent even within the duplicate window.
    TAccountReply Send(const QString &line, bool fresh = false);
    TAccountReply General(const QString &op, const QString &payload, bool fresh = false);

private:
    TSyncContext &m_ctx;
    TRequestChannel &m_channel;
};
