// A match in words, for the questions that give a match up or take it up again: what it is played
// as, to how many points, and where the scores stand.
#pragma once

#include "GameState.h"
#include "journal/Journal.h"

#include <QString>

#include <vector>

// The match of `state` on two lines: its variant and points ("Belote en équipes, en 1000 points"),
// then the scores, the human named "Vous" ("Vous 320, CESAR 250, MARIUS 180, PANISSE 400"; in
// two teams: "Vous et MARIUS 320, CESAR et PANISSE 250").
QString MatchWords(const quorvane::GameState& state);

// The words of the match a journal's `records` hold (the first one starts it), as it stood where
// the journal stops: the records are played again on an engine of their own that shows nothing,
// its expert searching with `effort` as the match's own engine does. Empty when they hold no match.
QString JournalMatchWords(const std::vector<quorvane::JournalRecord>& records,
                          const quorvane::ExpertSettings& effort);
