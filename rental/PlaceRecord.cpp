/*
 * Builds the SET list of a location once and uses it twice: as the payload sent to the server and,
 * after the server's "1", as the source of the local update. TPlaceSave::Save chooses the row,
 * sends the list and calls TPlaceQuery::Write, which parses the text back into columns and bound
 * values. The remaining TPlaceQuery methods read rows, place names and entry counts for the form.
 * Reads that find nothing come back as 0, -1, an empty text or nullopt, so callers test for these
 * values.
 */
#include "PlaceRecord.h"

#include "Database.h"
#include "RecordId.h"
#include "RequestChannel.h"
#include "SqlText.h"
#include "StatementCheck.h"

#include <QStringList>

namespace {

// The general table code of TYER.
const QString PlaceTableCode = QStringLiteral("0");
// The server's consent.
const QString Accepted = QStringLiteral("1");

// Two kinds of empty result: a QVariant without a value is the literal Null and gets bound, while
// nullopt means that the literal cannot be bound and makes Write give up.
std::optional<QVariant> BoundValue(const TSqlLiteral &literal)
{
    switch (literal.kind) {
    case TSqlLiteral::Null: return QVariant();
    case TSqlLiteral::Text: return QVariant(literal.TextValue());
    case TSqlLiteral::Number:
        if (const std::optional<qlonglong> n = literal.Integer())
            return QVariant(*n);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// Each text is cut before it becomes a literal, so the limits count the text's own characters and
// the cut can never take off a closing quote.
QString PlaceAssignmentsText(const TPlaceValues &v)
{
    return QStringLiteral("METIN= ") + SqlString(v.Title.left(PlaceTitleLimit))
        + QStringLiteral(", COUNTRY_ID=") + QString::number(v.Country)
        + QStringLiteral(", STATE_ID=") + QString::number(v.State)
        + QStringLiteral(", CITIES_ID=") + QString::number(v.City)
        + QStringLiteral(", KONUMU=") + SqlString(v.Position.left(PlacePositionLimit))
        + QStringLiteral(", ADRES=") + SqlString(MemoText(v.Address, PlaceAddressLimit))
        + (v.HandsOver ? QStringLiteral(", durum=-1, sid=0") : QStringLiteral(", durum=0, sid=0"));
}

QString PlaceUpdatePayload(const TPlaceValues &values, int id)
{
    return PlaceAssignmentsText(values) + QStringLiteral("  WHERE ID=") + QString::number(id);
}

bool TPlaceRow::HandsOver() const
{
    if (Durum.isNull())
        return true;
    // A text that is no number leaves the flag false and counts as handing over; " -1 " gives
    // true, "0" and "1" give false.
    bool number = false;
    const int durum = Durum.toString().trimmed().toInt(&number);
    return !number || durum == -1;
}

// --- Statements -------------------------------------------------------------

int TPlaceQuery::FreeRow()
{
    const QString id = m_db.QueryScalar(QStringLiteral("select min(ID) from TYER where METIN is null"));
    // With no empty row left min(ID) is Null, not a number, so the result has to pass IdAboveZero
    // before it is converted.
    return IdAboveZero(id) ? id.toInt() : 0;
}

bool TPlaceQuery::IsFree(int id)
{
    // Compared as text: whatever is not exactly "1" counts as not free, and Save then looks for
    // another row.
    return m_db.QueryScalar(QStringLiteral("select count(*) from TYER where ID = ? and METIN is null"), {id})
        == QLatin1String("1");
}

std::optional<TPlaceRow> TPlaceQuery::Load(int id)
{
    if (m_db.OpenList(QStringLiteral("select ID, METIN, STATE_ID, COUNTRY_ID, CITIES_ID, KONUMU, ADRES, DURUM, SID "
                                     "from TYER where ID = ?"),
                      {id})
        == 0)
        return std::nullopt;
    TListResult &r = m_db.SQLListe();
    TPlaceRow row;
    row.Id = id;
    row.Title = r.Text(QStringLiteral("METIN"));
    row.Country = r.Value(QStringLiteral("COUNTRY_ID")).toInt();
    row.State = r.Value(QStringLiteral("STATE_ID")).toInt();
    row.City = r.Value(QStringLiteral("CITIES_ID")).toInt();
    row.Position = r.Text(QStringLiteral("KONUMU"));
    row.Address = r.Text(QStringLiteral("ADRES"));
    // Kept as variants because Null and 0 differ here: HandsOver reads Null as true and 0 as
    // false. The integer columns above turn Null into 0, the form's "none".
    row.Durum = r.Value(QStringLiteral("DURUM"));
    row.Sid = r.Value(QStringLiteral("SID"));
    // r refers to the database object's own list, so it is closed only after the columns have been
    // copied into row.
    r.Close();
    return row;
}

// The table name is joined into the statement because a placeholder can stand only for a value;
// pass fixed names only, as the three callers below do.
QString TPlaceQuery::Name(const char *table, int id)
{
    if (id <= 0)
        return {};
    const QString name = m_db.QueryScalar(QStringLiteral("select NAME from ") + QLatin1String(table)
                                              + QStringLiteral(" where ID = ?"),
                                          {id});
    return name == SqlFailed ? QString() : name;
}

QString TPlaceQuery::CountryName(int id) { return Name("XCOUNTRIES", id); }
QString TPlaceQuery::StateName(int id) { return Name("XSTATES", id); }
QString TPlaceQuery::CityName(int id) { return Name("XCITIES", id); }

int TPlaceQuery::SubEntries(const TPlaceLevel &level)
{
    const bool states = level.Kind == TPlaceLevel::States;
    const int id = states ? level.Country : level.State;
    if (id <= 0)
        return -1;
    // coalesce turns a Null SAYI into 0, so an existing row always gives a number. A missing row
    // gives none and ends as -1, which keeps "unknown" apart from "has no entries".
    const QString sayi = m_db.QueryScalar(states ? QStringLiteral("select coalesce(SAYI, 0) from XCOUNTRIES where ID = ?")
                                                 : QStringLiteral("select coalesce(SAYI, 0) from XSTATES where ID = ?"),
                                          {id});
    bool number = false;
    const int n = sayi.toInt(&number);
    return number ? n : -1;
}

bool TPlaceQuery::Write(const QString &assignments, int id)
{
    // The whole list is converted before a statement runs, so one unreadable literal leaves the
    // row untouched. "COUNTRY_ID=225, STATE_ID=217" becomes two "column = ?" terms with 225 and
    // 217 bound.
    const std::optional<QList<TSqlAssignment>> read = ReadAssignments(assignments);
    if (!read)
        return false;
    QStringList columns;
    QVariantList binds;
    for (const TSqlAssignment &a : *read) {
        const std::optional<QVariant> value = BoundValue(a.value);
        if (!value)
            return false;
        columns << a.column + QStringLiteral(" = ?");
        binds << *value;
    }
    // The id is bound last because its placeholder stands in the WHERE, after those of the
    // columns.
    binds << id;
    return m_db.ExecuteSql(QStringLiteral("update TYER set ") + columns.join(QStringLiteral(", "))
                               + QStringLiteral(" where ID = ?"),
                           binds)
        == SqlOk;
}

// --- Save -------------------------------------------------------------------

TPlaceSaveResult TPlaceSave::Save(const TPlaceValues &values, bool newPlace, int *id)
{
    TPlaceQuery query(m_db);
    // Only a new place may change rows. The new id stays in *id even when the save fails later, so
    // a retry starts from that row.
    if (newPlace && (*id <= 0 || !query.IsFree(*id)))
        *id = query.FreeRow();
    // No row to write (none left, or a location that could not be loaded).
    if (*id <= 0)
        return TPlaceSaveResult::NoFreeRow;
    const QString assignments = PlaceAssignmentsText(values);
    bool replied = false;
    const QString reply = m_channel.NetGenelUpdate(PlaceTableCode, PlaceUpdatePayload(values, *id), &replied);
    if (reply != Accepted) {
        if (replied)
            return TPlaceSaveResult::Refused;
        // Without a reply the returned text decides: empty means that the channel held back a
        // repeated line, any other text a failed connection.
        return reply.isEmpty() ? TPlaceSaveResult::Repeated : TPlaceSaveResult::NoConnection;
    }
    // The server already holds the change at this point and nothing is taken back, so a failed
    // local write is reported with its full statement.
    if (!query.Write(assignments, *id)) {
        m_channel.ErrorReport(-10, QStringLiteral("UPDATE TYER SET ") + assignments
                                       + QStringLiteral(" WHERE ID=") + QString::number(*id));
        return TPlaceSaveResult::NotWrittenHere;
    }
    return TPlaceSaveResult::Saved;
}
