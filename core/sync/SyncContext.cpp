/*
 * Shows numbered messages through the toast callback and copies the session's identity for a
 * worker's request line.
 */
#include "SyncContext.h"

void TSyncContext::ShowMessageToast(int n) const
{
    const QString text = Message(n);
    if (!text.isEmpty() && Toast)
        Toast(text, 250);
}

TLineIdentity TLineIdentity::Of(const TSyncContext &ctx)
{
    return {ctx.ServerHost, ctx.ServerPort, ctx.RequestOp,
            ctx.SessionFID, ctx.SessionUID, ctx.SessionPass, ctx.SessionEpoch};
}
