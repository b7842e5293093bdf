// The rules of the match's variant (GameState::Variant), asked by the hand flow, the engine, the
// expert's search, the journal, the record and the simulator alike: which cards a seat may play,
// which card a classic computer player chooses, which declarations count, the hand's scoring and
// the match's winner (Variant.h). They ask the variant, never which variant it is.
#pragma once

#include "GameState.h"
#include "variants/VariantRegistry.h"

namespace quorvane {

// The variant the match of `state` is played in.
inline const Variant& RulesOf(const GameState& state) {
    return VariantOf(state.Variant);
}

} // namespace quorvane
