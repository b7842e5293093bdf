#include "events/ShownDeclarations.h"

#include "Cards.h"
#include "variants/VariantRules.h"

namespace quorvane {

namespace {

// The kind of the first declaration of seat 1..4: a carré before any sequence, then the longest
// sequence, whose top key the search kept.
DeclarationKind FirstKind(const GameState& state, int seat) {
    for (const PerSeat& rank : state.FourKindFlag)
        if (rank[seat] != 0) return DeclarationKind::Carre;
    if (state.CentTopKey[seat] != 0) return DeclarationKind::Cent;
    if (state.CinquanteTopKey[seat] != 0) return DeclarationKind::Cinquante;
    if (state.TierceTopKey[seat] != 0) return DeclarationKind::Tierce;
    return DeclarationKind::None;
}

} // namespace

ShownLine ShownDeclarationLine(const GameState& state, int seat, int best) {
    ShownLine line;
    line.Kind = FirstKind(state, seat);
    if (line.Kind == DeclarationKind::None || !RulesOf(state).DeclarationsCount(seat, best)) return line;
    line.Counts = true;
    for (const PerSeat& rank : state.FourKindFlag)
        line.CarreWeights += rank[seat];
    line.Sequences = RulesOf(state).DeclaredSequencesOf(state, seat);
    line.Points = DeclarationSum(state, seat);
    return line;
}

ShownDeclarations ShownDeclarationsOf(const GameState& state, int best) {
    ShownDeclarations shown;
    shown.Best = best;
    shown.BeloteSeat = state.BeloteSeat;
    for (int seat = 1; seat <= SeatCount; ++seat)
        shown.Lines[seat] = ShownDeclarationLine(state, seat, best);
    return shown;
}

} // namespace quorvane
