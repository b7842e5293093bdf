// The server of tables over the network: it greets each client the door lets in, reads its
// messages (refusing what is not one), holds a flooding client back then drops it, closes a client
// that never says hello or that falls silent (pinged first), and hands each message to the
// client's table. Every table's match runs on a thread of its own (TableEngine); this thread does
// the network's reading and writing.
#pragma once

#include "Door.h"
#include "Shards.h"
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
#include <variant>

class QWebSocket;
class QTimer;

namespace quorvane::server {

// How many messages a client may send: a burst, then a steady rate; beyond, its messages wait,
// and when too many wait it is dropped.
constexpr int FloodBurst = 40;
constexpr int FloodPerSecond = 20;
constexpr int FloodWaitingMost = 60;

// What one client and the whole server may hold.
struct ClientLimits {
    std::chrono::milliseconds Hello{10'000}; // after the handshake, to say hello
    std::chrono::milliseconds Idle{15'000};  // silent this long: pinged
    std::chrono::milliseconds Dead{45'000};  // silent this long, pong included: gone
    qint64 SendingMost = 1 << 20;            // bytes waiting to leave for one client
    int TablesMost = 20'000;                 // tables on the server, started or not
    int WaitingTablesPerAddress = 8;         // tables not started, created from one address (0: no cap)
};

struct ServerOptions {
    QHostAddress Address = QHostAddress::LocalHost;
    quint16 Port = 0;   // 0: a free port
    QString DataFolder; // each table's record of play; empty for none
    // The tables of the data folder brought back when it listens: every one unless named here (the
    // game's own server brings back only the table its player takes his seat back at).
    std::optional<QStringList> BringBack;
    std::optional<std::uint32_t> TestSeed; // every table deals from this seed (tests only)
    AwayTimes Away;
    std::optional<std::chrono::milliseconds> TestKeeping; // every table's keeping time (tests only)
    DoorRules Admission;
    ClientLimits Limits;
    // The shards whose tables it makes and takes (every one by default): behind a router, the
    // codes of other shards are other processes' tables.
    Shards TableShards;
};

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
    using Clock = std::chrono::steady_clock;
    struct Client {
        QWebSocket* Socket = nullptr;
        QString Address;
        Clock::time_point Opened = Clock::now();
        Clock::time_point Heard = Clock::now(); // its last message or pong
        bool Pinged = false;
        bool Greeted = false;
        bool Told = false; // closed for not saying hello in time
        QString Table;     // the code of its table, empty for none
        int Seat = 0;
        double Allowance = FloodBurst;
        std::chrono::steady_clock::time_point Refilled = std::chrono::steady_clock::now();
        std::deque<QByteArray> Waiting;
        QTimer* Later = nullptr;
    };

    void Accept(QWebSocket* socket);
    Client* ClientOf(const QWebSocket* socket) const;
    void Received(QWebSocket* socket, const QByteArray& bytes);
    void ReadSome(QWebSocket* socket);
    // Closes the clients that never said hello and those silent past the limit; pings the idle.
    void Sweep();
    void Handle(Client& client, const QByteArray& bytes);
    void HandleTableMessage(Client& client, const net::ClientMessage& message);
    void Create(Client& client, const net::ClientMessage& message);
    void Join(Client& client, const net::ClientMessage& message);
    void Resume(Client& client, const net::ClientMessage& message);
    void SitAt(Client& client, TableRoom& room, const QString& name);
    // The table is the server's until its match is over and a while has passed.
    void Keep(TableRoom* room);
    void Refuse(Client& client, const SaidWords& reason);
    void Send(QWebSocket* socket, const QByteArray& bytes);
    // Why a new table may not be made now, empty when it may.
    SaidWords NoRoomForATable(const Client& client) const;
    void Forget(TableRoom* room);
    void Closed(QWebSocket* socket);
    QString NewCode() const;
    TableRoom* RoomOf(const QString& code) const;
    // The table of `code` for a join or resume, or why there is none here.
    std::variant<TableRoom*, SaidWords> TableToSit(const QString& code) const;

    ServerOptions options_;
    Door* door_;
    QTimer* sweeper_;
    std::map<const QWebSocket*, std::unique_ptr<Client>> clients_;
    std::map<QString, TableRoom*> rooms_;
    std::map<QString, QString> creators_; // the address each table not started was created from
};

} // namespace quorvane::server
