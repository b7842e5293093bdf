// Who wins a trick in sans atout and tout atout, where no suit is above the others:
// the card model's blocks stay, and the block the numbering puts above the others is none.
#pragma once

#include "Cards.h"
#include "GameState.h"

namespace quorvane {

// Play code `card` beats the trick's best card `best`: Beats, and in sans atout and tout atout only
// within the suit. Asked for every card played (JudgeCardOnTrick): written without a branch.
inline bool BeatsOnTrick(const GameState& state, int card, int best) {
    return Beats(card, best) & ((state.SansOrToutAtout == 0) | SameBlock(card, best));
}

} // namespace quorvane
