#pragma once
#include "BuildSettings.h"
#include "DBModul.h"
#include "SyncModule.h"
#include "SyncStartupNetwork.h"

#include <memory>

class TPlatform;
class TSyncProgressTitle;
class Tafrm;

// The program as one object, put together in its start-up order: the data
// module on a platform, the sync side bound to it, the creation sequence
// (database file, language, schema upgrade, lookups), the real frames, the
// main window and the hooks through which the window and the sync side meet.
// main() makes one on the desktop; the screenshot tool makes one on a demo
// folder (the platform's program folder) with a sync server of its own.
class TProgram
{
public:
    // syncPort: where the sync server listens (the build's port for the
    // program).
    explicit TProgram(TPlatform &platform, quint16 syncPort = BuildSettings::SyncPort);
    ~TProgram();
    TProgram(const TProgram &) = delete;
    TProgram &operator=(const TProgram &) = delete;

    TDMod &DMod() { return m_dmod; }
    TSyncModule &Sync() { return m_sync; }
    Tafrm &Window() { return *m_window; }

private:
    TSyncStartupNetwork m_network;
    TDMod m_dmod;
    TSyncModule m_sync;
    std::unique_ptr<Tafrm> m_window;
    std::unique_ptr<TSyncProgressTitle> m_syncProgress;
};
