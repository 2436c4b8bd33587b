#pragma once
#include <QList>
#include <QString>

// What becomes of one downloaded change.
enum class TChangeVerdict
{
    // Statement is built from checked parts and runs.
    Apply,
    // A failed change: it failed the checks (or could not be read at all) and
    // never runs; it is remembered, and its number is stored all the same.
    Refused,
    // Nothing to run (empty data, a general table code naming no table); its
    // number is stored.
    Dropped,
};

// One change of a download reply turned into the statement that applies it
// locally.
struct TChangeRecord
{
    // The change number on the server; NoNumber when the record is too broken
    // to tell it.
    static constexpr qlonglong NoNumber = -1;
    qlonglong ChangeNo = NoNumber;
    TChangeVerdict Verdict = TChangeVerdict::Dropped;
    // Apply: the statement. Refused: what arrived, as it would have run (or
    // the record itself when it could not be read), to be remembered.
    QString Statement;
};

// The table that records of a batch refer to when they name none (table
// code "00"): the one of the previous record of the same batch.
struct TChangeBatchTable
{
    QString Table;
    QString Columns;
};

// Parses one record: kind (0..6, anything else is 3), two-digit record type
// code, a spare character, the change number up to the first ";", then the
// kind's data. Downloaded text never runs as it stands:
// - kinds 0, 1 and 4 are rebuilt from their parts: a known table, its sync
//   column list, an integer id, values that are literals (kind 0: one per
//   column), assignments of literals to plain column names (kind 1);
// - a statement that arrives as text (kinds 2, 3, 5 and 6) must be one
//   INSERT, UPDATE or DELETE on a table of the sync registry without
//   subquery, call or EXECUTE (IsPlainDataStatement), and kind 2's id an
//   integer.
// Anything else is refused. A record without a readable change number is
// refused with NoNumber.
TChangeRecord ParseChangeLine(const QString &record, TChangeBatchTable &current);

// A download reply: records separated by CR (or LF), in order. A broken
// record is one refused change among the others, never the end of the batch.
QList<TChangeRecord> ParseChangeReply(const QString &reply);
