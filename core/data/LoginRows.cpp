/*
 * Reads and writes the login and company rows of the local database, with the remember setting in
 * ZAYARLAR. DURUM above 0 marks the rows used for the session, 0 the waiting ones. A password is
 * checked against the key in PHASH, or against PASS while a row has no key yet; PASS is otherwise
 * filled only while remembering is on. The readers of whole rows go through the shared SQLListe,
 * so they replace whatever rows a caller still had there.
 */
#include "LoginRows.h"

#include "Database.h"
#include "PasswordHash.h"
#include "Platform.h"
#include "RecordId.h"
#include "ServerRows.h"

#include <QFile>

TLoginRows::TLoginRows(TDatabase &db, TPlatform &platform)
    : m_db(db), m_platform(platform)
{
}

QString TLoginRows::SessionEmail()
{
    // Gives an empty string without such a row and SqlFailed when the query fails; callers have to
    // expect both.
    return m_db.QueryScalar(QStringLiteral("Select FIRST 1 EMAIL from YUSERS where DURUM > 0"));
}

QString TLoginRows::WaitingEmail()
{
    return m_db.QueryScalar(QStringLiteral("Select FIRST 1 EMAIL from YUSERS where DURUM = 0"));
}

namespace {

// Copies the first row into plain strings and closes the shared list, so the result stays valid
// when other statements run. No row and a failed statement both give nullopt.
std::optional<TLoginRows::TLogin> LoginOf(TDatabase &db, const QString &sql, const QVariantList &binds = {})
{
    if (db.OpenList(sql, binds) <= 0)
        return std::nullopt;
    TListResult &r = db.SQLListe();
    TLoginRows::TLogin login{r.Text(QStringLiteral("UID")), r.Text(QStringLiteral("FID")),
                             r.Text(QStringLiteral("YETKI")), r.Text(QStringLiteral("EMAIL")),
                             r.Text(QStringLiteral("ADI"))};
    r.Close();
    return login;
}

bool Ok(const QString &result)
{
    return result == SqlOk;
}

} // namespace

// Stricter than AnyLoginRow: the row must be active and have a company number as well as a user
// number.
std::optional<TLoginRows::TLogin> TLoginRows::SessionRow()
{
    return LoginOf(m_db, QStringLiteral("Select FIRST 1 UID, FID, YETKI, EMAIL, ADI from YUSERS "
                                        "where DURUM > 0 and UID > 0 and FID > 0"));
}

std::optional<TLoginRows::TLogin> TLoginRows::AnyLoginRow()
{
    return LoginOf(m_db, QStringLiteral("Select FIRST 1 UID, FID, YETKI, EMAIL, ADI from YUSERS where UID > 0"));
}

QString TLoginRows::CompanyId()
{
    return m_db.QueryScalar(QStringLiteral("select FIRST 1 FID from YFIRMA WHERE FID > 0"));
}

QString TLoginRows::CompanyName()
{
    return m_db.QueryScalar(QStringLiteral("select FIRST 1 FIRMA from YFIRMA WHERE FID > 0"));
}

QString TLoginRows::WaitingCompanyName()
{
    const QString waiting = m_db.QueryScalar(QStringLiteral("Select FIRST 1 FIRMA from YFIRMA where DURUM = 0"));
    // The joined company's row is the server's, active there.
    return waiting.isEmpty() || waiting == SqlFailed ? CompanyName() : waiting;
}

std::optional<TLoginRows::TCompanyLine> TLoginRows::ActiveCompany()
{
    if (m_db.OpenList(QStringLiteral("select FIRST 1 FKODU, FIRMA from YFIRMA where DURUM > 0 and FID > 0")) <= 0)
        return std::nullopt;
    TListResult &r = m_db.SQLListe();
    TCompanyLine line{r.Text(QStringLiteral("FKODU")), r.Text(QStringLiteral("FIRMA"))};
    r.Close();
    return line;
}

// The statement selects by e-mail only; the password is compared here, because a key can only be
// checked through VerifyPassword. Several rows may share the e-mail, and the first that matches
// and has a usable UID wins.
std::optional<TLoginRows::TLogin> TLoginRows::Match(const QString &email, const QString &password)
{
    if (email.isEmpty() || password.isEmpty())
        return std::nullopt;
    if (m_db.OpenList(QStringLiteral("Select UID, FID, YETKI, EMAIL, ADI, PASS, PHASH from YUSERS "
                                     "where DURUM > 0 and EMAIL = ?"),
                      {email})
        <= 0)
        return std::nullopt;
    TListResult &r = m_db.SQLListe();
    std::optional<TLogin> found;
    bool old = false;
    for (r.First(); !r.Eof() && !found; r.Next()) {
        const QString key = r.Text(QStringLiteral("PHASH"));
        // PASS counts only while the row has no key. Once PHASH is filled, a remembered password
        // in PASS no longer decides.
        const bool matches = key.isEmpty() ? r.Text(QStringLiteral("PASS")) == password
                                           : VerifyPassword(password, key);
        if (matches && IdAboveZero(r.Text(QStringLiteral("UID")))) {
            found = TLogin{r.Text(QStringLiteral("UID")), r.Text(QStringLiteral("FID")),
                           r.Text(QStringLiteral("YETKI")), r.Text(QStringLiteral("EMAIL")),
                           r.Text(QStringLiteral("ADI"))};
            old = key.isEmpty();
        }
    }
    r.Close();
    // A row of an older file: from now on a key, and the password itself
    // only while it is remembered.
    if (found && old)
        StorePassword(password);
    return found;
}

// An empty password is refused even if the row has neither key nor PASS, where the plain
// comparison would otherwise succeed.
bool TLoginRows::PasswordMatches(const QString &password)
{
    if (m_db.OpenList(QStringLiteral("Select FIRST 1 PASS, PHASH from YUSERS where DURUM > 0")) <= 0)
        return false;
    TListResult &r = m_db.SQLListe();
    const QString key = r.Text(QStringLiteral("PHASH"));
    const QString old = r.Text(QStringLiteral("PASS"));
    r.Close();
    return !password.isEmpty() && (key.isEmpty() ? old == password : VerifyPassword(password, key));
}

// LOGIN holds -1 for on and 0 for off. A failed query gives SqlFailed, which is not "-1" and so
// counts as off.
bool TLoginRows::RememberOn()
{
    return m_db.QueryScalar(QStringLiteral("Select LOGIN from ZAYARLAR where ID=1")) == QLatin1String("-1");
}

QString TLoginRows::RememberedPassword()
{
    if (!RememberOn())
        return {};
    const QString pass = m_db.QueryScalar(QStringLiteral("Select FIRST 1 PASS from YUSERS where DURUM > 0"));
    // The failure value must not reach the caller as if it were the password.
    return pass == SqlFailed ? QString() : pass;
}

// PASS can hold the password as plain text, so the file is limited to its owner before such a
// value is written.
void TLoginRows::KeepFilePrivate()
{
    const QString file = m_db.DatabaseFile();
    if (!file.isEmpty() && QFile::exists(file))
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool TLoginRows::SetRemember(bool on, const QString &password)
{
    if (on) {
        KeepFilePrivate();
        // The password goes first and the flag second: if the first update fails, && skips the
        // other and remembering is not switched on without its password.
        return Ok(m_db.ExecuteSql(QStringLiteral("update YUSERS set PASS=? where DURUM > 0"), {password}))
            && Ok(m_db.ExecuteSql(QStringLiteral("update ZAYARLAR set LOGIN=-1 where ID=1")));
    }
    // Here the flag goes first: once it is 0, RememberedPassword returns nothing, even if clearing
    // PASS then fails.
    return Ok(m_db.ExecuteSql(QStringLiteral("update ZAYARLAR set LOGIN=0 where ID=1")))
        // A row of an older file keeps its password until its first login
        // has made its key.
        && Ok(m_db.ExecuteSql(QStringLiteral("update YUSERS set PASS=NULL where PHASH is not null")));
}

// Empty means "do not keep it"; StorePassword and InsertUser turn that into NULL.
QString TLoginRows::PasswordColumnValue(const QString &password)
{
    if (!RememberOn())
        return {};
    KeepFilePrivate();
    return password;
}

// Writes key and PASS in one statement, so both always belong to the same password. True means the
// update ran, also when no row had DURUM above 0.
bool TLoginRows::StorePassword(const QString &password)
{
    const QString remembered = PasswordColumnValue(password);
    return Ok(m_db.ExecuteSql(QStringLiteral("update YUSERS set PHASH=?, PASS=? where DURUM > 0"),
                              {HashPassword(password, m_platform),
                               remembered.isEmpty() ? QVariant() : QVariant(remembered)}));
}

void TLoginRows::NoteLogin(const QDate &today)
{
    // The counter is raised inside the statement, with no separate read. The result is ignored, so
    // a failure here does not stop a login.
    m_db.ExecuteSql(QStringLiteral("Update ZAYARLAR set LTARIH=?, LSAY=LSAY+1 Where ID=1"),
                    {today.toString(QStringLiteral("dd.MM.yyyy"))});
}

// Affects every row: afterwards SessionRow finds nothing until SetUserState or ActivateLogin sets
// DURUM again.
void TLoginRows::SetWaiting()
{
    m_db.ExecuteSql(QStringLiteral("update YUSERS SET DURUM=0"));
}

void TLoginRows::SetUserState(qlonglong uid, int durum)
{
    m_db.ExecuteSql(QStringLiteral("update YUSERS set DURUM=? WHERE UID=?"), {durum, uid});
}

void TLoginRows::ActivateLogin()
{
    m_db.ExecuteSql(QStringLiteral("update YUSERS set DURUM=1 WHERE UID > 0"));
}

// The values are bound by position and must follow the order of the table's columns. A list of
// another length is refused before it reaches the engine.
bool TLoginRows::InsertCompany(const QVariantList &values)
{
    const TServerTable &table = CompanyRowTable();
    return values.size() == table.Columns.size() && Ok(m_db.ExecuteSql(table.InsertStatement(), values));
}

// Takes the values as a copy, because it replaces the password and appends the key before binding.
bool TLoginRows::InsertUser(QVariantList values, const QString &password)
{
    const TServerTable &table = UserRowTable();
    if (values.size() != table.Columns.size())
        return false;
    // Counted from 0, so this is the sixth value; it has to move if the column order of
    // UserRowTable changes.
    constexpr int PassColumn = 5;
    const QString remembered = PasswordColumnValue(password);
    values[PassColumn] = remembered.isEmpty() ? QVariant() : QVariant(remembered);
    values << HashPassword(password, m_platform);
    // "(A, B) VALUES (?, ?)" becomes "(A, B, PHASH) VALUES (?,?, ?)". The extra placeholder stands
    // in front, but placeholders are alike and filled in order, so the key appended last still
    // lands in PHASH. This relies on InsertStatement containing exactly ") VALUES (".
    const QString sql = table.InsertStatement()
                            .replace(QStringLiteral(") VALUES ("), QStringLiteral(", PHASH) VALUES (?,"));
    return Ok(m_db.ExecuteSql(sql, values));
}

void TLoginRows::DeleteCompanies()
{
    m_db.ExecuteSql(QStringLiteral("delete from YFIRMA"));
}

void TLoginRows::DeleteUsers()
{
    m_db.ExecuteSql(QStringLiteral("delete from YUSERS"));
}

// Unlike the two functions above, this leaves rows whose numbers are not above 0. A user row goes
// only if both its numbers are.
void TLoginRows::DeleteRegisteredRows()
{
    m_db.ExecuteSql(QStringLiteral("delete from YFIRMA where FID > 0"));
    m_db.ExecuteSql(QStringLiteral("delete from YUSERS where UID > 0 and FID > 0"));
}

// Builds the list without running it. The order matters: the KASAHESAP update without a condition
// blanks all rows, and the three after it fill rows 1 to 3 again. Updates create nothing, so those
// rows must already exist.
QStringList TLoginRows::ClearStatements(int language)
{
    QStringList statements;
    for (const char *table : {"ARABA", "ARABACEZA", "TRANSFER", "BAKIM", "KIRALAMA", "MUSTERI", "CARI", "KASA",
                              "TRESIM", "TUSERS", "YFIRMA", "YUSERS", "TKONTROL", "TBILDIRIM"})
        statements << QStringLiteral("DELETE FROM ") + QLatin1String(table);
    // These tables keep their rows and only lose their contents. In TYER, row 1 is spared and gets
    // a new text at the end: language 1 gives the Turkish word, any other number, such as 2, gives
    // OFFICE.
    statements << QStringLiteral("update TUPDATE SET UID=0, KID=0")
               << QStringLiteral("update TYER SET METIN=NULL, STATE_ID=NULL, COUNTRY_ID=NULL, CITIES_ID=NULL, "
                                 "KONUMU=NULL, ADRES=NULL, DURUM=NULL, SID=NULL where ID>1")
               << QStringLiteral("UPDATE KASAHESAP SET HESAP=NULL, HESAPAD=NULL, TID=NULL, BID=NULL, GUN=NULL")
               << QStringLiteral("UPDATE KASAHESAP SET HESAP='T', HESAPAD='Test', TID=0 WHERE ID=1")
               << QStringLiteral("UPDATE KASAHESAP SET HESAP='I', HESAPAD='ING Bank', TID=1 WHERE ID=2")
               << QStringLiteral("UPDATE KASAHESAP SET HESAP='V', HESAPAD='ING Viza', TID=2, BID=2, GUN=2 WHERE ID=3")
               << (language == 1 ? QStringLiteral("update TYER SET METIN='OFİSTEN' WHERE ID=1")
                                 : QStringLiteral("update TYER SET METIN='OFFICE' WHERE ID=1"));
    return statements;
}

// Opens no transaction of its own: unless the caller has one open, each statement is committed
// separately and a partial clearing stays.
void TLoginRows::DBClear(int language)
{
    // Each statement on its own: one that fails (a table an old file lacks)
    // does not stop the others.
    for (const QString &sql : ClearStatements(language))
        m_db.ExecuteSql(sql);
}
