// The team game's obligations at a trick, read from the cards on it: for the invariants of the
// whole team games and coinche games the simulator plays.
#pragma once

#include "Cards.h"
#include "variants/GameVariant.h"

#include <algorithm>
#include <vector>

namespace quorvane {

struct Played {
    int Seat;
    int Card; // play code
};

inline CodeSet TrumpsAbove(int code) {
    return TrumpCodes & ~CodesUpTo(code);
}

// The team game's obligations, read from the cards on the trick: follow the suit led; on a trump
// lead go above the best trump when possible; void in a plain suit led, anything when the partner
// holds the trick, else a trump, above the opponent's when possible. `hand` still holds `card`.
inline bool KeepsTeamObligations(CodeSet hand, const std::vector<Played>& trick, int seat, int card) {
    if (trick.empty()) return true;
    const int led = trick.front().Card;
    Played best = trick.front();
    int bestTrump = 0;
    for (const Played& played : trick) {
        if (Beats(played.Card, best.Card)) best = played;
        if (IsTrump(played.Card)) bestTrump = std::max(bestTrump, played.Card);
    }
    const bool mustGoAbove = (hand & TrumpsAbove(bestTrump)) != 0;
    const bool trumpKept = IsTrump(card) && (!mustGoAbove || card > bestTrump);
    const CodeSet ledSuit = CodesBetween(BlockBaseOf(led) + 1, BlockBaseOf(led) + 8);
    if (IsTrump(led)) return (hand & TrumpCodes) == 0 || trumpKept;
    if ((hand & ledSuit) != 0) return SameBlock(card, led);
    if (best.Seat == PartnerOf(seat) || (hand & TrumpCodes) == 0) return true;
    return trumpKept;
}

} // namespace quorvane
