// The list of every variant a match can be played in: adding a variant is its folder and one line
// here (and its key in GameVariant.h).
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

} // namespace quorvane
