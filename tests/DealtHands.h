// Completed deals written by hand for the declaration tests: cards named by rank and suit, each
// seat's deal codes sorted ascending as the completed deal leaves them.
#pragma once

#include "Cards.h"
#include "GameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane {

// Deal code of a card written as rank (A K Q J 10 9 8 7) and suit (Co Ca Pi Tr): "10Pi" is 21.
inline int Card(const std::string& name) {
    static const std::vector<std::string> Ranks = {"A", "K", "Q", "J", "10", "9", "8", "7"};
    static const std::vector<std::string> Suits = {"Co", "Ca", "Pi", "Tr"};
    const auto rank = std::find(Ranks.begin(), Ranks.end(), name.substr(0, name.size() - 2));
    const auto suit = std::find(Suits.begin(), Suits.end(), name.substr(name.size() - 2));
    if (name.size() < 3 || rank == Ranks.end() || suit == Suits.end()) {
        ADD_FAILURE() << "unknown card " << name;
        return 0;
    }
    return 8 * static_cast<int>(suit - Suits.begin()) + static_cast<int>(rank - Ranks.begin()) + 1;
}

// Gives the seat its cards as the completed deal leaves them: deal codes sorted ascending in the
// seat's rows of DealCards, their sequence keys under the trump in the same cells.
inline void GiveCards(GameState& state, int seat, const std::string& hand) {
    std::vector<int> codes;
    std::istringstream names(hand);
    for (std::string name; names >> name;)
        codes.push_back(Card(name));
    std::sort(codes.begin(), codes.end());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int row = FirstRowOf(seat) + static_cast<int>(i);
        state.DealCards[row][seat] = codes[i];
        state.SequenceKey[row][seat] = SequenceKeyOf(codes[i], state.TrumpSuit);
    }
}

// A state of `variant` whose seats 1..4 hold `hands` under the trump.
inline GameState Dealt(int trump, const std::array<const char*, 4>& hands,
                       GameVariant variant = GameVariant::Individual) {
    GameState state;
    state.Variant = variant;
    state.TrumpSuit = trump;
    for (int seat = 1; seat <= SeatCount; ++seat)
        GiveCards(state, seat, hands[seat - 1]);
    return state;
}

} // namespace quorvane
