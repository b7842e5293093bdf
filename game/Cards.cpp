/*
 * Maps a suit 1..4 to the picture index of its symbol through a fixed table.
 */
#include "Cards.h"

namespace quorvane {

int SuitSymbolPicture(int suit) {
    constexpr int Pictures[5] = {0, 33, 35, 34, 36};
    // The suit must be 0..4; entry 0 is unused, and Carreau (2) maps to 35.
    return Pictures[suit];
}

} // namespace quorvane
