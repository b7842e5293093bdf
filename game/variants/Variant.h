// A variant of the game the player chooses (everyone for himself, in teams, the coinche): what
// the windows and displays need to know of it, and the rules a match played in it follows. Each
// variant lives in a folder of its own beside this file and is listed once, in VariantRegistry.
#pragma once

#include "variants/GameVariant.h"

#include <string_view>

namespace quorvane {

class Variant {
public:
    virtual ~Variant() = default;

    // The variant's key in the registry, kept by GameState, a journal and the record.
    virtual GameVariant Id() const = 0;
    // Its word in the simulator's options, a journal and the settings: "individuel", "equipe",
    // "coinche".
    virtual std::string_view Word() const = 0;
    // Its name as the player chooses it: "Chacun pour soi", "Belote en équipes", "Coinche".
    virtual std::string_view Title() const = 0;
    // True when it is played two against two: seats 1 and 3 against seats 2 and 4.
    virtual bool PlaysInTeams() const = 0;
    // True when its contract is bid for points in an auction (coinche, surcoinche), false when
    // it is taken on the turned card in two rounds.
    virtual bool BidsByAuction() const = 0;
    // The points a match of it is usually played to, 0 when the player's own points are offered.
    virtual int UsualPoints() const = 0;
};

} // namespace quorvane
