// The coinche's scoring: worked hands with their exact gains, and a hand settled on the state.
#include "variants/coinche/CoincheScoring.h"

#include "Cards.h"
#include "variants/GameVariant.h"
#include "variants/teams/TeamScoring.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace quorvane {
namespace {

using PerTeam = ContractHand::PerTeam;

struct WorkedHand {
    const char* What;
    int TakerTeam;
    int Value;
    ContractStake Stake;
    PerTeam Cards; // card points, the last trick's 10 included
    PerTeam Belote;
    int CapotTeam;
    bool Made;
    PerTeam Gain;
};

TEST(CoincheScoring, WorkedHands) {
    constexpr auto Plain = ContractStake::Plain;
    constexpr auto Coinched = ContractStake::Doubled;
    constexpr auto Surcoinched = ContractStake::Redoubled;
    const std::vector<WorkedHand> hands = {
        {"made: the bid and the card points", 1, 100, Plain, {0, 110, 52}, {}, 0, true, {0, 210, 52}},
        {"made exactly at the bid", 1, 100, Plain, {0, 100, 62}, {}, 0, true, {0, 200, 62}},
        {"made by the takers' belote", 1, 100, Plain, {0, 85, 77}, {0, 20, 0}, 0, true, {0, 205, 77}},
        {"failed: 160 and the bid to the defenders", 1, 100, Plain, {0, 90, 72}, {}, 0, false, {0, 0, 260}},
        {"failed, the takers keep their belote",
         1,
         120,
         Plain,
         {0, 95, 67},
         {0, 20, 0},
         0,
         false,
         {0, 20, 280}},
        {"made, the defenders keep their belote",
         1,
         80,
         Plain,
         {0, 100, 62},
         {0, 0, 20},
         0,
         true,
         {0, 180, 82}},
        {"the defenders' belote does not break the bid",
         2,
         90,
         Plain,
         {0, 72, 90},
         {0, 20, 0},
         0,
         true,
         {0, 92, 180}},
        {"coinched and made", 1, 100, Coinched, {0, 110, 52}, {}, 0, true, {0, 520, 0}},
        {"coinched and failed", 1, 100, Coinched, {0, 90, 72}, {}, 0, false, {0, 0, 520}},
        {"coinched and made, the defenders' belote",
         1,
         100,
         Coinched,
         {0, 110, 52},
         {0, 0, 20},
         0,
         true,
         {0, 520, 20}},
        {"surcoinched and made", 2, 120, Surcoinched, {0, 32, 130}, {}, 0, true, {0, 0, 1120}},
        {"surcoinched and failed", 2, 120, Surcoinched, {0, 62, 100}, {}, 0, false, {0, 1120, 0}},
        {"a Capot bid made", 1, CapotBid, Plain, {0, 162, 0}, {}, 1, true, {0, 500, 0}},
        {"a Capot bid made with the belote",
         1,
         CapotBid,
         Plain,
         {0, 162, 0},
         {0, 20, 0},
         1,
         true,
         {0, 520, 0}},
        {"a Capot bid failed by one trick", 1, CapotBid, Plain, {0, 150, 12}, {}, 0, false, {0, 0, 500}},
        {"a Capot bid coinched and made", 1, CapotBid, Coinched, {0, 162, 0}, {}, 1, true, {0, 1000, 0}},
        {"a Capot bid surcoinched and failed",
         2,
         CapotBid,
         Surcoinched,
         {0, 20, 142},
         {},
         0,
         false,
         {0, 2000, 0}},
        {"an unbid capot of the takers: 250 card points",
         1,
         120,
         Plain,
         {0, 162, 0},
         {},
         1,
         true,
         {0, 370, 0}},
        {"an unbid capot of the defenders", 1, 80, Plain, {0, 0, 162}, {0, 0, 20}, 2, false, {0, 0, 260}},
    };
    for (const WorkedHand& hand : hands) {
        ContractHand account;
        account.TakerTeam = hand.TakerTeam;
        account.Value = hand.Value;
        account.Stake = hand.Stake;
        account.CardPoints = hand.Cards;
        account.Belote = hand.Belote;
        account.CapotTeam = hand.CapotTeam;
        SettleCoincheContract(account);
        EXPECT_EQ(account.Made, hand.Made) << hand.What;
        EXPECT_EQ(account.Gain, hand.Gain) << hand.What;
    }
}

// A hand read from the state: MARIUS's 110 à Pique coinched by PANISSE, CESAR holding the belote.
TEST(CoincheScoring, SettlesTheHandOnBothPartnersScores) {
    GameState state;
    state.Variant = GameVariant::Coinche;
    state.Auction = StartAuction(2);
    for (const auto& [seat, call] :
         {std::pair{2, PassCall}, std::pair{3, BidCall(110, Pique)}, std::pair{4, DoubleCall},
          std::pair{1, PassCall}, std::pair{3, PassCall}})
        RecordCall(state.Auction, seat, call);
    state.Taker = 3;
    state.HandPointsOf = {0, 40, 20, 60, 42}; // the last trick's 10 counted: 100 to 62
    state.TrickWonFlag = {0, 1, 1, 1, 1};
    state.BelotePoints = {0, 0, 20, 0, 0};
    state.MatchScore = {0, 300, 500, 300, 500};

    ContractHand account;
    CoincheSettleHand(state, account);

    // 100 + 0 < 110: failed, coinched: (160 + 110) x 2 to the defenders, the belote to CESAR's team.
    EXPECT_FALSE(account.Made);
    EXPECT_EQ(account.TakerTeam, 1);
    EXPECT_EQ(account.Gain, (PerTeam{0, 0, 540 + 20}));
    EXPECT_EQ(state.MatchScore, (PerSeat{0, 300, 1060, 300, 1060}));
    EXPECT_EQ(state.HandPointsOf, PerSeat{});
}

} // namespace
} // namespace quorvane
