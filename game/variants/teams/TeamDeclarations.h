// The team game's declarations as clubs count them, beside the game's own rules (Declarations.h),
// which the individual game keeps.
//
// A seat announces every declaration it holds: each of its carrés (four A, K, Q, J, 10 or 9), and
// each of its sequences. A sequence is a run of three cards or more of one suit that follow one
// another (A K Q J 10 9 8 7): three a tierce, four a cinquante, five a cent; a longer run is a
// cent of its five top cards, and the cards left below them are a sequence of their own when they
// are three or more. A card never serves in two sequences, but a card of a carré may serve in a
// sequence too, as most clubs count it: four jacks with the K Q of Coeur are a carré and a tierce.
// Eight cards hold at most two sequences, and beside a carré at most two tierces or one cent, so
// the slots of GameState's DealTables hold every declaration of a seat: the carrés in slot 0 as
// the sum of their weights, a sequence in the first slot of its length, a second one of the same
// length in the second slot, each seat's top keys the highest top card of each length.
//
// The best declaration of each seat is compared as in the game's own rules: a carré beats every
// sequence, the stronger carré the weaker, a longer sequence a shorter, a higher top card a lower.
// Between sequences as long and as high, the one in trump wins; when neither is, the one of the
// seat that plays first in the hand (the first to lead, DealOpener, then in playing order) wins.
#pragma once

#include "Declarations.h"
#include "GameState.h"

#include <array>

namespace quorvane {

// Looks at the eight cards of seat 1..4 (its DealCards, sorted ascending): sets its BelotePoints,
// FourKindFlag, the kinds in its DeclarationPoints slots (as FindSeatDeclarations writes them),
// its top keys and its DeclarationDescription, every declaration from the strongest, joined by
// " + ": "Carré de valets + Tierce: au Roi de Coeur + Tierce: au Valet de Pique".
void FindTeamSeatDeclarations(GameState& state, int seat);

// The sequences seat 1..4 declares, the strongest first (the longest, then the highest top card,
// then the trump and the suits after it); length and top 0 for none.
std::array<DeclaredSequence, 2> TeamDeclaredSequencesOf(const GameState& state, int seat);

// Turns every kind in the slots of seat 1..4 into points (carré of jacks 200, of nines 150, of
// another rank 100; cent 100, cinquante 50, tierce 20) and sets its DeclarationPointsText to their
// sum ("0" when it holds nothing).
void ValueTeamSeatDeclarations(GameState& state, int seat);

// The seat 1..4 holding the best declaration once every seat's declarations are found, 0 when
// nobody declared; between equal best declarations neither in trump, the first of them in playing
// order from DealOpener.
int TeamBestDeclarer(const GameState& state);

} // namespace quorvane
