#pragma once
#include "SyncContext.h"
#include "Worker.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The place import (thlocal): the countries come from the sync server in one
// reply line, one record per place separated by CR, each a value list of
// literals in the column order of XCOUNTRIES. The network work runs on the
// worker thread; the rows are written on the main thread when it has ended.
// Every record is read as literals, checked against the 18 columns and
// bound; a record that is anything else is skipped, as is one the table
// refuses (a country that exists already). One import runs at a time.
class TPlaceImport : public QObject
{
    Q_OBJECT
public:
    static constexpr int ConnectTimeoutMs = 50000;
    static constexpr qsizetype MaxReplyBytes = 524288;

    explicit TPlaceImport(TSyncContext &ctx, QObject *parent = nullptr);

    // Starts the country import with the session's identity, or with the
    // one given (a device before its first login); false (nothing started)
    // while an import runs.
    bool StartCountries();
    bool StartCountries(const TLineIdentity &identity);
    bool Running() const { return thlocal.Running(); }
    // True when XCOUNTRIES holds no row.
    bool CountriesMissing();

    // Main thread, after the rows of a run were written (also after a
    // failed run).
    std::function<void(int inserted)> Completed;

    static QString CountryListLine(const TLineIdentity &identity);
    // Writes the records of a reply; returns how many rows went in.
    int WriteCountries(const QString &reply);

    TWorker thlocal{QStringLiteral("local")};

private:
    TSyncContext &m_ctx;
    TLineIdentity m_identity;
    QString m_reply;
};
