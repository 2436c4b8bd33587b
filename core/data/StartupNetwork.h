#pragma once
#include <QString>

// What start-up asks of the sync server. The data module calls it while it
// is created; the request channel implements it, and tests or a run without
// a server use TNoStartupNetwork.
class TStartupNetwork
{
public:
    virtual ~TStartupNetwork() = default;
    // Finds the server's current address in the background.
    virtual void StartDiscovery() = 0;
    // The one-time installation report; true when a reply line came back.
    virtual bool SendFirstRunReport(const QString &payload) = 0;
    // Reports a failure; the reply is not read and a failure is silent.
    virtual void SendErrorReport(const QString &payload) = 0;
    // The server's change count for this company, as the reply text.
    virtual QString RequestServerCount(const QString &fid, const QString &uid, const QString &pass) = 0;
};

class TNoStartupNetwork : public TStartupNetwork
{
public:
    void StartDiscovery() override {}
    bool SendFirstRunReport(const QString &) override { return false; }
    void SendErrorReport(const QString &) override {}
    QString RequestServerCount(const QString &, const QString &, const QString &) override { return {}; }
};
