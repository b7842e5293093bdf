// The simulator's followers of a run: the counter of its summary and the recorder of its trace,
// one JSON line per event. A table over the network writes its trace with the same recorder.
#pragma once

#include "SimSummary.h"
#include "auction/ContractAuction.h"

#include <cstddef>
#include <iosfwd>

#include <nlohmann/json_fwd.hpp>

namespace quorvane {

// The index of a contract's value in AuctionCounts::ContractsByValue.
inline std::size_t ContractValueIndex(int value) {
    return value == CapotBid ? 9 : static_cast<std::size_t>((value - LowestBid) / BidStep);
}

// The index of a contract's suit in AuctionCounts::ContractsByKind and MadeByKind.
inline std::size_t ContractKindIndex(int suit) {
    return suit == SansAtout ? 1 : suit == ToutAtout ? 2 : 0;
}

// Counts what happens into the summary: all a run without a trace or a watcher follows, so the
// events of every card and bid cost it nothing.
class SimCounter : public SimWatcher {
public:
    explicit SimCounter(SimSummary& summary) : summary_(summary) {}

    bool FollowsPlay() const override { return false; }

    void Dealt(const GameState&, int) override { ++summary_.Deals; }
    void Redealt() override { ++summary_.Redeals; }
    void Contract(int taker, int) override { ++summary_.Contracts[taker]; }
    void AuctionContractMade(const ContractAuction& auction) override {
        AuctionCounts& counts = summary_.Auction;
        ++counts.ContractsByValue[ContractValueIndex(auction.Value)];
        counts.Doubled += auction.Stake == ContractStake::Doubled ? 1 : 0;
        counts.Redoubled += auction.Stake == ContractStake::Redoubled ? 1 : 0;
    }

    void HandScored(const GameState&, const HandResult& result) override {
        ++summary_.Hands;
        if (result.Contract.Taker != 0) {
            const std::size_t kind = ContractKindIndex(result.Contract.Suit);
            ++summary_.Auction.ContractsByKind[kind];
            summary_.Auction.MadeByKind[kind] += result.Contract.Made ? 1 : 0;
        }
        summary_.Auction.Made += result.Contract.Made ? 1 : 0;
        bool capot = false;
        for (int seat = 1; seat <= SeatCount; ++seat) {
            summary_.TotalGain[seat] += result.Gain[seat];
            capot = capot || result.Capot[seat];
        }
        if (capot) ++summary_.CapotHands;
        if (result.Dedans != 0) ++summary_.Dedans[result.Dedans];
    }

    void MatchWon(int winner, const PerSeat&) override {
        ++summary_.Matches;
        ++summary_.Wins[winner];
    }

protected:
    SimSummary& summary_;
};

// Counts what happens into the summary, writes the trace (when there is one), and tells the
// watcher (when there is one).
class SimRecorder : public SimCounter {
public:
    SimRecorder(SimSummary& summary, std::ostream* trace, SimWatcher* watcher)
        : SimCounter(summary), trace_(trace), watcher_(watcher) {}

    bool FollowsPlay() const override { return true; }

    void Dealt(const GameState& state, int opener) override;
    void Bid(int round, int seat, int suit) override;
    void CallMade(const GameState& state, int seat, const AuctionCall& call) override;
    void AuctionContractMade(const ContractAuction& auction) override;
    void Redealt() override;
    void Contract(int taker, int trump) override;
    void DeclarationsCompared(const GameState& state, const ShownDeclarations& shown) override;
    void TurnStarted(const GameState& state, int seat) override;
    void HumanPlays(const GameState& state, const RowList& accepted, int row) override;
    void CardPlayed(const PlayedCard& card) override;
    void TrickEnded(int number, int winner, int points) override;
    void HandScored(const GameState& state, const HandResult& result) override;
    void MatchWon(int winner, const PerSeat& scores) override;
    // The run is over: the trace's last line.
    void Ended();

private:
    // Only called when tracing: building the lines costs more than the game itself.
    void Write(const nlohmann::ordered_json& line);

    std::ostream* trace_;
    SimWatcher* watcher_;
};

} // namespace quorvane
