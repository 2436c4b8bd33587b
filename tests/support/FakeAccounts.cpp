/*
 * Answers account requests from lists of companies and users held in memory, and copies both to a
 * JSON file once a path is set. Reply takes the lock, picks a handler by the request's operation
 * and returns the handler's text; the private methods rely on that lock being held. Handlers that
 * need an identity go through Authenticated or Administrator first, and refusals come back as
 * short codes instead of errors. Whatever changes a company or user ends in Save, so the file
 * follows the memory. SetStateFile reads an existing file before the first write to it.
 */
#include "FakeAccounts.h"

#include "BuildSettings.h"
#include "PasswordHash.h"
#include "RecordId.h"
#include "SqlText.h"
#include "StatementCheck.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>

namespace {

// The server's keys are cheap to make: it is a test server on loopback.
constexpr int ServerKeyIterations = 1000;

// A fresh random salt goes into every key, so two users with the same password still get different
// keys.
QString NewKey(const QString &password)
{
    QByteArray salt(16, Qt::Uninitialized);
    for (char &c : salt)
        c = char(QRandomGenerator::global()->bounded(256));
    return HashPasswordWith(password, salt, ServerKeyIterations);
}

// Null becomes an empty string and a literal that is neither text nor Null keeps its spelling, so
// a number can be compared with a request field as text.
QString Text(const TSqlLiteral &l)
{
    return l.kind == TSqlLiteral::Text ? l.TextValue() : l.kind == TSqlLiteral::Null ? QString() : l.text;
}

// The counterpart of Text: an empty field goes out as Null, which Text would read back as empty.
QString Quoted(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("Null") : SqlQuoted(text);
}

// The count must match exactly or the registration is refused. The last two values, language and
// state, are required but not kept.
constexpr int CompanyValueCount = 8; // name, owner, e-mail, web, mobile, phone, language, state
// Values 0 to 11 are read by position; the last two must be present but are ignored, since rights
// and status are set in RegisterUser.
constexpr int UserValueCount = 14;

} // namespace

void TFakeAccounts::SetVersionFlag(const QString &flag)
{
    QMutexLocker locker(&m_lock);
    m_versionFlag = flag;
}

// Returns a copy taken under the lock, so the caller can walk it while requests go on changing the
// list.
QList<TFakeAccounts::TCompany> TFakeAccounts::Companies() const
{
    QMutexLocker locker(&m_lock);
    return m_companies;
}

QList<TFakeAccounts::TUser> TFakeAccounts::Users() const
{
    QMutexLocker locker(&m_lock);
    return m_users;
}

// Fid 0 asks for the next free number, and a given Fid is kept.
int TFakeAccounts::AddCompany(const TCompany &company)
{
    QMutexLocker locker(&m_lock);
    TCompany c = company;
    if (c.Fid == 0)
        c.Fid = ++m_nextFid;
    // Lifts the counter to a given id so that later ones don't meet it: after adding Fid 1500, the
    // next registration gets 1501.
    m_nextFid = std::max(m_nextFid, c.Fid);
    if (c.Code.isEmpty())
        c.Code = NewCode(c.Fid);
    m_companies << c;
    Save();
    return c.Fid;
}

// The key is always made from the password argument; a PassKey already set in the user passed in
// is overwritten.
int TFakeAccounts::AddUser(const TUser &user, const QString &password)
{
    QMutexLocker locker(&m_lock);
    TUser u = user;
    if (u.Uid == 0)
        u.Uid = ++m_nextUid;
    m_nextUid = std::max(m_nextUid, u.Uid);
    u.PassKey = NewKey(password);
    m_users << u;
    Save();
    return u.Uid;
}

std::optional<QString> TFakeAccounts::Reply(const TRequestLine &r)
{
    // Held until the answer is built, because handlers keep pointers into the lists. QMutex is not
    // recursive, so a handler must not call a public method that locks again.
    QMutexLocker locker(&m_lock);
    switch (r.Operation()) {
    case TOperation::LoginCheck: return Login(r);
    case TOperation::CompanyRegistration: return RegisterCompany(r);
    case TOperation::UserRegistration: return RegisterUser(r);
    case TOperation::CompanyLookup: {
        const TCompany *c = CompanyByCode(r.Payload.trimmed());
        return c ? c->Name : QStringLiteral("0");
    }
    case TOperation::CompanyRecordRequest: {
        const TCompany *c = CompanyByCode(r.Payload.trimmed());
        return c ? CompanyValues(*c) : QStringLiteral("0");
    }
    // The answer reads the opposite way to the question: 0 means the address is taken, 1 that it
    // is free.
    case TOperation::EmailTakenCheck:
        return EmailTaken(r.Payload.trimmed()) ? QStringLiteral("0") : QStringLiteral("1");
    case TOperation::AccountRestore: return Restore(r);
    // An id that is no number, an unknown user, a waiting one and a rejected one all get the same
    // 0.
    case TOperation::ApprovalTest: {
        bool ok = false;
        const TUser *u = UserById(r.Payload.trimmed().toInt(&ok));
        return ok && u && u->Durum == 1 ? QStringLiteral("1") : QStringLiteral("0");
    }
    case TOperation::PendingApprovalQuery: return Pending(r);
    case TOperation::ApprovalAnswer: return Answer(r);
    case TOperation::UserListRequest: return UserList(r);
    case TOperation::UserRightsChange: return RightsChange(r);
    case TOperation::PasswordChange: return PasswordChange(r);
    case TOperation::AccountDeletion: return AccountDeletion(r);
    case TOperation::SupportSiteRequest: return SupportSite(r);
    // No value, as opposed to a refusal text, tells the caller that the operation is not an
    // account request.
    default: return std::nullopt;
    }
}

// The pointer leads into the list itself, so changes through it stick. It must not be used after
// an append or removal, which can move the elements.
TFakeAccounts::TCompany *TFakeAccounts::CompanyById(int fid)
{
    for (TCompany &c : m_companies)
        if (c.Fid == fid)
            return &c;
    return nullptr;
}

TFakeAccounts::TCompany *TFakeAccounts::CompanyByCode(const QString &code)
{
    // An empty code matches nothing, so a company without a code can't be found by a blank
    // payload.
    for (TCompany &c : m_companies)
        if (!code.isEmpty() && c.Code.compare(code, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

TFakeAccounts::TUser *TFakeAccounts::UserById(int uid)
{
    for (TUser &u : m_users)
        if (u.Uid == uid)
            return &u;
    return nullptr;
}

TFakeAccounts::TUser *TFakeAccounts::UserByEmail(const QString &email)
{
    // A rejected user's address may register again: the newest row counts.
    for (qsizetype i = m_users.size() - 1; i >= 0; --i)
        if (m_users[i].Email.compare(email.trimmed(), Qt::CaseInsensitive) == 0)
            return &m_users[i];
    return nullptr;
}

// Active and waiting users block an address; a rejected one (-1) frees it.
bool TFakeAccounts::EmailTaken(const QString &email)
{
    const TUser *u = UserByEmail(email);
    return u && u->Durum >= 0;
}

// Checks identity only, not the status, so that Login can tell a waiting user from a wrong
// password. Callers that need an active user test Durum themselves. The company is compared as
// text: 01001 does not match 1001.
TFakeAccounts::TUser *TFakeAccounts::Authenticated(const TRequestLine &r)
{
    bool ok = false;
    TUser *u = UserById(r.User.toInt(&ok));
    if (!ok || !u || QString::number(u->Fid) != r.Company || !VerifyPassword(r.Password, u->PassKey))
        return nullptr;
    return u;
}

// The status is 9 for a failed check or a rejected user, 0 for waiting, 1 for active, and 5 for an
// active administrator whose company has somebody waiting. With the default flag of 1, that
// administrator receives 51.
QString TFakeAccounts::Login(const TRequestLine &r)
{
    const TUser *u = Authenticated(r);
    QString status = QStringLiteral("9");
    if (u && u->Durum == 0) {
        status = QStringLiteral("0");
    } else if (u && u->Durum == 1) {
        status = QStringLiteral("1");
        if (u->Yetki == 10)
            for (const TUser &other : m_users)
                if (other.Fid == u->Fid && other.Durum == 0)
                    status = QStringLiteral("5");
    }
    return status + m_versionFlag;
}

// Answers the new id and the two quoted codes, separated by commas. All checks come before the
// counter moves, so a refused registration uses up no id.
QString TFakeAccounts::RegisterCompany(const TRequestLine &r)
{
    const std::optional<QList<TSqlLiteral>> v = ReadLiteralList(r.Payload);
    if (!v || v->size() != CompanyValueCount)
        return QStringLiteral("0");
    TCompany c;
    c.Name = Text(v->at(0));
    c.Owner = Text(v->at(1));
    c.Email = Text(v->at(2));
    c.Web = Text(v->at(3));
    c.Mobile = Text(v->at(4));
    c.Phone = Text(v->at(5));
    if (c.Name.isEmpty() || c.Email.isEmpty() || EmailTaken(c.Email))
        return QStringLiteral("0");
    c.Fid = ++m_nextFid;
    c.Code = NewCode(c.Fid);
    c.RCode = QStringLiteral("R%1").arg(c.Fid);
    c.Registered = QDateTime::currentDateTime();
    m_companies << c;
    Save();
    return QString::number(c.Fid) + QLatin1Char(',') + SqlQuoted(c.Code) + QLatin1Char(',') + SqlQuoted(c.RCode);
}

QString TFakeAccounts::RegisterUser(const TRequestLine &r)
{
    bool ok = false;
    const int fid = r.Company.toInt(&ok);
    const std::optional<QList<TSqlLiteral>> v = ReadLiteralList(r.Payload);
    if (!ok || !CompanyById(fid) || !v || v->size() != UserValueCount)
        return QStringLiteral("0");
    TUser u;
    u.Fid = fid;
    u.DeviceId = Text(v->at(1));
    u.Name = Text(v->at(2));
    u.Email = Text(v->at(3)).trimmed();
    const QString password = Text(v->at(4));
    u.Mobile = Text(v->at(5));
    u.Lang = Text(v->at(6));
    u.Country = Text(v->at(7));
    u.State = Text(v->at(8));
    u.LangCode = Text(v->at(9));
    u.CountryId = Text(v->at(10));
    u.Platform = Text(v->at(11));
    // The first value has to repeat the company id of the request's own field; a mismatch is
    // refused like a missing or taken address.
    if (Text(v->at(0)) != r.Company || u.Email.isEmpty() || password.isEmpty() || EmailTaken(u.Email))
        return QStringLiteral("0");
    // The server decides the rights: the first user of a company is its
    // administrator, active at once; everyone after waits for approval.
    const bool first = std::none_of(m_users.cbegin(), m_users.cend(),
                                    [fid](const TUser &o) { return o.Fid == fid && o.Durum >= 0; });
    // Rejected users don't count above: if everyone in the company has been rejected, the next to
    // register becomes its administrator.
    u.Yetki = first ? 10 : 1;
    u.Durum = first ? 1 : 0;
    u.Uid = ++m_nextUid;
    u.PassKey = NewKey(password);
    u.Registered = QDateTime::currentDateTime();
    m_users << u;
    Save();
    return QString::number(u.Uid);
}

// Here the user field carries the e-mail address, as a new device doesn't know the user id yet. An
// unknown address, a wrong password and a missing company all answer 2.
QString TFakeAccounts::Restore(const TRequestLine &r)
{
    TUser *u = UserByEmail(r.User);
    if (!u || !VerifyPassword(r.Password, u->PassKey))
        return QStringLiteral("2");
    const TCompany *c = CompanyById(u->Fid);
    if (!c)
        return QStringLiteral("2");
    // A rejected user is sent to the company's user page to register anew.
    if (u->Durum < 0)
        return c->Code;
    // Set before the reply is put together, so that the user values sent back already carry the
    // new device id.
    u->DeviceId = r.Payload;
    Save();
    // Company values come first, then the user values. The separator begins with the bracket that
    // closes the first list, and the last character closes the second; no opening brackets are
    // sent.
    return CompanyValues(*c) + QStringLiteral(")[;}") + UserValues(*u) + QLatin1Char(')');
}

// Hands out one waiting user at a time, the first in list order. Once Answer has settled that one,
// the next query brings the following user.
QString TFakeAccounts::Pending(const TRequestLine &r)
{
    const TUser *admin = Authenticated(r);
    if (!admin || admin->Yetki != 10 || admin->Durum != 1)
        return QStringLiteral("0");
    for (const TUser &u : m_users)
        if (u.Fid == admin->Fid && u.Durum == 0)
            return QString::number(u.Uid) + QLatin1Char(',') + u.Name;
    return QStringLiteral("0");
}

QString TFakeAccounts::Answer(const TRequestLine &r)
{
    bool ok = false;
    const int fid = r.Company.toInt(&ok);
    const QString answer = r.Payload.trimmed();
    // Text that is no number turns into 0, an id the counter never gives out, as it starts with 1.
    TUser *pending = UserById(r.User.toInt());
    if (!ok || !pending || pending->Fid != fid || pending->Durum != 0
        || (answer != QLatin1String("1") && answer != QLatin1String("-1")))
        return QStringLiteral("0");
    // The line carries the pending user's id in the user field, so the
    // administrator is known by the company and the password alone.
    const bool byAdmin = std::any_of(m_users.cbegin(), m_users.cend(), [&](const TUser &u) {
        // The password comes last in the test because checking it is the costly part; it is tried
        // only against active administrators of this company.
        return u.Fid == fid && u.Yetki == 10 && u.Durum == 1 && VerifyPassword(r.Password, u.PassKey);
    });
    if (!byAdmin)
        return QStringLiteral("0");
    // The answer was limited to 1 or -1 above, and those are the very status values for active and
    // rejected.
    pending->Durum = answer.toInt();
    Save();
    return QStringLiteral("ok");
}

// Any active user may ask, not just administrators. Waiting and rejected users are listed too,
// told apart by the last value of their row.
QString TFakeAccounts::UserList(const TRequestLine &r)
{
    const TUser *asking = Authenticated(r);
    if (!asking || asking->Durum != 1)
        return QStringLiteral("0");
    QStringList rows;
    for (const TUser &u : m_users)
        if (u.Fid == asking->Fid)
            rows << QString::number(u.Uid) + QLatin1Char(',') + Quoted(u.Name) + QLatin1Char(',')
                    + Quoted(u.Email) + QLatin1Char(',') + QString::number(u.Yetki) + QLatin1Char(',')
                    + QString::number(u.Durum);
    return rows.join(QLatin1Char('\r'));
}

TFakeAccounts::TUser *TFakeAccounts::Administrator(const TRequestLine &r)
{
    TUser *u = Authenticated(r);
    return u && u->Yetki == 10 && u->Durum == 1 ? u : nullptr;
}

QString TFakeAccounts::RightsChange(const TRequestLine &r)
{
    // "<user id>; yetki=10 ", "; yetki=1 ", "; durum=1 " or "; durum=-1 ".
    const TUser *admin = Administrator(r);
    const qsizetype semicolon = r.Payload.indexOf(QLatin1Char(';'));
    // At least one character must stand before the semicolon. For "5; yetki=10 " the user id is 5
    // and the trimmed change is yetki=10.
    const std::optional<qlonglong> uid = semicolon > 0 ? WholeNumber(r.Payload.left(semicolon)) : std::nullopt;
    TUser *target = uid ? UserById(int(*uid)) : nullptr;
    // An administrator changes the others of the company, never himself.
    if (!admin || !target || target->Fid != admin->Fid || target->Uid == admin->Uid)
        return QStringLiteral("0");
    const QString change = r.Payload.mid(semicolon + 1).trimmed();
    if (change == QLatin1String("yetki=10"))
        target->Yetki = 10;
    else if (change == QLatin1String("yetki=1"))
        target->Yetki = 1;
    else if (change == QLatin1String("durum=1"))
        target->Durum = 1;
    else if (change == QLatin1String("durum=-1"))
        target->Durum = -1;
    else
        return QStringLiteral("0");
    // Reached only after a known change; any other text has returned before, leaving user and file
    // untouched.
    Save();
    return QStringLiteral("1");
}

QString TFakeAccounts::PasswordChange(const TRequestLine &r)
{
    // The old password stands in the password field, the new one is the
    // payload.
    TUser *u = Authenticated(r);
    // The new password is taken as sent, without trimming, so spaces at its ends belong to it.
    if (!u || u->Durum != 1 || r.Payload.isEmpty() || !PasswordAllowed(r.Payload))
        return QStringLiteral("0");
    u->PassKey = NewKey(r.Payload);
    Save();
    return QStringLiteral("1");
}

QString TFakeAccounts::AccountDeletion(const TRequestLine &r)
{
    const TUser *admin = Administrator(r);
    if (!admin || r.Payload != QLatin1String(BuildSettings::AccountDeletionCode))
        return QStringLiteral("0");
    // Copied first because admin points into m_users and the next line removes that very user. The
    // id counters stay as they are, so the deleted numbers are not given out again.
    const int fid = admin->Fid;
    m_users.removeIf([fid](const TUser &u) { return u.Fid == fid; });
    m_companies.removeIf([fid](const TCompany &c) { return c.Fid == fid; });
    Save();
    return QStringLiteral("Ok");
}

QString TFakeAccounts::SupportSite(const TRequestLine &r) const
{
    const std::optional<qlonglong> language = WholeNumber(r.Payload.trimmed());
    const QString site = QString::fromLatin1(BuildSettings::MakerWebAddress);
    // The path is appended without a slash in between, so the configured address has to end in
    // one. Without a whole number as language, the plain address is the answer.
    return language ? site + QStringLiteral("support/") + QString::number(*language) : site;
}

// Thirteen values without column names: their order is the contract with the receiver. Both the
// company record request and the restore send this list.
QString TFakeAccounts::CompanyValues(const TCompany &c) const
{
    return QStringList{QString::number(c.Fid), Quoted(c.Code),   Quoted(c.RCode),  Quoted(c.Name),
                       Quoted(c.Owner),       Quoted(c.Email),  Quoted(c.Web),    Quoted(c.Mobile),
                       Quoted(c.Phone),       QStringLiteral("'1'"), QStringLiteral("1"),
                       SqlDateTime(c.Registered), QStringLiteral("Null")}
        .join(QLatin1Char(','));
}

QString TFakeAccounts::UserValues(const TUser &u) const
{
    // The server keeps no password to send back: the device stores the
    // key of the password it typed.
    return QStringList{QString::number(u.Uid), QString::number(u.Fid), Quoted(u.DeviceId), Quoted(u.Name),
                       Quoted(u.Email),        QStringLiteral("Null"), Quoted(u.Mobile),   Quoted(u.Lang),
                       Quoted(u.Country),      Quoted(u.State),        Quoted(u.LangCode), Quoted(u.CountryId),
                       Quoted(u.Platform),     QString::number(u.Yetki), QString::number(u.Durum),
                       SqlDateTime(u.Registered), QStringLiteral("Null")}
        .join(QLatin1Char(','));
}

// Pads the id with zeros to ten digits, which with the two letters makes 12 characters: 1001 gives
// QV0000001001.
QString TFakeAccounts::NewCode(int fid) const
{
    return QStringLiteral("QV%1").arg(fid, 10, 10, QLatin1Char('0'));
}

// --- State file ------------------------------------------------------------

bool TFakeAccounts::SetStateFile(const QString &path)
{
    // If an existing file can't be read, this returns before the path is stored, so later saves
    // don't overwrite that file.
    QMutexLocker locker(&m_lock);
    if (QFile::exists(path) && !Load(path))
        return false;
    m_stateFile = path;
    Save();
    // For a new path, the file's existence shows that the first write went through.
    return QFile::exists(path);
}

// Expects the caller to hold the lock. Without a path set, everything stays in memory only.
void TFakeAccounts::Save()
{
    if (m_stateFile.isEmpty())
        return;
    QJsonArray companies, users;
    for (const TCompany &c : m_companies)
        companies.append(QJsonObject{{"fid", c.Fid}, {"code", c.Code}, {"rcode", c.RCode}, {"name", c.Name},
                                     {"owner", c.Owner}, {"email", c.Email}, {"web", c.Web},
                                     {"mobile", c.Mobile}, {"phone", c.Phone},
                                     {"registered", c.Registered.toString(Qt::ISODate)}});
    for (const TUser &u : m_users)
        users.append(QJsonObject{{"uid", u.Uid}, {"fid", u.Fid}, {"device", u.DeviceId}, {"name", u.Name},
                                 {"email", u.Email}, {"key", u.PassKey}, {"mobile", u.Mobile},
                                 {"lang", u.Lang}, {"country", u.Country}, {"state", u.State},
                                 {"langcode", u.LangCode}, {"countryid", u.CountryId},
                                 {"platform", u.Platform}, {"yetki", u.Yetki}, {"durum", u.Durum},
                                 {"registered", u.Registered.toString(Qt::ISODate)}});
    // QSaveFile writes to a temporary file and replaces the real one at commit, so a save broken
    // off halfway leaves the previous state readable.
    QSaveFile out(m_stateFile);
    if (!out.open(QIODevice::WriteOnly))
        return;
    // Keys of the users' passwords: readable by the owner only.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out.write(QJsonDocument(QJsonObject{{"companies", companies}, {"users", users},
                                        {"nextFid", m_nextFid}, {"nextUid", m_nextUid}})
                  .toJson());
    out.commit();
}

bool TFakeAccounts::Load(const QString &path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(in.readAll(), &error).object();
    if (error.error != QJsonParseError::NoError)
        return false;
    // Cleared only after the file has parsed, so a bad file leaves memory as it was. The contents
    // then replace the lists instead of being merged into them.
    m_companies.clear();
    m_users.clear();
    for (const QJsonValue &v : root.value(QStringLiteral("companies")).toArray()) {
        const QJsonObject o = v.toObject();
        TCompany c;
        c.Fid = o.value("fid").toInt();
        c.Code = o.value("code").toString();
        c.RCode = o.value("rcode").toString();
        c.Name = o.value("name").toString();
        c.Owner = o.value("owner").toString();
        c.Email = o.value("email").toString();
        c.Web = o.value("web").toString();
        c.Mobile = o.value("mobile").toString();
        c.Phone = o.value("phone").toString();
        c.Registered = QDateTime::fromString(o.value("registered").toString(), Qt::ISODate);
        m_companies << c;
    }
    for (const QJsonValue &v : root.value(QStringLiteral("users")).toArray()) {
        const QJsonObject o = v.toObject();
        TUser u;
        u.Uid = o.value("uid").toInt();
        u.Fid = o.value("fid").toInt();
        u.DeviceId = o.value("device").toString();
        u.Name = o.value("name").toString();
        u.Email = o.value("email").toString();
        u.PassKey = o.value("key").toString();
        u.Mobile = o.value("mobile").toString();
        u.Lang = o.value("lang").toString();
        u.Country = o.value("country").toString();
        u.State = o.value("state").toString();
        u.LangCode = o.value("langcode").toString();
        u.CountryId = o.value("countryid").toString();
        u.Platform = o.value("platform").toString();
        u.Yetki = o.value("yetki").toInt();
        u.Durum = o.value("durum").toInt();
        u.Registered = QDateTime::fromString(o.value("registered").toString(), Qt::ISODate);
        m_users << u;
    }
    // The counters never go down: a file without them reads as 0 and the present value stays,
    // while a stored nextFid of 1007 makes the next company 1008.
    m_nextFid = std::max(m_nextFid, root.value("nextFid").toInt());
    m_nextUid = std::max(m_nextUid, root.value("nextUid").toInt());
    return true;
}
