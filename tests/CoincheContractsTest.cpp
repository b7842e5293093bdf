// The coinche's sans atout and tout atout: the cards' order and points, the cards a seat may play,
// the trick's winner, and worked hands played by the classic players to their account.
#include "CoincheCallWords.h"
#include "contracts/SansToutAtout.h"

#include "Cards.h"
#include "expert/DealDrawing.h"
#include "expert/SeatKnowledge.h"
#include "flow/HandFlow.h"
#include "variants/VariantRules.h"
#include "variants/coinche/CoincheScoring.h"
#include "variants/teams/TeamScoring.h"
#include "variants/teams/TeamTricks.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

// Deal codes: suit s holds A, K, Q, J, 10, 9, 8, 7 at 8(s-1)+1 .. 8s.
enum Face { Ace, King, Queen, Jack, Ten, Nine, Eight, Seven };
// Adds the face's place in the Face enum to the suit's ace code; the enum runs A, K, Q, J, 10, 9,
// 8, 7 like the deal codes, so Ace adds 0 and Seven adds 7.
constexpr int C(int suit, Face face) {
    return AceOf(suit) + face;
}
// Gives the suit's eight deal codes from ace down to seven, a full eight-card hand for one seat.
std::vector<int> WholeSuit(int suit) {
    return {C(suit, Ace), C(suit, King), C(suit, Queen), C(suit, Jack),
            C(suit, Ten), C(suit, Nine), C(suit, Eight), C(suit, Seven)};
}

using SeatCall = std::pair<int, AuctionCall>;
using DealtHands = std::array<std::vector<int>, 5>; // [seat 1..4] deal codes

// A coinche deal of `hands` made ready for the play once `calls`, opened by `opener`, gave the
// contract.
GameState ContractDeal(const DealtHands& hands, int opener, const std::vector<SeatCall>& calls) {
    GameState state;
    state.Variant = GameVariant::Coinche;
    // Each seat's cards fill its rows from FirstRowOf(seat) in the order given; hands[0] is never
    // read, and a hand shorter than eight leaves its later rows untouched.
    for (int seat = 1; seat <= SeatCount; ++seat)
        for (std::size_t card = 0; card < hands[seat].size(); ++card)
            state.DealCards[FirstRowOf(seat) + static_cast<int>(card)][seat] = hands[seat][card];
    state.DealOpener = opener;
    state.Auction = StartAuction(opener);
    // Each call is checked with EXPECT rather than ASSERT, so an illegal call is reported in words
    // but still recorded and the deal is still built.
    for (const auto& [seat, call] : calls) {
        EXPECT_TRUE(CallIsLegal(state.Auction, seat, call)) << CallWords(call);
        RecordCall(state.Auction, seat, call);
    }
    // The calls given must close the auction before CompleteAuctionHand makes the deal ready to
    // play.
    EXPECT_TRUE(AuctionIsOver(state.Auction));
    CompleteAuctionHand(state);
    return state;
}

// The contract `suit` bid at 80 by `taker`, the others passing.
std::vector<SeatCall> BidAlone(int taker, int suit) {
    // Seats before the taker pass, the taker bids 80, then the three seats after it pass, wrapping
    // round; for taker 3 the seats after are 4, 5, 6, which (seat - 1) % SeatCount + 1 turns into
    // 4, 1, 2, so the calls run 1, 2, 3, 4, 1, 2 in the order of an auction opened by seat 1.
    std::vector<SeatCall> calls;
    for (int seat = 1; seat < taker; ++seat)
        calls.push_back({seat, PassCall});
    calls.push_back({taker, BidCall(80, suit)});
    for (int seat = taker + 1; seat <= taker + 3; ++seat)
        calls.push_back({(seat - 1) % SeatCount + 1, PassCall});
    return calls;
}

// HandTable holds a play code where a row holds a card, and CardPicture turns it back into a deal
// code; the result is 0 when the seat does not hold the card.
int RowOfDealCode(const GameState& state, int seat, int dealCode) {
    for (const int row : RowsOf(seat))
        if (state.HandTable[row][seat] != 0 && state.CardPicture[state.HandTable[row][seat]] == dealCode)
            return row;
    return 0;
}

// Inverts CardPicture over play codes 1..32 and gives 0 when no play code shows that deal code.
int PlayCodeOfDealCode(const GameState& state, int dealCode) {
    for (int code = 1; code <= 32; ++code)
        if (state.CardPicture[code] == dealCode) return code;
    return 0;
}

// The seat to play plays deal code `dealCode`.
void Play(GameState& state, int dealCode) {
    // ComputerTurn counts from 0, so adding 1 gives the seat whose turn it is.
    const int row = RowOfDealCode(state, state.ComputerTurn + 1, dealCode);
    // ASSERT_NE in a helper that returns void leaves only Play, not the calling test, when the
    // card is missing.
    ASSERT_NE(row, 0) << dealCode;
    PlayCard(state, row);
}

// Per suit, sans atout counts 19 + 4 + 3 + 2 + 10 = 38 and tout atout 6 + 3 + 1 + 14 + 5 + 9 = 38,
// so four suits give 152 under either contract.
TEST(CoincheContracts, RankEverySuitByTheContractAndCount152InTheCards) {
    struct Case {
        int Contract;
        // Listed as Face values and turned back into Face when the deal code is built.
        std::vector<int> Strongest; // one suit's faces, strongest first
        // Indexed by Face, so Points[Ace] is index 0.
        std::array<int, 8> Points;  // by face A, K, Q, J, 10, 9, 8, 7
    };
    const std::vector<Case> cases = {
        {SansAtout, {Ace, Ten, King, Queen, Jack, Nine, Eight, Seven}, {19, 4, 3, 2, 10, 0, 0, 0}},
        {ToutAtout, {Jack, Nine, Ace, Ten, King, Queen, Eight, Seven}, {6, 3, 1, 14, 5, 9, 0, 0}},
    };
    for (const Case& test : cases)
        for (int suit = Coeur; suit <= Trefle; ++suit) {
            // Each neighbouring pair in Strongest must fall in one block with the stronger card
            // holding the higher play code, so play codes within a block follow the contract's
            // rank.
            for (std::size_t i = 1; i < test.Strongest.size(); ++i) {
                const int stronger = ContractPlayCode(C(suit, Face(test.Strongest[i - 1])), test.Contract);
                const int weaker = ContractPlayCode(C(suit, Face(test.Strongest[i])), test.Contract);
                EXPECT_TRUE(SameBlock(stronger, weaker) && stronger > weaker) << test.Contract << " " << suit;
            }
            for (int face = Ace; face <= Seven; ++face)
                EXPECT_EQ(ContractPoints(C(suit, Face(face)), test.Contract), test.Points[face]);
        }
    for (const int contract : {SansAtout, ToutAtout}) {
        int points = 0;
        CodeSet codes = 0;
        // Thirty-two deal codes setting every bit of CodesUpTo(32) means no two of them share a
        // play code.
        for (int dealCode = 1; dealCode <= 32; ++dealCode) {
            points += ContractPoints(dealCode, contract);
            codes |= CodeBit(ContractPlayCode(dealCode, contract));
        }
        EXPECT_EQ(points, 152) << contract;
        EXPECT_EQ(codes, CodesUpTo(32)) << contract;
    }
}

TEST(CoincheContracts, SeatsFollowTheSuitLedAndInToutAtoutGoAboveItsBestCard) {
    struct Case {
        const char* What;
        int Contract;
        std::vector<int> Trick; // deal codes played from seat 1
        std::vector<int> Hand;  // the next seat's cards
        // Cards of Hand not listed here are expected to be playable.
        std::vector<std::pair<int, Refusal>> Refused;
    };
    const int kingPique = C(Pique, King);
    const std::vector<Case> cases = {
        {"sans atout: the suit led",
         SansAtout,
         {kingPique},
         {C(Pique, Seven), C(Coeur, Ace), C(Carreau, Ten)},
         {{C(Coeur, Ace), Refusal::FollowSuit}, {C(Carreau, Ten), Refusal::FollowSuit}}},
        {"sans atout, void: any card, nobody has to cut",
         SansAtout,
         {kingPique},
         {C(Coeur, Ace), C(Carreau, Ten)},
         {}},
        {"sans atout: no need to go above", SansAtout, {kingPique}, {C(Pique, Ace), C(Pique, Seven)}, {}},
        {"tout atout: above the card led",
         ToutAtout,
         {C(Pique, Ten)},
         {C(Pique, Ace), C(Pique, King), C(Pique, Seven), C(Coeur, Jack)},
         {{C(Pique, King), Refusal::GoAbove},
          {C(Pique, Seven), Refusal::GoAbove},
          {C(Coeur, Jack), Refusal::FollowSuit}}},
        {"tout atout: above the best card of the suit led, not the card led",
         ToutAtout,
         {C(Pique, Ten), C(Pique, Nine)},
         {C(Pique, Jack), C(Pique, Ace)},
         {{C(Pique, Ace), Refusal::GoAbove}}},
        {"tout atout: a discard of another suit is not the card to go above",
         ToutAtout,
         {C(Pique, Queen), C(Coeur, Jack)},
         {C(Pique, King), C(Pique, Seven)},
         {{C(Pique, Seven), Refusal::GoAbove}}},
        {"tout atout: unable to go above, any card of the suit",
         ToutAtout,
         {C(Pique, Jack)},
         {C(Pique, Ace), C(Pique, Seven)},
         {}},
        {"tout atout, void: any card",
         ToutAtout,
         {C(Carreau, Seven)},
         {C(Coeur, Seven), C(Trefle, Jack)},
         {}},
        {"under a Coeur trump the void seat must cut",
         Coeur,
         {kingPique},
         {C(Coeur, Seven), C(Carreau, Ten)},
         {{C(Carreau, Ten), Refusal::Trump}}},
    };
    for (const Case& test : cases) {
        // Seat 1 leads and each earlier seat plays one card, so a one-card trick leaves seat 2 to
        // play.
        const int seat = static_cast<int>(test.Trick.size()) + 1;
        DealtHands hands;
        for (std::size_t i = 0; i < test.Trick.size(); ++i)
            hands[i + 1] = {test.Trick[i]};
        hands[seat] = test.Hand;
        // The taker is seat 3, or seat 1 when seat 3 is the one tested, so in these cases the seat
        // tested never holds the contract.
        GameState state = ContractDeal(hands, 1, BidAlone(seat == 3 ? 1 : 3, test.Contract));
        for (const int card : test.Trick)
            Play(state, card);
        ASSERT_EQ(state.ComputerTurn + 1, seat) << test.What;
        for (const int card : test.Hand) {
            // A card missing from Refused stays None; if listed more than once, the last entry
            // wins.
            Refusal expected = Refusal::None;
            for (const auto& [refused, rule] : test.Refused)
                if (refused == card) expected = rule;
            const int code = PlayCodeOfDealCode(state, card);
            // The card counts as playable when its bit is in PlayableCodes, which must match a
            // None refusal.
            EXPECT_EQ((RulesOf(state).PlayableCodes(state, seat) & CodeBit(code)) != 0,
                      expected == Refusal::None)
                << test.What << ": card " << card;
            // The Coeur case is put to TeamRefusal, the trump rules; the other contracts go to
            // ContractRefusal.
            const Refusal told =
                test.Contract == Coeur ? TeamRefusal(state, seat, code) : ContractRefusal(state, seat, code);
            EXPECT_EQ(told, expected) << test.What << ": card " << card;
        }
    }
}

TEST(CoincheContracts, TheTrickGoesToTheBestCardOfTheSuitLed) {
    struct Case {
        const char* What;
        int Contract;
        std::array<int, 4> Trick; // deal codes played by seats 1..4
        int Winner;
        int Points;
    };
    // The figures are the four cards' contract points; in the tout atout case 6 + 14 + 9 + 0 = 29
    // goes to seat 3 for ace, jack, nine and seven.
    const std::vector<Case> cases = {
        {"sans atout: an ace of Coeur thrown does not win",
         SansAtout,
         {C(Pique, King), C(Coeur, Ace), C(Pique, Seven), C(Carreau, Ace)},
         1,
         4 + 19 + 0 + 19},
        {"sans atout: the ten above the king",
         SansAtout,
         {C(Pique, King), C(Pique, Ten), C(Coeur, Ace), C(Pique, Jack)},
         2,
         4 + 10 + 19 + 2},
        {"tout atout: the nine above the ace, a jack thrown does not win",
         ToutAtout,
         {C(Pique, Ace), C(Coeur, Jack), C(Pique, Nine), C(Pique, Seven)},
         3,
         6 + 14 + 9 + 0},
        {"tout atout: Coeur led, the queen above the eight",
         ToutAtout,
         {C(Coeur, Eight), C(Pique, Jack), C(Coeur, Seven), C(Coeur, Queen)},
         4,
         0 + 14 + 0 + 1},
        {"under a Coeur trump the seven of Coeur cuts",
         Coeur,
         {C(Pique, King), C(Coeur, Seven), C(Pique, Seven), C(Carreau, Ace)},
         2,
         4 + 0 + 0 + 11},
    };
    for (const Case& test : cases) {
        DealtHands hands;
        for (int seat = 1; seat <= SeatCount; ++seat)
            hands[seat] = {test.Trick[seat - 1]};
        GameState state = ContractDeal(hands, 1, BidAlone(1, test.Contract));
        for (const int card : test.Trick)
            Play(state, card);
        EXPECT_EQ(state.TrickHolder, test.Winner) << test.What;
        // HandPointsOf is read per seat: the winner must hold exactly the trick's listed points.
        EXPECT_EQ(state.HandPointsOf[test.Winner], test.Points) << test.What;
    }
}

TEST(CoincheContracts, TheExpertReadsFromTheCardsPlayedOnlyWhatTheContractForced) {
    struct Case {
        const char* What;
        int Contract;
        std::vector<int> SecondLacks; // deal codes seat 2 cannot hold once it played the seven
    };
    // Seat 1 leads the ten of Pique, seat 2 plays the seven, seat 3 throws a Carreau.
    const std::vector<Case> cases = {
        {"tout atout: the seven says seat 2 holds nothing above the ten",
         ToutAtout,
         {C(Pique, Jack), C(Pique, Nine), C(Pique, Ace)}},
        {"sans atout: nobody need go above", SansAtout, {}},
    };
    for (const Case& test : cases) {
        // Index 0 is unused; seat 1 holds the ten it leads, seat 2 the seven and the king of
        // Pique, seat 3 no Pique, seat 4 the three Pique that stand above the ten in tout atout.
        DealtHands hands = {std::vector<int>{},
                            {C(Pique, Ten)},
                            {C(Pique, Seven), C(Pique, King)},
                            {C(Carreau, Seven), C(Coeur, Jack)},
                            {C(Pique, Ace), C(Pique, Jack), C(Pique, Nine)}};
        GameState state = ContractDeal(hands, 1, BidAlone(1, test.Contract));
        // Seat 3, void in Pique, throws the seven of Carreau.
        for (const int card : {C(Pique, Ten), C(Pique, Seven), C(Carreau, Seven)})
            Play(state, card);
        // The knowledge is seat 4's, reading the three cards played with the classic seats' rules.
        const SeatKnowledge knowledge = PlayKnowledge(state, 4, ClassicSeats);
        CodeSet secondLacks = 0;
        for (const int card : test.SecondLacks)
            secondLacks |= CodeBit(PlayCodeOfDealCode(state, card));
        // BlockCodesOf the ten's block gives the play codes of every Pique under this contract.
        const CodeSet pique = BlockCodesOf(PlayCodeOfDealCode(state, C(Pique, Ten)));
        // Seat 2's impossible Pique must be exactly the listed cards, less any in Known[2]; the
        // king, below the ten in tout atout, must stay possible.
        EXPECT_EQ(knowledge.Impossible[2] & pique, secondLacks & ~knowledge.Known[2]) << test.What;
        // Seat 3's void in Pique may be inferred, but no card of another suit may be ruled out.
        EXPECT_EQ(knowledge.Impossible[3] & ~pique, 0u) << test.What << ": seat 3 was free to throw any card";
    }
}

// Seat 1 holds Coeur but its seven and the seven of Carreau, seat 2 Carreau but its seven and the
// seven of Coeur; seats 3 and 4 hold Pique and Trèfle. Seat 1 leads its Coeur, masters from the
// richest, seat 2 throwing its Carreau from the cheapest; seat 2 wins the last trick with its best
// Carreau. Sans atout: 19 + 10 + 4 + (3 + 2 + 2 + 2) + (2 + 3 + 3 + 3) + (4 + 4 + 4) + (10 + 10 + 10)
// = 95 to seat 1's team, 3 x 19 + 10 = 67 to the other. Tout atout: 14 + 9 + (6 + 3) + (5 + 9) +
// (3 + 15) + (1 + 18) + 27 = 110, and 3 x 14 + 10 = 52.
const DealtHands SplitDeal = {
    std::vector<int>{},
    {C(Coeur, Ace), C(Coeur, King), C(Coeur, Queen), C(Coeur, Jack), C(Coeur, Ten), C(Coeur, Nine),
     C(Coeur, Eight), C(Carreau, Seven)},
    {C(Carreau, Ace), C(Carreau, King), C(Carreau, Queen), C(Carreau, Jack), C(Carreau, Ten),
     C(Carreau, Nine), C(Carreau, Eight), C(Coeur, Seven)},
    WholeSuit(Pique),
    WholeSuit(Trefle),
};
// Each seat holds a whole suit: the seat that leads wins every trick with its masters.
const DealtHands WholeSuits = {std::vector<int>{}, WholeSuit(Coeur), WholeSuit(Carreau), WholeSuit(Pique),
                               WholeSuit(Trefle)};

// No king and queen make a belote in sans atout or tout atout: the expert's judge, drawing the
// other seats' hands, takes the true deal where seat 1 holds the king and queen of Coeur, the suit
// these contracts lay out in the trump's block.
TEST(CoincheContracts, TheExpertsJudgeFindsNoBeloteWithoutATrumpSuit) {
    // WholeSuits gives seat 1 every Coeur, its king and queen among them.
    for (const int contract : {SansAtout, ToutAtout}) {
        const GameState state = ContractDeal(WholeSuits, 1, BidAlone(1, contract));
        // Knowledge from seat 2's place, which cannot see seat 1's hand.
        const SeatKnowledge knowledge = PlayKnowledge(state, 2, ClassicSeats);
        DealtCards truth;
        for (int seat = 1; seat <= SeatCount; ++seat)
            truth.Hands[seat] = HeldCodes(state, seat);
        DealJudge judge(knowledge);
        // Had the judge taken seat 1's king and queen of Coeur for a belote that was never
        // declared, it would reject this true deal.
        EXPECT_TRUE(judge.DeclarationsAgree(truth)) << CallWords(BidCall(80, contract));
    }
}

TEST(CoincheContracts, WorkedHandsPlayedByTheClassicPlayersAreScoredOn162) {
    using PerTeam = ContractHand::PerTeam;
    // PerTeam fields hold teams 1 and 2 at indices 1 and 2, with slot 0 left at 0 in every case.
    struct Case {
        const char* What;
        const DealtHands& Deal;
        std::vector<SeatCall> Calls; // opened by seat 1, who leads
        PerTeam Cards;
        // 0 where no team takes every trick.
        int CapotTeam;
        bool Made;
        PerTeam Gain;
    };
    // The expected gains fit these sums: 80 + 95 = 175; 160 + 100 = 260; 2 x (160 + 90) = 500; 110
    // + 110 = 220; 4 x (160 + 120) = 1120; a coinched Capot at twice 500; 160 + 80 = 240 when seat
    // 2's bid falls to seat 1's capot.
    const std::vector<Case> cases = {
        {"sans atout made: the bid and the card points",
         SplitDeal,
         {{1, BidCall(80, SansAtout)}, {2, PassCall}, {3, PassCall}, {4, PassCall}},
         {0, 95, 67},
         0,
         true,
         {0, 175, 67}},
        {"sans atout failed: 160 and the bid to the defenders",
         SplitDeal,
         {{1, BidCall(100, SansAtout)}, {2, PassCall}, {3, PassCall}, {4, PassCall}},
         {0, 95, 67},
         0,
         false,
         {0, 0, 260}},
        {"sans atout coinched and made",
         SplitDeal,
         {{1, BidCall(90, SansAtout)}, {2, DoubleCall}, {3, PassCall}, {1, PassCall}},
         {0, 95, 67},
         0,
         true,
         {0, 500, 0}},
        {"tout atout made",
         SplitDeal,
         {{1, BidCall(110, ToutAtout)}, {2, PassCall}, {3, PassCall}, {4, PassCall}},
         {0, 110, 52},
         0,
         true,
         {0, 220, 52}},
        {"tout atout surcoinched and failed",
         SplitDeal,
         {{1, BidCall(120, ToutAtout)}, {2, DoubleCall}, {3, RedoubleCall}},
         {0, 110, 52},
         0,
         false,
         {0, 0, 1120}},
        {"a Capot in sans atout made",
         WholeSuits,
         {{1, BidCall(CapotBid, SansAtout)}, {2, PassCall}, {3, PassCall}, {4, PassCall}},
         {0, 162, 0},
         1,
         true,
         {0, 500, 0}},
        {"a Capot in tout atout coinched and made",
         WholeSuits,
         {{1, BidCall(CapotBid, ToutAtout)}, {2, DoubleCall}, {3, PassCall}, {1, PassCall}},
         {0, 162, 0},
         1,
         true,
         {0, 1000, 0}},
        {"the defenders' capot fails sans atout",
         WholeSuits,
         {{1, PassCall}, {2, BidCall(80, SansAtout)}, {3, PassCall}, {4, PassCall}, {1, PassCall}},
         {0, 162, 0},
         1,
         false,
         {0, 240, 0}},
    };
    // Every case opens at seat 1, which also leads the first trick.
    for (const Case& test : cases) {
        GameState state = ContractDeal(test.Deal, 1, test.Calls);
        // SplitDeal and WholeSuits both give seat 1 the king and queen of Coeur, yet no belote may
        // be counted under these contracts.
        EXPECT_EQ(state.BelotePoints, PerSeat{}) << test.What << ": no belote without a trump suit";
        // Plays on until eight tricks are done, each seat's card chosen by the classic rule of the
        // contract's variant.
        while (state.TrickNumber <= 8)
            PlayCard(state, RulesOf(state).ClassicCardRow(state, state.ComputerTurn + 1));
        // Hand points are totalled by team first; the coinche account is read after this.
        TeamCountHandPoints(state);
        const ContractHand account = CoincheHandAccount(state);
        EXPECT_EQ(account.CardPoints, test.Cards) << test.What;
        EXPECT_EQ(account.CapotTeam, test.CapotTeam) << test.What;
        EXPECT_EQ(account.Made, test.Made) << test.What;
        EXPECT_EQ(account.Gain, test.Gain) << test.What;
        // The taker counts as dedans exactly when the contract was not made.
        EXPECT_EQ(RulesOf(state).TakerIsDedans(state), !test.Made) << test.What;
    }
}

} // namespace
} // namespace quorvane
