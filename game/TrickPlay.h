// Trick play: the human's legal cards and the card memory. The trick-winning rule is Beats
// (Cards.h). The engine's stages are in TrickPlay.cpp (JudgeHumanCard, CommitBestCard,
// AccountPlayedCard, EndTrick).
#pragma once

#include "GameState.h"

namespace quorvane {

// True when the human may play the card in row 1..8 of his hand now (following suit, trumping
// and over-trumping). False for an empty row.
bool HumanMayPlay(const GameState& state, int row);

// Record in the card memory the card HandTable[CardIndex][ComputerTurn + 1] being played.
void NoteCardPlayed(GameState& state);

// True when play code 1..32 has been played in this hand.
bool HasFallen(const GameState& state, int playCode);

} // namespace quorvane
