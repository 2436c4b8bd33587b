/*
 * Checks a typed login against accounts fixed in the build: OfBuild gathers the settings into one
 * value, and ReviewLogin compares the input with it, taking the current day from the caller.
 */
#include "ReviewAccounts.h"

#include "BuildSettings.h"

#include <QStringList>

TReviewAccounts TReviewAccounts::OfBuild()
{
    return {QString::fromUtf8(BuildSettings::ReviewAccounts), QString::fromUtf8(BuildSettings::ReviewPassword),
            QString::fromLatin1(BuildSettings::ReviewUser), QString::fromLatin1(BuildSettings::ReviewCompany),
            QDate::fromString(QString::fromLatin1(BuildSettings::ReviewAccountUntil), QStringLiteral("dd.MM.yyyy"))};
}

std::optional<TReviewLogin> ReviewLogin(const TReviewAccounts &accounts, const QString &email,
                                        const QString &password, const QDate &today)
{
    // The end date itself is already too late, and an empty password setting refuses even an empty
    // typed password.
    if (!accounts.Until.isValid() || accounts.Password.isEmpty() || !(today < accounts.Until))
        return std::nullopt;
    const QString typed = email.trimmed();
    bool listed = false;
    for (const QString &address : accounts.Emails.split(QLatin1Char(','), Qt::SkipEmptyParts))
        listed = listed || (!typed.isEmpty() && address.trimmed().compare(typed, Qt::CaseInsensitive) == 0);
    // The address matched regardless of case; the password has to match exactly.
    if (!listed || password != accounts.Password)
        return std::nullopt;
    return TReviewLogin{accounts.Uid, accounts.Fid, accounts.Password};
}
