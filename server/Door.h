// The server's door: it listens, serves the page's files to a browser, lets each connection finish
// its WebSocket handshake in a few seconds or closes it, turns away an address that already holds too many
// connections (with a French reason a browser shows), refuses web pages of other origins than those it
// trusts, and hands on each WebSocket opened.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <map>
#include <unordered_map>
#include <utility>

class QTcpServer;
class QTcpSocket;
class QTimer;
class QWebSocket;
class QWebSocketServer;

namespace quorvane::server {

// How many connections may wait at once to be accepted (the system caps it at its somaxconn).
constexpr int ConnectionsWaitingMost = 1024;
// What the system holds for one connection on its way out: a table's messages are a few KiB at
// most, and a client that does not read then fills the server's own bound soon (the system would
// otherwise grow it to megabytes).
constexpr int SystemSendBufferBytes = 64 * 1024;

struct DoorRules {
    std::chrono::milliseconds Handshake{5'000}; // to finish the WebSocket handshake
    int PerAddress = 64;                        // connections of one address at once, 0: no cap
    QStringList TrustedOrigins;                 // web pages that may connect; none sends no origin
};

class Door : public QObject {
    Q_OBJECT
public:
    Door(const DoorRules& rules, QObject* parent);

    // Listens; why it cannot, empty when it listens.
    QString Listen(const QHostAddress& address, quint16 port);
    QHostAddress Address() const;
    quint16 Port() const;

signals:
    // A connection finished its handshake: the receiver owns the socket.
    void Opened(QWebSocket* socket);

private:
    using Peer = std::pair<QString, quint16>;
    struct Handshaking {
        QTcpSocket* Socket = nullptr;
        QTimer* Deadline = nullptr; // the socket's child
        QObject* Counted = nullptr; // the socket's child, then its WebSocket's: counts it while it lives
    };

    void Knocked();
    // Reads a request's head without taking it: a WebSocket's goes on to its handshake, another
    // is answered with one of the page's files.
    void ReadHead(QTcpSocket* socket);
    void Upgraded();
    void TurnAway(QTcpSocket* socket);
    // Sends a whole HTTP answer and closes the connection once it is read (or at the deadline of
    // the connection's handshake).
    void Answer(QTcpSocket* socket, const QByteArray& answer);

    DoorRules rules_;
    // The listening socket, whose queue holds a crowd connecting at once (the system's default of
    // 50 turned the others away for a second); each connection accepted is handed to the WebSocket
    // server for its handshake.
    QTcpServer* listening_;
    QWebSocketServer* handshakes_;
    std::map<Peer, Handshaking> handshaking_;
    std::unordered_map<QString, int> perAddress_; // connections open, handshaking or not
};

} // namespace quorvane::server
