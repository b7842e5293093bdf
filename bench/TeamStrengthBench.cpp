// The expert's strength in each variant played in teams (the benchmark's argument: its key): the same
// deals played twice by the simulator, seats 1 and 3 first by the classic rules, then by the expert
// (bids or calls, and cards), CESAR and PANISSE by the classic rules both times. Reports their team's average
// gain per hand both ways and the ratio, whose goal is 1.25 or more on 1000 deals; the fewer deals here keep
// the run short, and their figure is the rougher for it.
#include "Simulator.h"
#include "variants/VariantRegistry.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace quorvane {
namespace {

constexpr int Deals = 400;
constexpr std::uint32_t Seed = 1;

// The average gain per hand of team 1 over the deals.
double TeamOneGain(const SimOptions& options) {
    ShuffledDeals deals(options.RandomDeals, options.Seed);
    const SimSummary summary = RunSimulation(options, deals, nullptr);
    return summary.Hands == 0 ? 0.0 : static_cast<double>(summary.TotalGain[FirstSeatOf(1)]) / summary.Hands;
}

void TeamStrength(benchmark::State& state) {
    SimOptions classic;
    classic.Variant = static_cast<GameVariant>(state.range(0));
    classic.RandomDeals = Deals;
    classic.Seed = Seed;
    SimOptions expert = classic;
    expert.Bid = BidPolicy::Expert;
    expert.Play = PlayPolicy::Expert;
    expert.Levels[PartnerOf(Human)] = Level::Expert;
    double classicGain = 0;
    double expertGain = 0;
    for (auto _ : state) {
        classicGain = TeamOneGain(classic);
        expertGain = TeamOneGain(expert);
    }
    state.counters["classic_team_gain"] = classicGain;
    state.counters["expert_team_gain"] = expertGain;
    state.counters["ratio"] = classicGain > 0 ? expertGain / classicGain : 0.0;
}
// One run for each variant played in teams.
void EveryTeamVariant(benchmark::internal::Benchmark* benchmark) {
    for (const Variant* variant : Variants())
        if (variant->PlaysInTeams()) benchmark->Arg(static_cast<int>(variant->Id()));
}
BENCHMARK(TeamStrength)->Apply(EveryTeamVariant)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace quorvane
