#include "variants/VariantRegistry.h"

#include "variants/coinche/CoincheGame.h"
#include "variants/individual/IndividualGame.h"
#include "variants/teams/TeamGame.h"

#include <array>

namespace quorvane {

namespace {

const IndividualGame Individual;
const TeamGame Teams;
const CoincheGame Coinche;

// In the order of GameVariant's keys, which is the order the windows list them.
constexpr std::array<const Variant*, 3> Registered{&Individual, &Teams, &Coinche};

} // namespace

std::span<const Variant* const> Variants() {
    return Registered;
}

const Variant& VariantOf(GameVariant id) {
    return *Registered[static_cast<std::size_t>(id)];
}

const Variant* VariantNamed(std::string_view word) {
    for (const Variant* variant : Registered)
        if (variant->Word() == word) return variant;
    return nullptr;
}

} // namespace quorvane
