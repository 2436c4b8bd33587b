#pragma once
#include "PictureService.h"
#include "PlaceImport.h"
#include "RecordDeletion.h"
#include "RecordUpload.h"
#include "RequestChannel.h"
#include "ServerDiscovery.h"
#include "SyncContext.h"
#include "SyncRound.h"
#include "SyncTables.h"

#include <memory>

class TDMod;
class TSyncStartupNetwork;

// The program's sync side, bound to the data module: the table registry,
// the request channel, the discovery, the uploads, the rounds, the picture
// service and the record deletion. Created right after the data module and
// before its creation sequence runs, so that start-up's requests go through
// the channel. The toast that the
// channel and the uploads show (Ctx.Toast) is the window's: the program sets
// it, the sync side itself knows no widgets.
class TSyncModule
{
public:
    TSyncModule(TDMod &dmod, TSyncStartupNetwork &startup);
    ~TSyncModule();
    TSyncModule(const TSyncModule &) = delete;
    TSyncModule &operator=(const TSyncModule &) = delete;

    static TSyncModule *Instance();

    TSyncContext Ctx;
    TSyncTables Tables;
    TRequestChannel Channel;
    TServerDiscovery Discovery;
    TRecordUpload Upload;
    TSyncRound Round;
    TPlaceImport Places;
    // The pictures of records and the deletion of records from their footer.
    TPictureService Pictures{Ctx};
    TRecordDeletion Deletion{Ctx, Channel};
};

// A frame's request class on the sync side's channel, T(Ctx, Channel), made
// on first use and kept in made; null while the program has no sync side.
template <class T> T *SyncRequests(std::unique_ptr<T> &made)
{
    TSyncModule *sync = TSyncModule::Instance();
    if (!sync)
        return nullptr;
    if (!made)
        made = std::make_unique<T>(sync->Ctx, sync->Channel);
    return made.get();
}
