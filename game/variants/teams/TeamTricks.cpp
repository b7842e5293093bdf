#include "variants/teams/TeamTricks.h"

#include "variants/GameVariant.h"

#include <algorithm>

namespace quorvane {

namespace {

// The trick as a seat about to play sees it: the card led (0 when the seat leads) and the best
// trump on it (0 when none).
struct TrickSoFar {
    int Led = 0;
    int BestTrump = 0;
};

TrickSoFar TrickSoFarOf(const GameState& state) {
    TrickSoFar trick;
    const int first = FirstCardOfTrick(state);
    if (state.TrickPosition > 1) trick.Led = state.PlayOrder[first];
    for (int card = first; card < first + state.TrickPosition - 1; ++card)
        if (IsTrump(state.PlayOrder[card]))
            trick.BestTrump = std::max(trick.BestTrump, state.PlayOrder[card]);
    return trick;
}

// The trumps of `trumps` above `best` when there are any, else all of them.
CodeSet AboveIfPossible(CodeSet trumps, int best) {
    const CodeSet above = trumps & CodesBetween(best + 1, 32);
    return above != 0 ? above : trumps;
}

bool PartnerHoldsTrick(const GameState& state, int seat) {
    return state.TrickPosition > 1 && state.TrickHolder == PartnerOf(seat);
}

} // namespace

CodeSet TeamPlayableCodes(const GameState& state, int seat) {
    const CodeSet held = HeldCodes(state, seat);
    const TrickSoFar trick = TrickSoFarOf(state);
    if (trick.Led == 0) return held;
    const CodeSet trumps = held & TrumpCodes;
    if (IsTrump(trick.Led)) return trumps != 0 ? AboveIfPossible(trumps, trick.BestTrump) : held;
    const CodeSet ledSuit = held & BlockCodesOf(trick.Led);
    if (ledSuit != 0) return ledSuit;
    if (trumps == 0 || PartnerHoldsTrick(state, seat)) return held;
    return AboveIfPossible(trumps, trick.BestTrump);
}

Refusal TeamRefusal(const GameState& state, int seat, int card) {
    if ((TeamPlayableCodes(state, seat) & CodeBit(card)) != 0) return Refusal::None;
    const TrickSoFar trick = TrickSoFarOf(state);
    const CodeSet held = HeldCodes(state, seat);
    if (IsTrump(trick.Led)) return IsTrump(card) ? Refusal::GoAbove : Refusal::FollowTrump;
    if ((held & BlockCodesOf(trick.Led)) != 0) return Refusal::FollowSuit;
    // Void in the suit led, holding a trump, the partner not holding the trick.
    if (trick.BestTrump == 0) return Refusal::Trump;
    const bool higherTrumpHeld = (held & TrumpCodes & CodesBetween(trick.BestTrump + 1, 32)) != 0;
    return higherTrumpHeld ? Refusal::GoAbove : Refusal::UnderTrump;
}

Refusal TeamHumanRefusal(const GameState& state, int row) {
    if (row < 1 || row > 8 || state.HandTable[row][Human] == 0) return Refusal::None;
    return TeamRefusal(state, Human, state.HandTable[row][Human]);
}

} // namespace quorvane
