// Belote in teams: the human and MARIUS against CESAR and PANISSE, the trump taken as in the game's own
// rules, each team scoring together; a match to 1000.
#pragma once

#include "variants/Variant.h"

namespace quorvane {

class TeamGame final : public Variant {
public:
    GameVariant Id() const override { return GameVariant::Teams; }
    std::string_view Word() const override { return "equipe"; }
    std::string_view Title() const override { return "Belote en équipes"; }
    bool PlaysInTeams() const override { return true; }
    bool BidsByAuction() const override { return false; }
    int UsualPoints() const override { return 1000; }
};

} // namespace quorvane
