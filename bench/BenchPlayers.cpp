/*
 * Seats the benchmark's tables a few at a time and plays them with four clients each. The host
 * connects, creates the table once greeted, and on its own join opens the three guests to the
 * table's code. When all four have joined, the host starts the game and another table is seated.
 * Each seat answers its turn after a random think time. A card's send time is kept until a seat's
 * view shows a later move, which gives one latency sample.
 */
#include "BenchPlayers.h"

#include <QTimer>

#include <cstdio>

namespace quorvane::bench {

namespace {

using netclient::NetClient;

// Tables being seated at once: each is four connections, a creation and three joins.
constexpr int SeatingAtOnce = 5;
// Chosen by table number modulo 3: table 7 plays "equipe".
const char* const Variants[] = {"individuel", "equipe", "coinche"};
// Indexed by seat, 1 to 4; entry 0 is unused.
const char* const Names[5] = {"", "LOLA", "MIMI", "ZOE", "NINA"};

} // namespace

BenchPlayers::BenchPlayers(const QUrl& server, int first, int count, std::function<void()> seated)
    : server_(server), seated_(std::move(seated)), tables_(count), random_(37 + first) {
    for (int index = 0; index < count; ++index)
        tables_[index].Number = first + index;
}

void BenchPlayers::Seat() {
    SeatMore();
}

void BenchPlayers::SeatMore() {
    // `seating_` counts tables between their first connection and their fourth join, so at most
    // five are connecting at once.
    while (seating_ < SeatingAtOnce && next_ < tables_.size()) {
        ++seating_;
        Seat(tables_[next_++]);
    }
}

void BenchPlayers::Seat(Table& table) {
    for (int seat = 1; seat <= 4; ++seat) {
        table.Seats[seat] = std::make_unique<NetClient>(netclient::Policies{});
        NetClient& client = *table.Seats[seat];
        client.SetPlaying(false); // it answers here, after its think time
        QObject::connect(&client, &NetClient::ViewReceived, &client,
                         [this, &table, seat] { Viewed(table, seat); });
        QObject::connect(&client, &NetClient::Refused, &client, [this](const QString& reason) {
            // Every refusal is counted, but only the first five are printed.
            if (refusals_++ < 5) std::fprintf(stderr, "refused: %s\n", reason.toUtf8().constData());
        });
        QObject::connect(&client, &NetClient::Disconnected, &client, [this] {
            if (!stopping_) ++dropped_;
        });
        QObject::connect(&client, &NetClient::Joined, &client, [this, &table] { SeatJoined(table); });
    }
    NetClient& host = *table.Seats[1];
    const auto variant = QString::fromLatin1(Variants[table.Number % 3]);
    QObject::connect(&host, &NetClient::Greeted, &host,
                     [&host, variant] { host.Create(variant, 1000, QString::fromLatin1(Names[1])); });
    host.Open(server_);
}

void BenchPlayers::SeatJoined(Table& table) {
    // The first join is the host's, and only then does its code exist for the guests; the fourth
    // completes the table.
    if (++table.Joined == 1) {
        const QString code = table.Seats[1]->Code();
        for (int seat = 2; seat <= 4; ++seat) {
            NetClient& guest = *table.Seats[seat];
            QObject::connect(&guest, &NetClient::Greeted, &guest,
                             [&guest, code, seat] { guest.Join(code, QString::fromLatin1(Names[seat])); });
            guest.Open(net::TableUrl(server_, code));
        }
    } else if (table.Joined == 4) {
        table.Seats[1]->Start();
        --seating_;
        if (++playing_ == tables_.size()) return seated_();
        SeatMore();
    }
}

// A view came to `seat`: when it tells the seat to play, the card before has its latency, and the
// seat answers after its think time.
void BenchPlayers::Viewed(Table& table, int seat) {
    NetClient& client = *table.Seats[seat];
    const net::ReadView& read = *client.LastView();
    if (read.View.Turn.Seat != client.Seat() || read.View.Turn.What == Decision::None) return;
    // Only the first later move after a card closes its sample, since `CardSent` is reset here.
    if (table.CardSent && read.Move > table.CardMove) {
        if (measuring_)
            latencies_.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - *table.CardSent).count());
        table.CardSent.reset();
    }
    // A repeated or older view of a move already answered gets no second answer.
    if (read.Move <= table.Answered[seat]) return;
    const std::optional<QJsonObject> answer = client.AnswerTo(read);
    if (!answer) return;
    table.Answered[seat] = read.Move;
    const bool card = read.View.Turn.What == Decision::PlayCard;
    const int move = read.Move;
    // The card's clock starts when it is sent, so the think time stays out of the latency.
    QTimer::singleShot(think_(random_), &client, [&table, &client, answer, card, move] {
        if (card) {
            table.CardSent = Clock::now();
            table.CardMove = move;
        }
        client.Send(*answer);
    });
}

} // namespace quorvane::bench
