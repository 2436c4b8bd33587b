/*
 * Fills the lists that the forms share and turns a record key or a user id into display text. The
 * loaders rebuild their member lists from SQLListe2 or from a fixed table of brands, and the
 * accessors then hand those lists out without touching the database. Lookups bypass the lists: a
 * kind and a mode select one SQL statement, whose first row is read through SQLListe3 and joined
 * into the field's text. User names by id also come straight from TUSERS, with one fetch and a
 * second try when the first yields nothing.
 */
#include "LookupCaches.h"

#include "Database.h"

namespace {

// Positions in the message table, counted from 0. A table too short for them gives an empty text,
// because Message reads with QStringList::value.
constexpr int MsgAllRegisters = 78;
constexpr int MsgAutomatically = 79;

const QStringList &BrandList()
{
    // Built on the first call and kept for the life of the program. The escape in the Citroën
    // entry keeps that name independent of the source file's encoding.
    static const QStringList brands = {
        QStringLiteral("Audi"), QStringLiteral("Chevrolet"), QStringLiteral("Mazda"),
        QStringLiteral("Renault"), QStringLiteral("Hyundai"), QStringLiteral("Fiat"),
        QStringLiteral("Nissan"), QStringLiteral("Dacia"), QStringLiteral("Peugeot"),
        QStringLiteral("Kia"), QStringLiteral("Mercedes"), QStringLiteral("BMW"),
        QStringLiteral("Ford"), QStringLiteral("Volvo"), QStringLiteral("Daewoo"),
        QStringLiteral("Isuzu"), QStringLiteral("Opel"), QStringLiteral("Toyota"),
        QStringLiteral("Mitsubishi"), QStringLiteral("Citro\u00EBn"), QStringLiteral("Honda"),
        QStringLiteral("Suzuki"), QStringLiteral("Volkswagen"), QStringLiteral("Iveco"),
        QStringLiteral("Rover"), QStringLiteral("Alfa Romeo"), QStringLiteral("Chrysler"),
        QStringLiteral("Dodge"), QStringLiteral("BMC"), QStringLiteral("MAN"),
        QStringLiteral("Ferrari"), QStringLiteral("Jaguar"), QStringLiteral("Proton"),
        QStringLiteral("Skoda"), QStringLiteral("Tata"), QStringLiteral("Temsa"),
        QStringLiteral("Scania"), QStringLiteral("Subaru"), QStringLiteral("DAF"),
        QStringLiteral("Daihatsu"), QStringLiteral("Ssangyong"), QStringLiteral("Cadillac"),
        QStringLiteral("Maserati"), QStringLiteral("Seat"), QStringLiteral("Aston Martin"),
        QStringLiteral("Jeep"), QStringLiteral("Land Rover"), QStringLiteral("Porsche"),
        QStringLiteral("Infiniti"), QStringLiteral("Lada"), QStringLiteral("Lincoln"),
        QStringLiteral("Otokar"), QStringLiteral("Bentley"), QStringLiteral("GAZ"),
        QStringLiteral("GMC"), QStringLiteral("Lexus"), QStringLiteral("Mini"),
        QStringLiteral("Askam"), QStringLiteral("Chery"), QStringLiteral("Rolls-Royce"),
        QStringLiteral("Tofas"), QStringLiteral("Buick"), QStringLiteral("DS Automobiles"),
        QStringLiteral("Geely"), QStringLiteral("Hino"), QStringLiteral("Karsan"),
        QStringLiteral("Saab"), QStringLiteral("DFM"), QStringLiteral("Lamborghini"),
        QStringLiteral("Lancia"), QStringLiteral("Lotus"), QStringLiteral("MG"),
        QStringLiteral("Magirus"), QStringLiteral("Neoplan"), QStringLiteral("Pontiac"),
        QStringLiteral("Smart"), QStringLiteral("Tesla"), QStringLiteral("AKIA"),
        QStringLiteral("Anadol"), QStringLiteral("DFSK"), QStringLiteral("FAW"),
        QStringLiteral("Mahindra"), QStringLiteral("Mercury"), QStringLiteral("Moskwitsch"),
        QStringLiteral("Piaggio"), QStringLiteral("Setra"), QStringLiteral("Acura"),
        QStringLiteral("Astra"), QStringLiteral("Bedford"), QStringLiteral("Eagle"),
        QStringLiteral("Fisker"), QStringLiteral("Folkvan"), QStringLiteral("HFKanuni"),
        QStringLiteral("Hummer"), QStringLiteral("Ikco"), QStringLiteral("International"),
        QStringLiteral("Isobus"), QStringLiteral("JAC"), QStringLiteral("Katren"),
        QStringLiteral("Kral"), QStringLiteral("Mack"), QStringLiteral("Plymouth"),
        QStringLiteral("Samsung"), QStringLiteral("TCV"),
    };
    return brands;
}

// The statement that finds a record of a kind: it yields ID, T1 and T2 (the
// field's text is T1, a blank and T2). Empty when the kind has no lookup of
// that mode.
QString LookupStatement(TLookupKind kind, TLookupMode mode)
{
    switch (kind) {
    case TLookupKind::Customer:
        switch (mode) {
        // T2 is a constant empty text here, so that each statement yields the same three columns
        // and Lookup can join them without knowing the kind.
        case LookupById: return QStringLiteral("SELECT ID, KODU AS T1, '' AS T2 FROM MUSTERI WHERE ID=?");
        // UPPER is applied to the column only, so the key has to arrive in upper case already.
        // With ADI "Ali" and CEP1 "555" the joined text becomes "Ali ,  555".
        case LookupByCode: return QStringLiteral("SELECT ID, ADI AS T1, ',  ' || CEP1 AS T2 FROM MUSTERI WHERE UPPER(KODU)=?");
        case LookupByTypedId: return QStringLiteral("SELECT ID, ADI AS T1, ',  ' || CEP1 AS T2 FROM MUSTERI WHERE ID=?");
        }
        break;
    case TLookupKind::Car:
        switch (mode) {
        case LookupById: return QStringLiteral("SELECT ID, KODU AS T1, '' AS T2 FROM ARABA WHERE ID=?");
        case LookupByCode: return QStringLiteral("SELECT ID, MODEL AS T1, PLAKA AS T2 FROM ARABA WHERE UPPER(KODU)=?");
        case LookupByTypedId: return QStringLiteral("SELECT ID, MODEL AS T1, PLAKA AS T2 FROM ARABA WHERE ID=?");
        }
        break;
    case TLookupKind::Place:
        // The other two modes fall through to the empty statement at the end, which Lookup takes
        // as "nothing found" without asking the database.
        if (mode == LookupById)
            return QStringLiteral("SELECT ID, METIN AS T1, '' AS T2 FROM TYER WHERE ID=?");
        break;
    case TLookupKind::CashAccount:
        switch (mode) {
        case LookupById: return QStringLiteral("SELECT ID, HESAPAD AS T1, '' AS T2 FROM KASAHESAP WHERE ID=?");
        case LookupByCode: return QStringLiteral("SELECT ID, HESAPAD AS T1, '' AS T2 FROM KASAHESAP WHERE UPPER(HESAP)=?");
        case LookupByTypedId: return QStringLiteral("SELECT ID, HESAPAD AS T1, '' AS T2 FROM KASAHESAP WHERE ID=?");
        }
        break;
    case TLookupKind::None:
        break;
    }
    return {};
}

} // namespace

// Both the database and the message table are held by reference, so they must outlive this object;
// a temporary list passed as msgList would leave the reference dangling.
TLookupCaches::TLookupCaches(TDatabase &db, const QStringList &msgList)
    : m_db(db)
    , m_msgList(msgList)
{
}

void TLookupCaches::LoadAll()
{
    LoadUserList();
    LoadCarBrands();
    LoadAccountListType1();
    LoadAccountListType2();
}

void TLookupCaches::LoadUserList()
{
    // Emptied first, so that a repeated load replaces the names instead of appending them a second
    // time.
    m_userNames.clear();
    m_userNames << Message(MsgAllRegisters);
    // Only users with DURUM 1 are offered in the list, whereas UserNameById has no such condition
    // and still names the others.
    m_db.OpenList2(QStringLiteral("SELECT ID,ADI FROM TUSERS WHERE DURUM=1 ORDER BY ID "));
    for (TListResult &rows = m_db.SQLListe2(); !rows.Eof(); rows.Next())
        m_userNames << rows.Text(QStringLiteral("ADI"));
    m_db.SQLListe2().Close();
}

void TLookupCaches::LoadCarBrands()
{
    m_carBrands = BrandList();
    // The empty choice stands at the end here, not at the start as in the account lists.
    m_carBrands << QString();
}

// Shared body of the two account loaders: kind is matched against TID (1 or 2), and the lists
// passed in are the members to refill.
void TLookupCaches::LoadAccounts(int kind, QStringList &names, QStringList &ids)
{
    // Assigning a one-entry list drops the old content and sets the empty choice in one step. With
    // a single account 5 named "Main" the results are names {"", "Main"} and ids {"", "5"}.
    names = QStringList{QString()};
    ids = QStringList{QString()};
    // Rows without a name are left out. No order is requested, so the accounts come in whatever
    // order the database returns them.
    m_db.OpenList2(QStringLiteral("Select ID,HESAPAD from KASAHESAP where ID>0 and HESAPAD is not null AND TID=?"),
                   {kind});
    for (TListResult &rows = m_db.SQLListe2(); !rows.Eof(); rows.Next()) {
        // Both appends belong to the same row; skipping one of them would shift every later name
        // against its id.
        names << rows.Text(QStringLiteral("HESAPAD"));
        ids << rows.Text(QStringLiteral("ID"));
    }
    m_db.SQLListe2().Close();
}

void TLookupCaches::LoadAccountListType1()
{
    LoadAccounts(1, m_accountNames1, m_accountIds1);
}

void TLookupCaches::LoadAccountListType2()
{
    LoadAccounts(2, m_accountNames2, m_accountIds2);
}

std::optional<TLookupRow> TLookupCaches::Lookup(TLookupKind kind, TLookupMode mode, const QVariant &key)
{
    const QString sql = LookupStatement(kind, mode);
    // The tests run from left to right, so a missing statement or an invalid key never reaches the
    // database. An empty string is still a valid QVariant and is looked up.
    if (sql.isEmpty() || !key.isValid() || m_db.OpenList3(sql, {key}) == 0)
        return std::nullopt;
    const TListResult &row = m_db.SQLListe3();
    // Only the current row is used, even if several records share a code. Trimming removes the
    // joining blank when T2 is empty: "A12" and "" give "A12", not "A12 ".
    return TLookupRow{row.Value(QStringLiteral("ID")).toInt(),
                      (row.Text(QStringLiteral("T1")) + QLatin1Char(' ') + row.Text(QStringLiteral("T2"))).trimmed()};
}

QString TLookupCaches::UserNameById(const QString &userId)
{
    const QString text = userId.trimmed();
    if (text.isEmpty())
        return {};
    bool ok = false;
    const qlonglong id = text.toLongLong(&ok);
    // Text that is no whole number, such as "abc", counts as no user, just like "0". This must
    // precede the query, or such input would set off a fetch of the user list.
    if (!ok || id == 0)
        return {};
    if (id < 0)
        return Message(MsgAutomatically);
    // Kept as a lambda because the same query runs twice, before and after the fetch.
    const auto nameOf = [&] {
        const QString name = m_db.QueryScalarOpen(QStringLiteral("SELECT ADI FROM TUSERS where ID=?"), {id});
        // SqlFailed is a marker returned in place of the value; passed on, it would be shown as
        // the user's name.
        return name == SqlFailed ? QString() : name; // the statement failed
    };
    const QString name = nameOf();
    // Without a callback the empty name is final. With one, each call for a user that stays
    // unknown fetches again, since no failed id is remembered.
    if (!name.isEmpty() || !RefetchUserList)
        return name;
    // The list comes back before the call returns: the user it brought is
    // named at once, not only the next time.
    RefetchUserList();
    return nameOf();
}
