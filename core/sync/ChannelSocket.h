#pragma once
#include <QByteArray>
#include <QString>

#include <memory>

class QTcpSocket;

// The TCP side that the sync channel and the picture channel share: a
// blocking connection with a connect time limit, writes that wait until the
// bytes have left, and a close that lets them leave first.

// A connected socket; null when no connection came within timeoutMs.
std::unique_ptr<QTcpSocket> ConnectSocket(const QString &host, quint16 port, int timeoutMs);
// Writes all of bytes and waits until they have left (each wait at most
// timeoutMs); false when the socket is not connected or the write failed.
bool WriteAll(QTcpSocket &socket, const QByteArray &bytes, int timeoutMs);
// Closes and frees the socket (nothing for a null one).
void CloseSocket(std::unique_ptr<QTcpSocket> &socket);
