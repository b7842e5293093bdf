// The two contracts an auction may name besides the four suits: "Sans atout" (no trump) and "Tout atout"
// (every suit trump), played on the card model's numbering without bending it.
//
// The numbering: each suit keeps its block of eight play codes, the higher code the stronger card,
// laid out as under a Coeur trump (ContractLayoutSuit, kept in TrumpSuit): Coeur 25..32, Carreau
// 17..24, Pique 9..16, Trèfle 1..8. Sans atout ranks every suit A, 10, K, Q, J, 9, 8, 7, tout
// atout J, 9, A, 10, K, Q, 8, 7. Block 25..32 is then no trump above the others: the
// GameState::SansOrToutAtout mark tells the rules read here, which the variants bidding them ask,
// and the shared trick check (JudgeCardOnTrick) asks it before a card of another suit
// beats the suit led. A contract taken on the turned card never sets it.
//
// The points: sans atout A 19, 10 10, K 4, Q 3, J 2; tout atout J 14, 9 9, A 6, 10 5, K 3, Q 1;
// 152 in the cards either way, 162 with the last trick's 10, as under a trump suit.
// The play: follow the suit led; in tout atout go above the best card of that suit on the trick
// when you can; otherwise any card (nobody is bound to trump). The trick goes to the best card of
// the suit led.
// Where rule books differ, this game plays as most clubs do: no belote in either contract (the king
// and queen of a suit are no trump pair when no suit, or every suit, is trump), and the value alone
// orders the bids (ContractAuction.h).
#pragma once

#include "Cards.h"
#include "GameState.h"
#include "TrickPlay.h"
#include "contracts/TrickWithoutTrump.h"

namespace quorvane {

// The suit whose block is 25..32 in sans atout and tout atout: the numbering's layout only.
constexpr int ContractLayoutSuit = Coeur;

constexpr bool IsSansOrToutAtout(int contractSuit) {
    return contractSuit == SansAtout || contractSuit == ToutAtout;
}

// TrumpSuit and SansOrToutAtout for the contract's suit (a bid's Suit): a trump suit 1..4 is the
// trump; sans atout and tout atout lay the cards out as ContractLayoutSuit.
void SetContractTrump(GameState& state, int contractSuit);

// Play code and points of a deal code 1..32 in sans atout or tout atout.
int ContractPlayCode(int dealCode, int contractSuit);
int ContractPoints(int dealCode, int contractSuit);
// The points of play code 1..32 in sans atout or tout atout (ContractPlayCode's numbering).
int ContractCodePoints(int playCode, int contractSuit);

// The points of deal code 1..32 in the deal's contract: PointsOf under its trump suit, or the sans
// atout's or tout atout's.
int CardPointsOf(const GameState& state, int dealCode);

// RenumberForTrump, or in sans atout and tout atout the same renumbering by their own order and
// points: HandTable, CardPicture, CardPoints and SequenceKey of every dealt card.
void RenumberForContract(GameState& state);

// The play codes seat 1..4 may play now in sans atout or tout atout, on the trick as it stands
// (TrickPosition, PlayOrder).
CodeSet ContractPlayableCodes(const GameState& state, int seat);

// The rule that refuses play code `card` of seat 1..4 in sans atout or tout atout: FollowSuit
// while holding the suit led, GoAbove (tout atout) while holding a card of it above the trick's.
Refusal ContractRefusal(const GameState& state, int seat, int card);

} // namespace quorvane
