// Everyone for himself: the game's own rules, each seat scoring for himself, the trump taken on the turned
// card in two rounds; a match to the player's own points.
#pragma once

#include "variants/Variant.h"

namespace quorvane {

class IndividualGame final : public Variant {
public:
    GameVariant Id() const override { return GameVariant::Individual; }
    std::string_view Word() const override { return "individuel"; }
    std::string_view Title() const override { return "Chacun pour soi"; }
    bool PlaysInTeams() const override { return false; }
    bool BidsByAuction() const override { return false; }
    int UsualPoints() const override { return 0; }
};

} // namespace quorvane
