// The engine's speed: whole hands on a silent table, every seat played by the computer players'
// rules, deal after deal from the simulator's own seeded shuffle, as `quorvane-sim --random` plays.
#include "Simulator.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace quorvane {
namespace {

class HandCounter : public GameEvents {
public:
    long long Hands = 0;
    void HandScored(const GameState&, const HandResult&) override { ++Hands; }
};

// One iteration is one hand played to its score, with the deals thrown in before it.
void WholeHands(benchmark::State& state) {
    SimOptions options;
    ShuffledDeals deals(std::numeric_limits<int>::max(), 1);
    SimGame game(options, deals);
    HandCounter counter;
    game.SetEvents(&counter);
    game.Start();
    for (auto _ : state) {
        const long long handsBefore = counter.Hands;
        while (counter.Hands == handsBefore) {
            if (!game.PlayHumanTurn(nullptr)) {
                state.SkipWithError("the game stopped");
                return;
            }
        }
    }
    state.counters["hands_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(WholeHands);

} // namespace
} // namespace quorvane
