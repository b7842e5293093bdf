// Every variant a match can be played in, listed once: the only place that knows them all.
// The list itself is RegisteredVariants.cpp: adding a variant is a folder of its own beside this
// file and one line there.
#pragma once

#include "variants/Variant.h"

#include <span>
#include <string_view>

namespace quorvane {

// The variants in the order the player's windows list them; the first is the game's own rules.
std::span<const Variant* const> Variants();

// The variant of a registry key.
const Variant& VariantOf(GameVariant id);

// The variant named by its word ("individuel", "equipe", "coinche"), nullptr for another word.
const Variant* VariantNamed(std::string_view word);

} // namespace quorvane
