#pragma once
#include "RequestLine.h"

#include <QString>
#include <QStringList>

#include <optional>

// The place lists of the project's sync server, for the place import: all
// countries, the states of a country and the cities of a state. Countries
// and states come from Debian's iso-codes (iso_3166-1 and its subdivisions
// in iso_3166-2; both lists empty when the package is not installed); the
// cities are a small set of the project's own for a few states of Türkiye,
// Germany, Spain, the United States and the United Arab Emirates.
//
// A list is one reply line, its records separated by CR, each record the
// values of one row as statement literals in the column order of XCOUNTRIES,
// XSTATES or XCITIES. The ids stay the same from run to run: countries are
// numbered in the order of their names, states in the order of the
// iso-codes file, cities in the order of the set. A country's SAYI counts
// its states, a state's its cities, so the place form asks for the level
// below only where there is one.
class TFakePlaces
{
public:
    // The answer to a country, state or city list request; nothing for any
    // other operation. A payload that names no country (state) gets an empty
    // list.
    static std::optional<QString> Reply(const TRequestLine &request);

    static QStringList CountryRows();
    static QStringList StateRows(int countryId);
    static QStringList CityRows(int countryId, int stateId);

    // Ids by code, for tests: 0 when unknown. Countries by ISO alpha-2
    // ("DE"), states by their ISO 3166-2 code ("DE-BY"), cities by name
    // within a state.
    static int CountryId(const QString &alpha2);
    static int StateId(const QString &code);
    static int CityId(int stateId, const QString &name);
};
