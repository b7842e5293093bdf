#include "variants/Variant.h"

namespace quorvane {

void Variant::FindSeatDeclarations(GameState& state, int seat) const {
    quorvane::FindSeatDeclarations(state, seat);
    KeepCountedKinds(state, seat);
}

std::array<DeclaredSequence, 2> Variant::DeclaredSequencesOf(const GameState& state, int seat) const {
    return quorvane::DeclaredSequencesOf(state, seat);
}

void Variant::ValueSeatDeclarations(GameState& state, int seat) const {
    quorvane::ValueSeatDeclarations(state, seat);
}

int Variant::BestDeclarer(const GameState& state) const {
    return quorvane::BestDeclarer(state);
}

} // namespace quorvane
