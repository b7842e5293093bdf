/*
 * Runs each client connection from accept to close. Accept files a Client under its socket and
 * wires the socket's signals; a text message goes to Received, which queues it, and ReadSome hands
 * the queue to Handle at the flood rate. Handle demands a matching hello first, then creates,
 * joins or resumes a table, or passes the message to the client's TableRoom. Sweep, on a timer
 * that Listen starts, pings idle clients and closes silent ones. Rooms stay in rooms_ by code
 * until abandoned, or until a finished match's keeping time has passed; creators_ holds the
 * creating address of each table not yet started.
 */
#include "Server.h"

#include "variants/VariantRegistry.h"

#include "Outgoing.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTimer>
#include <QWebSocket>

#include <cstdio>
#include <malloc.h>

namespace quorvane::server {

namespace {

constexpr int CodeLength = 10; // of CodeLetters, its first two its shard

// The decision an answer of the network is.
Decision DecisionOf(net::ClientKind kind) {
    // Only the four answering kinds map to a decision; any other kind that reaches the room's
    // Answer carries Decision::None.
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

// How often the clients are looked at: often enough for the shortest limit.
std::chrono::milliseconds SweepEvery(const ClientLimits& limits) {
    // With the defaults the shortest limit is Hello's 10 s; a quarter, 2.5 s, is clamped to 1 s. A
    // Hello of 20 ms gives 5 ms, raised to the 10 ms floor.
    return std::clamp(std::min({limits.Hello, limits.Idle, limits.Dead}) / 4, std::chrono::milliseconds(10),
                      std::chrono::milliseconds(1000));
}

} // namespace

Server::Server(const ServerOptions& options, QObject* parent)
    : QObject(parent), options_(options), door_(new Door(options.Admission, this)),
      sweeper_(new QTimer(this)) {
    connect(door_, &Door::Opened, this, &Server::Accept);
    // The sweeper is made here but started only by Listen, once the door listens.
    connect(sweeper_, &QTimer::timeout, this, &Server::Sweep);
}

Server::~Server() {
    for (auto& [code, room] : rooms_)
        delete room; // each stops its match's thread
    rooms_.clear();
}

SaidWords Server::Listen() {
    // The data folder comes first: if it cannot be made, listening is not even tried.
    if (!options_.DataFolder.isEmpty() && !PrivateFolder(options_.DataFolder))
        return net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Impossible de créer le dossier %1."),
                                {options_.DataFolder});
    const QString refused = door_->Listen(options_.Address, options_.Port);
    if (!refused.isEmpty())
        return net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Impossible d'écouter sur %1:%2 : %3"),
                                {options_.Address.toString(), QString::number(options_.Port), refused});
    // Tables are read back only after the door listens and the sweeper runs; a server without a
    // data folder stops here with nothing to restore.
    sweeper_->start(SweepEvery(options_.Limits));
    if (options_.DataFolder.isEmpty()) return {};
    ForgetTablesOver(options_.DataFolder);
    QStringList damaged;
    const std::vector<JournaledTable> tables = ReadTables(options_.DataFolder, &damaged);
    for (const QString& path : damaged)
        std::fprintf(stderr, "quorvane-server : table illisible, mise de côté : %s.damaged\n",
                     qUtf8Printable(path));
    for (const JournaledTable& table : tables) {
        if (options_.BringBack && !options_.BringBack->contains(table.Code)) continue;
        AwayTimes away = options_.Away;
        // The keeping time is the one the journal recorded, unless a test forces its own.
        away.Keeping = options_.TestKeeping.value_or(std::chrono::minutes(table.KeepMinutes));
        auto* room = new TableRoom(table, away, options_.DataFolder, options_.Limits.SendingMost, this);
        if (room->Started())
            Keep(room);
        else
            delete room; // no thread for its match: its journal waits for the next start
    }
    return {};
}

QString Server::Address() const {
    const QHostAddress host = door_->Address();
    const QString name = host.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[%1]").arg(host.toString())
                             : host.toString();
    return QStringLiteral("ws://%1:%2").arg(name).arg(door_->Port());
}

quint16 Server::Port() const {
    return door_->Port();
}

void Server::Accept(QWebSocket* socket) {
    socket->setParent(this);
    // Past four times the longest message the connection is closed; below, a long one is answered.
    socket->setMaxAllowedIncomingMessageSize(4 * net::MaxMessageBytes);
    socket->setMaxAllowedIncomingFrameSize(4 * net::MaxMessageBytes);
    auto client = std::make_unique<Client>();
    client->Socket = socket;
    client->Address = socket->peerAddress().toString();
    // The flood timer is the socket's child, so it goes with the socket.
    client->Later = new QTimer(socket);
    client->Later->setSingleShot(true);
    // Every handler finds its client again by the socket: a read or timer that comes after the
    // client is gone finds nothing and does nothing.
    connect(client->Later, &QTimer::timeout, this, [this, socket] { ReadSome(socket); });
    clients_[socket] = std::move(client);
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString& text) { Received(socket, text.toUtf8()); });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket](const QByteArray&) {
        if (Client* client = ClientOf(socket))
            Refuse(*client, net::ServerWords(QT_TRANSLATE_NOOP("ServerWords",
                                                               "Seuls les messages texte (JSON) sont lus.")));
    });
    connect(socket, &QWebSocket::pong, this, [this, socket] {
        if (Client* client = ClientOf(socket)) {
            client->Heard = Clock::now();
            client->Pinged = false;
        }
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { Closed(socket); });
}

Server::Client* Server::ClientOf(const QWebSocket* socket) const {
    const auto found = clients_.find(socket);
    return found == clients_.end() ? nullptr : found->second.get();
}

void Server::Received(QWebSocket* socket, const QByteArray& bytes) {
    Client* client = ClientOf(socket);
    if (client == nullptr) return;
    client->Heard = Clock::now();
    client->Pinged = false;
    // With 60 messages already waiting, the 61st is not queued: the connection is closed instead.
    if (client->Waiting.size() >= FloodWaitingMost) {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                      net::French(net::ServerWords(
                          QT_TRANSLATE_NOOP("ServerWords", "Trop de messages : connexion fermée."))));
        return;
    }
    client->Waiting.push_back(bytes);
    ReadSome(socket);
}

void Server::ReadSome(QWebSocket* socket) {
    Client* client = ClientOf(socket);
    if (client == nullptr) return;
    const auto now = Clock::now();
    // A token bucket: FloodPerSecond tokens come back each second, up to FloodBurst. With 0 tokens
    // and 250 ms elapsed, 5 come back, and 5 waiting messages are handled now.
    const double seconds = std::chrono::duration<double>(now - client->Refilled).count();
    client->Allowance = std::min<double>(FloodBurst, client->Allowance + seconds * FloodPerSecond);
    client->Refilled = now;
    while (!client->Waiting.empty() && client->Allowance >= 1) {
        client->Allowance -= 1;
        const QByteArray bytes = std::move(client->Waiting.front());
        client->Waiting.pop_front();
        Handle(*client, bytes);
        // Handle may close the socket, and the disconnect may erase the client at once, so the
        // pointer is looked up again after each message.
        client = ClientOf(socket);
        if (client == nullptr) return; // closed meanwhile
    }
    // The timer waits one token's time, 1000 / 20 = 50 ms, and ReadSome then refills and goes on;
    // a running timer is not restarted.
    if (!client->Waiting.empty() && !client->Later->isActive()) client->Later->start(1000 / FloodPerSecond);
}

void Server::Sweep() {
    const auto now = Clock::now();
    const ClientLimits& limits = options_.Limits;
    std::vector<QWebSocket*> unGreeted;
    std::vector<QWebSocket*> gone;
    for (const auto& [socket, client] : clients_) {
        // A client past the Hello limit is first closed with a reason and its clock reset; if it
        // is still listed a Hello period later, Told sends it to the abort list.
        if (!client->Greeted && now - client->Opened > limits.Hello) {
            // Told why, then dropped at the next pass if it does not hear.
            (client->Told ? gone : unGreeted).push_back(client->Socket);
            client->Told = true;
            client->Opened = now;
        } else if (now - client->Heard > limits.Dead) {
            gone.push_back(client->Socket);
        } else if (now - client->Heard > limits.Idle && !client->Pinged) {
            client->Pinged = true;
            client->Socket->ping();
        }
    }
    // Closing a connection may tell of it at once, and forget its client: after the pass.
    for (QWebSocket* socket : unGreeted)
        if (ClientOf(socket) != nullptr)
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                          net::French(net::ServerWords(QT_TRANSLATE_NOOP(
                              "ServerWords", "Pas de « hello » à temps : connexion fermée."))));
    // Each is closed as if its connection had dropped: a seated person keeps his seat.
    for (QWebSocket* socket : gone)
        if (ClientOf(socket) != nullptr) socket->abort();
    if (!gone.empty()) malloc_trim(0); // what the connections held goes back to the system
}

void Server::Refuse(Client& client, const SaidWords& reason) {
    Send(client.Socket, net::MessageBytes(net::ErrorMessage(reason)));
}

void Server::Send(QWebSocket* socket, const QByteArray& bytes) {
    SendCapped(socket, bytes, options_.Limits.SendingMost);
}

void Server::Handle(Client& client, const QByteArray& bytes) {
    const net::ReadMessage read = net::ReadClientMessage(bytes);
    // A message that cannot be read is refused, but the connection stays open.
    if (!read.Message) return Refuse(client, read.Refusal);
    const net::ClientMessage& message = *read.Message;
    if (message.Kind == net::ClientKind::Hello) {
        // A wrong version is told, then the connection is closed; a repeated hello with the right
        // version is simply answered again.
        if (message.Version != net::ProtocolVersion) {
            Refuse(client, net::ServerWords(
                               QT_TRANSLATE_NOOP("ServerWords", "Version du protocole %1 inconnue : "
                                                                "ce serveur parle la version %2."),
                               {QString::number(message.Version), QString::number(net::ProtocolVersion)}));
            client.Socket->close(QWebSocketProtocol::CloseCodeProtocolError);
            return;
        }
        client.Greeted = true;
        Send(client.Socket, net::MessageBytes(net::HelloMessage()));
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
    // Only the first 32 characters of an unknown variant's name are echoed back.
    if (variant == nullptr)
        return Refuse(client,
                      net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Variante inconnue : « %1 »."),
                                       {message.Variant.left(32)}));
    // Points must be a multiple of 100 within the limits, so 1050 is refused even inside the
    // range.
    if (message.Points < MinTargetPoints || message.Points > MaxTargetPoints || message.Points % 100 != 0)
        return Refuse(
            client,
            net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Points refusés : de %1 à %2, de 100 en 100."),
                             {QString::number(MinTargetPoints), QString::number(MaxTargetPoints)}));
    if (!net::CleanName(message.Name)) return Refuse(client, net::NameRefused());
    // Capacity is checked last, once the message itself has proved valid.
    if (const SaidWords full = NoRoomForATable(client); !full.Empty()) return Refuse(client, full);
    TableSetup setup;
    setup.Variant = variant->Id();
    setup.Points = message.Points;
    setup.Levels = message.Levels;
    setup.TurnSeconds = message.TurnSeconds;
    // Each table gets a seed from the system generator unless a test fixes one.
    setup.Seed = options_.TestSeed.value_or(QRandomGenerator::system()->generate());
    const QString code = NewCode();
    if (!options_.DataFolder.isEmpty())
        setup.TraceFile = QDir(options_.DataFolder).filePath(code + ".jsonl").toStdString();
    AwayTimes away = options_.Away;
    away.Keeping = options_.TestKeeping.value_or(std::chrono::minutes(message.KeepMinutes));
    auto* room = new TableRoom(code, setup, away, options_.DataFolder, options_.Limits.SendingMost, this);
    Keep(room);
    // The entry lasts until the match starts or the table is forgotten; NoRoomForATable counts
    // these entries.
    creators_[code] = client.Address;
    SitAt(client, *room, message.Name);
}

SaidWords Server::NoRoomForATable(const Client& client) const {
    // The server-wide cap counts started and waiting tables alike.
    if (static_cast<int>(rooms_.size()) >= options_.Limits.TablesMost) return ServerFull();
    const int most = options_.Limits.WaitingTablesPerAddress;
    // With the default cap of 8, an address with 8 tables not started may create no ninth until
    // one starts or goes; a cap of 0 turns this off.
    if (most > 0 && std::count_if(creators_.begin(), creators_.end(), [&](const auto& created) {
                        return created.second == client.Address;
                    }) >= most)
        return net::ServerWords(QT_TRANSLATE_NOOP(
            "ServerWords",
            "Trop de tables en attente créées depuis votre adresse : lancez-en une, ou attendez "
            "qu'elles se ferment."));
    return {};
}

void Server::Keep(TableRoom* room) {
    rooms_[room->Code()] = room;
    // Once a match starts, its table no longer counts against its creator's address.
    connect(room, &TableRoom::MatchStarted, this, [this](const QString& code) { creators_.erase(code); });
    // Nobody is left at a table not started: it goes, and its code with it.
    connect(room, &TableRoom::Abandoned, this, [this, room] { Forget(room); });
    // A match over, its table stays a while for its players to read the end, then goes with its
    // files.
    connect(room, &TableRoom::Finished, this, [this, room](const QString& code) {
        // The room is the timer's context: should the room be deleted before the keeping time
        // ends, the timer is dropped and Forget never runs on a deleted room.
        QTimer::singleShot(room->KeepingTime(), room, [this, room, code] {
            if (!options_.DataFolder.isEmpty()) ForgetTable(options_.DataFolder, code);
            Forget(room);
        });
    });
}

void Server::Forget(TableRoom* room) {
    rooms_.erase(room->Code());
    creators_.erase(room->Code());
    // Forget runs from the room's own signals, so the room is deleted once back in the event loop,
    // not while it is emitting.
    room->deleteLater();
}

void Server::SitAt(Client& client, TableRoom& room, const QString& name) {
    const std::variant<Seated, SaidWords> joined = room.Join(client.Socket, name);
    if (const SaidWords* refusal = std::get_if<SaidWords>(&joined)) return Refuse(client, *refusal);
    const Seated& seated = std::get<Seated>(joined);
    client.Table = room.Code();
    client.Seat = seated.Seat;
    // The host flag tells the client whether its seat is the room's host seat.
    Send(client.Socket, JoinedMessage(room.Code(), seated, room.HostSeat() == seated.Seat));
}

std::variant<TableRoom*, SaidWords> Server::TableToSit(const QString& code) const {
    // A table brought back from its journal is served here whatever its shard.
    if (TableRoom* room = RoomOf(code.toUpper())) return room;
    // The shards are consulted only for a code with no room here, to tell "another server" from
    // "unknown"; the echoed code is cut to 16 characters.
    if (!options_.TableShards.Hold(code))
        return net::ServerWords(QT_TRANSLATE_NOOP("ServerWords",
                                                  "La table %1 n'est pas sur ce serveur : son code est d'un "
                                                  "autre serveur. Vérifiez l'adresse et le code."),
                                {code.left(16).toUpper()});
    return UnknownTable();
}

void Server::Join(Client& client, const net::ClientMessage& message) {
    if (!client.Table.isEmpty()) return Refuse(client, AlreadySeated());
    const std::variant<TableRoom*, SaidWords> found = TableToSit(message.Code);
    if (const SaidWords* refusal = std::get_if<SaidWords>(&found)) return Refuse(client, *refusal);
    SitAt(client, *std::get<TableRoom*>(found), message.Name);
}

void Server::Resume(Client& client, const net::ClientMessage& message) {
    if (!client.Table.isEmpty()) return Refuse(client, AlreadySeated());
    const std::variant<TableRoom*, SaidWords> found = TableToSit(message.Code);
    if (const SaidWords* refusal = std::get_if<SaidWords>(&found)) return Refuse(client, *refusal);
    TableRoom* room = std::get<TableRoom*>(found);
    const std::optional<Seated> seated = room->Resume(client.Socket, message.Token);
    if (!seated)
        return Refuse(client,
                      net::ServerWords(QT_TRANSLATE_NOOP(
                          "ServerWords", "Jeton inconnu ou périmé : rejoignez la table avec son code.")));
    client.Table = room->Code();
    client.Seat = seated->Seat;
    Send(client.Socket, JoinedMessage(room->Code(), *seated, room->HostSeat() == seated->Seat));
    // The joined message goes first, then the room sends the last view of play for that seat, so
    // the client knows its seat before it sees the game.
    room->SendLastView(seated->Seat);
}

void Server::Closed(QWebSocket* socket) {
    const auto found = clients_.find(socket);
    if (found == clients_.end()) return;
    // Silence is measured from the last message or pong, before the client is erased.
    const auto silent =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - found->second->Heard);
    const QString table = found->second->Table;
    clients_.erase(found);
    // Detaching the socket's signals keeps any late one from reaching a handler; the socket is
    // deleted later because this runs inside its own disconnected signal.
    socket->disconnect(this);
    socket->deleteLater();
    // A client that vanished was away since it was last heard: the grace time counts from then.
    if (TableRoom* room = RoomOf(table)) room->Left(socket, silent);
}

QString Server::NewCode() const {
    const Shards& shards = options_.TableShards;
    for (;;) {
        // The first two letters are a random one of the shards this server holds; the remaining
        // eight are drawn one by one from CodeLetters.
        QString code = shards.Nth(int(QRandomGenerator::system()->bounded(shards.Count())));
        for (int letter = 2; letter < CodeLength; ++letter)
            code += QLatin1Char(CodeLetters[QRandomGenerator::system()->bounded(CodeLetterCount)]);
        // A code already used by a live room is drawn again; the loop ends on the first free one.
        if (!rooms_.count(code)) return code;
    }
}

TableRoom* Server::RoomOf(const QString& code) const {
    const auto found = rooms_.find(code);
    return found == rooms_.end() ? nullptr : found->second;
}

} // namespace quorvane::server
