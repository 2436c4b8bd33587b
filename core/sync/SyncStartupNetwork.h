#pragma once
#include "StartupNetwork.h"

class TRequestChannel;
class TServerDiscovery;

// Start-up's requests on the program's request channel. The data module is
// created with it before the channel exists, so the channel is attached
// afterwards; until then every request fails quietly.
class TSyncStartupNetwork : public TStartupNetwork
{
public:
    void Attach(TRequestChannel &channel, TServerDiscovery &discovery);

    void StartDiscovery() override;
    bool SendFirstRunReport(const QString &payload) override;
    void SendErrorReport(const QString &payload) override;
    QString RequestServerCount(const QString &fid, const QString &uid, const QString &pass) override;

private:
    TRequestChannel *m_channel = nullptr;
    TServerDiscovery *m_discovery = nullptr;
};
