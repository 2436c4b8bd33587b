#pragma once
#include "SyncContext.h"

#include <QString>

class TSyncTables;

// The main thread's requests to the sync server: one line out, one line
// back, on a connection of its own that is closed after every request. Every
// call blocks until the reply has come or the request has failed.
class TRequestChannel
{
public:
    static constexpr int ConnectTimeoutMs = 7500;
    // A line sent again within this time after the last request is dropped.
    static constexpr int DuplicateWindowSeconds = 10;
    static constexpr int RecentRequestsLimit = 10;

    TRequestChannel(TSyncContext &ctx, TSyncTables &tables);

    // Sends the line and returns the reply, trimmed. Empty for a duplicate
    // within the window (nothing sent); "0" after a failure (toast shown).
    // *replied tells whether a reply line came back.
    QString ConDBGet(const QString &line, bool *replied = nullptr);
    // The line counts as not sent recently: the next ConDBGet of it goes out
    // even within the duplicate window (a query repeated on purpose).
    void ForgetRequest(const QString &line);

    // A request under the general tag with the session's identity.
    QString NetGenel(const QString &op, const QString &payload, bool *replied = nullptr);
    // A SET clause (with its WHERE) for the general table of the code; the
    // server hands it on to the company's other devices. *replied as for
    // ConDBGet.
    QString NetGenelUpdate(const QString &code, const QString &payload, bool *replied = nullptr);
    // "1" when the server deleted the record.
    QString NetDelete(const QString &table, const QString &id);
    // Replaces the company's user rows with the server's list, in one
    // transaction and only when every row of the reply reads as five literals
    // of the user columns (values bound, never spliced): a failed request or
    // a bad reply changes nothing. fresh: the list is asked for even when the
    // same line went out within the duplicate window (asked again right
    // after a change, it would otherwise bring nothing).
    void GetDBUserNet(bool fresh = false);
    // Tells the server about a failure; the reply is not used. The text
    // travels in quotes, so its own quotes become "`".
    void ErrorReport(int code, const QString &text);

    // The count line of a company (also built by the schema upgrade).
    QString CountLine(const QString &fid, const QString &uid, const QString &pass) const;

    // How long a reply may take; tests shorten it.
    void SetReplyTimeout(int ms) { m_replyTimeoutMs = ms; }

private:
    // A line under the general tag with the session's identity.
    QString GeneralLine(const QString &op, const QString &payload) const;

    TSyncContext &m_ctx;
    TSyncTables &m_tables;
    int m_replyTimeoutMs;
};
