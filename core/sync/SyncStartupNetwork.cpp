/*
 * Passes start-up's requests on to the channel and the discovery object given to Attach. Both are
 * held as plain pointers and not owned, so they must outlive their last use here.
 */
#include "SyncStartupNetwork.h"

#include "RequestChannel.h"
#include "RequestLine.h"
#include "ServerDiscovery.h"

void TSyncStartupNetwork::Attach(TRequestChannel &channel, TServerDiscovery &discovery)
{
    m_channel = &channel;
    m_discovery = &discovery;
}

void TSyncStartupNetwork::StartDiscovery()
{
    if (m_discovery)
        m_discovery->Start();
}

bool TSyncStartupNetwork::SendFirstRunReport(const QString &payload)
{
    if (!m_channel)
        return false;
    // Starts as false, so the report counts as delivered only if NetGenel sets the flag through
    // the pointer.
    bool replied = false;
    m_channel->NetGenel(OperationCode(TOperation::FirstRunReport), payload, &replied);
    return replied;
}

void TSyncStartupNetwork::SendErrorReport(const QString &payload)
{
    if (m_channel)
        m_channel->NetGenel(OperationCode(TOperation::ErrorReport), payload);
}

QString TSyncStartupNetwork::RequestServerCount(const QString &fid, const QString &uid,
                                                const QString &pass)
{
    return m_channel ? m_channel->ConDBGet(m_channel->CountLine(fid, uid, pass)) : QString();
}
