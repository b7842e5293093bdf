#include "variants/TeamPlay.h"

#include "Cards.h"
#include "variants/TeamTricks.h"

namespace quorvane {

int TeamCardRow(const GameState& state, int seat) {
    const CodeSet playable = TeamPlayableCodes(state, seat);
    for (const int row : RowsOf(seat))
        if ((playable & CodeBit(state.HandTable[row][seat])) != 0) return row;
    return 0;
}

} // namespace quorvane
