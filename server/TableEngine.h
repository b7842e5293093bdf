// One table's match, played on the server's thread between the messages: the engine plays on a
// silent table, and each seat a person sits at is asked for its decisions through the network.
// While a person thinks, the engine keeps its place and the table holds no thread; an expert
// computer's search runs on the server's small pool of search threads, shared by every table.
//
// Every answer is judged here, by the same rules as the local game: only the seat asked, only for
// the move asked, only a legal card or call. A refused answer changes nothing and is told to its
// seat with the reason. A person away long enough (SetComputerPlays) or out of time for his turn
// has the computer play his seat.
#pragma once

#include "Engine.h"
#include "GameEvents.h"
#include "SimTrace.h"
#include "Simulator.h"
#include "TableSetup.h"
#include "tables/QuietTable.h"
#include "view/SeatView.h"

#include <QByteArray>
#include <QFutureWatcher>
#include <QTimer>

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::server {

class AnswersFile;

class TableEngine : private QuietTable, private SeatDecisions, private ForwardedEvents {
public:
    // `send(seat, message, view)` is called with a message for seat 1..4, or for every seat with 0;
    // `view` tells the seat's view, the one to send again to a seat back. `finished()` once the
    // match is over (not when the table is closed before).
    using Send = std::function<void(int seat, const QByteArray& message, bool view)>;
    TableEngine(const TableSetup& setup, Send send, std::function<void()> finished);
    // Waits for a search under way, which reads the match's state.
    ~TableEngine() override;
    TableEngine(const TableEngine&) = delete;
    TableEngine& operator=(const TableEngine&) = delete;

    // Plays until the match waits for a person, or is over.
    void Start();
    // A person's answer: judged, then played, and the match goes on.
    void Hand(const SeatAnswer& answer);
    void SetComputerPlays(int seat, bool computer);

private:
    // Goes on with the match until it waits for a person or a search, or is over.
    void GoOn();
    // What the person at `seat` answers to `what`: now (replayed from the journal), none (the
    // computer plays the seat), or later, once he is asked and answers (Hand).
    SeatReply<SeatAnswer> Await(int seat, Decision what);
    // The next answer of the match played again, when there is one left for `seat` and `what`.
    std::optional<RecordedAnswer> Replayed(int seat, Decision what);
    // The awaited seat's answer, given to the engine: the person's, or the computer's with none.
    void Give(const std::optional<SeatAnswer>& answer);
    // Seat 1's decisions when the computer plays it.
    void GiveSeatOneComputerAnswer(Decision what);
    int SeatOneComputerCard() const;
    void PlaySeatOneCard(int row);
    // The person at the awaited seat let his time for the turn run out: the computer plays it.
    void TurnTimedOut();
    void Taken(int seat, Decision what, const std::optional<SeatAnswer>& answer);
    bool PersonPlays(int seat) const;
    // Why the answer is refused, empty when it is taken.
    SaidWords Judge(const SeatAnswer& answer, const Waiting& waiting) const;
    void Refuse(const SeatAnswer& answer, const SaidWords& reason);
    void Publish();
    void Finish();

    // The silent table's questions: seat 1's bids; no other match. A search runs on the pool.
    std::optional<int> Ask(Question question, const TableText& text) override;
    std::optional<int> ChooseSuit(int turnedSuit) override;
    std::optional<AuctionCall> ChooseCall(const ContractAuction& auction) override;
    WaitEnds Think(const std::function<void()>& search) override;
    // Seats 2..4.
    SeatReply<bool> TakesTurnedCard(const GameState& state, int seat) override;
    SeatReply<int> SecondRoundSuit(const GameState& state, int seat) override;
    SeatReply<AuctionCall> Call(const GameState& state, int seat) override;
    SeatReply<int> CardRow(const GameState& state, int seat) override;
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

    Waiting waiting_;
    int move_ = 0;
    int deal_ = 0; // deals of the match, redeals counted
    SaidWords refusal_;
    std::array<bool, 5> computerPlays_{};
    bool over_ = false; // the match is over: answers are refused at once
    QTimer turnTimer_;
    QFutureWatcher<void> search_;
};

} // namespace quorvane::server
