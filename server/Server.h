// The server of tables over the network: it listens for WebSocket connections, greets each
// client, reads its messages (refusing what is not one), holds a flooding client back then drops
// it, and hands each message to the client's table. Every table's match runs on a thread of its
// own (TableEngine); this thread does the network's reading and writing.
#pragma once

#include "TableRoom.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <optional>

class QWebSocket;
class QTcpServer;
class QWebSocketServer;
class QTimer;

namespace quorvane::server {

struct ServerOptions {
    QHostAddress Address = QHostAddress::LocalHost;
    quint16 Port = 0;   // 0: a free port
    QString DataFolder; // each table's record of play; empty for none
    // The tables of the data folder brought back when it listens: every one unless named here (the
    // game's own server brings back only the table its player takes his seat back at).
    std::optional<QStringList> BringBack;
    std::optional<std::uint32_t> TestSeed; // every table deals from this seed (tests only)
    AwayTimes Away;
};

// How many messages a client may send: a burst, then a steady rate; beyond, its messages wait,
// and when too many wait it is dropped.
constexpr int FloodBurst = 40;
constexpr int FloodPerSecond = 20;
constexpr int FloodWaitingMost = 60;
// How many connections may wait at once to be accepted (the system caps it at its somaxconn).
constexpr int ConnectionsWaitingMost = 1024;

class Server : public QObject {
    Q_OBJECT
public:
    explicit Server(const ServerOptions& options, QObject* parent = nullptr);
    ~Server() override;

    // Starts listening; why it cannot, empty when it listens.
    SaidWords Listen();
    QString Address() const; // ws://host:port
    quint16 Port() const;

private:
    struct Client {
        QWebSocket* Socket = nullptr;
        bool Greeted = false;
        QString Table; // the code of its table, empty for none
        int Seat = 0;
        double Allowance = FloodBurst;
        std::chrono::steady_clock::time_point Refilled = std::chrono::steady_clock::now();
        std::deque<QByteArray> Waiting;
        QTimer* Later = nullptr;
    };

    void Accept();
    void Received(Client& client, const QByteArray& bytes);
    void ReadSome(Client& client);
    void Handle(Client& client, const QByteArray& bytes);
    void HandleTableMessage(Client& client, const net::ClientMessage& message);
    void Create(Client& client, const net::ClientMessage& message);
    void Join(Client& client, const net::ClientMessage& message);
    void Resume(Client& client, const net::ClientMessage& message);
    void SitAt(Client& client, TableRoom& room, const QString& name);
    // The table is the server's until its match is over and a while has passed.
    void Keep(TableRoom* room);
    void Refuse(Client& client, const SaidWords& reason);
    void Closed(QWebSocket* socket);
    QString NewCode() const;
    TableRoom* RoomOf(const QString& code) const;

    ServerOptions options_;
    // The listening socket, whose queue holds a crowd connecting at once (the system's default of
    // 50 turned the others away for a second); each connection accepted is handed to the WebSocket
    // server for its handshake.
    QTcpServer* door_;
    QWebSocketServer* listener_;
    std::map<QWebSocket*, std::unique_ptr<Client>> clients_;
    std::map<QString, TableRoom*> rooms_;
};

} // namespace quorvane::server
