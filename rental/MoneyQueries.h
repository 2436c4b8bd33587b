#pragma once
#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <optional>

class TDatabase;

// The statements behind the money screens: the current-account entries
// (CARI) and their customers' balances, the cash box (KASA) and its
// accounts, and the reports. Each reads the local database only and hands
// back plain rows, read completely, so that the frames never hold a query
// open while other statements run; the list builders (MoneyLists.h) turn
// them into list rows. Amounts are exact (TMoney). A statement that fails
// is written to the debug log and gives what was read before it (nothing,
// for a list), as every list loader of the program does.

// --- Current accounts ------------------------------------------------------

// A line of a customer's statement (MUSCARIRAPOR) or of the month's account
// movements (CARIAYLIKRAPOR): Id 0 for a line that is no single entry (the
// statement's closing balance).
struct TStatementLine
{
    int Id = 0;
    QDate Date;
    int Kind = 0;  // ISLEMTIPI: 1 collection, 2 debit, 3 scheduled collection, 5 scheduled payment, 4 the balance line
    TMoney Credit; // ALACAK
    TMoney Debit;  // BORC
    TMoney Balance; // GTUTAR
    int State = -1; // DURUM, -1 when the procedure gives none
};
// The ISLEMTIPI of a statement's closing balance line.
inline constexpr int StatementBalanceLine = 4;

// A line of the account list of a range (MUSCARI).
struct TAccountListLine
{
    int Id = 0;         // the entry; 0 for a customer's balance line
    int CustomerId = 0;
    QString Name;
    QDate Date;
    TMoney Amount;
    int State = -1;
    int Group = 0;      // T: 1 balances, 2 settled, 3 collections to be made, 4 payments to be made
};

// A line of the entry search.
struct TEntrySearchLine
{
    int Id = 0;
    QString Made;    // TARIH1 as the program writes a date-time
    QString Name;    // the customer
    QString Amount;  // MEBLA as the column's text
    int Kind = 0;    // CID
};

// What a linked rental's label shows.
struct TLinkedRental
{
    int Days = 1;
    QString Model;
    QString Plate;
};

class TCariQueries
{
public:
    explicit TCariQueries(TDatabase &db) : m_db(db) {}

    // BORC less ALACAK of the customer: positive, the customer owes; 0 for
    // an unknown customer.
    TMoney CustomerBalance(int customer);
    // The customer's highest entry id; nullopt when it has none.
    std::optional<int> NewestEntry(int customer);
    // What a record's entries add up to (KIRA_ODEME): collections less
    // debits of the entries linked to it or generated from it; negative
    // while money is still owed for it.
    TMoney OpenAmount(int record);
    // The rental behind an entry; nullopt when there is none.
    std::optional<TLinkedRental> LinkedRental(int rental);
    // The settled lines of a customer's statement and its balance line.
    QVector<TStatementLine> Statement(int customer);
    // The account movements of a range of whole days.
    QVector<TStatementLine> MonthMovements(const QDate &first, const QDate &last);
    // The account list of a range; pattern "%TEXT%" or empty for all.
    QVector<TAccountListLine> AccountList(const QDate &first, const QDate &last, const QString &pattern,
                                          int language);
    // Entries whose customer matches the pattern by name, mobile, id
    // number, e-mail or note, newest first, at most 250.
    QVector<TEntrySearchLine> SearchEntries(const QString &pattern);

private:
    QVector<TStatementLine> StatementLines(const QString &sql, const QVariantList &binds);
    TDatabase &m_db;
};

// --- Cash box ----------------------------------------------------------------

struct TCashAccount
{
    QString Name; // HESAPAD
    int Kind = 0; // TID: 0 cash, 1 bank, 2 card
};

// An account's net movement in a range (KASABLANCO).
struct TCashTotalsLine
{
    int AccountId = 0;
    QString Name;
    TMoney In;  // what came in more than went out
    TMoney Out; // what went out more than came in
};

struct TCashSearchLine
{
    int Id = 0;
    QString Moment; // TARIH as the program writes a date-time
    QString AccountName;
    QString In;     // GIRIS as the column's text
    QString Out;    // CIKIS as the column's text
};

class TKasaQueries
{
public:
    explicit TKasaQueries(TDatabase &db) : m_db(db) {}

    // nullopt for an account that does not exist.
    std::optional<TCashAccount> Account(int account);
    // Money in less money out over every movement of the account.
    TMoney AccountBalance(int account);
    std::optional<int> NewestMovement(int account);
    QVector<TCashTotalsLine> Totals(const QDate &first, const QDate &last);
    // Movements whose account name or shown note matches the pattern,
    // newest first, at most 250.
    QVector<TCashSearchLine> SearchMovements(const QString &pattern);

private:
    TDatabase &m_db;
};

// --- Reports -----------------------------------------------------------------

// A line of the day's cash report (KASARAPORUY, KASARAPORUYID); Id -1 is the
// totals line.
struct TCashReportLine
{
    int Id = 0;
    std::optional<int> AccountKind; // CID
    int Origin = 0;  // FID: the tab of the record the movement comes from
    QString Text;    // STR
    TMoney In;       // SIN
    TMoney Out;      // SOUT
    int State = -1;  // DURUM
};
inline constexpr int CashReportTotalsLine = -1;

struct TCarIncomeLine
{
    int CarId = 0;
    QString Car;
    TMoney Cost;   // MASRAF
    TMoney Hire;   // TUTAR
    TMoney Income; // KALAN
    int Count = 0; // SAYI
};

struct TRentalIncomeLine
{
    int Id = 0;
    QDate Start, End;
    QString Customer;
    TMoney Cost, Hire, Income;
    int Days = 0;
};

struct TMonthLine
{
    int LastDay = 0; // GUN
    int Month = 0;   // AY
    int Year = 0;    // YIL
    TMoney Received; // TAHSILAT
    TMoney ToCharge; // KALAN
    TMoney Total;    // TOPLAM
};

struct TRentalDetailLine
{
    int Id = 0;
    QString Model;
    QString Plate;
    int Status = -1;
    QString Text; // METIN: start and end as the program writes date-times, then the customer
};

class TReportQueries
{
public:
    explicit TReportQueries(TDatabase &db) : m_db(db) {}

    // The day's movements of one user, or of all for user 0.
    QVector<TCashReportLine> CashReport(const QDate &day, int user);
    QVector<TCarIncomeLine> CarIncome(const QDate &first, const QDate &last);
    QVector<TRentalIncomeLine> RentalIncome(int car, const QDate &first, const QDate &last);
    QVector<TMonthLine> Months(const QDate &first, const QDate &last);
    // car: a plate, or "0" for all cars.
    QVector<TRentalDetailLine> RentalDetails(const QDate &first, const QDate &last, const QString &car);

private:
    TDatabase &m_db;
};
