// Why a card was refused, told in one line of plain French from the rule that refused it.
#pragma once

#include "GameState.h"
#include "TrickPlay.h"

#include <QString>

// The line that explains refusal `rule` on the trick as it stands in `state` (the suit led is
// named); empty for Refusal::None.
QString RefusalText(quorvane::Refusal rule, const quorvane::GameState& state);
