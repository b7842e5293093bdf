// One table's match on a thread of its own: the engine plays on a silent table, and each seat a
// person sits at is asked for its decisions through the network. The thread waits for an answer
// without using the processor; the server's thread hands the answers over (Hand) and tells when
// a person is away long enough for the computer to play the seat (SetComputerPlays).
//
// Every answer is judged here, on the engine's thread that owns the state, by the same rules as
// the local game: only the seat asked, only for the move asked, only a legal card or call. A
// refused answer changes nothing and is told to its seat with the reason.
#pragma once

#include "Engine.h"
#include "GameEvents.h"
#include "SimTrace.h"
#include "Simulator.h"
#include "TableSetup.h"
#include "tables/QuietTable.h"
#include "view/SeatView.h"

#include <QByteArray>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quorvane::server {

class AnswersFile;

class TableEngine : private QuietTable, private SeatDecisions, private ForwardedEvents {
public:
    // `send(seat, message, view)` is called on the engine's thread with a message for seat 1..4, or
    // for every seat with 0; `view` tells the seat's view, the one to send again to a seat back.
    // `finished()` once the match is over (not when the table is closed before).
    using Send = std::function<void(int seat, const QByteArray& message, bool view)>;
    TableEngine(const TableSetup& setup, Send send, std::function<void()> finished);
    ~TableEngine() override;
    TableEngine(const TableEngine&) = delete;
    TableEngine& operator=(const TableEngine&) = delete;

    void Start();
    // From the server's thread.
    void Hand(const SeatAnswer& answer);
    void SetComputerPlays(int seat, bool computer);

private:
    void Run();
    void PlayUntilOver();
    // Seat 1's card, while the engine waits for it.
    int SeatOneCard();
    // The person's answer at `seat` to `what`, once it is one the rules take; nothing when the
    // computer plays the seat. Throws TableClosed when the table closes meanwhile.
    std::optional<SeatAnswer> Await(int seat, Decision what);
    // The next answer of the match played again, when there is one left for `seat` and `what`.
    std::optional<RecordedAnswer> Replayed(int seat, Decision what);
    // The person at `seat` let his time for the turn run out: the computer plays it.
    std::optional<SeatAnswer> TurnTimedOut(std::unique_lock<std::mutex>& lock, int seat, Decision what);
    std::optional<SeatAnswer> Taken(int seat, Decision what, const std::optional<SeatAnswer>& answer);
    bool PersonPlays(int seat) const; // under the lock
    // Why the answer is refused, empty when it is taken.
    SaidWords Judge(const SeatAnswer& answer, const Waiting& waiting) const;
    void Refuse(const SeatAnswer& answer, const SaidWords& reason);
    void Publish();

    // The silent table's questions: seat 1's bids; no other match.
    int Ask(Question question, const TableText& text) override;
    int ChooseSuit(int turnedSuit) override;
    AuctionCall ChooseCall(const ContractAuction& auction) override;
    // Seats 2..4.
    std::optional<bool> TakesTurnedCard(const GameState& state, int seat) override;
    std::optional<int> SecondRoundSuit(const GameState& state, int seat) override;
    std::optional<AuctionCall> Call(const GameState& state, int seat) override;
    std::optional<int> CardRow(const GameState& state, int seat) override;
    // What the seats see changes.
    void Dealt(const GameState& state, int opener) override;
    void Bid(int round, int seat, int suit) override;
    void CallMade(const GameState& state, int seat, const AuctionCall& call) override;
    void DeclarationsCompared(const GameState& state, const ShownDeclarations& shown) override;
    void TrickStands(int holder, int points) override;
    void HandScored(const GameState& state, const HandResult& result) override;
    void MatchWon(int winner, const PerSeat& scores) override;

    BidPolicy SeatOneBidding() const;

    const TableSetup setup_;
    Send send_;
    std::function<void()> finished_;
    ShuffledDeals deals_;
    Engine engine_;
    SimSummary summary_;
    std::ofstream traceFile_;
    std::unique_ptr<SimRecorder> trace_;
    std::unique_ptr<AnswersFile> answers_;
    std::size_t replayed_ = 0; // the answers of setup_.Replay played again

    // Only the engine's thread.
    Waiting waiting_;
    int move_ = 0;
    int deal_ = 0; // deals of the match, redeals counted
    SaidWords refusal_;

    // Shared with the server's thread.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<SeatAnswer> inbox_;
    std::array<bool, 5> computerPlays_{};
    bool closing_ = false;
    bool over_ = false; // the match is over: answers are refused at once

    std::thread thread_;
};

} // namespace quorvane::server
