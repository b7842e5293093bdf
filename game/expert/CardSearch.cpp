#include "expert/CardSearch.h"

#include "ComputerPlay.h"
#include "TrickPlay.h"
#include "expert/DealDrawing.h"
#include "expert/Expert.h"
#include "flow/HandFlow.h"
#include "variants/VariantRules.h"

#include <algorithm>
#include <limits>

namespace quorvane {

namespace {

constexpr CodeSet AllCodes = CodesBetween(1, 32);
constexpr int SearchedTricks = 4; // the last tricks in which the search tries all the seat's cards

// The row of the card the model plays for `seat`: the classic rules' card; the human's seat is
// held to his checks, so a card they refuse gives way to his highest accepted card.
int ModelCardRow(const GameState& state, int seat) {
    const Variant& rules = RulesOf(state);
    const int row = rules.ClassicCardRow(state, seat);
    if (seat != Human) return row;
    const CodeSet playable = rules.HumanPlayableCodes(state);
    if ((playable & CodeBit(state.HandTable[row][seat])) != 0) return row;
    for (const int other : RowsOf(seat))
        if ((playable & CodeBit(state.HandTable[other][seat])) != 0) return other;
    return row;
}

// What a finished hand's match scores are worth to `seat`.
using FinalWorth = int (*)(const PerSeat& scores, int seat);

int SeatScore(const PerSeat& scores, int seat) {
    return scores[seat];
}

// The seat's team's score less the other team's.
int TeamLead(const PerSeat& scores, int seat) {
    return scores[seat] - scores[NextSeat(seat)];
}

// Plays the hand to its end and scores it: the match scores at its end. The other seats play by
// the model; `seat` too, except in the last SearchedTricks tricks, where every card it may play is
// tried and the one whose end has the best `worth` to the seat kept (the first of equals), as if it
// could see the deal.
PerSeat BestFinalScores(GameState& state, int seat, FinalWorth worth) {
    while (state.TrickNumber <= 8) {
        const int turn = state.ComputerTurn + 1;
        if (turn == seat && state.TrickNumber > 8 - SearchedTricks) {
            const CodeSet playable = RulesOf(state).PlayableCodes(state, seat);
            PerSeat best{};
            int bestWorth = std::numeric_limits<int>::min();
            for (const int row : RowsOf(seat)) {
                if ((playable & CodeBit(state.HandTable[row][seat])) == 0) continue;
                GameState next = state;
                PlayCard(next, row);
                const PerSeat scores = BestFinalScores(next, seat, worth);
                if (worth(scores, seat) > bestWorth) {
                    best = scores;
                    bestWorth = worth(scores, seat);
                }
            }
            return best;
        }
        PlayCard(state, ModelCardRow(state, turn));
    }
    ScorePlayedHand(state);
    return state.MatchScore;
}

} // namespace

int PlayOutHand(GameState& state, int seat) {
    const int scoreBefore = state.MatchScore[seat];
    return BestFinalScores(state, seat, SeatScore)[seat] - scoreBefore;
}

TeamOutcome PlayOutForTeam(GameState& state, int seat) {
    const PerSeat before = state.MatchScore;
    const PerSeat after = BestFinalScores(state, seat, TeamLead);
    return {after[seat] - before[seat], TeamLead(after, seat) - TeamLead(before, seat)};
}

ExpertChoice BestOf(const std::vector<int>& choices, const std::vector<long long>& totals, int worlds) {
    ExpertChoice best;
    best.Alternatives = static_cast<int>(choices.size());
    std::size_t bestIndex = 0;
    for (std::size_t i = 1; i < choices.size(); ++i)
        if (totals[i] > totals[bestIndex]) bestIndex = i;
    best.Choice = choices[bestIndex];
    best.Gain = static_cast<double>(totals[bestIndex]) / worlds;
    best.NextBestGain = best.Gain;
    bool other = false;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i == bestIndex) continue;
        const double gain = static_cast<double>(totals[i]) / worlds;
        if (!other || gain > best.NextBestGain) best.NextBestGain = gain;
        other = true;
    }
    // The best few, best first (the first on a tie, as above).
    std::vector<std::size_t> order(choices.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const std::size_t ranked = std::min<std::size_t>(order.size(), RankedChoiceCount);
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(ranked), order.end(),
                      [&totals](std::size_t a, std::size_t b) {
                          return totals[a] > totals[b] || (totals[a] == totals[b] && a < b);
                      });
    for (std::size_t i = 0; i < ranked; ++i)
        best.Best[i] = {choices[order[i]], static_cast<double>(totals[order[i]]) / worlds};
    return best;
}

ExpertChoice ExpertCardRow(const SeatKnowledge& knowledge, const ExpertSettings& settings) {
    const GameState& seen = knowledge.Seen;
    const int seat = knowledge.Seat;
    const CodeSet playable = RulesOf(seen).PlayableCodes(seen, seat);
    std::vector<int> rows;
    for (const int row : RowsOf(seat))
        if ((playable & CodeBit(seen.HandTable[row][seat])) != 0) rows.push_back(row);
    if (rows.size() <= 1) return {rows.empty() ? 0 : rows.front(), 0, 0, static_cast<int>(rows.size())};

    Mt19937 generator = DecisionGenerator(knowledge, settings);
    CodeSet unseen = AllCodes;
    for (int code = 1; code <= 32; ++code)
        if (seen.PlayedBy[code] != 0) unseen &= ~CodeBit(code);
    for (const CodeSet known : knowledge.Known)
        unseen &= ~known;

    std::vector<long long> totals(rows.size(), 0);
    const int worlds = std::max(1, settings.Worlds);
    GameState world = seen;
    DealSampler sampler(knowledge, unseen, worlds, generator);
    for (int draw = 0; draw < worlds; ++draw) {
        const std::array<CodeSet, 5> hands = sampler.Next();
        for (int other = 1; other <= SeatCount; ++other)
            if (other != seat) WriteHand(world, other, hands[other]);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            GameState copy = world;
            PlayCard(copy, rows[i]);
            totals[i] += PlayOutHand(copy, seat);
        }
    }
    return BestOf(rows, totals, worlds);
}

} // namespace quorvane
