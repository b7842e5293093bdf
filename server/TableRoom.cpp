/*
 * Each seat 1..4 owns a Place, with index 0 unused, and a seat counts as a person's exactly while
 * its token is non-empty. Join, Resume and Left move people in and out of places and drive the two
 * away timers. Start writes the journal and builds the engine, and the constructor from a journal
 * builds it at once. The engine's two callbacks are queued onto the room's thread, so Deliver and
 * the end of the match always run there, never on the engine's side. Every change to the seats
 * ends with SendTable, which sends the whole table to every present person.
 */
#include "TableRoom.h"

#include "Cards.h"
#include "variants/VariantRegistry.h"

#include "Outgoing.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QWebSocket>

namespace quorvane::server {

namespace {

// The name of a seat the computer plays: seat 1 has the simulator's player, the others their own.
QString ComputerSeatName(int seat) {
    // The seat equal to Human is shown under DefaultPlayerName, the others under
    // ComputerName(seat); UniqueName and SendTable both use this, so a person can never take a
    // name a computer seat shows.
    return QString::fromStdString(seat == Human ? std::string(DefaultPlayerName) : ComputerName(seat));
}

// A token: 128 bits from the system's secure source, in hexadecimal.
QString NewToken() {
    // Sixteen zero bytes are filled as four 32-bit words; hex then gives 32 characters, so a new
    // token is never empty, which IsPerson relies on.
    QByteArray bytes(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), 4);
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

SaidWords ServerFull() {
    return net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Le serveur est complet, réessayez plus tard."));
}

TableRoom::TableRoom(const QString& code, const TableSetup& setup, const AwayTimes& times,
                     const QString& dataFolder, qint64 sendingMost, QObject* parent)
    : QObject(parent), code_(code), setup_(setup), times_(times), dataFolder_(dataFolder),
      sendingMost_(sendingMost) {
    WatchAway();
}

// Each journaled person's seat gets back its name and token, and both away timers start as if he
// had just left. If nobody resumes within the grace time, GoneAway hands the seat to the computer.
// The engine starts at once, without waiting for the host.
TableRoom::TableRoom(const JournaledTable& journaled, const AwayTimes& times, const QString& dataFolder,
                     qint64 sendingMost, QObject* parent)
    : QObject(parent), code_(journaled.Code), setup_(journaled.Setup), times_(times), dataFolder_(dataFolder),
      sendingMost_(sendingMost), host_(journaled.Host) {
    WatchAway();
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (!setup_.People[seat]) continue;
        places_[seat].Name = journaled.Names[seat];
        places_[seat].Token = journaled.Tokens[seat];
        places_[seat].Grace.start(times_.Grace);
        places_[seat].Keeping.start(times_.Keeping);
    }
    StartEngine();
}

// The timers are single-shot and members of the place, so their connections end with the room;
// each lambda captures its seat number.
void TableRoom::WatchAway() {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        Place& place = places_[seat];
        place.Grace.setSingleShot(true);
        place.Keeping.setSingleShot(true);
        connect(&place.Grace, &QTimer::timeout, this, [this, seat] { GoneAway(seat); });
        connect(&place.Keeping, &QTimer::timeout, this, [this, seat] { KeptTooLong(seat); });
    }
}

TableRoom::~TableRoom() {
    engine_.reset(); // its search, if any, ends before the seats it sends to go
}

// Names are compared case-insensitively with every seat's shown name, including the computer name
// of the seat being joined. A clash adds " 2", " 3" and so on, e.g. "Ana" taken gives "Ana 2".
QString TableRoom::UniqueName(const QString& name) const {
    const auto taken = [&](const QString& candidate) {
        for (int seat = 1; seat <= SeatCount; ++seat) {
            const QString& other = IsPerson(seat) ? places_[seat].Name : ComputerSeatName(seat);
            if (other.compare(candidate, Qt::CaseInsensitive) == 0) return true;
        }
        return false;
    };
    if (!taken(name)) return name;
    for (int number = 2;; ++number) {
        const QString suffix = QStringLiteral(" %1").arg(number);
        // The name is cut so that name plus suffix stays within MaxNameLength: suffix " 2" is two
        // characters, so at most MaxNameLength - 2 are kept.
        const QString candidate = name.left(net::MaxNameLength - static_cast<int>(suffix.size())) + suffix;
        if (!taken(candidate)) return candidate;
    }
}

// Only before the start: the person takes the lowest seat without a token. The first to sit
// becomes host, and so does the next to sit when the host's seat was freed and nobody present
// could take it.
std::variant<Seated, SaidWords> TableRoom::Join(QWebSocket* socket, const QString& name) {
    if (Started())
        return net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "La partie a déjà commencé à cette table."));
    const std::optional<QString> clean = net::CleanName(name);
    if (!clean) return net::NameRefused();
    int seat = 1;
    while (seat <= SeatCount && IsPerson(seat))
        ++seat;
    if (seat > SeatCount) return net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "La table est complète."));
    Place& place = places_[seat];
    place.Name = UniqueName(*clean);
    place.Token = NewToken();
    place.Socket = socket;
    place.ComputerPlays = false; // a person who takes a seat plays it, whoever had it before
    place.Grace.stop();
    place.Keeping.stop();
    if (host_ == 0) host_ = seat;
    SendTable();
    return Seated{seat, place.Name, place.Token};
}

// A seat whose token is empty never matches, so an empty token resumes nothing. Resume works
// before and after the start.
std::optional<Seated> TableRoom::Resume(QWebSocket* socket, const QString& token) {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        Place& place = places_[seat];
        if (!IsPerson(seat) || place.Token != token) continue;
        // The same token from a new connection wins: the old socket is told why and closed, and
        // the seat moves to the new one.
        if (place.Socket != nullptr && place.Socket != socket) {
            const SaidWords displaced = net::ServerWords(
                QT_TRANSLATE_NOOP("ServerWords", "Votre place a été reprise depuis une autre connexion."));
            SendCapped(place.Socket, net::MessageBytes(net::ErrorMessage(displaced)), sendingMost_);
            place.Socket->close(QWebSocketProtocol::CloseCodeNormal, net::French(displaced));
        }
        place.Socket = socket;
        place.Grace.stop();
        place.Keeping.stop();
        // The engine is told only when the computer had taken the seat, and only if a match is
        // running.
        if (place.ComputerPlays) {
            place.ComputerPlays = false;
            if (engine_) engine_->SetComputerPlays(seat, false);
        }
        SendTable();
        return Seated{seat, place.Name, place.Token};
    }
    return std::nullopt;
}

int TableRoom::SeatOf(const QWebSocket* socket) const {
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (places_[seat].Socket == socket) return seat;
    return 0;
}

// Empty until the engine has delivered a view for this seat.
void TableRoom::SendLastView(int seat) {
    if (!lastView_[seat].isEmpty()) SendTo(seat, lastView_[seat]);
}

// Both timers are shortened by the silence already spent, floored at zero. For example, Grace 20 s
// with 15 s silent leaves 5 s, and 25 s silent gives 0, firing on the next turn of the event loop.
void TableRoom::Left(QWebSocket* socket, std::chrono::milliseconds silent) {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        Place& place = places_[seat];
        if (place.Socket != socket) continue;
        place.Socket = nullptr;
        place.Grace.start(std::max(times_.Grace - silent, std::chrono::milliseconds(0)));
        place.Keeping.start(std::max(times_.Keeping - silent, std::chrono::milliseconds(0)));
        SendTable();
    }
}

// After the start only the token goes: the seat stops counting as a person's, shows as the
// computer's, and nobody can resume it.
void TableRoom::KeptTooLong(int seat) {
    places_[seat].Token.clear();
    if (Started()) return;
    // Before the start the seat is free again, for anyone with the code.
    places_[seat].Name.clear();
    places_[seat].ComputerPlays = false;
    // The host's role goes to the lowest seat whose person is connected; with none connected,
    // host_ stays 0 until someone joins.
    if (host_ == seat) {
        host_ = 0;
        for (int other = 1; other <= SeatCount && host_ == 0; ++other)
            if (IsPerson(other) && places_[other].Socket != nullptr) host_ = other;
        if (host_ != 0) SendSeat(host_);
    }
    // Any person left gets the table; with none left, the room announces itself abandoned.
    for (int other = 1; other <= SeatCount; ++other)
        if (IsPerson(other)) return SendTable();
    emit Abandoned(code_);
}

// This can fire before the start as well, since grace runs out before keeping. StartEngine then
// passes ComputerPlays on to the new engine. The away seat gets no news, having no socket.
void TableRoom::GoneAway(int seat) {
    Place& place = places_[seat];
    place.ComputerPlays = true;
    if (engine_) engine_->SetComputerPlays(seat, true);
    const SaidWords news = net::ServerWords(
        QT_TRANSLATE_NOOP("ServerWords", "%1 est partie : l'ordinateur joue pour elle"), {place.Name});
    for (int other = 1; other <= SeatCount; ++other)
        SendTo(other, net::MessageBytes(net::NewsMessage(news)));
}

// Only the host, before the start, with valid seats, and only between present people or computer
// seats. Name, token and socket move, and the host number follows its person.
SaidWords TableRoom::Swap(int bySeat, int from, int to) {
    if (bySeat != host_)
        return net::ServerWords(
            QT_TRANSLATE_NOOP("ServerWords", "Seul l'hôte de la table place les joueurs."));
    if (Started())
        return net::ServerWords(
            QT_TRANSLATE_NOOP("ServerWords", "La partie a commencé : les places ne changent plus."));
    if (from < 1 || from > SeatCount || to < 1 || to > SeatCount)
        return net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Place inconnue : de 1 à 4."));
    Place& a = places_[from];
    Place& b = places_[to];
    if ((IsPerson(from) && a.Socket == nullptr) || (IsPerson(to) && b.Socket == nullptr))
        return net::ServerWords(
            QT_TRANSLATE_NOOP("ServerWords", "Seuls les joueurs présents changent de place."));
    std::swap(a.Name, b.Name);
    std::swap(a.Token, b.Token);
    std::swap(a.Socket, b.Socket);
    if (host_ == from)
        host_ = to;
    else if (host_ == to)
        host_ = from;
    for (const int moved : {from, to})
        if (IsPerson(moved)) SendSeat(moved);
    SendTable();
    return {};
}

SaidWords TableRoom::Start(int bySeat) {
    if (bySeat != host_)
        return net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Seul l'hôte de la table lance la partie."));
    if (Started()) return net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "La partie a déjà commencé."));
    // Keep minutes are whole minutes, truncated: a 90 s keeping time is journaled as 1.
    JournaledTable journaled{
        code_, setup_,
        {},    {},
        host_, static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(times_.Keeping).count())};
    for (int seat = 1; seat <= SeatCount; ++seat) {
        // The journal's copy of setup_ was taken before People was set, so both copies get the
        // flags, each from the seat having a token.
        setup_.People[seat] = journaled.Setup.People[seat] = IsPerson(seat);
        journaled.Names[seat] = places_[seat].Name;
        journaled.Tokens[seat] = places_[seat].Token;
    }
    if (!dataFolder_.isEmpty()) WriteTableFile(dataFolder_, journaled);
    StartEngine();
    emit MatchStarted(code_);
    return {};
}

// Answers are written only when there is a data folder.
void TableRoom::StartEngine() {
    if (!dataFolder_.isEmpty()) setup_.AnswersPath = AnswersFilePath(dataFolder_, code_);
    engine_ = std::make_unique<TableEngine>(
        setup_,
        [this](int seat, const QByteArray& message, bool view) {
            QMetaObject::invokeMethod(
                this, [this, seat, message, view] { Deliver(seat, message, view); }, Qt::QueuedConnection);
        },
        [this] {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // The table is marked over in its journal before Finished is emitted, so a
                    // restart does not bring it back.
                    if (!dataFolder_.isEmpty()) MarkTableOver(dataFolder_, code_);
                    emit Finished(code_);
                },
                Qt::QueuedConnection);
        });
    // Seats already away are handed to the computer before the match starts, so it plays them from
    // the first turn.
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (places_[seat].ComputerPlays) engine_->SetComputerPlays(seat, true);
    engine_->Start();
    SendTable();
}

SaidWords TableRoom::Answer(int seat, const SeatAnswer& answer) {
    if (!Started()) return net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "La partie n'a pas commencé."));
    SeatAnswer signedAnswer = answer;
    // Overwriting the seat means an answer can only ever speak for the sender's seat, whatever
    // seat it named.
    signedAnswer.Seat = seat; // a person answers for his own seat only
    engine_->Hand(signedAnswer);
    return {};
}

void TableRoom::Deliver(int seat, const QByteArray& message, bool view) {
    // Seat 0 means every seat; such messages are not kept as anyone's last view.
    if (seat == 0) {
        for (int each = 1; each <= SeatCount; ++each)
            SendTo(each, message);
        return;
    }
    if (view) lastView_[seat] = message;
    SendTo(seat, message);
}

void TableRoom::SendTo(int seat, const QByteArray& message) {
    // A seat with no connection gets nothing, and nothing is queued for it; SendLastView later
    // resends only views.
    if (places_[seat].Socket != nullptr) SendCapped(places_[seat].Socket, message, sendingMost_);
}

void TableRoom::SendSeat(int seat) {
    SendTo(seat, net::MessageBytes(net::JoinedMessage(code_, seat, places_[seat].Name, places_[seat].Token,
                                                      host_ == seat)));
}

void TableRoom::SendTable() {
    QJsonArray seats;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        const Place& place = places_[seat];
        const bool person = IsPerson(seat);
        // A seat without a token always shows the computer's name and computer_plays true; present
        // means a person's seat with a connection.
        seats.append(QJsonObject{{"seat", seat},
                                 {"name", person ? place.Name : ComputerSeatName(seat)},
                                 {"person", person},
                                 {"present", person && place.Socket != nullptr},
                                 {"computer_plays", !person || place.ComputerPlays}});
    }
    const QJsonObject table{
        {"type", "table"},
        {"code", code_},
        {"variant", QString::fromUtf8(VariantOf(setup_.Variant).Word().data(),
                                      static_cast<qsizetype>(VariantOf(setup_.Variant).Word().size()))},
        {"points", setup_.Points},
        {"turn_seconds", setup_.TurnSeconds},
        {"keep_minutes",
         static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(times_.Keeping).count())},
        {"host", host_},
        {"started", Started()},
        {"seats", seats}};
    // The table is built once and the same bytes go to every seat.
    const QByteArray bytes = net::MessageBytes(table);
    for (int seat = 1; seat <= SeatCount; ++seat)
        SendTo(seat, bytes);
}

} // namespace quorvane::server
