// What a simulation counts and who follows it: shared by the simulator, its trace and a table over
// the network.
#pragma once

#include "GameEvents.h"
#include "GameState.h"
#include "variants/GameVariant.h"

#include <array>

namespace quorvane {

// Follows a simulation: the game's events, and seat 1's choice of card.
class SimWatcher : public GameEvents {
public:
    // Seat 1 plays the card of `row`, chosen among the `accepted` rows (ascending).
    virtual void HumanPlays(const GameState& /*state*/, const RowList& /*accepted*/, int /*row*/) {}
};

// The contracts of a simulation whose variant bids them in an auction.
struct AuctionCounts {
    // [0..8] the bids 80..160, [9] "Capot"
    std::array<int, 10> ContractsByValue{};
    int Made = 0;      // contracts made
    int Doubled = 0;   // contracts doubled (and not redoubled)
    int Redoubled = 0; // contracts redoubled
    // By the contract's kind: [0] a trump suit, [1] sans atout, [2] tout atout.
    std::array<int, 3> ContractsByKind{}; // contracts played
    std::array<int, 3> MadeByKind{};      // of them, made
};

// What a simulation did.
struct SimSummary {
    int Deals = 0;   // shuffles, redeals included
    int Redeals = 0; // deals thrown in after four passes in both rounds
    int Hands = 0;   // hands played to the end and scored
    int Matches = 0; // matches won
    PerSeat Wins{};
    PerSeat Contracts{};
    PerSeat Dedans{};
    int CapotHands = 0;                       // hands where some seat won no trick
    std::array<long long, 5> TotalGain{};     // [seat] MatchScore gained over all hands
    GameVariant Variant = DefaultGameVariant; // in teams the summary tells each team's gain
    AuctionCounts Auction;                    // the contracts bid in an auction
    double Seconds = 0;
};

} // namespace quorvane
