// Every card dealt, once the contract is known, gets its play code, its points and its key for
// sequences under one numbering: a trump's (RenumberForTrump) or, in sans atout and tout atout,
// the contract's own (RenumberForContract).
#pragma once

#include "Cards.h"
#include "GameState.h"

namespace quorvane {

// `playCodeOf(dealCode)` and `pointsOf(dealCode)` number the cards; the sequences are keyed as the
// cards are laid out under `layoutSuit`.
template <typename PlayCodeOf, typename PointsOf>
void NumberDealtCards(GameState& state, PlayCodeOf playCodeOf, PointsOf pointsOf, int layoutSuit) {
    for (int seat = 1; seat <= SeatCount; ++seat)
        for (const int row : RowsOf(seat)) {
            const int dealCode = state.DealCards[row][seat];
            if (dealCode == 0) continue;
            const int playCode = playCodeOf(dealCode);
            state.HandTable[row][seat] = playCode;
            state.CardPicture[playCode] = dealCode;
            state.CardPoints[row][seat] = pointsOf(dealCode);
            state.SequenceKey[row][seat] = SequenceKeyOf(dealCode, layoutSuit);
        }
}

} // namespace quorvane
