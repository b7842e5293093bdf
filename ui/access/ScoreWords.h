// The scores and a hand's result as the table says them to a player who does not see it, in the
// words of the match's variant's presenter: seat by seat when each plays for himself, side by side in
// teams, the player's own side first and called "vous".
#pragma once

#include "news/HandAccount.h"

#include "GameState.h"

#include <QString>

#include <array>

// The match as F8 reads it: the contract of the deal under way when bid in an auction, then each seat's
// or team's score, who leads, the points held by a litige and the match's target.
QString MatchScoreWords(const quorvane::GameState& state, const std::array<QString, 5>& names);

// A hand's result in one sentence, what each seat or team marks and who is dedans or chuté:
// "Donne n° 3 : vous et MARIUS marquez 162, CESAR et PANISSE sont dedans."
QString HandResultWords(const HandAccount& hand);
