// The classic coinche player: its hand valuation, and the call it makes in each situation.
#include "variants/coinche/CoincheBidding.h"
#include "CoincheCallWords.h"

#include "Cards.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

using Hand = std::array<int, 8>; // deal codes: Coeur 1..8, Carreau 9..16, Pique 17..24, Trefle 25..32,
                                 // each A, K, Q, J, 10, 9, 8, 7

CodeSet CodesOf(const Hand& hand) {
    CodeSet codes = 0;
    for (const int code : hand)
        codes |= CodeBit(code);
    return codes;
}

// Coeur J, 9, A; Pique A; small Carreaux and Trefles.
constexpr Hand JackNineAce = {4, 6, 1, 17, 15, 16, 31, 32};
// Coeur J, 9, A, 10, K; Pique A; two small Trefles.
constexpr Hand StrongCoeurs = {4, 6, 1, 5, 2, 17, 31, 32};
// Carreau, Pique and Trefle aces; no three cards of a suit with its jack or nine.
constexpr Hand ThreeAces = {9, 17, 25, 2, 3, 8, 15, 24};
// Aces of Coeur, Carreau and Pique, the tens of the first two, the king of Coeur: sans atout.
constexpr Hand AcesAndTens = {1, 5, 2, 9, 13, 17, 26, 32};
// Jacks of Coeur, Carreau and Pique, the nines of the first two, the ace of Coeur: tout atout.
constexpr Hand JacksAndNines = {4, 6, 12, 20, 1, 14, 31, 32};
// Nothing: kings, queens and small cards.
constexpr Hand Weak = {2, 3, 10, 11, 18, 19, 26, 31};

TEST(CoincheValuation, CountsTrumpsAcesAndTensAndThePartner) {
    struct Case {
        const char* What;
        Hand Cards;
        int Trump;
        int Worth;
        bool Biddable;
    };
    const std::vector<Case> cases = {
        {"jack 30, nine 20 beside it, ace 10, an ace outside 15, the partner 30", JackNineAce, Coeur, 105,
         true},
        {"five trumps: 10 for each past the third",
         {4, 6, 7, 8, 2, 15, 16, 32},
         Coeur,
         30 + 30 + 20 + 15 + 20,
         true},
        {"the nine without the jack 15", {6, 7, 8, 15, 16, 23, 24, 32}, Coeur, 30 + 15 + 10, true},
        {"three trumps without jack or nine", {2, 3, 8, 15, 16, 23, 24, 32}, Coeur, 30 + 15, false},
        {"a ten outside with its ace 10", {4, 6, 1, 17, 21, 16, 31, 32}, Coeur, 105 + 10, true},
        {"two trumps are not biddable", {4, 6, 9, 17, 25, 16, 24, 32}, Coeur, 30 + 30 + 20 + 45, false},
        {"sans atout: aces 20, tens with their ace 15, a king with both 5", AcesAndTens, SansAtout,
         30 + 60 + 30 + 5, true},
        {"sans atout: three aces without a ten are not biddable", ThreeAces, SansAtout, 30 + 60, false},
        {"tout atout: jacks 20, nines with their jack 15, an ace with both 5", JacksAndNines, ToutAtout,
         30 + 60 + 30 + 5, true},
        {"tout atout: two jacks are not biddable", JackNineAce, ToutAtout, 30 + 20 + 15 + 5, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(HandWorth(CodesOf(test.Cards), test.Trump), test.Worth) << test.What;
        EXPECT_EQ(BiddableSuit(CodesOf(test.Cards), test.Trump), test.Biddable) << test.What;
    }
}

TEST(CoincheClassicPlayer, CallsByTheValuationAndTheRulesOfCoinching) {
    using SeatCall = std::pair<int, AuctionCall>;
    struct Case {
        const char* What;
        std::vector<SeatCall> Before; // from seat 1
        int Seat;
        Hand Cards;
        AuctionCall Expected;
    };
    const std::vector<Case> cases = {
        {"opens at its worth rounded down", {}, 1, JackNineAce, BidCall(100, Coeur)},
        {"passes without a biddable suit", {}, 1, ThreeAces, PassCall},
        {"opens sans atout when worth more than any suit", {}, 1, AcesAndTens, BidCall(120, SansAtout)},
        {"opens tout atout when worth more than any suit", {}, 1, JacksAndNines, BidCall(120, ToutAtout)},
        {"raises its partner's tout atout by its jacks and the nine beside one",
         {{1, BidCall(100, ToutAtout)}, {2, PassCall}},
         3,
         {28, 30, 1, 2, 3, 10, 11, 18},
         BidCall(120, ToutAtout)},
        {"coinches a sans atout its aces break", {{1, BidCall(130, SansAtout)}}, 2, ThreeAces, DoubleCall},
        {"passes when it cannot bid above", {{1, BidCall(110, Pique)}}, 2, JackNineAce, PassCall},
        {"raises its partner's bid by its aces and top trumps",
         {{1, BidCall(90, Pique)}, {2, PassCall}},
         3,
         {1, 9, 20, 2, 3, 8, 15, 26},
         BidCall(120, Pique)},
        {"raises its partner only once, not after bidding itself",
         {{1, BidCall(80, Coeur)}, {2, PassCall}, {3, BidCall(90, Pique)}, {4, PassCall}},
         1,
         StrongCoeurs,
         PassCall},
        {"coinches a bid its sure tricks break", {{1, BidCall(150, Coeur)}}, 2, ThreeAces, DoubleCall},
        {"leaves a low bid its sure tricks cannot break", {{1, BidCall(80, Coeur)}}, 2, ThreeAces, PassCall},
        {"leaves a Capot to a hand without a sure trick", {{1, BidCall(CapotBid, Coeur)}}, 2, Weak, PassCall},
        {"coinches a Capot with an ace", {{1, BidCall(CapotBid, Coeur)}}, 2, ThreeAces, DoubleCall},
        {"surcoinches when its hand is worth the bid and 30 more",
         {{1, BidCall(80, Coeur)}, {2, DoubleCall}, {3, PassCall}},
         1,
         StrongCoeurs,
         RedoubleCall},
        {"passes a coinche its hand does not beat by 30",
         {{1, BidCall(80, Coeur)}, {2, DoubleCall}, {3, PassCall}},
         1,
         JackNineAce,
         PassCall},
    };
    for (const Case& test : cases) {
        GameState state;
        state.Auction = StartAuction(1);
        for (const auto& [seat, call] : test.Before)
            RecordCall(state.Auction, seat, call);
        for (const int row : RowsOf(test.Seat))
            state.DealCards[row][test.Seat] = test.Cards[row - FirstRowOf(test.Seat)];
        const AuctionCall call = ClassicCoincheCall(state, test.Seat);
        EXPECT_EQ(call, test.Expected) << test.What << ": " << CallWords(call);
        EXPECT_TRUE(CallIsLegal(state.Auction, test.Seat, call)) << test.What;
    }
}

} // namespace
} // namespace quorvane
