#pragma once

#include <array>

namespace quorvane {

// The account of a hand played in teams on a contract taken on the turned card, per team 1..2
// (index 0 unused).
struct TeamHand {
    using PerTeam = std::array<int, 3>;
    PerTeam CardPoints{};   // card points of the team's tricks, the last trick's 10 included
    PerTeam Declarations{}; // the team's declarations (only the best declaring team has any)
    PerTeam Belote{};       // 20 for the belote's holder's team
    PerTeam Total{};        // CardPoints (250 for a capot) + Declarations + Belote
    PerTeam Gain{};         // what each partner's MatchScore received
    int TakerTeam = 0;      // 1..2
    int CapotTeam = 0;      // the team that won all eight tricks, 0 for none
    bool Dedans = false;    // the takers' total was below the defenders', or the defenders capot
    bool Litige = false;    // the totals were equal: the takers' points are held
    int Held = 0;           // points put aside by this hand's litige
    int CollectedBy = 0;    // team 1..2 given the points held by an earlier litige, 0 for none
    int Collected = 0;      // those points
};

} // namespace quorvane
