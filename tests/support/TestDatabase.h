#pragma once
#include "Database.h"
#include "SchemaUpgrade.h"

#include <QTemporaryDir>

#include <memory>

// A copy of the shipped database file in a temporary folder of its own,
// brought to the asked schema version (the upgrade runs once per version and
// test program; every test gets a copy of its result): 10 is the file as it ships,
// CurrentSchemaVersion the current schema; 13 and 14 are files of releases
// between (the release-10 schema with that version row), 15 and above files
// upgraded that far.
class TTestDatabase
{
public:
    explicit TTestDatabase(int version = CurrentSchemaVersion);
    ~TTestDatabase();

    bool IsValid() const { return m_valid; }
    TDatabase &Db() { return *m_db; }
    // The temporary folder (trailing "/") and the file in it.
    QString Folder() const;
    QString File() const;

    // The shipped file the copies are made from.
    static QString ShippedFile();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TDatabase> m_db;
    bool m_valid = false;
};
