// The player's record: a match counted from the game's events, added to the record, and its file
// read back, refused when damaged.
#include "record/PlayerRecord.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

HandResult Hand(PerSeat gain, int capotSeat, int dedans) {
    HandResult result;
    result.Gain = gain;
    if (capotSeat != 0) result.Capot[capotSeat] = true;
    result.Dedans = dedans;
    return result;
}

// Two hands: CESAR takes and is "DEDANS", MARIUS capot; then the human takes and makes it, and
// PANISSE wins the match.
PlayerRecord TallyOfOneMatch() {
    MatchTally tally;
    PlayerRecord over;
    int calls = 0;
    tally.MatchOver = [&](const PlayerRecord& match) {
        over = match;
        ++calls;
    };
    const GameState state;
    tally.Contract(2, 1);
    tally.HandScored(state, Hand({0, 90, 0, 0, 72}, 3, 2));
    tally.Contract(1, 4);
    tally.HandScored(state, Hand({0, 120, 10, 12, 40}, 0, 0));
    tally.MatchWon(4, {0, 210, 10, 12, 260});
    EXPECT_EQ(calls, 1);
    return over;
}

TEST(PlayerRecord, TallyCountsContractsCapotsDedansAndTheOutcome) {
    const PlayerRecord match = TallyOfOneMatch();
    EXPECT_EQ(match.Matches, 1);
    EXPECT_EQ(match.Wins, (SeatTotals{0, 0, 0, 0, 1}));
    EXPECT_EQ(match.Hands, 2);
    EXPECT_EQ(match.Points, (SeatTotals{0, 210, 10, 12, 112}));
    EXPECT_EQ(match.ContractsTaken, (SeatTotals{0, 1, 1, 0, 0}));
    EXPECT_EQ(match.ContractsMade, (SeatTotals{0, 1, 0, 0, 0}));
    EXPECT_EQ(match.Capots, (SeatTotals{0, 0, 0, 1, 0}));
    EXPECT_EQ(match.Dedans, (SeatTotals{0, 0, 1, 0, 0}));
    ASSERT_TRUE(match.Best);
    EXPECT_EQ(match.Best->Margin, 210 - 260);
    EXPECT_DOUBLE_EQ(PointsPerHand(match, 1), 105.0);
}

// In teams MARIUS is the human's partner: the human's margin is over CESAR and PANISSE's score,
// and the won match counts for the first seat of the winning team.
TEST(PlayerRecord, TeamMatchMarginIsOverTheOtherTeam) {
    MatchTally tally;
    PlayerRecord over;
    tally.MatchOver = [&](const PlayerRecord& match) { over = match; };
    GameState state;
    state.Variant = GameVariant::Teams;
    tally.Contract(3, 1);
    tally.HandScored(state, Hand({0, 250, 0, 250, 0}, 2, 0));
    tally.MatchWon(1, {0, 1010, 540, 1010, 540});
    EXPECT_EQ(over.Wins, (SeatTotals{0, 1, 0, 0, 0}));
    ASSERT_TRUE(over.Best);
    EXPECT_EQ(over.Best->Margin, 1010 - 540);

    // The next match, individual again, measures against every other seat.
    tally.HandScored(GameState{}, Hand({0, 10, 0, 250, 0}, 0, 0));
    tally.MatchWon(3, {0, 980, 540, 1010, 540});
    EXPECT_EQ(over.Best->Margin, 980 - 1010);
}

// In the coinche each coinche and surcoinche of a hand's auction counts for the seat that said it;
// a record that holds some reads back with them, and their lines are checked as the others.
TEST(PlayerRecord, CoincheCountsEachSeatsCoinchesAndSurcoinches) {
    MatchTally tally;
    PlayerRecord over;
    tally.MatchOver = [&](const PlayerRecord& match) { over = match; };
    GameState state;
    state.Variant = GameVariant::Coinche;
    state.Auction = StartAuction(1);
    for (const AuctionCall call : {BidCall(80, Coeur), DoubleCall, PassCall, RedoubleCall})
        RecordCall(state.Auction, state.Auction.Speaker, call);
    tally.Contract(1, Coeur);
    tally.HandScored(state, Hand({0, 960, 0, 960, 0}, 0, 0));
    state.Auction = StartAuction(2);
    for (const AuctionCall call : {BidCall(90, Pique), DoubleCall, PassCall, PassCall})
        RecordCall(state.Auction, state.Auction.Speaker, call);
    tally.Contract(2, Pique);
    tally.HandScored(state, Hand({0, 500, 0, 500, 0}, 0, 2));
    tally.MatchWon(1, {0, 1460, 0, 1460, 0});
    EXPECT_EQ(over.Doubles, (SeatTotals{0, 0, 1, 1, 0}));
    EXPECT_EQ(over.Redoubles, (SeatTotals{0, 1, 0, 0, 0}));

    const std::string text = RecordText(over);
    EXPECT_EQ(ReadRecord(text), over);
    const std::string damaged[] = {
        text.substr(0, text.find("surcoinches")),                                    // one line of two
        std::string(text).replace(text.find("coinches"), 8, "kinches"),              // another name
        std::string(text).replace(text.find("surcoinches 1"), 13, "surcoinches -1"), // below zero
    };
    for (const std::string& bad : damaged)
        EXPECT_FALSE(ReadRecord(bad)) << bad;
}

TEST(PlayerRecord, MatchesAddUpKeepingTheBestAndWorst) {
    PlayerRecord record;
    PlayerRecord lost = TallyOfOneMatch();
    PlayerRecord won = lost;
    won.Best = won.Worst = MatchOutcome{300, {0, 2600, 2300, 10, 0}};
    AddMatches(record, lost);
    AddMatches(record, won);
    AddMatches(record, lost);
    EXPECT_EQ(record.Matches, 3);
    EXPECT_EQ(record.Hands, 6);
    EXPECT_EQ(record.Best->Margin, 300);
    EXPECT_EQ(record.Worst->Margin, -50);
}

TEST(PlayerRecord, FileReadsBackAndDamageIsRefused) {
    PlayerRecord record;
    EXPECT_EQ(ReadRecord(RecordText(record)), record);
    AddMatches(record, TallyOfOneMatch());
    const std::string text = RecordText(record);
    EXPECT_EQ(ReadRecord(text), record);

    const std::string damaged[] = {
        "",
        text.substr(0, text.size() - 1),       // cut short
        "QUORVANE-RECORD 2" + text.substr(17), // another version
        text.substr(0, text.find("best")),     // a match but no best
        std::string(text).replace(text.find("hands 2"), 7, "hands -2"),
        std::string(text).replace(text.find("wins"), 4, "winz"),
        text + "extra 1\n",
    };
    for (const std::string& bad : damaged)
        EXPECT_FALSE(ReadRecord(bad)) << bad;
}

} // namespace
} // namespace quorvane
