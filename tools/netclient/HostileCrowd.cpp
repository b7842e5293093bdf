/*
 * Two loads run against one server URL: HostileCrowd adds, at each Round, one client of each
 * misbehaving kind and keeps the raw ones in a bounded queue, while CanaryTable seats four
 * NetClients at one table and measures how long each answer waits for the next view. HostileCrowd
 * aborts what it owns on Disperse, or at the following Round for the burst and the leaving host.
 * CanaryTable's constructor blocks, running the event loop, until the seats are taken in order,
 * then starts the match. Percentile summarises the collected times.
 */
#include "HostileCrowd.h"

#include "Protocol.h"

#include <QTimer>

#include <algorithm>

namespace quorvane::netclient {

namespace {

// One swap request as the protocol serialises it, repeated as the non-reading host's follow-up
// messages.
QByteArray SwapBytes() {
    return net::MessageBytes(net::SwapMessage(1, 2));
}

} // namespace

HostileCrowd::HostileCrowd(const QUrl& url, std::size_t holdMost) : url_(url), holdMost_(holdMost) {}

// Each round pushes four raw clients here, so with the default bound of 40 the queue keeps the
// last ten rounds; the loop aborts from the front, the oldest connections, until the bound holds
// again.
void HostileCrowd::Hold(std::unique_ptr<RawClient> client) {
    held_.push_back(std::move(client));
    while (held_.size() > holdMost_) {
        held_.front()->Abort();
        held_.pop_front();
    }
}

// The burst client and the leaving hosts of the previous round are aborted first, so they live
// only until the next round, while held clients outlive it up to the bound.
void HostileCrowd::Round() {
    if (burst_) burst_->Abort();
    burst_ = std::make_unique<RawClient>(url_);
    // Forty-five join messages in a single write, sent only when the upgrade succeeded.
    if (burst_->Handshake())
        burst_->SendTexts(std::vector<QByteArray>(45, R"({"type":"join","code":"ABCDEFGHJK","name":"G"})"));

    Hold(std::make_unique<RawClient>(url_)); // says nothing
    auto slow = std::make_unique<RawClient>(url_);
    // A request head never ended by its blank line.
    slow->SendBytes("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n");
    Hold(std::move(slow));
    auto mute = std::make_unique<RawClient>(url_);
    // Upgraded, but never sends a hello.
    mute->Handshake();
    Hold(std::move(mute));
    // A 4096-byte receive buffer: this host creates a table, sends twenty swaps and never reads,
    // so replies pile up on the server's side.
    auto deaf = std::make_unique<RawClient>(url_, 4096);
    if (deaf->Handshake())
        deaf->HelloAndCreate(QStringLiteral("INTRUS"), std::vector<QByteArray>(20, SwapBytes()));
    Hold(std::move(deaf));

    for (auto& leaver : leaving_)
        leaver->Abort();
    leaving_.clear();
    // A full client that creates a table as soon as it is greeted and is aborted at the next
    // round.
    auto leaver = std::make_unique<NetClient>(Policies{});
    NetClient* creating = leaver.get();
    QObject::connect(creating, &NetClient::Greeted, creating, [creating] {
        creating->Create(QStringLiteral("equipe"), 1000, QStringLiteral("PASSANT"));
    });
    leaver->Open(url_);
    leaving_.push_back(std::move(leaver));
}

void HostileCrowd::Disperse() {
    if (burst_) burst_->Abort();
    burst_.reset();
    for (auto& client : held_)
        client->Abort();
    held_.clear();
    for (auto& leaver : leaving_)
        leaver->Abort();
    leaving_.clear();
}

// Each wait runs the event loop up to ten seconds, and its result is not checked here; Seated
// tells later. Seat 1 creates the table, and only once it is seated is its code known, which seats
// 2 to 4 put in their URL and join with.
CanaryTable::CanaryTable(const QUrl& url, int thinkMs) : thinkMs_(thinkMs) {
    for (int seat = 1; seat <= 4; ++seat) {
        seats_[seat] = std::make_unique<NetClient>(Policies{});
        NetClient& player = *seats_[seat];
        player.SetPlaying(false); // it answers after its think time
        QObject::connect(&player, &NetClient::ViewReceived, this, [this, seat] { Seen(seat); });
        player.Open(seat == 1 ? url : net::TableUrl(url, seats_[1]->Code()));
        // Any first message received gates the create or join.
        RunUntil([&] { return !player.Received().empty(); }, 10'000);
        if (seat == 1)
            player.Create(QStringLiteral("equipe"), 10000, QStringLiteral("CANARI"));
        else
            player.Join(seats_[1]->Code(), QStringLiteral("CANARI"));
        RunUntil([&] { return player.Seat() == seat; }, 10'000);
    }
    // Seat 1 is the host, so it starts the match.
    seats_[1]->Start();
}

bool CanaryTable::Seated() const {
    // Index 0 is never filled, hence begin() + 1.
    return std::all_of(seats_.begin() + 1, seats_.end(), [](const auto& seat) { return seat->Seat() != 0; });
}

bool CanaryTable::Over() const {
    return seats_[1]->MatchOver();
}

// Called for every seat's view, before that NetClient's own Play, which does nothing here since
// playing is off.
void CanaryTable::Seen(int seat) {
    NetClient& player = *seats_[seat];
    const net::ReadView& read = *player.LastView();
    // Any seat's view of a later move ends the timing of the last answer, measured from its send.
    if (sentMove_ != 0 && read.Move > sentMove_) {
        turnTimes_.push_back(double(sentAt_.nsecsElapsed()) / 1e6);
        sentMove_ = 0;
    }
    // Asked now only to learn whether it is this seat's turn; the answer sent is computed again
    // when the timer fires.
    if (!player.AnswerTo(read)) return;
    const int move = read.Move;
    // The timer's context is the player, so it does not fire after that client is gone.
    QTimer::singleShot(thinkMs_, &player, [this, &player, move] {
        const std::optional<net::ReadView>& now = player.LastView();
        // With no view, or a newer one that arrived during the think time, the turn is stale and
        // nothing is sent.
        if (!now || now->Move != move) return;
        if (const auto answer = player.AnswerTo(*now)) {
            sentMove_ = move;
            sentAt_.start();
            player.Send(*answer);
        }
    });
}

// Taken by value because nth_element reorders it; empty input gives 0.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    // The index is floor(fraction × n) lowered by a hair: with 10 values, 0.5 gives index 4, 1.0
    // gives 9 rather than past the end, and 0 clamps to 0.
    const auto at = static_cast<std::size_t>(std::max(0.0, fraction * double(values.size()) - 1e-9));
    std::nth_element(values.begin(), values.begin() + at, values.end());
    return values[at];
}

} // namespace quorvane::netclient
