// The classic coinche player's calls: a hand valuation that gives a bid value and suit, and the
// rules for coinching and surcoinching. Pure functions of the state.
//
// The valuation of a hand for a trump suit (HandWorth), in points the team may count on:
//  - the trumps held: the jack 30, the nine 20 (25 with the jack: together they hold the suit),
//    the ace 10, any other trump 5, and 10 more for each trump past the third;
//  - outside the trump: each ace 15, each ten 10 when its ace is held too;
//  - a base of 30 for what the partner brings on an average hand.
// A suit is worth bidding with at least three trumps, the jack or the nine among them
// (BiddableSuit). The seat bids its best suit at its worth rounded down to 10 (at most 160: the
// classic player never bids "Capot") when that is above the last bid and the last bid is not his
// partner's. Over his partner's bid he raises in the partner's suit, once and only when he has not
// bid himself (a bid of his already counted his cards): the partner's value plus 10 for each ace
// outside the trump and each of the trump jack and nine he holds, when that gives a higher bid.
// Coinche: over an opponent's bid of value V in suit S, the seat counts the points its hand is
// sure to take (DefenceWorth: 20 for the trump jack, the trump nine with another trump, each ace
// outside S, 10 for each ten outside S with its ace) and coinches when they reach 162 - V + 10:
// the takers cannot then make their bid without the defenders' cards being worse than his.
// Surcoinche: the bidding team surcoinches when its valuation of the contract suit (the seat's
// own, or its raise of the partner's bid) reaches the bid plus 30.
// Sans atout and tout atout are valued as the suits are, by the cards that take the tricks there
// (`trump` SansAtout or ToutAtout in the functions below), and bid when worth more than any suit:
//  - sans atout, by the aces and tens: each ace 20, each ten with its ace 15, each king with its
//    ace and ten 5, and the base of 30; worth bidding with three aces or more, one with its ten;
//  - tout atout, by the jacks and nines: each jack 20, each nine with its jack 15 (alone 5), each
//    ace with its jack and nine 5, and the base of 30; worth bidding with three jacks or more, one
//    with its nine;
//  - a partner raises them by 10 for each ace (sans atout) or each jack and each nine with its
//    jack (tout atout), and a defender counts as sure 20 for each of those aces or jacks and 10
//    for each ten with its ace or nine with its jack.
#pragma once

#include "Cards.h"
#include "GameState.h"
#include "auction/ContractAuction.h"

namespace quorvane {

// The cards of suit `trump` 1..4 in a hand of deal codes, and whether its jack is one of them.
int TrumpsHeld(CodeSet hand, int trump);
bool HoldsJack(CodeSet hand, int suit);

// The worth of a hand of deal codes (a CodeSet of deal codes 1..32) for trump suit 1..4, SansAtout
// or ToutAtout, in points the team may count on (the base for the partner included).
int HandWorth(CodeSet hand, int trump);

// The hand has at least three trumps of `trump`, its jack or its nine among them; for SansAtout
// three aces, one with its ten, for ToutAtout three jacks, one with its nine.
bool BiddableSuit(CodeSet hand, int trump);

// The points a defender's hand of deal codes is sure to take against trump suit 1..4, SansAtout or
// ToutAtout.
int DefenceWorth(CodeSet hand, int trump);

// The deal codes seat 1..4 holds in DealCards (its eight cards once dealt).
CodeSet DealtHand(const GameState& state, int seat);

// The classic player's call for seat 1..4, who is to speak in state.Auction: always legal; with the
// worth behind it.
CallChoice ClassicCoincheChoice(const GameState& state, int seat);
inline AuctionCall ClassicCoincheCall(const GameState& state, int seat) {
    return ClassicCoincheChoice(state, seat).Call;
}

// True when seat 1..4, calling by the classic rules with its eight cards in state.DealCards, would
// have made each of its calls in `heard`. The auction is replayed in state.Auction, left as `heard`.
bool ClassicCallsAgree(GameState& state, const ContractAuction& heard, int seat);

} // namespace quorvane
