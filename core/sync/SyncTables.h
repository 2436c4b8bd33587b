#pragma once
#include <QString>

#include <span>

// One of the eight record tables that the sync server keeps equal on every
// device of a company: its record type code, the columns in which a record
// travels (always from ID to UID) and the key that names it on the server.
struct TSyncTable
{
    const char *Name;
    int Code;
    const char *Columns;
    const char *ServerKey;
};

// The record tables in the order in which table names are tested.
std::span<const TSyncTable> SyncTableList();

// The record table of a type code 1..8; null for any other code.
const TSyncTable *SyncTableByCode(int code);
// The record table named by a server key; null when no record table has it.
const TSyncTable *SyncTableByServerKey(const QString &key);

// The key of any table that is not a record table.
QString DefaultServerTableKey();

// Record type code of a table name, compared exactly (upper case): "1".."8",
// empty for any other name.
QString SyncTypeCode(const QString &table);

// Shared table behind a general table code ("0".."9"); empty for any other.
QString GeneralTableByCode(const QString &code);

// True for the tables that downloaded changes may write: the eight record
// tables and the general tables (upper-case names). The version row, the
// change counters, the users and the engine's own tables are never among
// them.
bool IsSyncRegistryTable(const QString &upperName);

// The table that the record frame in front works on, and the columns a
// record of it travels in. Main thread only.
class TSyncTables
{
public:
    // Upper-cases the name and makes it the current table; a record table
    // also becomes the current column list. Returns the table's server key
    // (the default key for any other name).
    QString SyncTableInfo(const QString &table);

    QString CurrentTable;
    QString CurrentFieldList;
};
