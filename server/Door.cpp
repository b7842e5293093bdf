#include "Door.h"

#include "PageFiles.h"
#include "Protocol.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace quorvane::server {

namespace {

// How long a connection turned away is given to read why.
constexpr std::chrono::milliseconds TurnedAwayWaitMost{1000};

QString AddressOf(const QAbstractSocket& socket) {
    return socket.peerAddress().toString();
}

} // namespace

Door::Door(const DoorRules& rules, QObject* parent)
    : QObject(parent), rules_(rules), listening_(new QTcpServer(this)),
      handshakes_(
          new QWebSocketServer(QStringLiteral("quorvane-server"), QWebSocketServer::NonSecureMode, this)) {
    listening_->setListenBacklogSize(ConnectionsWaitingMost);
    connect(listening_, &QTcpServer::newConnection, this, &Door::Knocked);
    connect(handshakes_, &QWebSocketServer::newConnection, this, &Door::Upgraded);
}

QString Door::Listen(const QHostAddress& address, quint16 port) {
    if (!listening_->listen(address, port)) return listening_->errorString();
    // Each message leaves at once, not held back until the last one is acknowledged: a trick's end
    // and the next turn go to a seat one after the other. Connections accepted inherit it.
    const int lowDelay = 1;
    ::setsockopt(int(listening_->socketDescriptor()), IPPROTO_TCP, TCP_NODELAY, &lowDelay, sizeof lowDelay);
    return {};
}

QHostAddress Door::Address() const {
    return listening_->serverAddress();
}

quint16 Door::Port() const {
    return listening_->serverPort();
}

void Door::Knocked() {
    while (QTcpSocket* socket = listening_->nextPendingConnection()) {
        const int sendBuffer = SystemSendBufferBytes;
        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
        const QString address = AddressOf(*socket);
        ++perAddress_[address];
        // Not the socket's own signal: the WebSocket made of it lets go of all its connections.
        auto* counted = new QObject(socket);
        connect(counted, &QObject::destroyed, this, [this, address] {
            if (--perAddress_[address] <= 0) perAddress_.erase(address);
        });
        if (rules_.PerAddress > 0 && perAddress_[address] > rules_.PerAddress) {
            TurnAway(socket);
            continue;
        }
        const Peer peer{address, socket->peerPort()};
        auto* deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, socket, &QAbstractSocket::abort);
        connect(socket, &QObject::destroyed, this, [this, peer, socket] {
            const auto found = handshaking_.find(peer);
            if (found != handshaking_.end() && found->second.Socket == socket) handshaking_.erase(found);
        });
        handshaking_[peer] = {socket, deadline, counted};
        deadline->start(rules_.Handshake);
        connect(socket, &QIODevice::readyRead, this, [this, socket] { ReadHead(socket); });
    }
}

void Door::ReadHead(QTcpSocket* socket) {
    const QByteArray seen = socket->peek(RequestHeadMost);
    const qsizetype end = seen.indexOf("\r\n\r\n");
    if (end < 0) {
        if (seen.size() >= RequestHeadMost)
            Answer(socket, RefusalAnswer("431 Request Header Fields Too Large",
                                         net::French(net::ServerWords(
                                             QT_TRANSLATE_NOOP("ServerWords", "Requête trop longue.")))));
        return;
    }
    disconnect(socket, &QIODevice::readyRead, this, nullptr);
    const RequestHead head = server::ReadHead(seen.left(end));
    if (!AsksWebSocket(head)) {
        Answer(socket, PageAnswer(head));
        return;
    }
    // A browser tells the page that opens the connection; the desktop game and the headless
    // player tell none. A page of another site would drive a server on the player's own machine.
    if (!OriginAllowed(head, rules_.TrustedOrigins)) {
        Answer(socket, RefusalAnswer("403 Forbidden",
                                     net::French(net::ServerWords(QT_TRANSLATE_NOOP(
                                         "ServerWords", "Cette page n'est pas celle de la table.")))));
        return;
    }
    handshakes_->handleConnection(socket);
}

void Door::Upgraded() {
    while (QWebSocket* socket = handshakes_->nextPendingConnection()) {
        const auto found = handshaking_.find({socket->peerAddress().toString(), socket->peerPort()});
        if (found != handshaking_.end()) {
            delete found->second.Deadline;
            // The connection's socket goes with its WebSocket, which does not free it itself.
            found->second.Socket->setParent(socket);
            found->second.Counted->setParent(socket);
            handshaking_.erase(found);
        }
        emit Opened(socket);
    }
}

void Door::TurnAway(QTcpSocket* socket) {
    Answer(socket, RefusalAnswer("503 Service Unavailable",
                                 net::French(net::ServerWords(QT_TRANSLATE_NOOP(
                                     "ServerWords", "Trop de connexions depuis votre adresse : "
                                                    "fermez-en une, puis réessayez.")))));
    // A client that does not read the answer is not waited for.
    QTimer::singleShot(TurnedAwayWaitMost, socket, &QAbstractSocket::abort);
}

void Door::Answer(QTcpSocket* socket, const QByteArray& answer) {
    socket->write(answer);
    socket->disconnectFromHost();
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
}

} // namespace quorvane::server
