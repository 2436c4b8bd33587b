/*
 * Recomputes what the books should hold from their base records and reports each difference as a
 * line of text. TChecker copies the tables and the listed texts into memory, then runs its checks
 * on these copies, comparing amounts in whole cents. A generated row has a negative ID, its kind
 * in a negative UID and the negated id of its origin in KID; the checks pair origins and generated
 * rows through that. Two more functions write rows and sums as text lines in a fixed order, so
 * that two states of a database can be compared. Reads share the database's list, so each one is
 * closed before the next opens.
 */
#include "BooksCheck.h"

#include <QDateTime>
#include <QHash>

#include <cmath>
#include <map>

namespace {

using TRow = QHash<QString, QVariant>;
// Rows by ID.
using TTable = std::map<qlonglong, TRow>;

// The statement must select ID, since it is the key: without it all rows would fall together under
// 0, and a repeated ID keeps only its last row. The map sorts by ID, which Office relies on.
TTable Load(TDatabase &db, const QString &sql)
{
    TTable rows;
    db.OpenList(sql);
    TListResult &r = db.SQLListe();
    const QStringList columns = r.ColumnNames();
    for (r.First(); !r.Eof(); r.Next()) {
        TRow row;
        for (const QString &c : columns)
            row.insert(c, r.Value(c));
        rows[row.value(QStringLiteral("ID")).toLongLong()] = row;
    }
    r.Close();
    return rows;
}

// Amounts in cents, Null as 0.
qlonglong Cents(const QVariant &v)
{
    // Rounding matters because 19.99 * 100 is slightly below 1999 as a double and cutting it off
    // would give 1998. Whole cents can then be added and compared exactly.
    return v.isNull() ? 0 : qlonglong(std::llround(v.toString().toDouble() * 100));
}

// Null reads as 0, so a missing state, kind or link is treated like a stored 0.
int Int(const QVariant &v)
{
    return v.isNull() ? 0 : v.toInt();
}

QString Text(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// Two texts joined by a blank, trimmed.
QString Joined(const QString &a, const QString &b)
{
    // Trimming drops the blank when one side is empty: an empty name and "note" give "note", not "
    // note".
    return (a + QLatin1Char(' ') + b).trimmed();
}

// What the lists show for the generated rows of a table, by ID.
std::map<qlonglong, QString> ListTexts(TDatabase &db, const QString &table)
{
    std::map<qlonglong, QString> texts;
    // The database's own function builds the text, so ListedTexts compares its result with one put
    // together here. The table name is pasted into the statement, so it has to be a fixed name and
    // not data.
    db.OpenList(QStringLiteral("SELECT ID, TURETILEN_METIN(ID, UID, KID, NOTU) AS T FROM %1 WHERE ID < 0").arg(table));
    for (TListResult &r = db.SQLListe(); !r.Eof(); r.Next())
        texts[r.Value(QStringLiteral("ID")).toLongLong()] = r.Text(QStringLiteral("T"));
    db.SQLListe().Close();
    return texts;
}

// Used for fault texts only; 123456 becomes "1234.56".
QString Money(qlonglong cents)
{
    return QString::number(double(cents) / 100, 'f', 2);
}

// Row points into the table given to Generated, so that table must outlive this. With several rows
// for one origin it is the last of them, and Count shows that there were more.
struct TGenerated
{
    const TRow *Row = nullptr;
    int Count = 0;
};

// Generated rows of one kind by the id of their origin.
std::map<qlonglong, TGenerated> Generated(const TTable &rows, int uid)
{
    std::map<qlonglong, TGenerated> byOrigin;
    for (const auto &[id, row] : rows)
        if (id < 0 && Int(row.value(QStringLiteral("UID"))) == uid) {
            // Negating KID gives the origin's id: the debit of rental 12 has UID -2 and KID -12
            // and lands under 12.
            TGenerated &g = byOrigin[-row.value(QStringLiteral("KID")).toLongLong()];
            g.Row = &row;
            ++g.Count;
        }
    return byOrigin;
}

// Works on a snapshot taken by the constructor; later changes to the database are not seen, so
// each check of a new state needs a new object.
class TChecker
{
public:
    explicit TChecker(TDatabase &db)
        : m_cars(Load(db, QStringLiteral("SELECT * FROM ARABA"))),
          m_customers(Load(db, QStringLiteral("SELECT * FROM MUSTERI"))),
          m_rentals(Load(db, QStringLiteral("SELECT * FROM KIRALAMA"))),
          m_entries(Load(db, QStringLiteral("SELECT * FROM CARI"))),
          m_fines(Load(db, QStringLiteral("SELECT * FROM ARABACEZA"))),
          m_cash(Load(db, QStringLiteral("SELECT * FROM KASA"))),
          m_accounts(Load(db, QStringLiteral("SELECT * FROM KASAHESAP"))),
          m_entryTexts(ListTexts(db, QStringLiteral("CARI"))),
          m_cashTexts(ListTexts(db, QStringLiteral("KASA")))
    {
    }

    // The checks only read the snapshot and add to m_faults, so their order decides just the order
    // of the lines. A second call on the same object would add the same faults again.
    QStringList Faults()
    {
        CustomerTotals();
        RentalTotalsAndDebits();
        FineMirrors();
        EntryCashRows();
        FineCashRows();
        CarStates();
        ListedTexts();
        return m_faults;
    }

private:
    void Fault(const QString &text) { m_faults << text; }

    // A null or unknown car gives an empty text. Rental debits are listed with model and plate, as
    // in "Clio AB 12", fines with the plate alone.
    QString CarText(const QVariant &car, bool withModel) const
    {
        const auto it = m_cars.find(car.toLongLong());
        if (car.isNull() || it == m_cars.end())
            return QString();
        const QString plate = Text(it->second.value(QStringLiteral("PLAKA")));
        return withModel ? Joined(Text(it->second.value(QStringLiteral("MODEL"))), plate) : plate;
    }

    QString CustomerName(const QVariant &customer) const
    {
        const auto it = m_customers.find(customer.toLongLong());
        return customer.isNull() || it == m_customers.end() ? QString() : Text(it->second.value(QStringLiteral("ADI")));
    }

    // An account slot counts only once it has a HESAP; a row without one is treated as if the
    // account didn't exist.
    bool AccountValid(int id) const
    {
        const auto it = m_accounts.find(id);
        return id > 0 && it != m_accounts.end() && !it->second.value(QStringLiteral("HESAP")).isNull();
    }

    // The first match is the valid cash account (TID 0) with the lowest id, as the map is sorted.
    // 0 means there is none and can't be mistaken for an account, since valid ids are above 0.
    int Office() const
    {
        for (const auto &[id, row] : m_accounts)
            if (AccountValid(int(id)) && Int(row.value(QStringLiteral("TID"))) == 0)
                return int(id);
        return 0;
    }

    // Generated entries count as well: a rental debit of 1,000 and a collection of 400 require
    // BORC 1,000 and ALACAK 400. Fine mirrors are kind 3 and enter neither sum.
    void CustomerTotals()
    {
        std::map<qlonglong, std::pair<qlonglong, qlonglong>> sums;
        for (const auto &[id, row] : m_entries) {
            auto &[debit, credit] = sums[row.value(QStringLiteral("MID")).toLongLong()];
            const int kind = Int(row.value(QStringLiteral("CID")));
            if (kind == 2)
                debit += Cents(row.value(QStringLiteral("MEBLA")));
            else if (kind == 1)
                credit += Cents(row.value(QStringLiteral("MEBLA")));
        }
        for (const auto &[id, row] : m_customers) {
            // A customer without entries gets a fresh pair of zeros here, so both stored totals
            // must then be 0.
            const auto [debit, credit] = sums[id];
            // Null is tested apart because Cents would turn it into 0 and let a missing total
            // pass.
            if (row.value(QStringLiteral("BORC")).isNull() || Cents(row.value(QStringLiteral("BORC"))) != debit
                || row.value(QStringLiteral("ALACAK")).isNull() || Cents(row.value(QStringLiteral("ALACAK"))) != credit)
                Fault(QStringLiteral("customer %1: BORC %2 ALACAK %3, entries %4 and %5")
                          .arg(id).arg(Text(row.value(QStringLiteral("BORC"))), Text(row.value(QStringLiteral("ALACAK"))),
                               Money(debit), Money(credit)));
        }
    }

    // A generated row must exist exactly once with these values, or not at
    // all when expected is empty.
    void Expect(const QString &what, const std::map<qlonglong, TGenerated> &rows, qlonglong origin,
                const TRow &expected)
    {
        const auto it = rows.find(origin);
        const int count = it == rows.end() ? 0 : it->second.Count;
        // An empty expected row is how the callers say that this origin must not have generated
        // anything.
        if (expected.isEmpty()) {
            if (count != 0)
                Fault(QStringLiteral("%1 %2: %3 generated rows, none expected").arg(what).arg(origin).arg(count));
            return;
        }
        // Checked before Row is used, because with duplicates Row would show only one of them.
        if (count != 1) {
            Fault(QStringLiteral("%1 %2: %3 generated rows, one expected").arg(what).arg(origin).arg(count));
            return;
        }
        const TRow &row = *it->second.Row;
        // Only the columns named in expected are compared; differences in others go unreported.
        for (auto e = expected.begin(); e != expected.end(); ++e) {
            const QVariant actual = row.value(e.key());
            // The type of the expected value picks the comparison: dates as moments, qlonglong as
            // cents, the rest as text. An expected 12050 thus matches a stored 120.50, and an
            // empty QVariant matches null. An amount not wrapped by Amount would be compared as
            // text.
            const bool same = e.value().typeId() == QMetaType::QDateTime
                ? actual.toDateTime() == e.value().toDateTime()
                : e.value().typeId() == QMetaType::LongLong ? Cents(actual) == e.value().toLongLong()
                : Text(actual) == Text(e.value());
            if (!same)
                Fault(QStringLiteral("%1 %2: %3 is %4, expected %5")
                          .arg(what).arg(origin).arg(e.key(), Text(actual),
                               e.value().typeId() == QMetaType::LongLong ? Money(e.value().toLongLong()) : Text(e.value())));
        }
    }

    // Amounts go into expected rows as cents (qlonglong).
    static QVariant Amount(qlonglong cents) { return QVariant::fromValue(cents); }

    // Expect goes from origins to generated rows and can't notice a row whose origin is gone; this
    // looks the other way.
    void Orphans(const QString &what, const std::map<qlonglong, TGenerated> &rows, const TTable &origins)
    {
        for (const auto &[origin, g] : rows)
            if (origins.find(origin) == origins.end())
                Fault(QStringLiteral("%1 %2: generated rows of a missing origin").arg(what).arg(origin));
    }

    void RentalTotalsAndDebits()
    {
        const auto debits = Generated(m_entries, -2);
        for (const auto &[id, r] : m_rentals) {
            const QDateTime start = r.value(QStringLiteral("TARIH1")).toDateTime();
            // The end is TTARIH if set, otherwise the planned TARIH2, otherwise the start itself,
            // which leads to the one-day minimum below.
            QDateTime end = r.value(QStringLiteral("TTARIH")).toDateTime();
            if (!end.isValid())
                end = r.value(QStringLiteral("TARIH2")).toDateTime();
            if (!end.isValid())
                end = start;
            // Calendar dates are counted, not hours: 23:00 to 01:00 the next day is one day, and a
            // clock change has no effect. An end before the start counts by its distance, and
            // without a start one day is charged.
            qlonglong days = start.isValid() ? std::llabs(start.date().daysTo(end.date())) : 1;
            if (days == 0)
                days = 1;
            // GKIRA and GEK count per day, the rest once. For 3 days with 100 and 10 a day,
            // EKMASRAF 50, SIGORTA 20 and INDIRIM 30 the total is 300 + 30 + 50 + 20 - 30 = 370.
            const qlonglong total = days * Cents(r.value(QStringLiteral("GKIRA"))) + days * Cents(r.value(QStringLiteral("GEK")))
                + Cents(r.value(QStringLiteral("EKMASRAF"))) + Cents(r.value(QStringLiteral("KMT")))
                + Cents(r.value(QStringLiteral("SIGORTA"))) - Cents(r.value(QStringLiteral("INDIRIM")));
            if (Cents(r.value(QStringLiteral("TOPLAM"))) != total)
                Fault(QStringLiteral("rental %1: TOPLAM %2, the rule gives %3")
                          .arg(id).arg(Text(r.value(QStringLiteral("TOPLAM"))), Money(total)));
            TRow expected;
            // No debit is expected without a customer, in state 5 or for a total of 0. Otherwise
            // it is dated and settled at the rental's start, and its own note stays empty because
            // the list adds the car's name.
            if (Int(r.value(QStringLiteral("MID"))) > 0 && Int(r.value(QStringLiteral("DURUM"))) != 5 && total != 0)
                expected = {{QStringLiteral("CID"), 2},
                            {QStringLiteral("MID"), r.value(QStringLiteral("MID"))},
                            {QStringLiteral("MEBLA"), Amount(total)},
                            {QStringLiteral("TARIH1"), start},
                            {QStringLiteral("TTARIH"), start},
                            {QStringLiteral("NOTU"), QString()}};
            Expect(QStringLiteral("rental debit"), debits, id, expected);
        }
        Orphans(QStringLiteral("rental debit"), debits, m_rentals);
    }

    // A fine with a customer and an amount appears among the entries as kind 3, which keeps it out
    // of BORC and ALACAK. Its TTARIH follows the fine's, unset included, and its note keeps the
    // first 49 characters.
    void FineMirrors()
    {
        const auto mirrors = Generated(m_entries, -3);
        for (const auto &[id, f] : m_fines) {
            TRow expected;
            if (Int(f.value(QStringLiteral("MID"))) > 0 && Cents(f.value(QStringLiteral("TUTAR"))) != 0)
                expected = {{QStringLiteral("CID"), 3},
                            {QStringLiteral("MID"), f.value(QStringLiteral("MID"))},
                            {QStringLiteral("MEBLA"), Amount(Cents(f.value(QStringLiteral("TUTAR"))))},
                            {QStringLiteral("TTARIH"), f.value(QStringLiteral("TTARIH"))},
                            {QStringLiteral("NOTU"), Text(f.value(QStringLiteral("NOTU"))).left(49)}};
            Expect(QStringLiteral("fine mirror"), mirrors, id, expected);
        }
        Orphans(QStringLiteral("fine mirror"), mirrors, m_fines);
    }

    void EntryCashRows()
    {
        const auto cash = Generated(m_cash, -4);
        TTable real;
        const int office = Office();
        for (const auto &[id, e] : m_entries) {
            if (id <= 0)
                continue;
            // Only entries with a positive ID may be origins of cash rows. Orphans gets this
            // smaller table, so a cash row made from a generated entry is reported too.
            real[id] = e;
            const int kind = Int(e.value(QStringLiteral("CID")));
            const int tid = Int(e.value(QStringLiteral("TID")));
            // KID mirrors a positive TID and is 0 otherwise: TID 12 requires 12, TID -1 or null
            // requires 0.
            if (Int(e.value(QStringLiteral("KID"))) != (tid > 0 ? tid : 0))
                Fault(QStringLiteral("entry %1: KID %2 for TID %3").arg(id).arg(Int(e.value(QStringLiteral("KID")))).arg(tid));
            const qlonglong amount = Cents(e.value(QStringLiteral("MEBLA")));
            const int hid = Int(e.value(QStringLiteral("HID")));
            int account = 0;
            if ((kind == 1 || kind == 2) && amount != 0) {
                // A valid HID is used for both kinds. Only a collection with OID 0 and HID 0 falls
                // back to the office cash; a debit without an account, or a HID that names no
                // valid one, moves no cash. If there is no office account, account stays 0 and no
                // row is expected.
                if (AccountValid(hid))
                    account = hid;
                else if (kind == 1 && Int(e.value(QStringLiteral("OID"))) == 0 && hid == 0)
                    account = office;
            }
            TRow expected;
            if (account != 0) {
                // The cash row takes the settlement date, and where that is missing TARIH2, then
                // TARIH1.
                QDateTime when = e.value(QStringLiteral("TTARIH")).toDateTime();
                if (!when.isValid())
                    when = e.value(QStringLiteral("TARIH2")).toDateTime();
                if (!when.isValid())
                    when = e.value(QStringLiteral("TARIH1")).toDateTime();
                // A collection goes into GIRIS and a debit into CIKIS, with 0 on the other side.
                // The empty CID requires null in the cash row.
                expected = {{QStringLiteral("HID"), account},
                            {QStringLiteral("GIRIS"), Amount(kind == 1 ? amount : 0)},
                            {QStringLiteral("CIKIS"), Amount(kind == 2 ? amount : 0)},
                            {QStringLiteral("TARIH"), when},
                            {QStringLiteral("CID"), QVariant()},
                            {QStringLiteral("NOTU"), Text(e.value(QStringLiteral("NOTU"))).left(49)}};
            }
            Expect(QStringLiteral("entry cash"), cash, id, expected);
        }
        Orphans(QStringLiteral("entry cash"), cash, real);
    }

    void FineCashRows()
    {
        const auto cash = Generated(m_cash, -6);
        for (const auto &[id, f] : m_fines) {
            const int hid = Int(f.value(QStringLiteral("HID")));
            const qlonglong amount = Cents(f.value(QStringLiteral("TUTAR")));
            TRow expected;
            // A fine reaches the cash only when it has a settlement date, an amount and a valid
            // account. Unlike a collection it doesn't fall back to the office cash, and no
            // customer is needed.
            if (!f.value(QStringLiteral("TTARIH")).isNull() && amount != 0 && AccountValid(hid))
                expected = {{QStringLiteral("HID"), hid},
                            {QStringLiteral("GIRIS"), Amount(amount)},
                            {QStringLiteral("CIKIS"), Amount(0)},
                            {QStringLiteral("TARIH"), f.value(QStringLiteral("TTARIH")).toDateTime()},
                            {QStringLiteral("NOTU"), Text(f.value(QStringLiteral("NOTU"))).left(49)}};
            Expect(QStringLiteral("fine cash"), cash, id, expected);
        }
        Orphans(QStringLiteral("fine cash"), cash, m_fines);
    }

    void CarStates()
    {
        std::map<qlonglong, int> state;
        for (const auto &[id, r] : m_rentals) {
            const int s = Int(r.value(QStringLiteral("DURUM")));
            int &car = state[r.value(QStringLiteral("AID")).toLongLong()];
            // State 2 outranks 1 whatever the order of the rentals: states 1, 2, 1 give 2. Other
            // states leave the car as it is, so a car with none of these ends at 0.
            if (s == 2 || (s == 1 && car != 2))
                car = s;
        }
        for (const auto &[id, c] : m_cars) {
            const int stored = Int(c.value(QStringLiteral("DURUM")));
            // Stored states of 4 and above don't come from rentals and are left out of the
            // comparison.
            if (stored < 4 && stored != state[id])
                Fault(QStringLiteral("car %1: DURUM %2, its rentals give %3").arg(id).arg(stored).arg(state[id]));
        }
    }

    // A generated row is listed with the names of what it comes from as they
    // stand now.
    void ListedTexts()
    {
        // Returns nullptr when the origin is gone. The expected text is then the note alone, and
        // the missing origin itself is reported by Orphans.
        const auto origin = [](const TTable &table, const TRow &row) -> const TRow * {
            const auto it = table.find(-row.value(QStringLiteral("KID")).toLongLong());
            return it == table.end() ? nullptr : &it->second;
        };
        const auto check = [&](const char *what, qlonglong id, const QString &listed, const QString &expected) {
            if (listed != expected)
                Fault(QStringLiteral("%1 %2 is listed as \"%3\", expected \"%4\"").arg(QLatin1String(what)).arg(id).arg(listed, expected));
        };
        for (const auto &[id, row] : m_entries) {
            if (id >= 0)
                continue;
            const int uid = Int(row.value(QStringLiteral("UID")));
            const QString note = Text(row.value(QStringLiteral("NOTU")));
            // UID tells which table KID points into, so it must be read first: -2 means a rental
            // and -3 a fine, and the same number can exist in both.
            if (uid == -2) {
                const TRow *rental = origin(m_rentals, row);
                check("rental debit", id, m_entryTexts[id], Joined(rental ? CarText(rental->value(QStringLiteral("AID")), true) : QString(), note));
            } else if (uid == -3) {
                const TRow *fine = origin(m_fines, row);
                check("fine mirror", id, m_entryTexts[id], Joined(fine ? CarText(fine->value(QStringLiteral("AID")), false) : QString(), note));
            }
        }
        for (const auto &[id, row] : m_cash) {
            if (id >= 0)
                continue;
            const int uid = Int(row.value(QStringLiteral("UID")));
            const QString note = Text(row.value(QStringLiteral("NOTU")));
            // Cash from an entry is listed under the customer's name, cash from a fine under the
            // car's plate.
            if (uid == -4) {
                const TRow *entry = origin(m_entries, row);
                check("entry cash", id, m_cashTexts[id], Joined(entry ? CustomerName(entry->value(QStringLiteral("MID"))) : QString(), note));
            } else if (uid == -6) {
                const TRow *fine = origin(m_fines, row);
                check("fine cash", id, m_cashTexts[id], Joined(fine ? CarText(fine->value(QStringLiteral("AID")), false) : QString(), note));
            }
        }
    }

    // Filled once by the constructor and not changed afterwards; the pointers in TGenerated and
    // those returned by origin refer to rows in these maps.
    TTable m_cars, m_customers, m_rentals, m_entries, m_fines, m_cash, m_accounts;
    std::map<qlonglong, QString> m_entryTexts, m_cashTexts;
    QStringList m_faults;
};

} // namespace

// Takes a new snapshot on each call; an empty list means that no check found a difference.
QStringList BooksFaults(TDatabase &db)
{
    return TChecker(db).Faults();
}

// Writes each row as its table name and COLUMN=value cells joined by "|", so that equal tables
// give equal lines.
QStringList FileRows(TDatabase &db)
{
    QStringList rows;
    const QList<std::pair<const char *, const char *>> tables{
        {"ARABA", "ID"}, {"MUSTERI", "ID"},   {"KIRALAMA", "ID"}, {"CARI", "ID"},   {"KASA", "ID"},
        {"ARABACEZA", "ID"}, {"KASAHESAP", "ID"}, {"BAKIM", "ID"}, {"TRANSFER", "ID"}, {"TUPDATE", "TID"}};
    for (const auto &[table, key] : tables) {
        // Without the ORDER BY the database could return the same rows in another order, and two
        // equal tables would look different. TUPDATE is sorted by TID, the others by ID.
        db.OpenList(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(QLatin1String(table), QLatin1String(key)));
        TListResult &r = db.SQLListe();
        const QStringList columns = r.ColumnNames();
        for (r.First(); !r.Eof(); r.Next()) {
            QStringList cells{QLatin1String(table)};
            for (const QString &c : columns)
                cells << c + QLatin1Char('=') + r.Text(c);
            rows << cells.join(QLatin1Char('|'));
        }
        r.Close();
    }
    // A step of 0 reads the generator without advancing it, so taking the dump doesn't change the
    // next id.
    rows << QStringLiteral("GEN_LOCAL_ID=") + db.QueryScalar(QStringLiteral("SELECT GEN_ID(GEN_LOCAL_ID, 0) FROM RDB$DATABASE"));
    return rows;
}

QStringList BookSums(TDatabase &db)
{
    QStringList sums;
    // Adds one line per result row, led by name, and closes the list so that the next statement
    // can open it.
    const auto add = [&](const QString &name, const QString &sql) {
        db.OpenList(sql);
        TListResult &r = db.SQLListe();
        const QStringList columns = r.ColumnNames();
        for (r.First(); !r.Eof(); r.Next()) {
            QStringList cells{name};
            for (const QString &c : columns)
                cells << c + QLatin1Char('=') + r.Text(c);
            sums << cells.join(QLatin1Char('|'));
        }
        r.Close();
    };
    add(QStringLiteral("customers"), QStringLiteral("SELECT COUNT(*) AS N, SUM(BORC) AS BORC, SUM(ALACAK) AS ALACAK FROM MUSTERI"));
    add(QStringLiteral("customer"), QStringLiteral("SELECT ID, BORC, ALACAK FROM MUSTERI ORDER BY ID"));
    add(QStringLiteral("rentals"), QStringLiteral("SELECT COUNT(*) AS N, SUM(TOPLAM) AS TOPLAM FROM KIRALAMA"));
    // Restricted to generated entries and grouped by UID and CID, so a missing or doubled row
    // shows in N even where the amounts cancel out.
    add(QStringLiteral("entries"), QStringLiteral("SELECT UID, CID, COUNT(*) AS N, SUM(MEBLA) AS MEBLA FROM CARI "
                                                  "WHERE ID < 0 GROUP BY UID, CID ORDER BY UID, CID"));
    // Takes in cash rows entered by hand as well as generated ones, so the sums cover all that is
    // booked on each account.
    add(QStringLiteral("accounts"), QStringLiteral("SELECT HID, COUNT(*) AS N, SUM(GIRIS) AS GIRIS, SUM(CIKIS) AS CIKIS "
                                                   "FROM KASA GROUP BY HID ORDER BY HID"));
    add(QStringLiteral("cars"), QStringLiteral("SELECT DURUM, COUNT(*) AS N FROM ARABA GROUP BY DURUM ORDER BY DURUM"));
    return sums;
}
