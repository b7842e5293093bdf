// The auction of the coinche: each seat in turn, from the one after the dealer, passes, bids a
// number of points with a trump suit, coinches an opponent's bid or surcoinches a coinche of his
// own team's bid. Plain data, kept small: it sits in the GameState, which the expert copies often.
//
// The rules of the calls:
//  - a bid is 80 to 160 in steps of 10, or "Capot" (CapotBid, above them all), always with a
//    trump suit 1..4, "Sans atout" or "Tout atout", and strictly higher than the last bid: the
//    value alone orders the bids, so a suit may outbid a sans atout and the other way round;
//  - "Coinche" only over a bid of the other team (the last bidder's opponents), once;
//  - after a coinche only the bidding team speaks, each of its players in turn: "Surcoinche" or
//    pass;
//  - the auction ends after three passes following a bid, after a coinche followed by both passes
//    of the bidding team, or after a surcoinche; four passes before any bid end it with no
//    contract: the next dealer deals again.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

enum class CallKind : unsigned char { Pass, Bid, Coinche, Surcoinche };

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
struct CoincheCall {
    CallKind Kind = CallKind::Pass;
    int Value = 0; // a bid's value (IsBidValue), else 0
    int Suit = 0;  // a bid's trump suit 1..4, SansAtout or ToutAtout, else 0
    bool operator==(const CoincheCall&) const = default;
};

inline constexpr CoincheCall PassCall{CallKind::Pass, 0, 0};
inline constexpr CoincheCall CoincheCallMade{CallKind::Coinche, 0, 0};
inline constexpr CoincheCall SurcoincheCall{CallKind::Surcoinche, 0, 0};
constexpr CoincheCall BidCall(int value, int suit) {
    return {CallKind::Bid, value, suit};
}

// The two contracts besides the four suits, held in a bid's Suit: no trump, every suit trump.
constexpr int SansAtout = 5;
constexpr int ToutAtout = 6;

// How much the contract is staked: coinched doubles it, surcoinched quadruples it.
enum class CoincheStake : unsigned char { Plain, Coinched, Surcoinched };

// 1, 2 or 4.
constexpr int StakeMultiplier(CoincheStake stake) {
    return stake == CoincheStake::Surcoinched ? 4 : stake == CoincheStake::Coinched ? 2 : 1;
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
    BidAfterCoinche,     // after a coinche the bidding team may only surcoinche or pass
    NoBidToCoinche,      // a coinche with no bid made
    CoincheOwnTeam,      // a coinche of one's own team's bid
    AlreadyCoinched,     // a second coinche
    NotCoinched,         // a surcoinche with no coinche
    SurcoincheDefenders, // a surcoinche by the team that coinched
};

// The most calls an auction can hold: three passes, ten bids each after two passes at most, then
// two passes, a coinche and two calls of the bidding team.
constexpr int MaxAuctionCalls = 40;

struct CoincheAuction {
    // The calls in order (AuctionCallAt), each packed with its seat into 16 bits.
    std::array<std::uint16_t, MaxAuctionCalls> Calls{};
    int CallCount = 0;
    int Opener = 0;  // the seat that speaks first, the one after the dealer
    int Speaker = 0; // the seat to speak, 0 once the auction is over
    int Taker = 0;   // the last bidder, 0 before any bid
    int Value = 0;   // his bid's value
    int Suit = 0;    // his bid's trump suit, SansAtout or ToutAtout
    CoincheStake Stake = CoincheStake::Plain;
    int Coincher = 0; // the seat that coinched, 0 for none
    int Passes = 0;   // passes in a row since the last bid or coinche, or since the start
    bool Over = false;
};

// An auction before its first call, `opener` 1..4 to speak.
CoincheAuction StartAuction(int opener);

// Why seat 1..4 may not make `call` now; CallRefusal::None when he may.
CallRefusal RefusalOf(const CoincheAuction& auction, int seat, const CoincheCall& call);
inline bool CallIsLegal(const CoincheAuction& auction, int seat, const CoincheCall& call) {
    return RefusalOf(auction, seat, call) == CallRefusal::None;
}

// Every call seat 1..4 may make now: pass first, then the bids by value and by suit (the four
// suits, then sans atout and tout atout), then the coinche or the surcoinche. Empty when he is not to speak.
std::vector<CoincheCall> LegalCalls(const CoincheAuction& auction, int seat);

// The call is made by seat 1..4, who must be allowed to make it (CallIsLegal).
void RecordCall(CoincheAuction& auction, int seat, const CoincheCall& call);
inline CoincheAuction AfterCall(CoincheAuction auction, int seat, const CoincheCall& call) {
    RecordCall(auction, seat, call);
    return auction;
}

inline bool AuctionIsOver(const CoincheAuction& auction) {
    return auction.Over;
}
// Four passes and no bid: the cards are dealt again, by the next dealer.
inline bool AllPassed(const CoincheAuction& auction) {
    return auction.Over && auction.Taker == 0;
}

// The call number 0..CallCount - 1 and the seat that made it.
CoincheCall AuctionCallAt(const CoincheAuction& auction, int index);
int AuctionCallerAt(const CoincheAuction& auction, int index);

// The lowest value a bid may name now, 0 when none may (after a Capot bid).
int LowestBidAllowed(const CoincheAuction& auction);

// A call in words: "Passe", "100 à Pique", "Capot à Coeur", "120 Sans atout", "Capot Tout atout",
// "Coinche", "Surcoinche".
std::string CallWords(const CoincheCall& call);
// The same words in the pieces a table translates one by one: "100", " à ", "Pique"; "Capot", " ",
// "Sans atout"; "Passe", "", "".
struct CallPieces {
    std::string Value;         // the call's word ("Passe", "Capot"...) or the bid's number
    std::string_view Joiner;   // " à " before a suit, " " before "Sans atout" or "Tout atout"
    std::string_view Contract; // the suit's word, "Sans atout" or "Tout atout"
};
CallPieces PiecesOf(const CoincheCall& call);
// What the stake adds to the contract's words: ", coinché", ", surcoinché" or nothing.
std::string_view StakeWords(CoincheStake stake);

// The contract in words after the taker's name: "MARIUS : 100 à Pique", with ", coinché" or
// ", surcoinché"; empty when nobody bid.
std::string ContractWords(const CoincheAuction& auction, std::string_view takerName);

// Why a call is refused, in words for the player; empty for CallRefusal::None.
std::string_view RefusalWords(CallRefusal refusal);

} // namespace quorvane
