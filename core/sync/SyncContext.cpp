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
            ctx.SessionFID, ctx.SessionUID, ctx.SessionPass};
}

std::optional<qlonglong> WholeNumber(const QString &text)
{
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return text.toLongLong();
}
