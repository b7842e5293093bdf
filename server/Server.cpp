#include "Server.h"

#include "variants/VariantRegistry.h"

#include <QDir>
#include <QRandomGenerator>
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

// The table code's letters: no 0 and O, no 1 and I, to be read aloud and typed without a doubt.
constexpr char CodeLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr int CodeLength = 10;

// The decision an answer of the network is.
Decision DecisionOf(net::ClientKind kind) {
    switch (kind) {
    case net::ClientKind::Take:
        return Decision::TakeTurnedCard;
    case net::ClientKind::Suit:
        return Decision::NameSuit;
    case net::ClientKind::Call:
        return Decision::Call;
    case net::ClientKind::Card:
        return Decision::PlayCard;
    default:
        return Decision::None;
    }
}

SaidWords AlreadySeated() {
    return net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Vous êtes déjà assis à une table."));
}

SaidWords UnknownTable() {
    return net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Table inconnue : vérifiez son code."));
}

QByteArray JoinedMessage(const QString& code, const Seated& seated, bool host) {
    return net::MessageBytes(net::JoinedMessage(code, seated.Seat, seated.Name, seated.Token, host));
}

} // namespace

Server::Server(const ServerOptions& options, QObject* parent)
    : QObject(parent), options_(options), door_(new QTcpServer(this)),
      listener_(
          new QWebSocketServer(QStringLiteral("quorvane-server"), QWebSocketServer::NonSecureMode, this)) {
    door_->setListenBacklogSize(ConnectionsWaitingMost);
    connect(door_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = door_->nextPendingConnection())
            listener_->handleConnection(socket);
    });
    connect(listener_, &QWebSocketServer::newConnection, this, &Server::Accept);
}

Server::~Server() {
    for (auto& [code, room] : rooms_)
        delete room; // each stops its match's thread
    rooms_.clear();
}

SaidWords Server::Listen() {
    if (!options_.DataFolder.isEmpty() && !QDir().mkpath(options_.DataFolder))
        return net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Impossible de créer le dossier %1."),
                                {options_.DataFolder});
    if (!door_->listen(options_.Address, options_.Port))
        return net::ServerWords(
            QT_TRANSLATE_NOOP("ServerWords", "Impossible d'écouter sur %1:%2 : %3"),
            {options_.Address.toString(), QString::number(options_.Port), door_->errorString()});
    // Each message leaves at once, not held back until the last one is acknowledged: a trick's end
    // and the next turn go to a seat one after the other. Connections accepted inherit it.
    const int lowDelay = 1;
    ::setsockopt(int(door_->socketDescriptor()), IPPROTO_TCP, TCP_NODELAY, &lowDelay, sizeof lowDelay);
    if (!options_.DataFolder.isEmpty())
        for (const JournaledTable& table : ReadTables(options_.DataFolder)) {
            if (options_.BringBack && !options_.BringBack->contains(table.Code)) continue;
            AwayTimes away = options_.Away;
            away.Keeping = std::chrono::minutes(table.KeepMinutes);
            Keep(new TableRoom(table, away, options_.DataFolder, this));
        }
    return {};
}

QString Server::Address() const {
    const QHostAddress host = door_->serverAddress();
    const QString name = host.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[%1]").arg(host.toString())
                             : host.toString();
    return QStringLiteral("ws://%1:%2").arg(name).arg(door_->serverPort());
}

quint16 Server::Port() const {
    return door_->serverPort();
}

void Server::Accept() {
    while (QWebSocket* socket = listener_->nextPendingConnection()) {
        socket->setParent(this);
        // Past four times the longest message the connection is closed; below, a long one is answered.
        socket->setMaxAllowedIncomingMessageSize(4 * net::MaxMessageBytes);
        socket->setMaxAllowedIncomingFrameSize(4 * net::MaxMessageBytes);
        auto client = std::make_unique<Client>();
        client->Socket = socket;
        client->Later = new QTimer(socket);
        client->Later->setSingleShot(true);
        Client& held = *client;
        clients_[socket] = std::move(client);
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, &held](const QString& text) { Received(held, text.toUtf8()); });
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, &held](const QByteArray&) {
            Refuse(held, net::ServerWords(
                             QT_TRANSLATE_NOOP("ServerWords", "Seuls les messages texte (JSON) sont lus.")));
        });
        connect(held.Later, &QTimer::timeout, this, [this, &held] { ReadSome(held); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { Closed(socket); });
    }
}

void Server::Received(Client& client, const QByteArray& bytes) {
    if (client.Waiting.size() >= FloodWaitingMost) {
        client.Socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                             net::French(net::ServerWords(
                                 QT_TRANSLATE_NOOP("ServerWords", "Trop de messages : connexion fermée."))));
        return;
    }
    client.Waiting.push_back(bytes);
    ReadSome(client);
}

void Server::ReadSome(Client& client) {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - client.Refilled).count();
    client.Allowance = std::min<double>(FloodBurst, client.Allowance + seconds * FloodPerSecond);
    client.Refilled = now;
    while (!client.Waiting.empty() && client.Allowance >= 1) {
        client.Allowance -= 1;
        const QByteArray bytes = std::move(client.Waiting.front());
        client.Waiting.pop_front();
        QWebSocket* socket = client.Socket;
        Handle(client, bytes);
        if (!clients_.count(socket)) return; // closed meanwhile
    }
    if (!client.Waiting.empty() && !client.Later->isActive()) client.Later->start(1000 / FloodPerSecond);
}

void Server::Refuse(Client& client, const SaidWords& reason) {
    client.Socket->sendTextMessage(QString::fromUtf8(net::MessageBytes(net::ErrorMessage(reason))));
}

void Server::Handle(Client& client, const QByteArray& bytes) {
    const net::ReadMessage read = net::ReadClientMessage(bytes);
    if (!read.Message) return Refuse(client, read.Refusal);
    const net::ClientMessage& message = *read.Message;
    if (message.Kind == net::ClientKind::Hello) {
        if (message.Version != net::ProtocolVersion) {
            Refuse(client, net::ServerWords(
                               QT_TRANSLATE_NOOP("ServerWords", "Version du protocole %1 inconnue : "
                                                                "ce serveur parle la version %2."),
                               {QString::number(message.Version), QString::number(net::ProtocolVersion)}));
            client.Socket->close(QWebSocketProtocol::CloseCodeProtocolError);
            return;
        }
        client.Greeted = true;
        client.Socket->sendTextMessage(QString::fromUtf8(net::MessageBytes(net::HelloMessage())));
        return;
    }
    if (!client.Greeted)
        return Refuse(client,
                      net::ServerWords(QT_TRANSLATE_NOOP(
                          "ServerWords", "Dites d'abord bonjour : le message « hello » avec la version.")));
    switch (message.Kind) {
    case net::ClientKind::Create:
        return Create(client, message);
    case net::ClientKind::Join:
        return Join(client, message);
    case net::ClientKind::Resume:
        return Resume(client, message);
    default:
        return HandleTableMessage(client, message);
    }
}

void Server::HandleTableMessage(Client& client, const net::ClientMessage& message) {
    TableRoom* room = RoomOf(client.Table);
    if (room == nullptr)
        return Refuse(
            client, net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Vous n'êtes assis à aucune table.")));
    client.Seat = room->SeatOf(client.Socket); // the host may have moved him
    SaidWords refusal;
    if (message.Kind == net::ClientKind::Swap)
        refusal = room->Swap(client.Seat, message.From, message.To);
    else if (message.Kind == net::ClientKind::Start)
        refusal = room->Start(client.Seat);
    else
        refusal = room->Answer(client.Seat, {client.Seat, message.Move, DecisionOf(message.Kind),
                                             message.Takes, message.SuitNamed, message.Called, message.Face});
    if (!refusal.Empty()) Refuse(client, refusal);
}

void Server::Create(Client& client, const net::ClientMessage& message) {
    if (!client.Table.isEmpty()) return Refuse(client, AlreadySeated());
    const Variant* variant = VariantNamed(message.Variant.toStdString());
    if (variant == nullptr)
        return Refuse(client,
                      net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Variante inconnue : « %1 »."),
                                       {message.Variant.left(32)}));
    if (message.Points < MinTargetPoints || message.Points > MaxTargetPoints || message.Points % 100 != 0)
        return Refuse(
            client,
            net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Points refusés : de %1 à %2, de 100 en 100."),
                             {QString::number(MinTargetPoints), QString::number(MaxTargetPoints)}));
    if (!net::CleanName(message.Name)) return Refuse(client, net::NameRefused());
    TableSetup setup;
    setup.Variant = variant->Id();
    setup.Points = message.Points;
    setup.Levels = message.Levels;
    setup.TurnSeconds = message.TurnSeconds;
    setup.Seed = options_.TestSeed.value_or(QRandomGenerator::system()->generate());
    const QString code = NewCode();
    if (!options_.DataFolder.isEmpty())
        setup.TraceFile = QDir(options_.DataFolder).filePath(code + ".jsonl").toStdString();
    AwayTimes away = options_.Away;
    away.Keeping = std::chrono::minutes(message.KeepMinutes);
    auto* room = new TableRoom(code, setup, away, options_.DataFolder, this);
    Keep(room);
    SitAt(client, *room, message.Name);
}

void Server::Keep(TableRoom* room) {
    rooms_[room->Code()] = room;
    // A match over, its table stays a while for its players to read the end, then goes.
    connect(room, &TableRoom::Finished, this, [this, room](const QString& code) {
        QTimer::singleShot(options_.Away.Keeping, room, [this, room, code] {
            rooms_.erase(code);
            room->deleteLater();
        });
    });
}

void Server::SitAt(Client& client, TableRoom& room, const QString& name) {
    const std::variant<Seated, SaidWords> joined = room.Join(client.Socket, name);
    if (const SaidWords* refusal = std::get_if<SaidWords>(&joined)) return Refuse(client, *refusal);
    const Seated& seated = std::get<Seated>(joined);
    client.Table = room.Code();
    client.Seat = seated.Seat;
    client.Socket->sendTextMessage(
        QString::fromUtf8(JoinedMessage(room.Code(), seated, room.HostSeat() == seated.Seat)));
}

void Server::Join(Client& client, const net::ClientMessage& message) {
    if (!client.Table.isEmpty()) return Refuse(client, AlreadySeated());
    TableRoom* room = RoomOf(message.Code.toUpper());
    if (room == nullptr) return Refuse(client, UnknownTable());
    SitAt(client, *room, message.Name);
}

void Server::Resume(Client& client, const net::ClientMessage& message) {
    if (!client.Table.isEmpty()) return Refuse(client, AlreadySeated());
    TableRoom* room = RoomOf(message.Code.toUpper());
    if (room == nullptr) return Refuse(client, UnknownTable());
    const std::optional<Seated> seated = room->Resume(client.Socket, message.Token);
    if (!seated)
        return Refuse(client,
                      net::ServerWords(QT_TRANSLATE_NOOP(
                          "ServerWords", "Jeton inconnu ou périmé : rejoignez la table avec son code.")));
    client.Table = room->Code();
    client.Seat = seated->Seat;
    client.Socket->sendTextMessage(
        QString::fromUtf8(JoinedMessage(room->Code(), *seated, room->HostSeat() == seated->Seat)));
    room->SendLastView(seated->Seat);
}

void Server::Closed(QWebSocket* socket) {
    const auto found = clients_.find(socket);
    if (found == clients_.end()) return;
    if (TableRoom* room = RoomOf(found->second->Table)) room->Left(socket);
    clients_.erase(found);
    socket->deleteLater();
}

QString Server::NewCode() const {
    for (;;) {
        QString code;
        for (int letter = 0; letter < CodeLength; ++letter)
            code +=
                QLatin1Char(CodeLetters[QRandomGenerator::system()->bounded(int(sizeof CodeLetters - 1))]);
        if (!rooms_.count(code)) return code;
    }
}

TableRoom* Server::RoomOf(const QString& code) const {
    const auto found = rooms_.find(code);
    return found == rooms_.end() ? nullptr : found->second;
}

} // namespace quorvane::server
