// The digit key that plays a card of the human's hand, as the player counts it: its place among the
// cards he still holds, from the left.
#pragma once

#include "GameState.h"

#include <Qt>

inline Qt::Key PlaceKey(const quorvane::GameState& state, int row) {
    int place = 0;
    for (int left = 1; left <= row; ++left)
        place += state.HandTable[left][quorvane::Human] != 0 ? 1 : 0;
    return Qt::Key(Qt::Key_0 + place);
}
