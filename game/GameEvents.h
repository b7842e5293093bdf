// What happens in a game, told as it happens: for the simulator's trace and for tests. The table
// does not need it; every hook does nothing unless overridden.
#pragma once

#include "GameState.h"

namespace quorvane {

// The outcome of one hand, after ScoreHand.
struct HandResult {
    PerSeat Gain{};              // increase of each seat's MatchScore in this hand
    std::array<bool, 5> Capot{}; // [seat] marked " CAPOT" (won no trick)
    int Dedans = 0;              // the taker when marked " DEDANS", else 0
};

class GameEvents {
public:
    virtual ~GameEvents() = default;
    // After each shuffle; `opener` opens this deal's bidding.
    virtual void Dealt(const GameState& /*state*/, int /*opener*/) {}
    // A seat's answer in bidding round 1 or 2: `suit` the trump taken, 0 for a pass.
    virtual void Bid(int /*round*/, int /*seat*/, int /*suit*/) {}
    // Four passes in the second round: the cards are dealt again.
    virtual void Redealt() {}
    // A seat has taken with trump suit `trump`.
    virtual void Contract(int /*taker*/, int /*trump*/) {}
    // The declarations were compared; `bestDeclarer` 0 when nobody declared.
    virtual void DeclarationsCompared(const GameState& /*state*/, int /*bestDeclarer*/) {}
    // A card was played by `seat`: play code and deal code.
    virtual void CardPlayed(int /*seat*/, int /*playCode*/, int /*dealCode*/) {}
    // Trick `number` 1..8 went to `winner` with `points`.
    virtual void TrickEnded(int /*number*/, int /*winner*/, int /*points*/) {}
    // The hand was scored.
    virtual void HandScored(const GameState& /*state*/, const HandResult& /*result*/) {}
    // A match was won; `scores` are the final scores the score lines show.
    virtual void MatchWon(int /*winner*/, const PerSeat& /*scores*/) {}
};

} // namespace quorvane
