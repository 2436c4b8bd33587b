#pragma once
// A change log as a company's devices make it and the sync server hands it
// out: the statements of the record tables with their values as literals, in
// the order of a working office. Cars and customers come first; then rentals
// go through their life (reserved, handed over, returned or cancelled) with
// the entries, fines and cash rows around them, a few transfers and
// insurance policies, edits of every kind (each an absolute assignment with
// the editor's DID, as record frames send them), now and then a deletion, a
// rename, an account change or a value written from outside that the
// database must not take.
//
// The same shape always gives the same log, so a failing test can be
// replayed. The database logic's tests and the books benchmark run it.
#include <QList>
#include <QSqlDatabase>
#include <QString>

struct TChangeLogShape
{
    int Cars = 50;
    int Customers = 30;
    // Length of the log, the set-up statements included.
    int Statements = 10000;
    // Rentals a car may have open (pre-reserved, reserved or out) at once.
    int OpenPerCar = 3;
    unsigned Seed = 1;
    // Server ids start after this, so that a second log can follow a first
    // one on the same file without meeting its ids (it sets up cars and
    // customers of its own and leaves the accounts as they are).
    int IdBase = 0;
    // Values that no record frame sends and the database must not take: a
    // rental's total or a customer's balance written from outside.
    bool OutsideWrites = true;
    // Transfer jobs (a file of release 10 has no table for them yet).
    bool Transfers = true;
};

struct TChange
{
    QString Sql;
    // An insert fails when it comes a second time (the id is taken).
    bool Insert = false;
};

QList<TChange> MakeChangeLog(const TChangeLogShape &shape);

// A connection of its own to a database file that runs many statements in
// one transaction (the tests' and the benchmark's bulk runs; the program
// itself commits every statement).
class TStatementBatch
{
public:
    explicit TStatementBatch(const QString &file);
    ~TStatementBatch();
    TStatementBatch(const TStatementBatch &) = delete;
    TStatementBatch &operator=(const TStatementBatch &) = delete;

    bool IsOpen() const;
    bool Begin();
    // Runs one statement as it stands (unprepared, like a change line).
    bool Exec(const QString &sql);
    bool Commit();
    QString LastError() const { return m_lastError; }

private:
    QString m_name;
    QString m_lastError;
};
