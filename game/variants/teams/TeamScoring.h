// Declarations and scoring of the team game. Partners face each other (GameVariant.h); both
// partners' MatchScore always hold their team's score.
//
// Declarations: the team of the best declarer (BestDeclarer, as everyone compares them) scores
// all its declarations, the other team none (DeclarationsCount, kept by CompareDeclarations). The belote is
// worth 20 to its holder's team in every case.
//
// A hand: each team's total is its card points (the 10 of the last trick included) plus its
// declarations and belote.
//  - takers' total above the defenders': each team scores its total;
//  - below ("dedans"): the defenders score 162 plus the declarations kept, whichever team's they
//    are, the takers only their belote;
//  - equal ("litige"): the defenders score their total, the takers their belote; the rest of
//    the takers' points is held (DisputedPoints) and goes, whole, to the team that scores more in
//    the next hand (in a second litige, its defenders); a hand where both teams score the same
//    leaves them waiting on; the points still held when the match ends go to nobody;
//  - a team that wins all eight tricks ("capot") scores 250 instead of its card points; when it
//    is the defenders, the takers are dedans whatever their declarations: the defenders score
//    250 plus the declarations kept, the takers their belote.
// The last trick's 10 always counts, even in a hand a team won no trick of (where a capot's 250
// stands in for the card points and the 10 together).
// The match ends when a team reaches TargetPoints while strictly ahead of the other.
#pragma once

#include "GameState.h"
#include "events/TeamHand.h"

#include <array>

namespace quorvane {

constexpr int CapotPoints = 250;
constexpr int AllCardPoints = 162; // 152 in the cards and 10 for the last trick

// The sum of a per-seat table over both partners of team 1..2.
int TeamSum(const PerSeat& perSeat, int team);

// Both partners of team 1..2 receive `points` in their MatchScore.
void AddToTeam(GameState& state, int team, int points);

// Seat 1..4 belongs to a team that won no trick of the hand (its team is capot).
bool TeamIsCapot(const GameState& state, int seat);

// The hand's account once the eighth trick is over, read from the state: card points (the last
// trick's holder's HandPointsOf holds its 10 once TeamCountHandPoints ran), declarations, belote,
// capot and whether the takers are dedans or in litige. Gain and the points held are not set.
TeamHand TeamHandAccount(const GameState& state);

// The hand's points once the eighth trick is over: the belote of the hand is over and the holder
// of the last trick gets its 10.
void TeamCountHandPoints(GameState& state);

// True when the takers' total is below the defenders', or when the defenders won all eight
// tricks. Meant for the points left by TeamCountHandPoints.
bool TeamTakersAreDedans(const GameState& state);

// The contract settled after TeamCountHandPoints: both partners' MatchScore receive their team's
// gain, the points of a litige are held or handed on, and HandPointsOf is emptied.
void TeamSettleHand(GameState& state, TeamHand& account);

// The first seat (1 or 2) of the team at or past TargetPoints and strictly ahead, 0 for none.
int TeamMatchWinnerOf(const GameState& state);

} // namespace quorvane
