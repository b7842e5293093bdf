// The team game's declarations, hand scoring and match winner: worked hands with their exact gains.
#include "variants/teams/TeamScoring.h"

#include "Cards.h"
#include "Declarations.h"
#include "Engine.h"
#include "EngineTestAccess.h"
#include "FakeTable.h"
#include "Random.h"
#include "flow/HandFlow.h"
#include "variants/GameVariant.h"
#include "variants/VariantRules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

using Stage = EngineTestAccess::Stage;

// ---- Declarations ----

// A seat's declarations as the search leaves them, before they are valued.
struct FoundDeclarations {
    int Seat;
    int CarreWeights = 0; // J 32, 9 16, A 8, 10 4, K 2, Q 1
    int CentKey = 0;      // sequence key of the top card, 0 for none
    int CinquanteKey = 0;
    int TierceKey = 0;
};

void PutFound(GameState& state, const FoundDeclarations& found) {
    const int seat = found.Seat;
    state.DeclarationPoints[0][seat] = found.CarreWeights;
    for (int row = 1; row <= 6; ++row) {
        const int weight = 32 >> (row - 1); // rank rows J, 9, A, 10, K, Q
        state.FourKindFlag[row][seat] = found.CarreWeights & weight;
    }
    state.DeclarationPoints[1][seat] = found.CentKey != 0 ? 5 : 0;
    state.DeclarationPoints[2][seat] = found.CinquanteKey != 0 ? 4 : 0;
    state.DeclarationPoints[4][seat] = found.TierceKey != 0 ? 3 : 0;
    state.CentTopKey[seat] = found.CentKey;
    state.CinquanteTopKey[seat] = found.CinquanteKey;
    state.TierceTopKey[seat] = found.TierceKey;
}

struct DeclarationCase {
    const char* What;
    std::vector<FoundDeclarations> Found;
    int Best;
    PerSeat Kept; // each seat's declaration points left
};

TEST(TeamDeclarations, TheBestDeclarersTeamKeepsAllItsDeclarations) {
    const DeclarationCase cases[] = {
        {"the best cinquante: his partner's tierce counts, the other team's cinquante not",
         {{.Seat = 1, .CinquanteKey = 10}, {.Seat = 2, .CinquanteKey = 20}, {.Seat = 4, .TierceKey = 30}},
         2,
         {0, 0, 50, 0, 20}},
        {"a carré beats a cent of the other team; the partner's tierce counts",
         {{.Seat = 1, .TierceKey = 5}, {.Seat = 2, .CentKey = 28}, {.Seat = 3, .CarreWeights = 8}},
         3,
         {0, 20, 0, 100, 0}},
        {"both partners declare and nobody else",
         {{.Seat = 1, .TierceKey = 9}, {.Seat = 3, .TierceKey = 13}},
         3,
         {0, 20, 0, 20, 0}},
        {"nobody declares", {}, 0, {}},
    };
    for (const DeclarationCase& c : cases) {
        SCOPED_TRACE(c.What);
        GameState state;
        state.Variant = GameVariant::Teams;
        state.BelotePoints[4] = 20;
        for (const FoundDeclarations& found : c.Found)
            PutFound(state, found);
        EXPECT_EQ(CompareDeclarations(state), c.Best);
        for (int seat = 1; seat <= SeatCount; ++seat)
            EXPECT_EQ(DeclarationSum(state, seat), c.Kept[seat]) << "seat " << seat;
        EXPECT_EQ(state.BeloteSeat, 4);
    }
}

// ---- Hands ----

struct RecordedEvents : GameEvents {
    std::vector<HandResult> Hands;
    std::vector<std::pair<int, PerSeat>> Wins;
    void HandScored(const GameState&, const HandResult& result) override { Hands.push_back(result); }
    void MatchWon(int winner, const PerSeat& scores) override { Wins.push_back({winner, scores}); }
};

// A hand of the team game after its eighth trick. Team 1 is seats 1 and 3, team 2 seats 2 and 4.
struct TeamHandCase {
    const char* Name;
    int Taker;
    PerSeat Tricks;     // tricks each seat won
    PerSeat CardPoints; // the card points of those tricks, 152 in all
    int LastTrickHolder;
    PerSeat Belote;       // 20 for the seat holding trump queen and king
    PerSeat Declarations; // as compared: only the best declarer's team has any
    int HeldBefore;       // points held by earlier litiges
    // Expected.
    TeamHand::PerTeam Gain;
    int HeldAfter;
    bool Dedans;
    int CapotTeam;
    int CollectedBy;
};

constexpr int StartScore = 400;

const TeamHandCase HandCases[] = {
    // 90 + 10 + 20 against 62 + 20: each team its total.
    {"PlainWin",
     1,
     {0, 3, 2, 2, 1},
     {0, 50, 30, 40, 32},
     3,
     {0, 0, 20, 0, 0},
     {0, 0, 0, 20, 0},
     0,
     {0, 120, 82},
     0,
     false,
     0,
     0},
    // The takers' cinquante and tierce (both partners) make 30 + 70 = 100 against 132: the
    // defenders score 162 and the takers' declarations.
    {"DedansDefendersTakeTheTakersDeclarations",
     2,
     {0, 3, 1, 3, 1},
     {0, 60, 20, 62, 10},
     1,
     {},
     {0, 0, 50, 0, 20},
     0,
     {0, 232, 0},
     0,
     true,
     0,
     0},
    // 80 + 20 against 82 + 70: the defenders score 162 and their own declarations, the takers
    // keep their belote.
    {"DedansTakersKeepTheirBelote",
     2,
     {0, 2, 2, 2, 2},
     {0, 40, 40, 42, 30},
     2,
     {0, 0, 0, 0, 20},
     {0, 50, 0, 20, 0},
     0,
     {0, 232, 20},
     0,
     true,
     0,
     0},
    // 71 + 20 against 81 + 10: the defenders score their 91, the takers their belote; 71 held.
    {"LitigeHoldsTheTakersPoints",
     1,
     {0, 2, 2, 2, 2},
     {0, 41, 51, 30, 30},
     4,
     {0, 0, 0, 20, 0},
     {},
     0,
     {0, 20, 91},
     71,
     false,
     0,
     0},
    // In a second litige the defenders score more: they take the 40 already held; its own 71 wait.
    {"SecondLitigeGivesHeldPointsToTheDefenders",
     1,
     {0, 2, 2, 2, 2},
     {0, 41, 51, 30, 30},
     4,
     {0, 0, 0, 20, 0},
     {},
     40,
     {0, 20, 131},
     71,
     false,
     0,
     2},
    {"TakersMakingItCollectHeldPoints",
     2,
     {0, 2, 3, 1, 2},
     {0, 30, 60, 22, 40},
     2,
     {},
     {},
     71,
     {0, 52, 181},
     0,
     false,
     0,
     2},
    {"DefendersOfADedansCollectHeldPoints",
     2,
     {0, 3, 1, 3, 1},
     {0, 60, 20, 62, 10},
     1,
     {},
     {0, 0, 50, 0, 20},
     40,
     {0, 272, 0},
     0,
     true,
     0,
     1},
    // 250 and the tierce; the defenders keep their belote.
    {"TakersCapot",
     3,
     {0, 4, 0, 4, 0},
     {0, 80, 0, 72, 0},
     1,
     {0, 0, 0, 0, 20},
     {0, 20, 0, 0, 0},
     0,
     {0, 270, 20},
     0,
     false,
     1,
     0},
    // The defenders' capot: 250 and the takers' cent; the takers keep their belote.
    {"DefendersCapotTakersDedans",
     2,
     {0, 5, 0, 3, 0},
     {0, 100, 0, 52, 0},
     3,
     {0, 0, 0, 0, 20},
     {0, 0, 100, 0, 0},
     0,
     {0, 350, 20},
     0,
     true,
     1,
     0},
    // The takers' 300 in declarations outweigh 250, yet a capot against them makes them dedans.
    {"DefendersCapotOutweighedStillDedans",
     2,
     {0, 5, 0, 3, 0},
     {0, 100, 0, 52, 0},
     3,
     {},
     {0, 0, 200, 0, 100},
     0,
     {0, 550, 0},
     0,
     true,
     1,
     0},
    // Two seats won no trick, but each team won some: no capot, and the last trick keeps its 10.
    {"TricklessSeatsInTeamsWithTricks",
     1,
     {0, 5, 3, 0, 0},
     {0, 110, 42, 0, 0},
     1,
     {},
     {},
     0,
     {0, 120, 42},
     0,
     false,
     0,
     0},
    // A trick without points is a trick: the takers are not capot, their opponents score 162.
    {"PointlessTrickSavesFromCapot",
     2,
     {0, 7, 1, 0, 0},
     {0, 152, 0, 0, 0},
     1,
     {},
     {},
     0,
     {0, 162, 0},
     0,
     true,
     0,
     0},
};

void PrintTo(const TeamHandCase& hand, std::ostream* out) {
    *out << hand.Name;
}

// The state of a team hand after its eighth trick; the scores and the points held stay as they are.
void LayHand(GameState& state, const TeamHandCase& hand) {
    state.Variant = GameVariant::Teams;
    state.Taker = hand.Taker;
    state.TrickHolder = hand.LastTrickHolder;
    state.TrickNumber = 9;
    state.BeloteSeat = 0;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        state.HandPointsOf[seat] = hand.CardPoints[seat];
        state.TrickWonFlag[seat] = hand.Tricks[seat] > 0 ? 1 : 0;
        state.BelotePoints[seat] = hand.Belote[seat];
        if (hand.Belote[seat] > 0) state.BeloteSeat = seat;
        state.DeclarationPoints[1][seat] = hand.Declarations[seat];
    }
}

struct TeamTable {
    FakeTable Table;
    ScriptedRandom Random;
    Engine Game{Table, Random};
    RecordedEvents Events;

    TeamTable() {
        Game.SetEvents(&Events);
        Game.State.MatchScore = {0, StartScore, StartScore, StartScore, StartScore};
    }

    // The hand scored by the engine; what it told of it.
    HandResult Score(const TeamHandCase& hand) {
        LayHand(Game.State, hand);
        EXPECT_EQ(EngineTestAccess::ScoreHand(Game), Stage::CheckMatchEnd);
        return Events.Hands.empty() ? HandResult{} : Events.Hands.back();
    }
};

class TeamHandScoring : public testing::TestWithParam<TeamHandCase> {};

TEST_P(TeamHandScoring, ScoresTheHand) {
    const TeamHandCase& hand = GetParam();
    TeamTable table;
    table.Game.State.DisputedPoints = hand.HeldBefore;
    const HandResult result = table.Score(hand);
    const GameState& state = table.Game.State;

    EXPECT_EQ(result.Teams.Gain, hand.Gain);
    for (int seat = 1; seat <= SeatCount; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        const int team = TeamOf(seat);
        EXPECT_EQ(result.Gain[seat], hand.Gain[team]);
        EXPECT_EQ(state.MatchScore[seat], StartScore + hand.Gain[team]);
        EXPECT_EQ(state.HandPointsOf[seat], 0);
        EXPECT_EQ(result.Capot[seat], hand.CapotTeam != 0 && team != hand.CapotTeam);
    }
    EXPECT_EQ(state.DisputedPoints, hand.HeldAfter);
    // What waits after the hand: its own held points, and the earlier ones unless handed on.
    EXPECT_EQ(result.Teams.Held, hand.HeldAfter - (hand.CollectedBy != 0 ? 0 : hand.HeldBefore));
    EXPECT_EQ(result.Teams.CollectedBy, hand.CollectedBy);
    EXPECT_EQ(result.Teams.Collected, hand.CollectedBy != 0 ? hand.HeldBefore : 0);
    EXPECT_EQ(result.Teams.Dedans, hand.Dedans);
    EXPECT_EQ(result.Dedans, hand.Dedans ? hand.Taker : 0);
    EXPECT_EQ(result.Teams.CapotTeam, hand.CapotTeam);
    EXPECT_EQ(result.LastTrickSeat, hand.LastTrickHolder);
}

// The expert's search scores its hands without a table: the same scores as the engine's.
TEST_P(TeamHandScoring, ScoresTheSameWithoutATable) {
    const TeamHandCase& hand = GetParam();
    GameState state;
    state.MatchScore = {0, StartScore, StartScore, StartScore, StartScore};
    state.DisputedPoints = hand.HeldBefore;
    LayHand(state, hand);

    ScorePlayedHand(state);

    for (int seat = 1; seat <= SeatCount; ++seat)
        EXPECT_EQ(state.MatchScore[seat], StartScore + hand.Gain[TeamOf(seat)]) << "seat " << seat;
    EXPECT_EQ(state.DisputedPoints, hand.HeldAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, TeamHandScoring, testing::ValuesIn(HandCases),
                         [](const testing::TestParamInfo<TeamHandCase>& info) { return info.param.Name; });

const TeamHandCase& CaseNamed(const std::string& name) {
    for (const TeamHandCase& hand : HandCases)
        if (name == hand.Name) return hand;
    throw std::invalid_argument(name);
}

TEST(TeamHandScoring, HeldPointsGoToTheTeamScoringMoreInTheNextHand) {
    TeamTable table;
    table.Score(CaseNamed("LitigeHoldsTheTakersPoints"));
    const HandResult second = table.Score(CaseNamed("LitigeHoldsTheTakersPoints"));
    EXPECT_EQ(second.Teams.CollectedBy, 2);
    EXPECT_EQ(second.Teams.Collected, 71);
    EXPECT_EQ(table.Game.State.DisputedPoints, 71);
    const HandResult collecting = table.Score(CaseNamed("TakersMakingItCollectHeldPoints"));
    EXPECT_EQ(collecting.Teams.CollectedBy, 2);
    EXPECT_EQ(collecting.Teams.Collected, 71);
    EXPECT_EQ(table.Game.State.DisputedPoints, 0);
    // Team 1: 20 + 20 + 52; team 2: 91 + 91 + 110 and the 71 held twice.
    const PerSeat expected = {0, StartScore + 92, StartScore + 434, StartScore + 92, StartScore + 434};
    EXPECT_EQ(table.Game.State.MatchScore, expected);
}

// ---- Match end ----

struct WinnerCase {
    int Team1, Team2;
    int Winner; // the first seat of the winning team, 0 for none
};

TEST(TeamMatchWinner, AtTheTargetAndStrictlyAhead) {
    const WinnerCase cases[] = {
        {1010, 990, 1}, {900, 1050, 2}, {1100, 1200, 2}, {1100, 1100, 0}, {1000, 400, 1}, {990, 980, 0},
    };
    for (const WinnerCase& c : cases) {
        GameState state;
        state.Variant = GameVariant::Teams;
        state.TargetPoints = 1000;
        state.MatchScore = {0, c.Team1, c.Team2, c.Team1, c.Team2};
        EXPECT_EQ(RulesOf(state).MatchWinner(state), c.Winner) << c.Team1 << " against " << c.Team2;
    }
}

TEST(TeamMatchWinner, TheEngineNamesBothPartners) {
    TeamTable table;
    GameState& state = table.Game.State;
    state.Variant = GameVariant::Teams;
    state.TargetPoints = 1000;
    state.MatchScore = {0, 700, 1020, 700, 1020};
    EXPECT_EQ(EngineTestAccess::CheckMatchEnd(table.Game), Stage::End);
    EXPECT_EQ(table.Table.Texts["ET14"], "LES JOUEURS 2 ET 4 GAGNENT");
    ASSERT_EQ(table.Events.Wins.size(), 1u);
    EXPECT_EQ(table.Events.Wins[0].first, 2);
}

} // namespace
} // namespace quorvane
