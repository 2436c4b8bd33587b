#pragma once
#include "SyncContext.h"
#include "Worker.h"

#include <QString>

// Finds the sync server at start-up: when the current address does not
// answer, the maker's address page names another one, which is taken only
// when it answers. Runs once in the background ("connettest").
class TServerDiscovery
{
public:
    static constexpr int ConnectTimeoutMs = 2500;
    static constexpr int PageTimeoutMs = 15000;

    explicit TServerDiscovery(TSyncContext &ctx);

    void Start();
    bool Running() const { return thconnettest.Running(); }

    // The address page; tests point it at a local server.
    QString PageUrl;
    TWorker thconnettest;

private:
    bool thconnettestRun();
    TSyncContext &m_ctx;
    // Copied when the discovery starts.
    QString m_host;
    quint16 m_port = 0;
    QString m_url;
};

// An address page body is taken only when it is 11 to 49 characters long
// and names another address than the one tried.
bool AcceptableServerAddress(const QString &body, const QString &tried);
