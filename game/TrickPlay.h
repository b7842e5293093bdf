// Trick play: the human's legal cards and the card memory. The trick-winning rule is Beats
// (Cards.h). The engine's stages are in TrickPlay.cpp (JudgeHumanCard, CommitBestCard,
// AccountPlayedCard, EndTrick).
#pragma once

#include "GameState.h"

namespace quorvane {

// True when the human may play the card in row 1..8 of his hand now (following suit, trumping
// and over-trumping), judged against LedCard and TrickHighCode, the cards the computer players
// put on the trick. False for an empty row.
bool HumanMayPlay(const GameState& state, int row);

// Record in the card memory the card HandTable[CardIndex][ComputerTurn + 1] being played.
void NoteCardPlayed(GameState& state);

// True when play code 1..32 has been played in this hand.
inline bool HasFallen(const GameState& state, int playCode) {
    return state.PlayedFlag[PlayedFlagIndex(playCode)] == 1;
}

// Play code `card` is put on the trick by seat ComputerTurn + 1. When it is the first trump on a
// trick led in a plain suit, the led suit's best card TrickBestCard is kept in BestBeforeTrump.
// Returns true when the card becomes the trick's best card: it leads, or it beats TrickBestCard.
bool JudgeCardOnTrick(GameState& state, int card);

} // namespace quorvane
