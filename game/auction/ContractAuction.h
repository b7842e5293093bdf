// The auction of a contract bid for points: each seat in turn, from the one after the dealer,
// passes, bids a number of points with a trump suit, doubles an opponent's bid or redoubles a
// double of his own team's bid. Plain data, kept small: it sits in the GameState, which the expert
// copies often. A variant whose contract is bid so (Variant::BidsByAuction) names the calls in its
// own words (Variant::CallWords).
//
// The rules of the calls:
//  - a bid is 80 to 160 in steps of 10, or "Capot" (CapotBid, above them all), always with a
//    trump suit 1..4, "Sans atout" or "Tout atout", and strictly higher than the last bid: the
//    value alone orders the bids, so a suit may outbid a sans atout and the other way round;
//  - a double only over a bid of the other team (the last bidder's opponents), once;
//  - after a double only the bidding team speaks, each of its players in turn: a redouble or a
//    pass;
//  - the auction ends after three passes following a bid, after a double followed by both passes
//    of the bidding team, or after a redouble; four passes before any bid end it with no
//    contract: the next dealer deals again.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

enum class CallKind : unsigned char { Pass, Bid, Double, Redouble };

// The bid values: 80..160 in steps of 10, and "Capot", worth all eight tricks.
constexpr int LowestBid = 80;
constexpr int HighestPointsBid = 160;
constexpr int BidStep = 10;
constexpr int CapotBid = 250;

// True for a value a bid may name: 80, 90, ..., 160 or CapotBid.
constexpr bool IsBidValue(int value) {
    return value == CapotBid || (value >= LowestBid && value <= HighestPointsBid && value % BidStep == 0);
}

// The bid value after `value` (LowestBid after 0, CapotBid after 160), 0 after CapotBid.
constexpr int NextBidValue(int value) {
    if (value == CapotBid) return 0;
    if (value < LowestBid) return LowestBid;
    return value >= HighestPointsBid ? CapotBid : value + BidStep;
}

// One call of the auction.
struct AuctionCall {
    CallKind Kind = CallKind::Pass;
    int Value = 0; // a bid's value (IsBidValue), else 0
    int Suit = 0;  // a bid's trump suit 1..4, SansAtout or ToutAtout, else 0
    bool operator==(const AuctionCall&) const = default;
};

inline constexpr AuctionCall PassCall{CallKind::Pass, 0, 0};
inline constexpr AuctionCall DoubleCall{CallKind::Double, 0, 0};
inline constexpr AuctionCall RedoubleCall{CallKind::Redouble, 0, 0};
constexpr AuctionCall BidCall(int value, int suit) {
    return {CallKind::Bid, value, suit};
}

// The two contracts besides the four suits, held in a bid's Suit: no trump, every suit trump.
constexpr int SansAtout = 5;
constexpr int ToutAtout = 6;

// How much the contract is staked: a double doubles it, a redouble quadruples it.
enum class ContractStake : unsigned char { Plain, Doubled, Redoubled };

// 1, 2 or 4.
constexpr int StakeMultiplier(ContractStake stake) {
    return stake == ContractStake::Redoubled ? 4 : stake == ContractStake::Doubled ? 2 : 1;
}

// True for what a bid may name besides its value: a trump suit 1..4, SansAtout or ToutAtout.
constexpr bool IsContractSuit(int suit) {
    return suit >= 1 && suit <= ToutAtout;
}

// Why a call is refused; None for a call that may be made.
enum class CallRefusal : unsigned char {
    None,
    AuctionOver,         // the auction is over: nobody speaks any more
    NotYourTurn,         // another seat is to speak
    BadBid,              // not a bid value, or neither a trump suit 1..4 nor sans atout or tout atout
    BidTooLow,           // not above the last bid
    BidAfterDouble,      // after a double the bidding team may only redouble or pass
    NoBidToDouble,       // a double with no bid made
    DoubleOwnTeam,       // a double of one's own team's bid
    AlreadyDoubled,      // a second double
    NotDoubled,          // a redouble with no double
    RedoubleByDefenders, // a redouble by the team that doubled
};

// The most calls an auction can hold: three passes, ten bids each after two passes at most, then
// two passes, a double and two calls of the bidding team.
constexpr int MaxAuctionCalls = 40;

struct ContractAuction {
    // The calls in order (AuctionCallAt), each packed with its seat into 16 bits.
    std::array<std::uint16_t, MaxAuctionCalls> Calls{};
    int CallCount = 0;
    int Opener = 0;  // the seat that speaks first, the one after the dealer
    int Speaker = 0; // the seat to speak, 0 once the auction is over
    int Taker = 0;   // the last bidder, 0 before any bid
    int Value = 0;   // his bid's value
    int Suit = 0;    // his bid's trump suit, SansAtout or ToutAtout
    ContractStake Stake = ContractStake::Plain;
    int Doubler = 0; // the seat that doubled, 0 for none
    int Passes = 0;  // passes in a row since the last bid or double, or since the start
    bool Over = false;
};

// An auction before its first call, `opener` 1..4 to speak.
ContractAuction StartAuction(int opener);

// Why seat 1..4 may not make `call` now; CallRefusal::None when he may.
CallRefusal RefusalOf(const ContractAuction& auction, int seat, const AuctionCall& call);
inline bool CallIsLegal(const ContractAuction& auction, int seat, const AuctionCall& call) {
    return RefusalOf(auction, seat, call) == CallRefusal::None;
}

// Every call seat 1..4 may make now: pass first, then the bids by value and by suit (the four
// suits, then sans atout and tout atout), then the double or the redouble. Empty when he is not to speak.
std::vector<AuctionCall> LegalCalls(const ContractAuction& auction, int seat);

// The call is made by seat 1..4, who must be allowed to make it (CallIsLegal).
void RecordCall(ContractAuction& auction, int seat, const AuctionCall& call);
inline ContractAuction AfterCall(ContractAuction auction, int seat, const AuctionCall& call) {
    RecordCall(auction, seat, call);
    return auction;
}

inline bool AuctionIsOver(const ContractAuction& auction) {
    return auction.Over;
}
// Four passes and no bid: the cards are dealt again, by the next dealer.
inline bool AllPassed(const ContractAuction& auction) {
    return auction.Over && auction.Taker == 0;
}

// The call number 0..CallCount - 1 and the seat that made it.
AuctionCall AuctionCallAt(const ContractAuction& auction, int index);
int AuctionCallerAt(const ContractAuction& auction, int index);

// The lowest value a bid may name now, 0 when none may (after a Capot bid).
int LowestBidAllowed(const ContractAuction& auction);

// A call chosen, with the points its chooser expects from it: the classic player the worth of his
// bid, the expert the lead his team expects over the other at the end of the hand (for the advice).
struct CallChoice {
    AuctionCall Call;
    double Gain = 0;
};

// A call in the pieces a table translates one by one, in the words of the variant that bids so
// (Variant::CallPiecesOf): "100", " à ", "Pique"; "Capot", " ", "Sans atout"; "Passe", "", "".
struct CallPieces {
    std::string Value;         // the call's word ("Passe", "Capot"...) or the bid's number
    std::string_view Joiner;   // " à " before a suit, " " before "Sans atout" or "Tout atout"
    std::string_view Contract; // the suit's word, "Sans atout" or "Tout atout"
};

} // namespace quorvane
