#pragma once

#include "auction/ContractAuction.h"

#include <array>

namespace quorvane {

// The account of a hand played on a contract bid in an auction, per team 1..2 (index 0 unused).
struct ContractHand {
    using PerTeam = std::array<int, 3>;
    int Taker = 0;     // the seat whose bid stood
    int TakerTeam = 0; // 1..2
    int Value = 0;     // the bid: 80..160 or CapotBid
    int Suit = 0;      // its trump 1..4, SansAtout or ToutAtout
    ContractStake Stake = ContractStake::Plain;
    PerTeam CardPoints{}; // card points of the team's tricks, the last trick's 10 included
    PerTeam Belote{};     // 20 for the belote's holder's team
    int CapotTeam = 0;    // the team that won all eight tricks, 0 for none
    bool Made = false;    // the takers made their contract
    PerTeam Gain{};       // what each partner's MatchScore received, belote included
};

} // namespace quorvane
