#include "variants/coinche/CoincheBidding.h"

#include "variants/GameVariant.h"
#include "variants/teams/TeamScoring.h"

#include <algorithm>
#include <bit>

namespace quorvane {

namespace {

// Deal offsets inside a suit (Cards.h): A 0, K 1, Q 2, J 3, 10 4, 9 5, 8 6, 7 7.
constexpr int AceOffset = 0;
constexpr int KingOffset = 1;
constexpr int JackOffset = 3;
constexpr int TenOffset = 4;
constexpr int NineOffset = 5;

constexpr int PartnerBase = 30;      // what the partner brings on an average hand
constexpr int SurcoincheMargin = 30; // the bidding team's worth above the bid that surcoinches
constexpr int CoincheMargin = 10;    // sure defence points above what the takers may leave

bool Holds(CodeSet hand, int suit, int offset) {
    return (hand & CodeBit(AceOf(suit) + offset)) != 0;
}

// The suits 1..4 where the hand holds the card of `offset`, and that of `also` with it unless -1.
int SuitsHolding(CodeSet hand, int offset, int also = -1) {
    int suits = 0;
    for (int suit = Coeur; suit <= Trefle; ++suit)
        suits += Holds(hand, suit, offset) && (also < 0 || Holds(hand, suit, also)) ? 1 : 0;
    return suits;
}

// The worth of sans atout and tout atout, by the rules in the header.
int SansAtoutWorth(CodeSet hand) {
    const int aces = SuitsHolding(hand, AceOffset);
    int guardedKings = 0;
    for (int suit = Coeur; suit <= Trefle; ++suit)
        guardedKings +=
            Holds(hand, suit, AceOffset) && Holds(hand, suit, TenOffset) && Holds(hand, suit, KingOffset);
    return PartnerBase + 20 * aces + 15 * SuitsHolding(hand, AceOffset, TenOffset) + 5 * guardedKings;
}
int ToutAtoutWorth(CodeSet hand) {
    const int guardedNines = SuitsHolding(hand, JackOffset, NineOffset);
    int guardedAces = 0;
    for (int suit = Coeur; suit <= Trefle; ++suit)
        guardedAces +=
            Holds(hand, suit, JackOffset) && Holds(hand, suit, NineOffset) && Holds(hand, suit, AceOffset);
    return PartnerBase + 20 * SuitsHolding(hand, JackOffset) + 15 * guardedNines +
           5 * (SuitsHolding(hand, NineOffset) - guardedNines) + 5 * guardedAces;
}

// The aces outside the trump, and the tens held with their ace.
int SideAces(CodeSet hand, int trump) {
    int aces = 0;
    for (int suit = Coeur; suit <= Trefle; ++suit)
        aces += suit != trump && Holds(hand, suit, AceOffset) ? 1 : 0;
    return aces;
}
int GuardedSideTens(CodeSet hand, int trump) {
    int tens = 0;
    for (int suit = Coeur; suit <= Trefle; ++suit)
        tens += suit != trump && Holds(hand, suit, AceOffset) && Holds(hand, suit, TenOffset) ? 1 : 0;
    return tens;
}

// What a partner's hand adds to a bid in `trump`: 10 for each ace outside it and for each of its
// jack and nine; in sans atout 10 for each ace, in tout atout for each jack and nine with its jack.
int SupportWorth(CodeSet hand, int trump) {
    if (trump == SansAtout) return 10 * SuitsHolding(hand, AceOffset);
    if (trump == ToutAtout)
        return 10 * (SuitsHolding(hand, JackOffset) + SuitsHolding(hand, JackOffset, NineOffset));
    const int topTrumps = (Holds(hand, trump, JackOffset) ? 1 : 0) + (Holds(hand, trump, NineOffset) ? 1 : 0);
    return 10 * (SideAces(hand, trump) + topTrumps);
}

int RoundedBid(int worth) {
    return std::min(HighestPointsBid, worth / BidStep * BidStep);
}

// True when seat 1..4 made a bid in the auction.
bool HasBid(const ContractAuction& auction, int seat) {
    for (int index = 0; index < auction.CallCount; ++index)
        if (AuctionCallerAt(auction, index) == seat && AuctionCallAt(auction, index).Kind == CallKind::Bid)
            return true;
    return false;
}

// The bidding team's worth of its contract, as the seat sees it.
int ContractWorthForTeam(const ContractAuction& auction, int seat, CodeSet hand) {
    if (auction.Taker == seat) return HandWorth(hand, auction.Suit);
    return auction.Value + SupportWorth(hand, auction.Suit);
}

bool ShouldCoinche(const ContractAuction& auction, CodeSet hand) {
    const int sure = DefenceWorth(hand, auction.Suit);
    if (auction.Value == CapotBid) return sure > 0; // one trick the takers lose breaks a Capot
    return sure >= AllCardPoints - auction.Value + CoincheMargin;
}

// The seat's own best bid, BidCall with value 0 when no suit is biddable.
AuctionCall BestOwnBid(CodeSet hand) {
    AuctionCall best = BidCall(0, 0);
    for (int suit = Coeur; suit <= ToutAtout; ++suit) {
        if (!BiddableSuit(hand, suit)) continue;
        const int value = RoundedBid(HandWorth(hand, suit));
        if (value > best.Value) best = BidCall(value, suit);
    }
    return best;
}

} // namespace

int TrumpsHeld(CodeSet hand, int trump) {
    return std::popcount(hand & CodesBetween(AceOf(trump), AceOf(trump) + 7));
}

bool HoldsJack(CodeSet hand, int suit) {
    return Holds(hand, suit, JackOffset);
}

int HandWorth(CodeSet hand, int trump) {
    if (trump == SansAtout) return SansAtoutWorth(hand);
    if (trump == ToutAtout) return ToutAtoutWorth(hand);
    const bool jack = Holds(hand, trump, JackOffset);
    const bool nine = Holds(hand, trump, NineOffset);
    const bool ace = Holds(hand, trump, AceOffset);
    const int trumps = TrumpsHeld(hand, trump);
    const int smallTrumps = trumps - (jack ? 1 : 0) - (nine ? 1 : 0) - (ace ? 1 : 0);
    int worth = PartnerBase;
    worth += jack ? 30 : 0;
    worth += nine ? (jack ? 20 : 15) : 0;
    worth += ace ? 10 : 0;
    worth += 5 * smallTrumps + 10 * std::max(0, trumps - 3);
    worth += 15 * SideAces(hand, trump) + 10 * GuardedSideTens(hand, trump);
    return worth;
}

bool BiddableSuit(CodeSet hand, int trump) {
    if (trump == SansAtout)
        return SuitsHolding(hand, AceOffset) >= 3 && SuitsHolding(hand, AceOffset, TenOffset) > 0;
    if (trump == ToutAtout)
        return SuitsHolding(hand, JackOffset) >= 3 && SuitsHolding(hand, JackOffset, NineOffset) > 0;
    return TrumpsHeld(hand, trump) >= 3 && (Holds(hand, trump, JackOffset) || Holds(hand, trump, NineOffset));
}

int DefenceWorth(CodeSet hand, int trump) {
    if (trump == SansAtout)
        return 20 * SuitsHolding(hand, AceOffset) + 10 * SuitsHolding(hand, AceOffset, TenOffset);
    if (trump == ToutAtout)
        return 20 * SuitsHolding(hand, JackOffset) + 10 * SuitsHolding(hand, JackOffset, NineOffset);
    int worth = Holds(hand, trump, JackOffset) ? 20 : 0;
    if (Holds(hand, trump, NineOffset) && TrumpsHeld(hand, trump) >= 2) worth += 20;
    return worth + 20 * SideAces(hand, trump) + 10 * GuardedSideTens(hand, trump);
}

CodeSet DealtHand(const GameState& state, int seat) {
    CodeSet hand = 0;
    for (const int row : RowsOf(seat))
        hand |= CodeBit(state.DealCards[row][seat]);
    return hand;
}

CallChoice ClassicCoincheChoice(const GameState& state, int seat) {
    const ContractAuction& auction = state.Auction;
    const CodeSet hand = DealtHand(state, seat);
    if (auction.Stake == ContractStake::Doubled) {
        const int worth = ContractWorthForTeam(auction, seat, hand);
        const bool surcoinche = auction.Value != CapotBid && worth >= auction.Value + SurcoincheMargin;
        return {surcoinche ? RedoubleCall : PassCall, surcoinche ? double(worth) : 0.0};
    }
    const bool opponentsBid = auction.Taker != 0 && TeamOf(auction.Taker) != TeamOf(seat);
    if (opponentsBid && ShouldCoinche(auction, hand))
        return {DoubleCall, double(DefenceWorth(hand, auction.Suit))};
    // The partner's bid is raised once, by a seat that has not bid: a bid of his counted his cards.
    if (auction.Taker == PartnerOf(seat)) {
        const int raise = RoundedBid(auction.Value + SupportWorth(hand, auction.Suit));
        if (raise > auction.Value && !HasBid(auction, seat))
            return {BidCall(raise, auction.Suit), double(raise)};
        return {PassCall, 0.0};
    }
    const AuctionCall own = BestOwnBid(hand);
    if (own.Value != 0 && own.Value >= LowestBidAllowed(auction) && LowestBidAllowed(auction) != 0)
        return {own, double(own.Value)};
    return {PassCall, 0.0};
}

bool ClassicCallsAgree(GameState& state, const ContractAuction& heard, int seat) {
    state.Auction = StartAuction(heard.Opener);
    bool agrees = true;
    for (int index = 0; index < heard.CallCount && agrees; ++index) {
        const AuctionCall call = AuctionCallAt(heard, index);
        if (AuctionCallerAt(heard, index) == seat) agrees = ClassicCoincheCall(state, seat) == call;
        RecordCall(state.Auction, AuctionCallerAt(heard, index), call);
    }
    state.Auction = heard;
    return agrees;
}

} // namespace quorvane
