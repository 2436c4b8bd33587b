/*
 * Builds a repeatable list of SQL statements that imitates a rental office at work, and runs
 * single statements on a database file. A log writer first sets up accounts, cars and customers,
 * then takes weighted random steps until the requested number of statements is reached. It never
 * reads a database: rentals, kilometres and known ids live in its own memory, and later statements
 * are chosen from there, so a step must change that memory together with the statement it writes.
 * The statement batch stands apart from the writer: it opens its own named connection and is
 * driven by begin, execute and commit, and whatever is not committed is rolled back when it is
 * destroyed.
 */
#include "ChangeLog.h"

#include "SqlText.h"
#include "SyncTables.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <map>
#include <random>
#include <vector>

namespace {

// Rental states as the rental form stores them.
enum : int { PreReserved = 0, Reserved = 1, Out = 2, Returned = 3, ReturnedDefect = 4, Cancelled = 5 };
// Entry kinds.
enum : int { Collection = 1, Debit = 2, PlannedCollection = 3, PlannedDebit = 4 };
// The cash accounts the log sets up: office cash, bank, card.
enum : int { OfficeAccount = 1, BankAccount = 2, CardAccount = 3, SpareAccount = 4 };

// The car's tyre and maintenance counters as its form shows them.
struct TCounters
{
    // Kilometres since the last KML reset; the field below does the same for KMB. Both start at 0,
    // which matches the zeros SetUp writes for a new car.
    int Tyres = 0;
    int Service = 0;
};

// What the writer remembers of a rental row. The states are compared by order: anything up to Out
// is open, anything above it is closed.
struct TRental
{
    // Full row ids with IdBase already added, not positions in the lists.
    int Car = 0;
    int Customer = 0;
    int State = Reserved;
    // End is the planned end; taking the car back writes the actual moment to the row but leaves
    // this value alone.
    QDateTime Start, End;
    double Daily = 0;
};

// The column list comes from the sync table, so the values given to Insert must follow its order
// and count. The code must be one the table knows, because the result is dereferenced directly.
QString Columns(int recordType)
{
    return QString::fromLatin1(SyncTableByCode(recordType)->Columns);
}

// Fixed notation with a decimal point whatever the locale, so 1250 becomes 1250.00 and a large
// amount never turns into an exponent.
QString Number(double value)
{
    return QString::number(value, 'f', 2);
}

// The shape must ask for at least one car and one customer and allow at least one open rental per
// car, since the steps pick from these without checking.
class TLogWriter
{
public:
    // The clock starts at a fixed moment instead of the real time, so the dates repeat from run to
    // run. The id counters hold the last id used and are raised before use: with IdBase 1000 the
    // first rental is 1001.
    explicit TLogWriter(const TChangeLogShape &shape)
        : m_shape(shape), m_random(shape.Seed), m_now(QDate(2025, 1, 6), QTime(8, 0)),
          m_nextRental(shape.IdBase), m_nextEntry(shape.IdBase), m_nextFine(shape.IdBase),
          m_nextCash(shape.IdBase), m_nextTransfer(shape.IdBase), m_nextPolicy(shape.IdBase)
    {
    }

    // The loop counts statements, not steps, because a step may write nothing, for example a
    // delete from an empty list.
    QList<TChange> Write()
    {
        SetUp();
        while (m_log.size() < m_shape.Statements)
            Step();
        // A step adds at most one statement, so this cuts only when the setup alone was longer
        // than asked. With IdBase 0, three cars and two customers the setup has 3 + 6 + 2 = 11
        // statements; a limit of 5 keeps the accounts and the first car's two.
        while (m_log.size() > m_shape.Statements)
            m_log.removeLast();
        return m_log;
    }

private:
    // Both ends are included. Each draw moves the one shared generator on, so adding, dropping or
    // reordering a draw changes the rest of the log for the same seed.
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    // The list must not be empty. Lists that can run empty are checked by the caller first.
    template <typename T> const T &Pick(const std::vector<T> &items) { return items[size_t(Int(0, int(items.size()) - 1))]; }
    int User() { return Int(1, 3); }
    QString When(const QDateTime &moment) const { return SqlDateTime(moment); }

    // The values are ready SQL text, already quoted where needed. They are filled in by one call,
    // so a percent sign inside a value is not taken for a marker.
    void Insert(const QString &table, int recordType, const QStringList &values)
    {
        m_log << TChange{QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, Columns(recordType), values.join(',')),
                         true};
    }
    void Update(const QString &table, int id, const QString &assignments)
    {
        // The assignments must be finished text: a marker such as %1 left in them would be the
        // lowest one and would swallow the user number. DID gets a newly drawn user with each
        // update.
        m_log << TChange{QStringLiteral("UPDATE %1 SET %2, DID=%3 Where ID=%4").arg(table, assignments).arg(User()).arg(id),
                         false};
    }
    void Plain(const QString &sql) { m_log << TChange{sql, false}; }
    void Delete(const QString &table, int id) { Plain(QStringLiteral("DELETE FROM %1 Where ID=%2").arg(table).arg(id)); }

    // A newer odometer reading: the counters run with it.
    void Drive(int car, int km)
    {
        // Callers drive first and build the statement afterwards, so that the statement carries
        // the new reading.
        m_km[car] += km;
        // Both counters get the same distance and differ only through their resets: 500 km, a tyre
        // reset, then 200 km leave Tyres at 200 and Service at 700.
        m_counters[car].Tyres += km;
        m_counters[car].Service += km;
    }

    int Car(int i) const { return m_shape.IdBase + i; }
    int Customer(int i) const { return m_shape.IdBase + i; }
    // Car 7 gives "34 AB 7" at version 0 and "34 AB 7-3" at version 3.
    QString Plate(int car, int version) const { return QStringLiteral("34 AB %1%2").arg(car).arg(version ? QStringLiteral("-%1").arg(version) : QString()); }

    void SetUp()
    {
        // The accounts have fixed ids outside the IdBase scheme and are updated rather than
        // inserted, so only the log with base 0 names them.
        if (m_shape.IdBase == 0) {
            Plain("UPDATE KASAHESAP SET HESAP='K1', HESAPAD='Office', TID=0 Where ID=1");
            Plain("UPDATE KASAHESAP SET HESAP='B1', HESAPAD='Bank', TID=1 Where ID=2");
            Plain("UPDATE KASAHESAP SET HESAP='C1', HESAPAD='Card', TID=2 Where ID=3");
        }
        for (int i = 1; i <= m_shape.Cars; ++i) {
            const int car = Car(i);
            // The three lower prices are taken off this one, so the least value of 800 still
            // leaves 700, 600 and 500.
            const int price = 800 + 100 * Int(0, 12);
            Insert("ARABA", 1, {QString::number(car), QString::number(Int(1, 155)), SqlString(QStringLiteral("C%1").arg(car)),
                                SqlString(QStringLiteral("Model %1").arg(Int(1, 9))), SqlString(Plate(car, 0)),
                                QString::number(price), QString::number(price - 100), QString::number(price - 200),
                                QString::number(price - 300), QString::number(Int(0, 1) * 200), "1", "0", "1", "5", "2",
                                "1", "Null", "Null", "Null", "2021", "0", QString::number(User())});
            // The new car's follow-up with its counters: the first reading.
            m_km[car] = 10000 + 1000 * Int(0, 40);
            // Both counters are written as 0 along with the first reading, so the row starts level
            // with the writer's own counters.
            Update("ARABA", car, QStringLiteral("KM=%1, KMB=0, KML=0").arg(m_km[car]));
            m_cars.push_back(car);
        }
        for (int i = 1; i <= m_shape.Customers; ++i) {
            const int customer = Customer(i);
            // The customer id is worked into the code, name, numbers and phone, which keeps them
            // distinct: customer 12 gets the phone 5550000012.
            Insert("MUSTERI", 3, {QString::number(customer), SqlString(QStringLiteral("%1CUST%2").arg(Int(1, 999)).arg(customer)),
                                  SqlString(QStringLiteral("CUSTOMER %1").arg(customer)),
                                  SqlString(QString::number(10000000000LL + customer)),
                                  SqlString(QString::number(10000000000LL + customer)), "Null",
                                  SqlString(QStringLiteral("555%1").arg(customer, 7, 10, QLatin1Char('0'))), "Null", "Null",
                                  "Null", "Null", "Null", "0", "0", "0", QString::number(User())});
            m_customers.push_back(customer);
        }
    }

    void Step()
    {
        // Time moves on 5 to 40 minutes before the step acts, so rows stamped with the current
        // moment never run backwards.
        m_now = m_now.addSecs(60 * Int(5, 40));
        // The limits below are cumulative, so a share is the gap to the limit before it: advancing
        // a rental takes rolls 14 to 29, or 16 in 100. With transfers off, roll 96 falls through
        // to Policy, which then gets 2 in 100 instead of 1.
        const int roll = Int(0, 99);
        if (roll < 14)
            NewRental();
        else if (roll < 30)
            AdvanceRental();
        else if (roll < 37)
            EditRental();
        else if (roll < 38)
            OddRental();
        else if (roll < 54)
            NewEntry();
        else if (roll < 62)
            EditEntry();
        else if (roll < 64)
            DeleteOne(m_entries, "CARI");
        else if (roll < 68)
            NewFine();
        else if (roll < 71)
            EditFine();
        else if (roll < 72)
            DeleteOne(m_fines, "ARABACEZA");
        else if (roll < 79)
            NewCash();
        else if (roll < 83)
            EditCash();
        else if (roll < 84)
            DeleteOne(m_cash, "KASA");
        else if (roll < 90)
            EditCar();
        else if (roll < 95)
            EditCustomer();
        else if (roll < 96)
            EditAccount();
        else if (roll < 97 && m_shape.Transfers)
            Transfer();
        else if (roll < 98)
            Policy();
        else
            NewEntry();
    }

    // Ids come out in ascending order because the map is sorted, so the same draw picks the same
    // rental.
    std::vector<int> OpenRentals() const
    {
        std::vector<int> open;
        for (const auto &[id, r] : m_rentals)
            if (r.State <= Out)
                open.push_back(id);
        return open;
    }
    int OpenOnCar(int car) const
    {
        int n = 0;
        for (const auto &[id, r] : m_rentals)
            n += r.Car == car && r.State <= Out;
        return n;
    }
    // The writer lets a car be out on one rental at a time. Handing over, creating a rental as Out
    // and moving a rental to another car all ask here first.
    bool CarOut(int car) const
    {
        for (const auto &[id, r] : m_rentals)
            if (r.Car == car && r.State == Out)
                return true;
        return false;
    }

    void NewRental()
    {
        std::vector<int> free;
        for (int car : m_cars)
            if (OpenOnCar(car) < m_shape.OpenPerCar)
                free.push_back(car);
        // With all cars at their limit there is at least one open rental to move on, provided the
        // limit is 1 or more; that is what ends the hand-over between these two methods.
        if (free.empty()) {
            AdvanceRental();
            return;
        }
        TRental r;
        r.Car = Pick(free);
        r.Customer = Pick(m_customers);
        r.State = Chance(0.15) ? PreReserved : Reserved;
        // The chance is drawn only for a reserved rental whose car is not out; such a rental
        // starts directly as Out, with the current moment as its start.
        if (r.State == Reserved && !CarOut(r.Car) && Chance(0.2))
            r.State = Out;
        r.Start = r.State == Out ? m_now : m_now.addDays(Int(0, 20)).addSecs(3600 * Int(0, 8));
        // The hours shift the end away from whole days: a start on Monday at 10:00 with 2 days and
        // -3 hours ends on Wednesday at 07:00.
        r.End = r.Start.addDays(Int(0, 14)).addSecs(3600 * Int(-3, 3));
        r.Daily = 500 + 50 * Int(0, 20);
        const int id = ++m_nextRental;
        const double extras = Chance(0.3) ? 50 * Int(1, 4) : 0;
        // The flag among the zeros follows the extras, -1 when there are some. The odometer goes
        // in only for a car handed over at once; a reserved one gets its reading when
        // AdvanceRental hands it over.
        Insert("KIRALAMA", 2, {QString::number(id), When(r.Start), When(r.End), QString::number(r.Customer),
                               QString::number(r.Car), Number(r.Daily), Chance(0.2) ? "250" : "0",
                               Number(extras), Chance(0.3) ? "300" : "0", Chance(0.2) ? "100" : "0",
                               extras > 0 ? "-1" : "0", "0", "0", "0", "1", QString::number(Int(1, 3)),
                               QString::number(r.State), Chance(0.3) ? SqlString("airport") : "Null", "0", "-1",
                               When(r.End), r.State == Out ? QString::number(m_km[r.Car]) : "0", QString::number(User())});
        m_rentals[id] = r;
    }

    // Moves one open rental a single state forward: pre-reserved, reserved, out, returned. Before
    // that, 6 in 100 are cancelled from whichever open state they are in.
    void AdvanceRental()
    {
        const std::vector<int> open = OpenRentals();
        if (open.empty()) {
            NewRental();
            return;
        }
        const int id = Pick(open);
        TRental &r = m_rentals[id];
        if (Chance(0.06)) {
            r.State = Cancelled;
            Update("KIRALAMA", id, "DURUM=5");
        } else if (r.State == PreReserved) {
            r.State = Reserved;
            Update("KIRALAMA", id, "DURUM=1");
        } else if (r.State == Reserved) {
            // No statement is written here; Write simply takes another step.
            if (CarOut(r.Car))
                return;
            // Handed over now: the start moves to now, the final return
            // follows the planned one.
            r.State = Out;
            r.Start = m_now;
            // A late handover can pass the planned end. A rental due to end on 8 January and
            // handed over on 10 January at 09:00 now ends on 11 January at 09:00.
            if (r.End < r.Start)
                r.End = r.Start.addDays(1);
            Update("KIRALAMA", id, QStringLiteral("DURUM=2, TARIH1=%1, TARIH2=%2, TTARIH=%2, HID=%3")
                                       .arg(When(r.Start), When(r.End)).arg(m_km[r.Car]));
        } else {
            // Taken back now with the return kilometres, sometimes with an
            // excess charge.
            r.State = Chance(0.1) ? ReturnedDefect : Returned;
            // The distance is added before the statement is built, so KM holds the reading at
            // return, not the one at handover.
            Drive(r.Car, Int(20, 3000));
            const QString excess = Chance(0.25) ? QStringLiteral(", KMT=%1").arg(Number(10 * Int(1, 40))) : QString();
            Update("KIRALAMA", id, QStringLiteral("DURUM=%1, TTARIH=%2, KM=%3%4")
                                       .arg(r.State).arg(When(m_now)).arg(m_km[r.Car]).arg(excess));
        }
    }

    // Any remembered rental, open or closed. 0 means there is none, which cannot be mistaken for
    // an id because ids start above IdBase.
    int AnyRental()
    {
        if (m_rentals.empty())
            return 0;
        auto it = m_rentals.begin();
        std::advance(it, Int(0, int(m_rentals.size()) - 1));
        return it->first;
    }

    // Closed rentals are edited too, so prices and extras also change after the car is back. A
    // case may end without a statement.
    void EditRental()
    {
        const int id = AnyRental();
        if (id == 0) {
            NewRental();
            return;
        }
        TRental &r = m_rentals[id];
        switch (Int(0, 6)) {
        case 0:
            r.Daily = 500 + 50 * Int(0, 20);
            Update("KIRALAMA", id, QStringLiteral("GKIRA=%1").arg(Number(r.Daily)));
            break;
        case 1:
            Update("KIRALAMA", id, QStringLiteral("INDIRIM=%1").arg(Number(25 * Int(0, 8))));
            break;
        case 2:
            Update("KIRALAMA", id, QStringLiteral("EKMASRAF=%1, SIGORTA=%2").arg(Number(50 * Int(0, 6)), Number(100 * Int(0, 4))));
            break;
        case 3:
            // Only an open rental can be extended; a closed one gets a note, so its dates stay as
            // they were.
            if (r.State <= Out) {
                r.End = r.End.addDays(Int(1, 4));
                Update("KIRALAMA", id, QStringLiteral("TARIH2=%1, TTARIH=%1").arg(When(r.End)));
            } else {
                Update("KIRALAMA", id, QStringLiteral("NOTU=%1").arg(SqlString(QStringLiteral("note %1").arg(Int(1, 99)))));
            }
            break;
        case 4:
            // The log sends no matching change for the entries already written for this rental, so
            // those statements still carry the earlier customer.
            r.Customer = Pick(m_customers);
            Update("KIRALAMA", id, QStringLiteral("MID=%1").arg(r.Customer));
            break;
        case 5: {
            const int car = Pick(m_cars);
            // An open rental may move only to a car with room, and one that is out only to a car
            // that is not out. The rental counts itself, so drawing its own car can also end here.
            // Closed rentals move freely.
            if (r.State <= Out && (OpenOnCar(car) >= m_shape.OpenPerCar || (r.State == Out && CarOut(car))))
                break;
            r.Car = car;
            Update("KIRALAMA", id, QStringLiteral("AID=%1").arg(car));
            break;
        }
        default:
            Update("KIRALAMA", id, QStringLiteral("NOTU=%1, GEK=%2").arg(SqlString("child seat"), Number(50 * Int(0, 3))));
            break;
        }
    }

    // What the program never sends but a change line from elsewhere may
    // carry: a total written from outside, a rental deleted.
    void OddRental()
    {
        const int id = AnyRental();
        if (id == 0)
            return;
        // Without outside writes the chance is not drawn and the rental is always deleted.
        if (m_shape.OutsideWrites && Chance(0.5)) {
            Update("KIRALAMA", id, QStringLiteral("TOPLAM=%1").arg(Number(Int(1, 99999))));
        } else {
            // Forgotten here as well, so no later step edits the deleted row or ties an entry or
            // fine to it.
            m_rentals.erase(id);
            Delete("KIRALAMA", id);
        }
    }

    // Payment kind and account of a collection or payment: cash (office or
    // none), bank transfer, card, document.
    std::pair<int, int> PaymentKind()
    {
        // Cash has two of the six cases, so it comes up twice as often as any other. Account 0
        // means that none is named.
        switch (Int(0, 5)) {
        case 0:
        case 1:
            return {0, 0};
        case 2:
            return {1, BankAccount};
        case 3:
            return {2, CardAccount};
        case 4:
            return {1, 0};
        default:
            return {3, 0};
        }
    }

    void NewEntry()
    {
        const int id = ++m_nextEntry;
        int customer = Pick(m_customers);
        int rental = 0;
        int kind = Collection;
        double amount = 50 * Int(1, 60);
        const int roll = Int(0, 9);
        // A collection for a rental takes the rental's customer, so the two rows agree. While
        // there are no rentals, rolls 0 to 4 fall through to the debit branch, and 7 in 10 entries
        // are debits.
        if (roll < 5 && !m_rentals.empty()) {
            rental = AnyRental();
            customer = m_rentals[rental].Customer;
        } else if (roll < 7) {
            kind = Debit;
        } else {
            kind = Chance(0.6) ? PlannedCollection : PlannedDebit;
        }
        const auto [payKind, account] = PaymentKind();
        // Relies on the order of the kinds: the two settled ones come before the two planned ones.
        // Settled entries are due now and carry a settling date; planned ones are due in 1 to 30
        // days and have null there.
        const bool settled = kind <= Debit;
        const QDateTime due = settled ? m_now : m_now.addDays(Int(1, 30));
        Insert("CARI", 4, {QString::number(id), When(m_now), When(due), QString::number(customer),
                           Chance(0.5) ? SqlString(QStringLiteral("payment %1").arg(id)) : "Null", QString::number(kind),
                           QString::number(payKind), Number(amount), QString::number(rental),
                           settled ? When(m_now) : "null", QString::number(account), QString::number(User())});
        m_entries.push_back(id);
        m_entryKind[id] = kind;
    }

    void EditEntry()
    {
        if (m_entries.empty()) {
            NewEntry();
            return;
        }
        const int id = Pick(m_entries);
        // A reference into the map, so giving it a new kind below also updates the writer's
        // memory.
        int &kind = m_entryKind[id];
        switch (Int(0, 5)) {
        case 0:
            Update("CARI", id, QStringLiteral("MEBLA=%1").arg(Number(50 * Int(1, 60))));
            break;
        case 1:
            Update("CARI", id, QStringLiteral("NOTU=%1").arg(SqlString(QStringLiteral("changed %1").arg(Int(1, 99)))));
            break;
        case 2:
            // The kind changes: settled now, or planned again.
            kind = Int(1, 4);
            // Kind and settling date go out in one statement, so a planned entry never keeps an
            // old date. The draw may hit the kind the entry already has, which only renews the
            // date or the null.
            Update("CARI", id, QStringLiteral("CID=%1, TTARIH=%2").arg(kind).arg(kind <= Debit ? When(m_now) : QStringLiteral("null")));
            break;
        case 3: {
            const auto [payKind, account] = PaymentKind();
            // The account goes to HID and the payment kind to OID, the reverse of their order in
            // the pair.
            Update("CARI", id, QStringLiteral("HID=%1, OID=%2").arg(account).arg(payKind));
            break;
        }
        case 4:
            Update("CARI", id, QStringLiteral("MID=%1").arg(Pick(m_customers)));
            break;
        default:
            Update("CARI", id, QStringLiteral("TARIH2=%1").arg(When(m_now.addDays(Int(-3, 10)))));
            break;
        }
    }

    // The list must be the one that belongs to the table. The id leaves the list with the row, so
    // later edits cannot pick it; an empty list writes nothing.
    void DeleteOne(std::vector<int> &ids, const char *table)
    {
        if (ids.empty())
            return;
        const size_t i = size_t(Int(0, int(ids.size()) - 1));
        Delete(QString::fromLatin1(table), ids[i]);
        ids.erase(ids.begin() + qsizetype(i));
    }

    void NewFine()
    {
        const int id = ++m_nextFine;
        // The renter of the car at the time, when there was one.
        int car = Pick(m_cars);
        int customer = 0;
        // Car and customer are taken from the same rental so that they fit together. With no
        // rentals the fine keeps the drawn car and customer 0.
        if (const int rental = AnyRental()) {
            car = m_rentals[rental].Car;
            customer = m_rentals[rental].Customer;
        }
        Insert("ARABACEZA", 6, {QString::number(id), QString::number(car), QString::number(customer),
                                When(m_now.addDays(-Int(0, 10))), SqlString(QStringLiteral("speed %1").arg(Int(50, 140))),
                                "Null", Number(100 * Int(1, 20)), "Null", "4", "0", "null", "0", QString::number(User())});
        m_fines.push_back(id);
    }

    void EditFine()
    {
        if (m_fines.empty()) {
            NewFine();
            return;
        }
        const int id = Pick(m_fines);
        switch (Int(0, 3)) {
        case 0:
            Update("ARABACEZA", id, QStringLiteral("TUTAR=%1").arg(Number(100 * Int(1, 20))));
            break;
        case 1:
            Update("ARABACEZA", id, QStringLiteral("MID=%1").arg(Pick(m_customers)));
            break;
        case 2:
            // Collected now into the office cash or the bank.
            Update("ARABACEZA", id, QStringLiteral("CID=%1, TID=%2, TTARIH=%3, HID=%4")
                                        .arg(Int(0, 1)).arg(User()).arg(When(m_now))
                                        .arg(Chance(0.5) ? OfficeAccount : BankAccount));
            break;
        default:
            Update("ARABACEZA", id, QStringLiteral("NOTU=%1").arg(SqlString(QStringLiteral("camera %1").arg(Int(1, 9)))));
            break;
        }
    }

    void NewCash()
    {
        const int id = ++m_nextCash;
        const int account = Int(OfficeAccount, CardAccount);
        const bool in = Chance(0.5);
        const QString amount = Number(10 * Int(1, 200));
        // One side holds the amount and the other 0. The value after them is the account id less
        // one, 1 for the bank and 2 for the card, the same numbers SetUp gives as TID; office cash
        // has Null.
        Insert("KASA", 7, {QString::number(id), QString::number(account), When(m_now),
                           SqlString(QStringLiteral("by hand %1").arg(id)), in ? amount : "0", in ? "0" : amount,
                           account == OfficeAccount ? "Null" : QString::number(account - 1), QString::number(User())});
        m_cash.push_back(id);
    }

    void EditCash()
    {
        if (m_cash.empty()) {
            NewCash();
            return;
        }
        const int id = Pick(m_cash);
        switch (Int(0, 3)) {
        case 0:
            // The other side is cleared in the same statement, so a row that changes direction
            // never has both amounts.
            Update("KASA", id, QStringLiteral("GIRIS='%1', CIKIS=0").arg(Number(10 * Int(1, 200))));
            break;
        case 1:
            Update("KASA", id, QStringLiteral("CIKIS='%1', GIRIS=0").arg(Number(10 * Int(1, 200))));
            break;
        case 2:
            Update("KASA", id, QStringLiteral("TARIH=%1").arg(When(m_now.addSecs(-3600 * Int(1, 48)))));
            break;
        default:
            Update("KASA", id, QStringLiteral("NOTU=%1").arg(SqlString(QStringLiteral("fixed %1").arg(Int(1, 99)))));
            break;
        }
    }

    // The car form sends only the counters the user changed, so a reset
    // goes out only for a counter that is not 0.
    void EditCar()
    {
        const int car = Pick(m_cars);
        // A reset whose counter is still 0 falls down the chain: roll 10 with Tyres at 0 resets
        // the service counter if that has run, and otherwise writes a new price.
        const int roll = Int(0, 19);
        TCounters &c = m_counters[car];
        if (roll < 10) {
            Drive(car, Int(1, 500));
            Update("ARABA", car, QStringLiteral("KM=%1").arg(m_km[car]));
        } else if (roll < 12 && c.Tyres != 0) {
            // Driven before the reset: the other way round, these kilometres would stay on the
            // tyre counter while the row says 0. The service counter keeps them.
            Drive(car, Int(1, 500));
            c.Tyres = 0;
            Update("ARABA", car, QStringLiteral("KM=%1, KML=0").arg(m_km[car]));
        } else if (roll < 14 && c.Service != 0) {
            c.Service = 0;
            Update("ARABA", car, "KMB=0");
        } else if (roll < 16) {
            Update("ARABA", car, QStringLiteral("KIRA=%1").arg(Number(800 + 100 * Int(0, 12))));
        } else if (roll < 18) {
            Update("ARABA", car, Chance(0.5) ? "DURUM=4" : "DURUM=0");
        } else if (roll < 19) {
            // One version number runs through all cars, so a changed plate never repeats an
            // earlier one.
            Update("ARABA", car, QStringLiteral("PLAKA=%1").arg(SqlString(Plate(car, ++m_plateVersion))));
        } else {
            Update("ARABA", car, QStringLiteral("MODEL=%1, AID=%2").arg(SqlString(QStringLiteral("Model %1").arg(Int(1, 9)))).arg(Int(1, 155)));
        }
    }

    void EditCustomer()
    {
        const int customer = Pick(m_customers);
        const int roll = Int(0, 9);
        if (roll < 5)
            Update("MUSTERI", customer, QStringLiteral("CEP1=%1").arg(SqlString(QStringLiteral("532%1").arg(Int(1000000, 9999999)))));
        else if (roll < 7)
            Update("MUSTERI", customer, QStringLiteral("NOTU=%1").arg(SqlString(QStringLiteral("regular %1").arg(Int(1, 9)))));
        else if (roll < 9 || !m_shape.OutsideWrites)
            Update("MUSTERI", customer, QStringLiteral("ADI=%1").arg(SqlString(QStringLiteral("CUSTOMER %1 V%2").arg(customer).arg(++m_nameVersion))));
        else
            Update("MUSTERI", customer, QStringLiteral("BORC=%1, ALACAK=0").arg(Number(Int(1, 9999))));
    }

    // Settings of the cash accounts: mostly a rename; a spare account set up
    // or removed (it sits above the office cash, so the office stays); now
    // and then the card account's kind changed back and forth.
    void EditAccount()
    {
        // Of eight rolls, four rename the office, one sets up the spare account, two clear it and
        // one changes the card's kind. Clearing may come without a setup before it and then writes
        // the nulls again.
        const int roll = Int(0, 7);
        if (roll < 4)
            Plain(QStringLiteral("UPDATE KASAHESAP SET HESAPAD='Office %1' Where ID=1").arg(Int(1, 9)));
        else if (roll < 5)
            Plain(QStringLiteral("UPDATE KASAHESAP SET HESAP='K2', HESAPAD='Second cash', TID=0 Where ID=%1").arg(SpareAccount));
        else if (roll < 7)
            Plain(QStringLiteral("UPDATE KASAHESAP SET HESAP=null, HESAPAD=null Where ID=%1").arg(SpareAccount));
        else
            Plain(QStringLiteral("UPDATE KASAHESAP SET TID=%1 Where ID=3").arg(Chance(0.5) ? 2 : 1));
    }

    // A transfer job for a customer, or an edit of one: its legs' prices
    // and its state.
    void Transfer()
    {
        // An empty list always leads to a new job; after that 4 in 10 are new and the rest are
        // split evenly between a price and a state.
        if (m_transfers.empty() || Chance(0.4)) {
            const int id = ++m_nextTransfer;
            const QDateTime first = m_now.addDays(Int(0, 10));
            Insert("TRANSFER", 8, {QString::number(id), When(first), When(first.addDays(Int(0, 5))), "Null", "Null",
                                   QString::number(Pick(m_customers)), QString::number(Pick(m_cars)), "0", "0", "0",
                                   "0", "0", "0", Number(50 * Int(1, 10)), Number(50 * Int(0, 10)), "1", "2", "0",
                                   QString::number(Int(1, 4)), "0", "0", "0", "0", "Null", "Null", "'0'", "-1", "0",
                                   QString::number(User())});
            m_transfers.push_back(id);
        } else if (Chance(0.5)) {
            Update("TRANSFER", Pick(m_transfers), QStringLiteral("TUTAR2=%1").arg(Number(50 * Int(0, 10))));
        } else {
            Update("TRANSFER", Pick(m_transfers), QStringLiteral("DURUM=%1").arg(Int(0, 4)));
        }
    }

    // An insurance policy of a car, its state, or its renewal.
    void Policy()
    {
        if (m_policies.empty() || Chance(0.4)) {
            const int id = ++m_nextPolicy;
            // The link to an earlier policy is drawn before the new id joins the list, so a policy
            // can never name itself.
            Insert("BAKIM", 5, {QString::number(id), QString::number(Pick(m_cars)), SqlDate(m_now.date().addDays(Int(10, 360))),
                                SqlString("KASKO"), "0", Chance(0.3) && !m_policies.empty() ? QString::number(Pick(m_policies)) : "0",
                                QString::number(User())});
            m_policies.push_back(id);
        } else {
            Update("BAKIM", Pick(m_policies), QStringLiteral("DURUM=%1").arg(Int(0, 3)));
        }
    }

    TChangeLogShape m_shape;
    // The only source of chance in the writer. The distributions may differ between standard
    // libraries, so a seed repeats its log within one build, not necessarily across toolchains.
    std::mt19937 m_random;
    QDateTime m_now;
    QList<TChange> m_log;
    std::vector<int> m_cars, m_customers, m_entries, m_fines, m_cash, m_transfers, m_policies;
    // Keeps closed rentals as well; an entry goes away only when its row is deleted.
    std::map<int, TRental> m_rentals;
    std::map<int, int> m_entryKind;
    std::map<int, int> m_km;
    std::map<int, TCounters> m_counters;
    int m_nextRental, m_nextEntry, m_nextFine, m_nextCash, m_nextTransfer, m_nextPolicy;
    int m_plateVersion = 0;
    int m_nameVersion = 0;
};

// Numbers the connections, since Qt finds them by name and a second one with the same name would
// replace the first.
int g_batches = 0;

} // namespace

// Each call starts a new writer, so nothing carries over from an earlier log.
QList<TChange> MakeChangeLog(const TChangeLogShape &shape)
{
    return TLogWriter(shape).Write();
}

// A failed open does not throw: the error text is kept and IsOpen gives false, so callers check
// that before they begin.
TStatementBatch::TStatementBatch(const QString &file)
    : m_name(QStringLiteral("batch%1").arg(++g_batches))
{
    // A connection with its own name leaves the default connection alone. The settings must be in
    // place before open, which is when they take effect.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_name);
    db.setDatabaseName(file);
    db.setUserName(QStringLiteral("sysdba"));
    db.setPassword(QStringLiteral("masterkey"));
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UNICODE_FSS"));
    if (!db.open())
        m_lastError = db.lastError().text();
}

TStatementBatch::~TStatementBatch()
{
    {
        // The inner block ends this handle's life before removeDatabase, which Qt requires for a
        // connection no longer in use. The false keeps the lookup from opening a connection just
        // to close it.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen()) {
            db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_name);
}

// The connection is looked up by name in each method instead of being held, so no handle is left
// to block its removal.
bool TStatementBatch::IsOpen() const
{
    return QSqlDatabase::database(m_name, false).isOpen();
}

bool TStatementBatch::Begin()
{
    return QSqlDatabase::database(m_name, false).transaction();
}

// The query lives only for this call and is gone before the connection is removed. The error text
// is set on failure and not cleared by a later success, so it counts only after a false.
bool TStatementBatch::Exec(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    if (q.exec(sql))
        return true;
    m_lastError = q.lastError().text();
    return false;
}

// Makes the statements since Begin permanent; without it the destructor discards them.
bool TStatementBatch::Commit()
{
    return QSqlDatabase::database(m_name, false).commit();
}
