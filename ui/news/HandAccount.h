// A hand as the engine scored it, with what the displays need to name it: plain data for the hand
// summary and the score sheet, copied from the engine's HandScored event and never recomputed.
#pragma once

#include "GameEvents.h"
#include "GameState.h"
#include "variants/VariantRegistry.h"

#include <QString>

#include <array>

struct HandAccount {
    quorvane::GameVariant Variant = quorvane::Variants().front()->Id(); // the match's game
    int Number = 0;                                                     // hand 1.. of the match
    int Taker = 0;                                                      // seat 1..4
    int Trump = 0;                                                      // suit 1..4
    std::array<QString, 5> Name;                                        // [seat 1..4]
    quorvane::HandResult Result;
    quorvane::PerSeat Total{}; // each seat's MatchScore after the hand (in teams, its team's score)
    // [seat 1..4] the declarations that counted for the seat, in words; empty when none did.
    std::array<QString, 5> DeclarationWords;
};

// The account of the hand just scored in `state`, as HandScored tells it.
HandAccount AccountOf(int number, const quorvane::GameState& state, const quorvane::HandResult& result);

// The name of seat 1..4: the player's name, or the computer player's.
QString SeatName(const quorvane::GameState& state, int seat);

// A number of points with its sign ("+20", "-55"), empty for 0.
QString Signed(int points);

// A hand's gain as the summary and the sheet write it: signed, "0" for nothing.
QString GainWords(int points);

// The partners of team 1..2 by their names (`names` by seat 1..4): "lola et MARIUS",
// "CESAR et PANISSE".
QString TeamName(const std::array<QString, 5>& names, int team);

// A team as the table speaks to the player: "Vous et MARIUS" for his own, else its names.
QString TeamCalled(const std::array<QString, 5>& names, int team);
