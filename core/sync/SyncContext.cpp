#include "SyncContext.h"

#include "MessageNumbers.h"

void TSyncContext::ShowNoConnection() const
{
    const QString text = Message(Msg::NoConnection);
    if (!text.isEmpty() && Toast)
        Toast(text, 250);
}

TLineIdentity TLineIdentity::Of(const TSyncContext &ctx)
{
    return {ctx.ServerHost, ctx.ServerPort, ctx.RequestOp,
            ctx.SessionFID, ctx.SessionUID, ctx.SessionPass};
}
