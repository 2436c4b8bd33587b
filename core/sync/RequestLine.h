#pragma once
#include <QString>

#include <optional>

// The request tags, fixed when the program is built and known to the server.
QString RequestTag2();  // change count
QString RequestTag3();  // insert upload
QString RequestTag5();  // change download
QString RequestTag6();  // update upload
QString RequestTag7();  // delete
QString RequestTag9();  // general-table update
QString RequestTag10(); // every other request

// The mark between the payload and the user field, and the one between a
// record id and its SET list in an update upload.
inline constexpr QChar RequestMark = QChar(0x00A1);  // "¡"
inline constexpr QChar UpdateIdMark = QChar(0x00BA); // "º"

// Every request the program sends. The tag names the request; the requests
// under the general tag are told apart by their operation code.
enum class TOperation {
    Unknown,
    CountRequest,
    DownloadRequest,
    UpdateUpload,
    InsertUpload,
    DeleteRequest,
    GeneralTableUpdate,
    LoginCheck,
    FirstRunReport,
    ErrorReport,
    UserListRequest,
    CompanyRegistration,
    UserRegistration,
    CompanyLookup,
    CompanyRecordRequest,
    EmailTakenCheck,
    ApprovalTest,
    PendingApprovalQuery,
    ApprovalAnswer,
    AccountRestore,
    PasswordChange,
    AccountDeletion,
    SupportSiteRequest,
    UserRightsChange,
    CountryListRequest,
    StateListRequest,
    CityListRequest,
};

// Operation code of a request sent under the general tag; empty for the
// requests that have a tag of their own.
QString OperationCode(TOperation op);
// Name of the operation, for logs and test messages.
QString OperationName(TOperation op);

// One request line: operation, key, company, tag, payload, "¡", user, ";",
// password, joined without further separators.
struct TRequestLine
{
    QString Op;
    QString Key;
    QString Company;
    QString Tag;
    QString Payload;
    QString User;
    QString Password;

    QString Text() const;
    TOperation Operation() const;

    // Splits a line at the known tags (the server's side of the format);
    // nothing when it has no known tag or no mark.
    static std::optional<TRequestLine> Parse(const QString &line);
};
