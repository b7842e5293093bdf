// A message on its way to a client, and the bound on what may wait for one client: a client that
// does not read has its connection dropped, not its messages piled up in the server's memory.
#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QString>
#include <QWebSocket>

namespace quorvane::server {

inline void SendCapped(QWebSocket* socket, const QByteArray& bytes, qint64 most) {
    socket->sendTextMessage(QString::fromUtf8(bytes));
    // Dropped once back in the event loop: the sender may be going over every seat of a table.
    if (socket->bytesToWrite() > most)
        QMetaObject::invokeMethod(socket, &QWebSocket::abort, Qt::QueuedConnection);
}

} // namespace quorvane::server
