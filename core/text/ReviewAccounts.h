#pragma once
#include <QDate>
#include <QString>

#include <optional>

// Store-review accounts: e-mail addresses fixed in the build that log in on
// the local data without asking the server, until a date of the build.
// Empty by default, so a build without them has no such login.
struct TReviewAccounts
{
    QString Emails;   // separated by ","
    QString Password;
    QString Uid;
    QString Fid;
    QDate Until;      // invalid: no review account

    // The build's settings.
    static TReviewAccounts OfBuild();
};

struct TReviewLogin
{
    QString Uid, Fid, Pass;
};

// The review session of the typed e-mail and password before the end date;
// nothing for any other login, and always nothing without accounts.
std::optional<TReviewLogin> ReviewLogin(const TReviewAccounts &accounts, const QString &email,
                                        const QString &password, const QDate &today);
