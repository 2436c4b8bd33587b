/*
 * Builds and reads the one-line text of a request. Seven tags name the kind of request; under the
 * general tag a one-character code tells the rest apart, and one table links each operation to its
 * code and its name. Text joins the fields, Parse cuts such a line back into them, and Operation
 * reads the kind from Tag and, under the general tag, from Op. Text checks nothing, so fields of
 * the wrong length come back shifted or not at all.
 */
#include "RequestLine.h"

#include "BuildSettings.h"

#include <QStringList>

#include <array>

QString RequestTag2() { return QString::fromLatin1(BuildSettings::RequestTag2); }
QString RequestTag3() { return QString::fromLatin1(BuildSettings::RequestTag3); }
QString RequestTag5() { return QString::fromLatin1(BuildSettings::RequestTag5); }
QString RequestTag6() { return QString::fromLatin1(BuildSettings::RequestTag6); }
QString RequestTag7() { return QString::fromLatin1(BuildSettings::RequestTag7); }
QString RequestTag9() { return QString::fromLatin1(BuildSettings::RequestTag9); }
QString RequestTag10() { return QString::fromLatin1(BuildSettings::RequestTag10); }

namespace {

struct TOperationRow
{
    TOperation op;
    const char *code; // under the general tag; null for requests with their own tag
    const char *name;
};

// The array size must equal the number of rows: a missing one would be zero-filled and read as
// Unknown with a null name.
const std::array<TOperationRow, 26> Operations{{
    {TOperation::CountRequest, nullptr, "CountRequest"},
    {TOperation::DownloadRequest, nullptr, "DownloadRequest"},
    {TOperation::UpdateUpload, nullptr, "UpdateUpload"},
    {TOperation::InsertUpload, nullptr, "InsertUpload"},
    {TOperation::DeleteRequest, nullptr, "DeleteRequest"},
    {TOperation::GeneralTableUpdate, nullptr, "GeneralTableUpdate"},
    {TOperation::LoginCheck, "0", "LoginCheck"},
    {TOperation::FirstRunReport, "n", "FirstRunReport"},
    {TOperation::ErrorReport, "z", "ErrorReport"},
    {TOperation::UserListRequest, "c", "UserListRequest"},
    {TOperation::CompanyRegistration, "1", "CompanyRegistration"},
    {TOperation::UserRegistration, "2", "UserRegistration"},
    {TOperation::CompanyLookup, "3", "CompanyLookup"},
    {TOperation::CompanyRecordRequest, "4", "CompanyRecordRequest"},
    {TOperation::EmailTakenCheck, "m", "EmailTakenCheck"},
    {TOperation::ApprovalTest, "6", "ApprovalTest"},
    {TOperation::PendingApprovalQuery, "7", "PendingApprovalQuery"},
    {TOperation::ApprovalAnswer, "8", "ApprovalAnswer"},
    {TOperation::AccountRestore, "b", "AccountRestore"},
    {TOperation::PasswordChange, "r", "PasswordChange"},
    {TOperation::AccountDeletion, "t", "AccountDeletion"},
    {TOperation::SupportSiteRequest, "s", "SupportSiteRequest"},
    {TOperation::UserRightsChange, "l", "UserRightsChange"},
    {TOperation::CountryListRequest, "h", "CountryListRequest"},
    {TOperation::StateListRequest, "o", "StateListRequest"},
    {TOperation::CityListRequest, "p", "CityListRequest"},
}};

QStringList KnownTags()
{
    return {RequestTag2(), RequestTag3(), RequestTag5(), RequestTag6(),
            RequestTag7(), RequestTag9(), RequestTag10()};
}

// Parse cuts both the key and the tag to this length, so a tag of another length would never be
// found.
constexpr qsizetype TagLength = 7;

} // namespace

QString OperationCode(TOperation op)
{
    for (const TOperationRow &row : Operations)
        if (row.op == op && row.code)
            return QString::fromLatin1(row.code);
    return {};
}

QString OperationName(TOperation op)
{
    for (const TOperationRow &row : Operations)
        if (row.op == op)
            return QString::fromLatin1(row.name);
    return QStringLiteral("Unknown");
}

QString TRequestLine::Text() const
{
    return Op + Key + Company + Tag + Payload + RequestMark + User + QLatin1Char(';') + Password;
}

TOperation TRequestLine::Operation() const
{
    if (Tag == RequestTag2())
        return TOperation::CountRequest;
    if (Tag == RequestTag5())
        return TOperation::DownloadRequest;
    if (Tag == RequestTag6())
        return TOperation::UpdateUpload;
    if (Tag == RequestTag3())
        return TOperation::InsertUpload;
    if (Tag == RequestTag7())
        return TOperation::DeleteRequest;
    if (Tag == RequestTag9())
        return TOperation::GeneralTableUpdate;
    // Op counts only here; under the other tags it is not looked at. A code that is not in the
    // table ends as Unknown.
    if (Tag == RequestTag10())
        for (const TOperationRow &row : Operations)
            if (row.code && Op == QLatin1String(row.code))
                return row.op;
    return TOperation::Unknown;
}

std::optional<TRequestLine> TRequestLine::Parse(const QString &line)
{
    // One character of operation plus key and tag of 7 each make 15, the least a line can have.
    if (line.size() < 1 + 2 * TagLength)
        return std::nullopt;
    TRequestLine r;
    r.Op = line.left(1);
    r.Key = line.mid(1, TagLength);
    // The company id is digits (or "-1"); a tag starts with a digit and a
    // letter, so the first place where a known tag starts ends the company.
    const QStringList tags = KnownTags();
    qsizetype tagAt = -1;
    // The search starts behind the key, which may itself be a tag. With company 12 the key fills
    // positions 1 to 7 and the company 8 and 9, so the tag is found at 10 and the company is 10 -
    // 1 - 7 = 2 characters long.
    for (qsizetype p = 1 + TagLength; p + TagLength <= line.size() && tagAt < 0; ++p)
        if (tags.contains(line.mid(p, TagLength)))
            tagAt = p;
    if (tagAt < 0)
        return std::nullopt;
    r.Company = line.mid(1 + TagLength, tagAt - 1 - TagLength);
    r.Tag = line.mid(tagAt, TagLength);
    // The last mark ends the payload, so a payload may hold marks of its own; a user or password
    // must not.
    const qsizetype mark = line.lastIndexOf(RequestMark);
    // Catches -1 (no mark at all) as well as a mark that comes before the end of the tag.
    if (mark < tagAt + TagLength)
        return std::nullopt;
    r.Payload = line.mid(tagAt + TagLength, mark - tagAt - TagLength);
    const QString identity = line.mid(mark + 1);
    // Split at the first semicolon: the password may contain more of them, the user none.
    const qsizetype semicolon = identity.indexOf(QLatin1Char(';'));
    if (semicolon < 0)
        return std::nullopt;
    r.User = identity.left(semicolon);
    r.Password = identity.mid(semicolon + 1);
    return r;
}
