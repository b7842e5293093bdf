// The expert's thinking time: one decision per iteration, with the default number of deals drawn,
// at every turn of hands dealt by the simulator's shuffle. The median and the 99th percentile of
// the decision times are reported, in processor time of one core: each must stay within a quarter
// of a second for a card or a bid, within a second and a half for a call in an auction, which weighs
// a dozen contracts played out from the first card.
#include "ComputerPlay.h"
#include "Simulator.h"
#include "expert/Expert.h"
#include "flow/HandFlow.h"
#include "variants/VariantRegistry.h"
#include "variants/VariantRules.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace quorvane {
namespace {

constexpr int Deals = 24;

// Every turn of `Deals` hands played by the classic rules, each hand taken by another seat.
std::vector<GameState> PlayTurns() {
    ShuffledDeals deals(Deals, 1);
    std::vector<GameState> turns;
    for (int deal = 0; deal < Deals; ++deal) {
        GameState state = DealBeforeBidding(deals);
        CompleteHand(state, deal % SeatCount + 1);
        while (state.TrickNumber <= 8) {
            turns.push_back(state);
            const int seat = state.ComputerTurn + 1;
            const int row = ComputerCardRow(state, seat);
            PlayCard(state, (PlayableCodes(state, seat) & CodeBit(state.HandTable[row][seat])) != 0
                                ? row
                                : AcceptedRows(state).front());
        }
    }
    return turns;
}

// The first bidding round of `Deals` deals, each seat in turn to speak.
std::vector<GameState> BiddingTurns() {
    ShuffledDeals deals(Deals, 2);
    std::vector<GameState> turns;
    for (int deal = 0; deal < Deals; ++deal) {
        GameState state = DealBeforeBidding(deals);
        state.Speaker = deal % SeatCount + 1;
        turns.push_back(state);
    }
    return turns;
}

// The first variant whose contract is bid in an auction.
GameVariant AuctionVariant() {
    for (const Variant* variant : Variants())
        if (variant->BidsByAuction()) return variant->Id();
    return DefaultGameVariant;
}

// Auctions of `Deals` deals, each stopped at another of its first calls made by the
// classic rules.
std::vector<GameState> AuctionCallTurns() {
    ShuffledDeals deals(Deals, 3);
    std::vector<GameState> turns;
    for (int deal = 0; deal < Deals; ++deal) {
        GameState state;
        state.Variant = AuctionVariant();
        state.Speaker = state.DealOpener = deal % SeatCount + 1;
        DealAuctionCards(state, deals);
        state.Auction = StartAuction(state.DealOpener);
        for (int call = 0; call < deal % 6 && !AuctionIsOver(state.Auction); ++call)
            RecordCall(state.Auction, state.Auction.Speaker,
                       RulesOf(state).ChooseCall(state, state.Auction.Speaker, Level::Classique, {}).Call);
        if (!AuctionIsOver(state.Auction)) turns.push_back(state);
    }
    return turns;
}

// Processor time of this thread in milliseconds: what a decision costs on one core, however busy
// the machine is with other work.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Times `decide` on the turns in a cycle and reports the median and the 99th percentile.
template <typename Decide>
void TimeDecisions(benchmark::State& state, const std::vector<GameState>& turns, Decide decide) {
    std::vector<double> milliseconds;
    std::size_t next = 0;
    for (auto _ : state) {
        const GameState& turn = turns[next++ % turns.size()];
        const double start = ThreadMilliseconds();
        benchmark::DoNotOptimize(decide(turn));
        milliseconds.push_back(ThreadMilliseconds() - start);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const auto percentile = [&](double share) {
        return milliseconds[std::min(milliseconds.size() - 1,
                                     static_cast<std::size_t>(share * milliseconds.size()))];
    };
    state.counters["median_ms"] = percentile(0.5);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["max_ms"] = milliseconds.back();
}

void ExpertCard(benchmark::State& state) {
    const std::vector<GameState> turns = PlayTurns();
    TimeDecisions(state, turns, [](const GameState& turn) {
        return ExpertCardRow(PlayKnowledge(turn, turn.ComputerTurn + 1, ClassicSeats), ExpertSettings{})
            .Choice;
    });
}
BENCHMARK(ExpertCard)->Iterations(Deals * 32)->Unit(benchmark::kMillisecond);

void ExpertBid(benchmark::State& state) {
    const std::vector<GameState> turns = BiddingTurns();
    TimeDecisions(state, turns, [](const GameState& turn) {
        return ExpertFirstRoundBid(BiddingKnowledge(turn, turn.Speaker), ExpertSettings{}).Choice;
    });
}
BENCHMARK(ExpertBid)->Iterations(Deals * 4)->Unit(benchmark::kMillisecond);

void ExpertAuctionCall(benchmark::State& state) {
    const std::vector<GameState> turns = AuctionCallTurns();
    TimeDecisions(state, turns, [](const GameState& turn) {
        return RulesOf(turn).ChooseCall(turn, turn.Auction.Speaker, Level::Expert, ExpertSettings{}).Gain;
    });
}
BENCHMARK(ExpertAuctionCall)->Iterations(Deals)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvane
