#pragma once
#include "PlaceImport.h"

#include <QString>
#include <QVariant>

#include <optional>

class TDatabase;
class TRequestChannel;

// Delivery locations: the rows of TYER, which exist in advance (100 of
// them; row 1 is the office). A location is created by filling the empty row
// (METIN Null) with the lowest id, and saved as a whole through the
// general-table update (general table code 0): the server takes the SET
// list with its WHERE, hands it on to the company's other devices, and only
// on its "1" is the same list written to the local row, with its values
// bound. No widgets here: the place form collects the values and calls
// these.

// The column sizes of TYER. The texts are UNICODE_FSS, whose columns hold
// three bytes per character of their size: a text of at most that many
// UTF-16 code units always fits.
inline constexpr int PlaceTitleLimit = 50;    // METIN
inline constexpr int PlacePositionLimit = 50; // KONUMU
inline constexpr int PlaceAddressLimit = 100; // ADRES, lines joined by "Æ"

// A location as the form holds it.
struct TPlaceValues
{
    QString Title;        // METIN
    int Country = 0;      // COUNTRY_ID (XCOUNTRIES)
    int State = 0;        // STATE_ID (XSTATES), 0 when none
    int City = 0;         // CITIES_ID (XCITIES), 0 when none
    QString Position;     // KONUMU, free text
    QString Address;      // ADRES, its lines joined by "Æ"
    bool HandsOver = true; // DURUM -1: cars are handed over here
};

// The SET list of a save: "METIN= 'Airport', COUNTRY_ID=225, STATE_ID=217,
// CITIES_ID=907, KONUMU=Null, ADRES='Terminal 1', durum=-1, sid=0" (texts
// as SqlString literals, the title and position cut to their columns, the
// address trimmed and cut to its column; durum=0 when cars are not handed
// over; sid=0 marks a row saved by the place form).
QString PlaceAssignmentsText(const TPlaceValues &values);
// The payload of the general-table update: the SET list, "  WHERE ID=" and
// the row id.
QString PlaceUpdatePayload(const TPlaceValues &values, int id);

// One TYER row as the form loads it.
struct TPlaceRow
{
    int Id = 0;
    QString Title, Position, Address; // the address as stored ("Æ" between lines)
    int Country = 0, State = 0, City = 0;
    QVariant Durum; // -1, 0 or Null (Null reads as -1)
    QVariant Sid;   // 0 once saved by the place form

    // Cars are handed over here: DURUM -1, Null or no number.
    bool HandsOver() const;
};

// The statements of the place form.
class TPlaceQuery
{
public:
    explicit TPlaceQuery(TDatabase &db) : m_db(db) {}

    // The lowest empty row (METIN Null); 0 when none is left or the table
    // cannot be read.
    int FreeRow();
    bool IsFree(int id);
    // Nothing when the row cannot be read.
    std::optional<TPlaceRow> Load(int id);
    // The NAME of a place table's row (XCOUNTRIES, XSTATES, XCITIES); empty
    // for none.
    QString CountryName(int id);
    QString StateName(int id);
    QString CityName(int id);
    // How many entries lie below the country (StatesOf) or the state
    // (CitiesOf), by its SAYI; -1 when its row is not here.
    int SubEntries(const TPlaceLevel &level);
    // Writes a SET list that the server accepted to the local row, its
    // literals bound as values; false when the list reads as anything but
    // assignments of literals or the row cannot be written.
    bool Write(const QString &assignments, int id);

private:
    QString Name(const char *table, int id);
    TDatabase &m_db;
};

// How a save ended.
enum class TPlaceSaveResult {
    Saved,          // the server's "1" and the local row written
    NoFreeRow,      // no row to write (a new location and no empty row left): nothing sent
    Refused,        // the server answered something else than "1"
    NoConnection,   // no reply (the request channel has told the user)
    Repeated,       // the same line again within the channel's duplicate window: nothing sent
    NotWrittenHere, // the server took it, the local row could not be written
};

// The save of the place form: for a new location the row is confirmed to be
// still empty right before sending (a change from another device may have
// filled it since the form opened; then the next empty row is taken); a row
// opened for completion or editing is sent as it is. On the server's "1"
// the same list is written locally; a local write that fails is reported to
// the server as the upload's refusals are.
class TPlaceSave
{
public:
    TPlaceSave(TRequestChannel &channel, TDatabase &db) : m_channel(channel), m_db(db) {}

    // id: the row to write; for a new location the row the form took, which
    // may change to the next empty one (*id then holds it).
    TPlaceSaveResult Save(const TPlaceValues &values, bool newPlace, int *id);

private:
    TRequestChannel &m_channel;
    TDatabase &m_db;
};
