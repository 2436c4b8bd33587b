#pragma once
#include "SyncContext.h"

#include <QString>

#include <functional>

class TRequestChannel;

// Deleting a record, which happens only from its footer: a stored procedure
// counts the records that depend on it; with none, the user confirms
// (message 85), the sync server deletes the record first, and only on its
// consent ("1") the local row is deleted. Main thread; the delete request
// blocks it until the server answers or the request fails.
class TRecordDeletion
{
public:
    enum class TOutcome {
        Dependents, // records depend on it (or the count failed): nothing asked, nothing deleted
        Declined,   // the user answered No: nothing sent
        Refused,    // the server did not delete it (or no connection): nothing changed
        Deleted,    // deleted on the server and here
        LocalFailed // deleted on the server; the local row stays until a round brings the change
    };
    struct TResult
    {
        TOutcome Outcome = TOutcome::Declined;
        // Dependents: the count and message 84, for the window's title and
        // the message box that has shown it.
        QString Text;
    };

    // "1": the server deleted the record.
    static constexpr QLatin1StringView ServerDeleted{"1"};

    TRecordDeletion(TSyncContext &ctx, TRequestChannel &channel);

    // tab: the tab code of the record's own frame (the dependency count
    // takes tab codes: 1 rentals, 2 cars); recordType: its record type,
    // which names the table. done runs once, on the main thread, also for a
    // record id that is no saved record (Refused, nothing asked).
    void Delete(int tab, int recordType, const QString &id, std::function<void(const TResult &)> done);

private:
    TSyncContext &m_ctx;
    TRequestChannel &m_channel;
};
