/*
 * Fills a test database with cars, customers, accounts, rentals, entries, fines and cash rows, and
 * reads single values back. Each writer binds its arguments into one statement and passes it to
 * Exec, which turns the database's answer into a bool, so a test can join writers with && and stop
 * at the first failure. Ids come from the caller, and totals such as a rental's TOPLAM are not
 * written here.
 */
#pragma once
// Record rows for the tests of the database's books, written as plain
// statements the way downloaded changes arrive, values bound.
#include "TestDatabase.h"

#include <QDateTime>
#include <QDebug>

class TBookRows
{
public:
    explicit TBookRows(TDatabase &db) : m_db(db) {}

    // Only the answer "ok" counts as success; anything else logs the statement with the database's
    // last error, so a failing test shows which row was refused.
    bool Exec(const QString &sql, const QVariantList &binds = {})
    {
        if (m_db.ExecuteSql(sql, binds) == QLatin1String("ok"))
            return true;
        qWarning().noquote() << sql << m_db.LastError();
        return false;
    }
    QString Text(const QString &sql, const QVariantList &binds = {})
    {
        return m_db.QueryScalar(sql, binds);
    }
    // Text that is no number, the empty text included, becomes 0, so a missing value can't be told
    // from a real 0.
    double Number(const QString &sql, const QVariantList &binds = {})
    {
        return Text(sql, binds).toDouble();
    }

    // The state goes into DURUM as given. BooksFaults compares a DURUM below 4 with the car's
    // rentals, so a car set up as 2 without a rental in state 2 is reported.
    bool Car(int id, const QString &plate, int state = 0)
    {
        return Exec(QStringLiteral("INSERT INTO ARABA (ID, MODEL, PLAKA, KIRA, SAHIBI, DURUM, UID) "
                                   "VALUES (?, 'Clio', ?, 1000, 1, ?, 1)"),
                    {id, plate, state});
    }
    // ALACAK and BORC start at 0 rather than null, because BooksFaults reports a null total even
    // for a customer without entries.
    bool Customer(int id, const QString &name, const QString &code = QString(),
                  const QString &phone = QString())
    {
        return Exec(QStringLiteral("INSERT INTO MUSTERI (ID, KODU, ADI, CEP1, ALACAK, BORC, CARITIPI, UID) "
                                   "VALUES (?, ?, ?, ?, 0, 0, 0, 1)"),
                    {id, code, name, phone});
    }
    // Sets up one of the pre-made account slots (kind 0 cash, 1 bank, 2 card).
    bool Account(int id, const QString &code, const QString &name, int kind)
    {
        return Exec(QStringLiteral("UPDATE KASAHESAP SET HESAP=?, HESAPAD=?, TID=? WHERE ID=?"),
                    {code, name, kind, id});
    }
    // The office cash (1), a bank account (2) and a card account (3).
    bool ThreeAccounts()
    {
        return Account(1, "K", "Office", 0) && Account(2, "B", "Bank", 1) && Account(3, "C", "Card", 2);
    }
    bool Rental(int id, int customer, int car, const QDateTime &start, const QDateTime &end,
                double daily, int state, double extras = 0, double oneOff = 0,
                double insurance = 0, double discount = 0)
    {
        // The one-off amount is bound before the extras, the reverse of the parameter order. By
        // the rule in BooksCheck.cpp daily and extras count per day and oneOff once: 100 and 10
        // over 3 days plus 50 give 380. TTARIH takes the planned end too.
        return Exec(QStringLiteral(
                        "INSERT INTO KIRALAMA (ID, TARIH1, TARIH2, MID, AID, GKIRA, EKMASRAF, GEK, "
                        "SIGORTA, INDIRIM, EK1, EK2, EK3, EK4, YER1, YER2, DURUM, CID, TID, TTARIH, "
                        "HID, UID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 1, 1, ?, 0, -1, ?, 0, 1)"),
                    {id, start, end, customer, car, daily, oneOff, extras, insurance, discount,
                     state, end});
    }
    // An account entry; kinds 1 and 2 are settled at once.
    bool Entry(int id, int customer, int kind, double amount, const QDateTime &when,
               int rental = 0, int payKind = 0, int account = 0, int user = 1)
    {
        const QVariant settled = kind <= 2 ? QVariant(when) : QVariant(QMetaType(QMetaType::QDateTime));
        // The rental goes into TID. KID, which RentalBalance reads, is not written here;
        // BooksFaults expects it to equal a positive TID.
        return Exec(QStringLiteral("INSERT INTO CARI (ID, TARIH1, TARIH2, MID, NOTU, CID, OID, MEBLA, "
                                   "TID, TTARIH, HID, UID) VALUES (?, ?, ?, ?, 'note', ?, ?, ?, ?, ?, ?, ?)"),
                    {id, when, when, customer, kind, payKind, amount, rental, settled, account, user});
    }
    // The fine starts with no TTARIH and HID 0, so BooksFaults expects its mirror among the
    // entries but no cash row yet.
    bool Fine(int id, int car, int customer, const QDateTime &when, double amount)
    {
        return Exec(QStringLiteral("INSERT INTO ARABACEZA (ID, AID, MID, TARIH, NOTU, ACIKLAMA, TUTAR, "
                                   "DURUM, CID, TID, TTARIH, HID, UID) "
                                   "VALUES (?, ?, ?, ?, 'speed', null, ?, null, 4, 0, null, 0, 1)"),
                    {id, car, customer, when, amount});
    }
    bool Cash(int id, int account, const QDateTime &when, double in, double out, int user = 1)
    {
        return Exec(QStringLiteral("INSERT INTO KASA (ID, HID, TARIH, NOTU, GIRIS, CIKIS, CID, UID) "
                                   "VALUES (?, ?, ?, 'by hand', ?, ?, null, ?)"),
                    {id, account, when, in, out, user});
    }

    // The rental's open amount as the rental list reads it: collections
    // minus debits of the entries linked to it.
    double RentalBalance(int rental)
    {
        // KID is -rental on the generated debit and +rental on entries linked by hand. A debit of
        // 1,000 and a collection of 400 give -600. Other kinds yield null, which sum skips, so the
        // mirror of a fine with the same id changes nothing.
        return Number(QStringLiteral("SELECT sum(case CID when 1 then MEBLA when 2 then MEBLA*-1 end) "
                                     "FROM CARI WHERE KID=? or KID=?"),
                      {-rental, rental});
    }

    // Rentals of customer 9 and car 5 in every group of the rental list
    // (KIRALIKBUL over today - 2 .. today + 12), two in most, their starts
    // interleaved across the groups; each priced at 1,000, the paid ones
    // settled by a collection.
    bool RentalsOfEveryGroup(const QDate &today)
    {
        struct TCase { int id, state, startDay, endDay; bool paid; };
        const QList<TCase> rentals{
            {101, 1, 6, 8, false},     {102, 0, 8, 9, false},    {103, 2, -1, 20, false},
            {104, 2, -30, -20, false}, {105, 3, -60, -50, false}, {106, 0, 3, 5, false},
            {107, 2, -2, 4, false},    {108, 1, 1, 3, false},    {109, 3, -5, -1, true},
            {110, 5, 3, 5, false},     {111, 2, -10, -5, false}, {112, 2, -3, 2, false},
            {113, 4, -4, -1, true},    {114, 3, -70, -55, false}};
        for (const TCase &c : rentals) {
            const QDateTime start(today.addDays(c.startDay), QTime(10, 0));
            // A daily price of 0 with a one-off 1,000 keeps the total at 1,000 whatever the
            // length. The rental is inserted in state 1 and then updated to its own state; a paid
            // one gets entry id + 100, so 109 is settled by 209.
            if (!Rental(c.id, 9, 5, start, QDateTime(today.addDays(c.endDay), QTime(10, 0)), 0, 1, 0, 1000)
                || !Exec(QStringLiteral("UPDATE KIRALAMA SET DURUM=? WHERE ID=?"), {c.state, c.id})
                || (c.paid && !Entry(c.id + 100, 9, 1, 1000, start, c.id)))
                return false;
        }
        return true;
    }

private:
    // Not owned; the database must outlive this object.
    TDatabase &m_db;
};

// Day comes first: At(29, 3, 2026) is 29 March 2026, 10:00 local time.
inline QDateTime At(int day, int month, int year, int hour = 10, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}
