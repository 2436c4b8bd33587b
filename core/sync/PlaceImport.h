#pragma once
#include "SyncContext.h"
#include "Worker.h"

#include <QObject>
#include <QString>

#include <optional>

struct TServerTable;

// What one place import fetches: all countries, the states of a country or
// the cities of a state (of a country).
struct TPlaceLevel
{
    enum TKind { Countries = 1, States = 2, Cities = 3 };
    TKind Kind = Countries;
    int Country = 0; // states and cities
    int State = 0;   // cities

    static TPlaceLevel AllCountries() { return {Countries, 0, 0}; }
    static TPlaceLevel StatesOf(int country) { return {States, country, 0}; }
    static TPlaceLevel CitiesOf(int country, int state) { return {Cities, country, state}; }

    // The place table the level fills, with its columns in the order of the
    // server's records.
    const TServerTable &Table() const;
    bool operator==(const TPlaceLevel &) const = default;
};

// The place import (thlocal): the place tables are filled on demand from the
// sync server, one level at a time. The server answers a level in one reply
// line, one record per place separated by CR, each the value list of one row
// as literals in the column order of the level's table. The network work runs
// on the worker thread; the rows are written on the main thread when it has
// ended, in one transaction.
//
// Every record is read as literals, checked against its table's column count
// and kinds, and bound (ServerRows); a record that is anything else is
// skipped, as is one the table refuses (a place that exists already). An
// empty record adds nothing; a failed request or a reply longer than
// MaxReplyBytes adds nothing, and the level is fetched again the next time it
// is found missing.
//
// One import runs at a time. A level asked for while one runs is kept (only
// the latest such wish) and fetched after it, if it is still missing then:
// a quick second pick in the place form is not lost.
class TPlaceImport : public QObject
{
    Q_OBJECT
public:
    static constexpr int ConnectTimeoutMs = 50000;
    static constexpr qsizetype MaxReplyBytes = 524288;

    explicit TPlaceImport(TSyncContext &ctx, QObject *parent = nullptr);

    // Starts the import of the level with the session's identity, or with
    // the one given (a device before its first login). True when it started
    // now; false while an import runs (the level then waits its turn).
    bool Start(const TPlaceLevel &level);
    bool Start(const TPlaceLevel &level, const TLineIdentity &identity);
    // Starts it only when the level is missing locally; true when it
    // started now.
    bool StartIfMissing(const TPlaceLevel &level);
    bool StartIfMissing(const TPlaceLevel &level, const TLineIdentity &identity);
    bool StartCountries() { return Start(TPlaceLevel::AllCountries()); }
    bool StartCountries(const TLineIdentity &identity) { return Start(TPlaceLevel::AllCountries(), identity); }
    bool Running() const { return thlocal.Running(); }

    // True when the local place table holds no row of the level: no
    // country at all, no state of the country, no city of the country and
    // state. A count that cannot be read counts as none.
    bool Missing(const TPlaceLevel &level);
    bool CountriesMissing() { return Missing(TPlaceLevel::AllCountries()); }

    // The request line of a level: CountryListRequest with an empty payload,
    // StateListRequest with the country id, CityListRequest with the state
    // id, "º" and the country id.
    static QString RequestLineOf(const TPlaceLevel &level, const TLineIdentity &identity);
    // Writes the records of a reply into the level's table; returns how many
    // rows went in.
    int WriteRows(const TPlaceLevel &level, const QString &reply);

    TWorker thlocal{QStringLiteral("local")};

signals:
    // Main thread, after the rows of a run were written (also after a
    // failed run, with none).
    void Completed(const TPlaceLevel &level, int inserted);

private:
    void AfterExecute();

    TSyncContext &m_ctx;
    // Taken when a run starts; the worker thread reads only these.
    TPlaceLevel m_level;
    TLineIdentity m_identity;
    QString m_line;
    QString m_reply;
    // The level asked for while a run was going on.
    std::optional<std::pair<TPlaceLevel, TLineIdentity>> m_next;
};
