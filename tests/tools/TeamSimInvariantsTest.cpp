// Whole team games over random deals: what must hold in every trick, hand and match of the team
// game, whatever the cards and whoever plays seat 1.
#include "Cards.h"
#include "Declarations.h"
#include "Simulator.h"
#include "tools/TeamSimChecks.h"
#include "variants/GameVariant.h"
#include "variants/teams/TeamScoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using PerTeam = TeamHand::PerTeam;

// Checks the team game as it is told, event after event, and keeps the faults found.
class TeamInvariantWatcher : public SimWatcher {
public:
    explicit TeamInvariantWatcher(int targetPoints) : target_(targetPoints) {}

    std::vector<std::string> Faults;
    int Deals = 0;
    int Redeals = 0;
    int Hands = 0;
    int Matches = 0;
    int Litiges = 0;
    int Collections = 0;
    int Capots = 0;

    void Dealt(const GameState& state, int /*opener*/) override {
        ++Deals;
        Expect(state.Variant == GameVariant::Teams, "a deal not played in teams");
        Expect(pendingWinner_ == 0, "a team at or past the target and strictly ahead did not win the match");
        Expect(state.MatchScore == score_, "the match scores changed outside the scoring of a hand");
    }

    void Redealt() override { ++Redeals; }

    void Contract(int taker, int /*trump*/) override { taker_ = taker; }

    void DeclarationsCompared(const GameState& state, const ShownDeclarations& /*shown*/) override {
        declarations_ = {};
        belote_ = {};
        for (int seat = 1; seat <= SeatCount; ++seat) {
            hands_[seat] = 0;
            for (const int row : RowsOf(seat))
                hands_[seat] |= CodeBit(state.HandTable[row][seat]);
            declarations_[TeamOf(seat)] += DeclarationSum(state, seat);
            belote_[TeamOf(seat)] += state.BelotePoints[seat];
        }
        Expect(declarations_[1] == 0 || declarations_[2] == 0, "both teams keep declarations");
        trick_.clear();
        tricks_ = {};
        cardPoints_ = {};
    }

    void CardPlayed(const PlayedCard& card) override {
        Expect(KeepsTeamObligations(hands_[card.Seat], trick_, card.Seat, card.PlayCode),
               "a card breaks the team game's obligations", PlayDetail(card));
        hands_[card.Seat] &= ~CodeBit(card.PlayCode);
        trick_.push_back({card.Seat, card.PlayCode});
    }

    void TrickEnded(int number, int winner, int points) override {
        ++tricks_[TeamOf(winner)];
        cardPoints_[TeamOf(winner)] += points;
        if (number == 8) cardPoints_[TeamOf(winner)] += 10; // the last trick's 10, always
        trick_.clear();
    }

    void HandScored(const GameState& state, const HandResult& result) override {
        ++Hands;
        const TeamHand& teams = result.Teams;
        const int takers = TeamOf(taker_);
        const int defenders = 3 - takers;
        const int capotTeam = tricks_[1] == 0 ? 2 : tricks_[2] == 0 ? 1 : 0;
        PerTeam total{};
        for (int team = 1; team <= TeamCount; ++team)
            total[team] =
                (capotTeam == team ? CapotPoints : cardPoints_[team]) + declarations_[team] + belote_[team];
        const bool dedans = total[takers] < total[defenders] || capotTeam == defenders;
        const bool litige = !dedans && total[takers] == total[defenders];
        Capots += capotTeam != 0 ? 1 : 0;
        Litiges += litige ? 1 : 0;
        Collections += teams.Collected != 0 ? 1 : 0;

        Expect(result.Dedans == (dedans ? taker_ : 0), "the DEDANS mark is not the takers' team below");
        Expect((teams.Held != 0) == litige, "points held without a litige, or a litige holding none");
        PerTeam scored = teams.Gain; // what each team scored before any held points were handed on
        if (teams.CollectedBy != 0) scored[teams.CollectedBy] -= teams.Collected;
        const int more = scored[1] > scored[2] ? 1 : scored[2] > scored[1] ? 2 : 0;
        Expect(teams.Collected == (disputed_ != 0 && more != 0 ? disputed_ : 0) &&
                   teams.CollectedBy == (teams.Collected != 0 ? more : 0),
               "held points not given whole to the team scoring more in the next hand");
        Expect(state.DisputedPoints == disputed_ + teams.Held - teams.Collected,
               "the points held are not those put aside less those given");
        const int dealt = capotTeam != 0 ? CapotPoints : AllCardPoints;
        Expect(teams.Gain[1] + teams.Gain[2] + teams.Held - teams.Collected ==
                   dealt + declarations_[1] + declarations_[2] + belote_[1] + belote_[2],
               "the hand's gains are not its points, its declarations and belote");
        for (int seat = 1; seat <= SeatCount; ++seat) {
            Expect(result.Gain[seat] == teams.Gain[TeamOf(seat)], "a seat's gain is not its team's");
            Expect(result.Gain[seat] >= 0, "a team score went down");
            Expect(state.MatchScore[seat] == score_[seat] + result.Gain[seat],
                   "the gain is not the score's change");
            Expect(state.MatchScore[seat] == state.MatchScore[PartnerOf(seat)], "partners' scores differ");
        }
        score_ = state.MatchScore;
        disputed_ = state.DisputedPoints;
        pendingWinner_ = TeamLeaderAtTarget(score_, target_);
    }

    void MatchWon(int winner, const PerSeat& scores) override {
        ++Matches;
        Expect(winner == pendingWinner_ && scores == score_,
               "the match winner is not the first seat of the team at the target and strictly ahead");
        pendingWinner_ = 0;
        score_ = {};
        disputed_ = 0; // what a litige held is lost with the match
    }

    // The run ended, when a new deal was needed.
    void Finish() {
        Expect(pendingWinner_ == 0, "the run ended before a match's end");
        Expect(Deals == Hands + Redeals, "deals neither played nor thrown in");
    }

private:
    void Expect(bool holds, const char* fault, const std::string& detail = "") {
        if (holds || Faults.size() >= 20) return;
        std::ostringstream text;
        text << "deal " << Deals << ": " << fault << detail;
        Faults.push_back(text.str());
    }

    std::string PlayDetail(const PlayedCard& card) const {
        std::ostringstream text;
        text << " (seat " << card.Seat << " card " << card.PlayCode << ", hand";
        for (int code = 32; code >= 1; --code)
            if ((hands_[card.Seat] & CodeBit(code)) != 0) text << ' ' << code;
        text << ", trick";
        for (const Played& played : trick_)
            text << ' ' << played.Seat << ':' << played.Card;
        text << ')';
        return text.str();
    }

    int target_;
    int taker_ = 0;
    std::array<CodeSet, 5> hands_{};
    std::vector<Played> trick_;
    PerTeam declarations_{};
    PerTeam belote_{};
    PerTeam tricks_{};
    PerTeam cardPoints_{};
    PerSeat score_{};
    int disputed_ = 0;
    int pendingWinner_ = 0;
};

class TeamSimInvariants : public testing::TestWithParam<PolicyPair> {};

TEST_P(TeamSimInvariants, HoldInEveryHandAndMatch) {
    constexpr int Deals = 1500;
    SimOptions options;
    options.Variant = GameVariant::Teams;
    options.Bid = GetParam().Bid;
    options.Play = GetParam().Play;
    options.TargetPoints = 1000;
    ShuffledDeals deals(Deals, 2300 + static_cast<std::uint32_t>(options.Play));
    TeamInvariantWatcher watcher(options.TargetPoints);

    const SimSummary summary = RunSimulation(options, deals, nullptr, &watcher);
    watcher.Finish();

    for (const std::string& fault : watcher.Faults)
        ADD_FAILURE() << fault;
    EXPECT_EQ(summary.Deals, Deals);
    EXPECT_EQ(summary.Hands, watcher.Hands);
    EXPECT_EQ(summary.Matches, watcher.Matches);
    EXPECT_GT(watcher.Matches, 0);
    EXPECT_GT(watcher.Litiges, 0) << "no litige: the points held were not put to the test";
    EXPECT_GT(watcher.Capots, 0);
}

INSTANTIATE_TEST_SUITE_P(PolicyPairs, TeamSimInvariants, TeamPolicyPairs(), PolicyPairName);

} // namespace
} // namespace quorvane
