// Scoring and match end: the hand's points become scores; the match winner.
// The engine runs them in EngineScoring.cpp (ScoreHand, CheckMatchEnd, NewMatch).
//
// Each seat scores for himself. During the scoring of a hand HandPointsOf (P) of seat 1..4 holds
// the seat's card points and, for a while, its declarations and belote, the points it receives and
// its bonuses; what is not added to MatchScore stays there and counts in the next hand.
#pragma once

#include "GameState.h"

namespace quorvane {

constexpr int TricklessMarkOn = 10; // TricklessMark while some seat won no trick
constexpr int LastTrickBonus = 10;  // the last trick's holder's bonus when every seat won a trick

// TricklessMark becomes 10 when some seat won no trick in the hand (it is left as it was otherwise).
void MarkTricklessHand(GameState& state);

// The whole scoring of a hand once its eighth trick is over, without a table: MarkTricklessHand,
// CountHandPoints, then SettleHand; MatchScore receives the hand.
void ScoreHandPoints(GameState& state);

// The hand's points once the eighth trick is over, before the contract is judged: the belote of
// the hand is over; the holder of the last trick gets 10 unless some seat won no trick
// (TricklessMark 10), and TricklessMark goes back to 0; every seat that won a trick counts its
// declarations and belote for the time being.
void CountHandPoints(GameState& state);

// True when the taker (seat 1..4) has fewer points than some other seat: he is " DEDANS".
// Meant for the points left by CountHandPoints.
bool TakerIsDedans(const GameState& state);

// What SettleHand did, for the account of the hand given to the player.
struct Settlement {
    int Receiver = 0;       // seat 1..4 given the points of a taker below him, 0 for none
    int Given = 0;          // the points it was given: the taker's and those in suspense
    int Suspended = 0;      // the taker's points put in suspense (tied at the top with one seat)
    int Collected = 0;      // the points in suspense the taker collected (strictly best)
    int TricklessBonus = 0; // what each seat that won a trick got for those that won none
    PerSeat Declarations{}; // declaration points that went into each seat's MatchScore
    PerSeat Belote{};       // belote points that went into each seat's MatchScore
};

// The rest of the hand after CountHandPoints: the contract is settled (the taker's points held in
// suspense on a tie with one seat at the top, or the taker collects the points in suspense when
// strictly best, or else the single best other seat takes the taker's points), the provisional
// declarations and belote are taken off again, the seats that won tricks get the bonus for
// those that won none (88, 50 or 30), and the points go into MatchScore.
void SettleHand(GameState& state, Settlement& settled);

// The seat whose MatchScore is at or past TargetPoints and strictly above the three others, or 0.
int MatchWinnerOf(const GameState& state);

} // namespace quorvane
