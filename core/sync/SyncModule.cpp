/*
 * Creates the sync side over the data module's state and hooks it into start-up, sync rounds and
 * user lookups. The hooks capture this object, so it must outlive their use.
 */
#include "SyncModule.h"

#include "DBModul.h"
#include "SyncStartupNetwork.h"

namespace {
TSyncModule *g_instance = nullptr;

// Filled by position: the order must follow the fields of TSyncContext. Toast and ApplyProgress
// stay empty.
TSyncContext ContextOf(TDMod &d)
{
    return {d.Platform(),    d.Db,           d.MsgList,         d.SessionFID,
            d.SessionUID,    d.SessionPass,  d.RequestOp,       d.ServerHost,
            d.VersionCurrent, d.LastRequestTime, d.RecentRequests, d.FailedSyncSql,
            d.SessionEpoch,  BuildSettings::SyncPort};
}
} // namespace

TSyncModule::TSyncModule(TDMod &dmod, TSyncStartupNetwork &startup)
    : Ctx(ContextOf(dmod))
    , Channel(Ctx, Tables)
    , Discovery(Ctx)
    , Upload(Ctx, Tables, Channel)
    , Round(Ctx)
    , Places(Ctx)
{
    g_instance = this;
    startup.Attach(Channel, Discovery);
    dmod.StartSyncRound = [this] { Round.ALLNetUpload(); };
    // An unknown user id in a record fetches the company's users again.
    dmod.Lookups.RefetchUserList = [this] { Channel.GetDBUserNet(); };
}

TSyncModule::~TSyncModule()
{
    // A module created later may have taken the place; then its pointer stays.
    if (g_instance == this)
        g_instance = nullptr;
}

TSyncModule *TSyncModule::Instance()
{
    return g_instance;
}
