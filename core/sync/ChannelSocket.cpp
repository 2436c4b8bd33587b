/*
 * Blocking helpers around QTcpSocket that need no running event loop, because the socket's own
 * wait calls do the work.
 */
#include "ChannelSocket.h"

#include <QTcpSocket>

std::unique_ptr<QTcpSocket> ConnectSocket(const QString &host, quint16 port, int timeoutMs)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(host, port);
    if (!socket->waitForConnected(timeoutMs)) {
        CloseSocket(socket);
        return nullptr;
    }
    return socket;
}

bool WriteAll(QTcpSocket &socket, const QByteArray &bytes, int timeoutMs)
{
    if (socket.state() != QAbstractSocket::ConnectedState || bytes.isEmpty()
        || socket.write(bytes) != bytes.size())
        return false;
    // write only fills the socket's buffer; the waits here push the bytes out.
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(timeoutMs))
            return false;
    return true;
}

void CloseSocket(std::unique_ptr<QTcpSocket> &socket)
{
    if (!socket)
        return;
    if (socket->state() != QAbstractSocket::UnconnectedState) {
        socket->disconnectFromHost();
        // With nothing left to send the socket may be unconnected already; otherwise the rest gets
        // up to a second to leave.
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->waitForDisconnected(1000);
    }
    socket.reset();
}
