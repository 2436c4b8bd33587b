/*
 * Builds each account request as one line, sends it over the request channel and turns the reply
 * into typed values. Most requests go through General, which fills in the session's identity;
 * registration of a user, restore and the approval answer put other values in some of those places
 * and call Send themselves. The static helpers use no session state: they write the value lists
 * the server receives and read its rows back, giving nothing when a reply does not have the
 * expected shape.
 */
#include "AccountRequests.h"

#include "DataChannel.h"
#include "RequestChannel.h"
#include "RequestLine.h"
#include "RecordId.h"
#include "ServerRows.h"
#include "SqlText.h"
#include "StatementCheck.h"

#include <QStringList>

bool TAccountReply::Accepted() const
{
    // An empty reply line is not accepted either, though the server did reply.
    return Replied && !Text.isEmpty() && Text != QLatin1String("0") && Text != QLatin1String("x");
}

TAccountRequests::TAccountRequests(TSyncContext &ctx, TRequestChannel &channel)
    : m_ctx(ctx), m_channel(channel)
{
}

TAccountReply TAccountRequests::Send(const QString &line, bool fresh)
{
    // Must come before the send, since the channel holds back a line it remembers as sent a moment
    // ago.
    if (fresh)
        m_channel.ForgetRequest(line);
    TAccountReply reply;
    // Text is filled only when a reply line came, so whatever ConDBGet returns without one is
    // never taken for the server's words.
    const QString text = TrimLine(m_channel.ConDBGet(line, &reply.Replied));
    if (reply.Replied)
        reply.Text = text;
    return reply;
}

TAccountReply TAccountRequests::General(const QString &op, const QString &payload, bool fresh)
{
    return Send(TRequestLine{op, RequestTag10(), m_ctx.SessionFID, RequestTag10(), payload, m_ctx.SessionUID,
                             m_ctx.SessionPass}
                    .Text(),
                fresh);
}

QString TAccountRequests::CompanyValues(const TNewCompany &c)
{
    // Language 1 and state 1: the company is active at once.
    return QStringList{SqlString(c.Name),  SqlString(c.Owner),  SqlString(c.Email),
                       SqlString(c.Web),   SqlString(c.Mobile), SqlString(c.Phone)}
               .join(QLatin1Char(','))
        + QStringLiteral(",1,1");
}

QString TAccountRequests::UserValues(const TNewUser &u)
{
    // A code shorter than two characters counts as no choice, and the desktop's language goes
    // instead. LocalUserRow follows the same rule, so that the server's row and the local one
    // agree.
    const QString languageCode = u.LanguageCode.size() >= 2 ? u.LanguageCode : u.SystemLanguage;
    // The password goes as it was typed: trimming it would register another
    // password than the one the user logs in with.
    QStringList values{u.CompanyId,
                       SqlString(u.DeviceId),
                       SqlString(u.Name),
                       SqlString(u.Email),
                       SqlQuoted(u.Password),
                       SqlString(u.Mobile),
                       SqlString(u.SystemLanguage),
                       u.FirstOfCompany ? SqlString(u.Country) : QStringLiteral("Null"),
                       u.FirstOfCompany ? SqlString(u.State) : QStringLiteral("Null"),
                       SqlString(languageCode),
                       u.FirstOfCompany ? SqlString(u.CountryId) : QStringLiteral("Null"),
                       SqlString(u.Platform)};
    // The last two values are 10 and 1 for the first user of a company, 1 and 0 for anyone else;
    // LocalUserRow has to store the same pair.
    return values.join(QLatin1Char(',')) + (u.FirstOfCompany ? QStringLiteral(",10,1") : QStringLiteral(",1,0"));
}

std::optional<TAccountRequests::TRegisteredCompany> TAccountRequests::RegisteredCompany(const TAccountReply &reply)
{
    if (!reply.Accepted())
        return std::nullopt;
    // For example 12,'AB','CD' gives Fid 12, Code AB and RCode CD. A fourth value, or a number
    // where a code belongs, gives nothing.
    const std::optional<QList<TSqlLiteral>> values = ReadLiteralList(reply.Text);
    if (!values || values->size() != 3 || values->at(1).kind != TSqlLiteral::Text
        || values->at(2).kind != TSqlLiteral::Text)
        return std::nullopt;
    const std::optional<qlonglong> fid = values->at(0).Integer();
    if (!fid || *fid <= 0)
        return std::nullopt;
    return TRegisteredCompany{*fid, values->at(1).TextValue(), values->at(2).TextValue()};
}

namespace {

// A row of the restore reply without its closing parenthesis.
QString WithoutClosing(const QString &part)
{
    const QString t = part.trimmed();
    // A row without its parenthesis, as in a reply that was cut short, gives an empty string
    // instead of its partial values.
    return t.endsWith(QLatin1Char(')')) ? t.left(t.size() - 1) : QString();
}

const QString RestoreSeparator = QStringLiteral("[;}");

} // namespace

std::optional<TAccountRequests::TRestoredRows> TAccountRequests::RestoredRows(const QString &reply)
{
    // The first separator divides the reply: 5,'A')[;}7,5,'B') is read as the company values 5,'A'
    // and the user values 7,5,'B'.
    const qsizetype cut = reply.indexOf(RestoreSeparator);
    if (cut < 0)
        return std::nullopt;
    const std::optional<QVariantList> company =
        ServerRowValues(CompanyRowTable(), WithoutClosing(reply.left(cut)));
    const std::optional<QVariantList> user =
        ServerRowValues(UserRowTable(), WithoutClosing(reply.mid(cut + RestoreSeparator.size())));
    // Both rows must have been read before their values are looked at. The user row starts with
    // the user's id and the company's id, as in LocalUserRow, and both must be above zero.
    if (!company || !user || !IdAboveZero(company->at(0).toString()) || !IdAboveZero(user->at(0).toString())
        || !IdAboveZero(user->at(1).toString()))
        return std::nullopt;
    return TRestoredRows{*company, *user};
}

// Follows the order of UserValues with the user id put in front and the registration time and an
// empty value at the end. A change to one list has to be made in the other.
QVariantList TAccountRequests::LocalUserRow(qlonglong uid, const TNewUser &u, const QDateTime &registered)
{
    // Blank text is stored as null, not as an empty string; other text loses its outer white
    // space.
    const auto text = [](const QString &t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed()); };
    const QString languageCode = u.LanguageCode.size() >= 2 ? u.LanguageCode : u.SystemLanguage;
    return {uid,
            u.CompanyId.toLongLong(),
            text(u.DeviceId),
            text(u.Name),
            text(u.Email),
            QVariant(),
            text(u.Mobile),
            text(u.SystemLanguage),
            u.FirstOfCompany ? text(u.Country) : QVariant(),
            u.FirstOfCompany ? text(u.State) : QVariant(),
            text(languageCode),
            u.FirstOfCompany ? text(u.CountryId) : QVariant(),
            text(u.Platform),
            u.FirstOfCompany ? 10 : 1,
            u.FirstOfCompany ? 1 : 0,
            registered,
            QVariant()};
}

TAccountReply TAccountRequests::CompanyRegistration(const TNewCompany &company)
{
    return General(OperationCode(TOperation::CompanyRegistration), CompanyValues(company));
}

// The company field takes the id given with the new user, not the session's.
TAccountReply TAccountRequests::UserRegistration(const TNewUser &user)
{
    // The user and password fields carry "2" and "2": the user has neither
    // an id nor a login yet.
    return Send(TRequestLine{OperationCode(TOperation::UserRegistration), RequestTag10(), user.CompanyId,
                             RequestTag10(), UserValues(user), QStringLiteral("2"), QStringLiteral("2")}
                    .Text());
}

TAccountReply TAccountRequests::CompanyLookup(const QString &code)
{
    return General(OperationCode(TOperation::CompanyLookup), code.trimmed());
}

TAccountReply TAccountRequests::CompanyRecordRequest(const QString &code)
{
    return General(OperationCode(TOperation::CompanyRecordRequest), code.trimmed());
}

TAccountReply TAccountRequests::EmailTakenCheck(const QString &email)
{
    return General(OperationCode(TOperation::EmailTakenCheck), email);
}

TAccountReply TAccountRequests::AccountRestore(const QString &deviceId, const QString &email,
                                               const QString &password)
{
    // The e-mail and password stand where General sends the session's user id and password, and
    // the device id is the payload.
    return Send(TRequestLine{OperationCode(TOperation::AccountRestore), RequestTag10(), m_ctx.SessionFID,
                             RequestTag10(), deviceId, email, password}
                    .Text());
}

TAccountReply TAccountRequests::ApprovalTest(const QString &uid)
{
    return General(OperationCode(TOperation::ApprovalTest), uid);
}

TAccountReply TAccountRequests::PendingApprovalQuery(bool fresh)
{
    return General(OperationCode(TOperation::PendingApprovalQuery), QString(), fresh);
}

TAccountReply TAccountRequests::ApprovalAnswer(bool approve, const QString &pendingUid)
{
    // The payload is the verdict, 1 or -1. The user field names the user being judged, while the
    // password is still that of the session's user, who answers.
    return Send(TRequestLine{OperationCode(TOperation::ApprovalAnswer), RequestTag10(), m_ctx.SessionFID,
                             RequestTag10(), approve ? QStringLiteral("1") : QStringLiteral("-1"), pendingUid,
                             m_ctx.SessionPass}
                    .Text());
}
