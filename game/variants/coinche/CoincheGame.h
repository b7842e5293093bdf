// The coinche: the same teams, the contract bid for points in an auction, coinche and surcoinche; a match to
// 2000.
#pragma once

#include "variants/Variant.h"

namespace quorvane {

class CoincheGame final : public Variant {
public:
    GameVariant Id() const override { return GameVariant::Coinche; }
    std::string_view Word() const override { return "coinche"; }
    std::string_view Title() const override { return "Coinche"; }
    bool PlaysInTeams() const override { return true; }
    bool BidsByAuction() const override { return true; }
    int UsualPoints() const override { return 2000; }
};

} // namespace quorvane
