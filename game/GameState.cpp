#include "GameState.h"

namespace quorvane {

int PlayedFlagIndex(int playCode) {
    if (playCode == 32)
        return 0;
    if (playCode == 31)
        return 1;
    // Face row 0..7 (A, K, Q, J, 10, 9, 8, 7) by position 0..7 inside the block (ascending strength).
    constexpr int PlainFaceRow[8] = {7, 6, 5, 3, 2, 1, 4, 0};
    constexpr int TrumpFaceRow[8] = {7, 6, 2, 1, 4, 0, 5, 3};
    const int position = (playCode - 1) % 8;
    const int column = playCode > 24 ? 3 : 2 - (playCode - 1) / 8;
    const int faceRow = playCode > 24 ? TrumpFaceRow[position] : PlainFaceRow[position];
    return 2 + 4 * faceRow + column;
}

} // namespace quorvane
