/*
 * Answers requests for lists of countries, states and cities with rows of SQL literals. On first
 * use it reads two JSON files, numbers the countries and states found there, and attaches a
 * built-in set of cities to the states. After that the data is only read: a request is parsed for
 * its ids, the matching records are filtered out and written as comma-separated values. The
 * numbers depend on the order of reading and sorting, so changing either changes the ids that
 * clients have stored.
 */
#include "FakePlaces.h"

#include "SqlText.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>

namespace {

const char *const CountriesFile = "/usr/share/iso-codes/json/iso_3166-1.json";
const char *const SubdivisionsFile = "/usr/share/iso-codes/json/iso_3166-2.json";

// The cities the server knows: a few states each of a few countries.
struct TCitySeed
{
    const char *State; // ISO 3166-2 code
    const char *Name;
};
// The order fixes the city ids, so an entry put in the middle shifts the ids of all the cities
// after it; new ones belong at the end.
const TCitySeed CitySeeds[] = {
    {"TR-34", "Kadıköy"}, {"TR-34", "Beşiktaş"}, {"TR-34", "Şişli"}, {"TR-34", "Üsküdar"},
    {"TR-34", "Sarıyer"}, {"TR-34", "Arnavutköy"}, {"TR-34", "Pendik"},
    {"TR-07", "Muratpaşa"}, {"TR-07", "Alanya"}, {"TR-07", "Manavgat"}, {"TR-07", "Kemer"}, {"TR-07", "Kaş"},
    {"TR-35", "Konak"}, {"TR-35", "Karşıyaka"}, {"TR-35", "Bornova"}, {"TR-35", "Çeşme"},
    {"TR-06", "Çankaya"}, {"TR-06", "Keçiören"}, {"TR-06", "Yenimahalle"},
    {"DE-BE", "Mitte"}, {"DE-BE", "Charlottenburg-Wilmersdorf"}, {"DE-BE", "Friedrichshain-Kreuzberg"},
    {"DE-BY", "München"}, {"DE-BY", "Nürnberg"}, {"DE-BY", "Augsburg"}, {"DE-BY", "Regensburg"},
    {"DE-BY", "Würzburg"},
    {"DE-HE", "Frankfurt am Main"}, {"DE-HE", "Wiesbaden"}, {"DE-HE", "Kassel"}, {"DE-HE", "Darmstadt"},
    {"DE-HH", "Hamburg"},
    {"ES-PM", "Palma"}, {"ES-PM", "Eivissa"}, {"ES-PM", "Manacor"},
    {"US-CA", "Los Angeles"}, {"US-CA", "San Francisco"}, {"US-CA", "San Diego"}, {"US-CA", "San Jose"},
    {"US-FL", "Miami"}, {"US-FL", "Orlando"}, {"US-FL", "Tampa"},
    {"US-NY", "New York City"}, {"US-NY", "Buffalo"},
    {"AE-DU", "Dubai"}, {"AE-DU", "Jebel Ali"}, {"AE-DU", "Hatta"},
};

QString Quoted(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("Null") : SqlQuoted(text);
}

// An unreadable file, broken JSON and a missing key all end in an empty array, so the callers
// simply build empty lists.
QJsonArray ReadList(const char *path, const char *key)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String(key)).toArray();
}

struct TState
{
    // Ids start at 1, which leaves 0 to mean "none" in the lookups.
    int Id = 0;
    int CountryId = 0;
    QString Code; // "DE-BY"
    QString Name;
};

struct TCity
{
    int Id = 0;
    int StateId = 0;
    int CountryId = 0;
    QString Name;
};

// Everything the lists are made of, read once.
struct TPlaceData
{
    QHash<QString, int> countryIds; // alpha-2 -> id
    QStringList countryRows;        // in id order
    QList<TState> states;           // in id order
    QList<TCity> cities;            // in id order

    // The order of the steps matters: states need the country ids, cities need the states, and the
    // country rows come last because each holds the count of its states.
    TPlaceData()
    {
        QList<QJsonObject> countries;
        for (const QJsonValue &v : ReadList(CountriesFile, "3166-1"))
            countries << v.toObject();
        // The common name wins over the formal one where there is one. The shortened form is also
        // the sort key, so the 40-character limit has a say in the numbering.
        const auto name = [](const QJsonObject &o) {
            const QString common = o.value(QStringLiteral("common_name")).toString();
            return (common.isEmpty() ? o.value(QStringLiteral("name")).toString() : common).left(40);
        };
        // QString's < compares character codes and not by the rules of a language, so the order,
        // and with it the ids, does not depend on the user's locale. A name that starts with "Å"
        // comes after those with "Z".
        std::sort(countries.begin(), countries.end(),
                  [&](const QJsonObject &a, const QJsonObject &b) { return name(a) < name(b); });
        // The size is taken before the insertion: the first country gets 0 + 1 = 1, the next one
        // 2.
        for (const QJsonObject &o : countries)
            countryIds.insert(o.value(QStringLiteral("alpha_2")).toString(), int(countryIds.size()) + 1);

        for (const QJsonValue &v : ReadList(SubdivisionsFile, "3166-2")) {
            const QJsonObject o = v.toObject();
            TState s;
            s.Code = o.value(QStringLiteral("code")).toString();
            // "DE-BY" gives "DE", which is looked up in the country ids; an unknown country gives
            // 0 and is dropped below.
            s.CountryId = countryIds.value(s.Code.section(QLatin1Char('-'), 0, 0));
            s.Name = o.value(QStringLiteral("name")).toString().left(75);
            // Dropped before a number is given out, so the ids have no gaps and a state's id is
            // its position plus one.
            if (s.CountryId == 0 || s.Name.isEmpty())
                continue;
            s.Id = int(states.size()) + 1;
            states << s;
        }
        for (const TCitySeed &seed : CitySeeds) {
            const auto state = std::find_if(states.cbegin(), states.cend(), [&](const TState &s) {
                return s.Code == QLatin1String(seed.State);
            });
            // A city whose state is not in the list is left out without using up an id. With the
            // subdivisions file missing, there are no cities at all.
            if (state == states.cend())
                continue;
            cities << TCity{int(cities.size()) + 1, state->Id, state->CountryId, QString::fromUtf8(seed.Name)};
        }

        for (const QJsonObject &o : countries)
            countryRows << CountryRow(o, name(o));
    }

    // Builds the 18 values of one row. They are told apart by position only, so a column without
    // data needs its Null; leaving one out would shift all that follow.
    QString CountryRow(const QJsonObject &o, const QString &name) const
    {
        const QString alpha2 = o.value(QStringLiteral("alpha_2")).toString();
        const int id = countryIds.value(alpha2);
        const int stateCount = int(std::count_if(states.cbegin(), states.cend(),
                                                 [id](const TState &s) { return s.CountryId == id; }));
        // The desktop's locale data knows a territory's currency and its own
        // name for itself; the texts stay non-null so that the picker's
        // joined caption is never Null.
        // The territory's language as the locale data names it first for
        // the territory (German for Germany, where the first of all its
        // locales would be Colognian); English where that would be a
        // language few there speak.
        const QLocale::Territory territory = QLocale::codeToTerritory(alpha2);
        const bool english = alpha2 == QLatin1String("US") || alpha2 == QLatin1String("GB");
        const QLocale locale(english ? QLocale::English : QLocale::AnyLanguage, territory);
        // QLocale falls back to another locale when it has no data for the territory. Comparing
        // the territories catches this, so a country does not get the currency of another one.
        const bool known = territory != QLocale::AnyTerritory && locale.territory() == territory;
        const QString native = known ? locale.nativeTerritoryName().left(60) : name;
        return QStringList{QString::number(id),
                           SqlQuoted(name),
                           SqlQuoted(o.value(QStringLiteral("alpha_3")).toString()),
                           SqlQuoted(o.value(QStringLiteral("numeric")).toString()),
                           SqlQuoted(alpha2),
                           QStringLiteral("Null"),
                           QStringLiteral("Null"),
                           known ? SqlQuoted(locale.currencySymbol(QLocale::CurrencyIsoCode).left(3)) : QStringLiteral("Null"),
                           SqlQuoted(known ? locale.currencySymbol(QLocale::CurrencySymbol).left(10) : QString()),
                           SqlQuoted(QLatin1Char('.') + alpha2.toLower()),
                           SqlQuoted(native.isEmpty() ? name : native),
                           QStringLiteral("Null"),
                           QStringLiteral("Null"),
                           QStringLiteral("Null"),
                           QStringLiteral("Null"),
                           SqlQuoted(o.value(QStringLiteral("flag")).toString()),
                           QStringLiteral("Null"),
                           QString::number(stateCount)}
            .join(QLatin1Char(','));
    }

    int CityCount(int stateId) const
    {
        return int(std::count_if(cities.cbegin(), cities.cend(),
                                 [stateId](const TCity &c) { return c.StateId == stateId; }));
    }
};

// Built by the first caller. The language makes this initialization happen once even if two
// threads arrive together, and the data is constant afterwards, so the server thread and a test
// can read it without a lock.
const TPlaceData &Data()
{
    static const TPlaceData data;
    return data;
}

// A whole number, or nothing.
std::optional<int> IdOf(const QString &text)
{
    // " 12 " gives 12; empty text, "12a" and numbers beyond the range of int give nothing.
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}

} // namespace

// No value and an empty text differ: no value says that the request is not about places, so the
// caller can try elsewhere, while an empty text is the answer for a list without records.
std::optional<QString> TFakePlaces::Reply(const TRequestLine &r)
{
    switch (r.Operation()) {
    case TOperation::CountryListRequest:
        return CountryRows().join(QLatin1Char('\r'));
    case TOperation::StateListRequest: {
        const std::optional<int> country = IdOf(r.Payload);
        return country ? StateRows(*country).join(QLatin1Char('\r')) : QString();
    }
    case TOperation::CityListRequest: {
        // The payload holds the state first and the country after the mark, the reverse of the
        // order CityRows takes them in. Without the mark both stay unset and the list is empty.
        const qsizetype mark = r.Payload.indexOf(UpdateIdMark);
        const std::optional<int> state = mark < 0 ? std::nullopt : IdOf(r.Payload.left(mark));
        const std::optional<int> country = mark < 0 ? std::nullopt : IdOf(r.Payload.mid(mark + 1));
        return state && country ? CityRows(*country, *state).join(QLatin1Char('\r')) : QString();
    }
    default:
        return std::nullopt;
    }
}

QStringList TFakePlaces::CountryRows()
{
    return Data().countryRows;
}

// The code column gets only what follows the first dash, "BY" for "DE-BY". The last value counts
// the state's cities, 0 for a state without any in the set.
QStringList TFakePlaces::StateRows(int countryId)
{
    const TPlaceData &data = Data();
    QStringList rows;
    for (const TState &s : data.states) {
        if (s.CountryId != countryId)
            continue;
        rows << QStringList{QString::number(s.Id),
                            SqlQuoted(s.Name),
                            QString::number(s.CountryId),
                            QStringLiteral("Null"),
                            Quoted(s.Code.section(QLatin1Char('-'), 1)),
                            QStringLiteral("Null"),
                            QStringLiteral("Null"),
                            QStringLiteral("Null"),
                            QString::number(data.CityCount(s.Id))}
                    .join(QLatin1Char(','));
    }
    return rows;
}

QStringList TFakePlaces::CityRows(int countryId, int stateId)
{
    QStringList rows;
    for (const TCity &c : Data().cities) {
        // Both ids have to fit, so a state asked for under the wrong country gives an empty list.
        if (c.CountryId != countryId || c.StateId != stateId)
            continue;
        rows << QStringList{QString::number(c.Id), SqlQuoted(c.Name), QString::number(c.StateId),
                            QString::number(c.CountryId), QStringLiteral("Null"), QStringLiteral("Null"),
                            QStringLiteral("Null")}
                    .join(QLatin1Char(','));
    }
    return rows;
}

int TFakePlaces::CountryId(const QString &alpha2)
{
    return Data().countryIds.value(alpha2);
}

int TFakePlaces::StateId(const QString &code)
{
    for (const TState &s : Data().states)
        if (s.Code == code)
            return s.Id;
    return 0;
}

// The name has to match exactly, capitals and accented letters included; "Kadikoy" does not find
// "Kadıköy".
int TFakePlaces::CityId(int stateId, const QString &name)
{
    for (const TCity &c : Data().cities)
        if (c.StateId == stateId && c.Name == name)
            return c.Id;
    return 0;
}
