// Why a card was refused, told in one line of plain French from the rule that refused it: the
// engine's words (game/view/SeatView.h), in the language spoken.
#pragma once

#include "GameState.h"
#include "TrickPlay.h"
#include "variants/GameVariant.h"

#include <QString>

// The line that explains refusal `rule` on the trick as it stands in `state` (the suit led is
// named); empty for Refusal::None.
QString RefusalText(quorvane::Refusal rule, const quorvane::GameState& state);
// The same line for the suit led `ledSuit` 1..4 (0: not known) in a match of `variant`.
QString RefusalText(quorvane::Refusal rule, int ledSuit, quorvane::GameVariant variant);
