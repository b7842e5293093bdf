// Hands laid out by hand for tests: a seat's cards in play numbering, sorted as the deal leaves them.
#pragma once

#include "Cards.h"
#include "GameState.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace quorvane {

// Points of a play code: plain blocks 7, 8, 9, J, Q, K, 10, A; the trump block 7, 8, Q, K, 10, A, 9, J.
inline int PlayPoints(int code) {
    constexpr int Plain[8] = {0, 0, 0, 2, 3, 4, 10, 11};
    constexpr int Trump[8] = {0, 0, 3, 4, 10, 11, 14, 20};
    const int position = (code - 1) % 8;
    return code > 24 ? Trump[position] : Plain[position];
}

// Gives `seat` its cards (play codes) sorted descending in its rows, with their points; the rows
// left over are empty (0 points, which a discard must not take for a card).
inline void GiveHand(GameState& state, int seat, std::vector<int> cards) {
    std::sort(cards.begin(), cards.end(), std::greater<>());
    for (int row = FirstRowOf(seat); row <= LastRowOf(seat); ++row) {
        const int index = row - FirstRowOf(seat);
        const int card = index < static_cast<int>(cards.size()) ? cards[index] : 0;
        state.HandTable[row][seat] = card;
        state.CardPoints[row][seat] = card == 0 ? 0 : PlayPoints(card);
    }
}

// The row of seat 1..4 holding play code `card` in HandTable, 0 when it holds none.
inline int RowOf(const GameState& state, int seat, int card) {
    for (int row = FirstRowOf(seat); row <= LastRowOf(seat); ++row)
        if (state.HandTable[row][seat] == card) return row;
    return 0;
}

} // namespace quorvane
