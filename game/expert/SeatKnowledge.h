// What a seat knows, gathered once from the state for the expert's decisions: its own cards, the
// turned card, the bids, every card played and by whom, the belote, the declaration lines, the
// suits a player showed he lacks.
#pragma once

#include "Cards.h"
#include "DealAndBidding.h"
#include "GameState.h"
#include "events/ShownDeclarations.h"
#include "expert/Levels.h"

#include <array>

namespace quorvane {

// What a seat knows: everything a player sitting there has seen, and nothing else. A classic
// seat's bids, every seat's declaration line and the belote tell of its cards too: the deals
// drawn agree with them.
struct SeatKnowledge {
    int Seat = 0; // 1..4
    // The state with every card the seat cannot see taken out: the other seats' rows of the card
    // tables are empty, and so are their good-card counts, trump counts and declaration details.
    // While bidding, the reserve cards (the seat's own too) are unknown; only the turned card is.
    GameState Seen;
    std::array<int, 5> CardsLeft{};        // [seat 1..4] cards still in the seat's hand
    std::array<CodeSet, 5> Known{};        // [seat 1..4] play codes known to be in that hand
    std::array<CodeSet, 5> Impossible{};   // [seat 1..4] play codes that hand cannot hold
    std::array<bool, 5> PlaysByTheRules{}; // [seat 1..4] a computer seat of the classic level
    // [seat 1..4] what the seat's declaration line showed before the first card: the best
    // declarer's declarations, another declaring seat's kind ("Tierce trop faible"), nothing for
    // a seat that declared nothing.
    std::array<ShownLine, 5> DeclarationLines{};
};

// The knowledge of `seat` 1..4 during the play of a hand (the deal is completed). The levels of
// the computer seats are known to all: a classic seat's cards follow from its hand by the rules.
SeatKnowledge PlayKnowledge(const GameState& state, int seat, const SeatLevels& levels);

// The knowledge of `seat` 1..4 during the bidding (deal numbering, before the deal is completed).
SeatKnowledge BiddingKnowledge(const GameState& state, int seat);

// The number of cards played so far in the hand, 0..32: PlayOrder holds them in the order played.
int CardsPlayed(const GameState& state);

} // namespace quorvane
