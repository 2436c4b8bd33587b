#pragma once
#include <QList>
#include <QString>

// One change of a download reply turned into the statement that applies it
// locally. An empty statement means the change is dropped (nothing to run).
struct TChangeRecord
{
    qlonglong ChangeNo = 0;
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
// kind's data. Nothing when the record cannot be read (too short, no ";",
// no change number).
std::optional<TChangeRecord> ParseChangeLine(const QString &record, TChangeBatchTable &current);

struct TChangeBatch
{
    QList<TChangeRecord> Records;
    // False when a record could not be read; Records holds those before it.
    bool Complete = true;
};

// A download reply: records separated by CR (or LF), in order.
TChangeBatch ParseChangeReply(const QString &reply);
