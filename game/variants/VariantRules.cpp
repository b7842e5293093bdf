#include "variants/VariantRules.h"

namespace quorvane {

// Out of line and cold: the click that plays a card must not carry the search for a refusal's rule.
[[gnu::cold, gnu::noinline]] Refusal VariantHumanRefusal(const GameState& state, int row) {
    return PlaysInTeams(state) ? PartnersHumanRefusal(state, row) : HumanRefusal(state, row);
}

} // namespace quorvane
