// The scoring of a coinche hand. Partners face each other as in the team game (GameVariant.h);
// both partners' MatchScore always hold their team's score.
//
// The takers (the last bidder's team) make their contract when their card points plus their
// belote reach the bid; a "Capot" bid is made only when they win all eight tricks.
//  - made: the takers score the bid plus their card points, the defenders their card points;
//  - failed: the takers score 0, the defenders 160 plus the bid;
//  - coinched or surcoinched: the side that wins the contract (the takers when made, the
//    defenders when failed) scores 160 plus the bid, times 2 or 4; the other side scores 0;
//  - a "Capot" bid is worth 500 instead: to the takers when made, to the defenders when failed,
//    times 2 or 4 when coinched or surcoinched;
//  - the belote's 20 always go to its holder's team, on top of the above.
// Where rule books differ, this game counts so:
//  - card points include the last trick's 10 (162 in a hand); a team that wins all eight tricks
//    without a "Capot" bid counts 250 card points instead, the other team 0;
//  - "made" compares the takers' card points plus their own belote with the bid: a contract
//    equal to the bid is made; the defenders' belote does not help the takers' fall;
//  - a failed contract gives the defenders 160 plus the bid, whatever their card points were;
//  - nothing is held between hands: an equal count is a contract made.
// The match ends when a team reaches TargetPoints while strictly ahead (TeamMatchWinnerOf).
#pragma once

#include "GameState.h"
#include "auction/ContractAuction.h"
#include "auction/ContractHand.h"

#include <array>

namespace quorvane {

constexpr int CapotContractPoints = 500; // a "Capot" bid, made or failed
constexpr int FailedContractBase = 160;  // the defenders of a failed bid score it plus the bid

// The contract judged and the gains worked out from the fields above Made: Made and Gain are set.
void SettleCoincheContract(ContractHand& account);

// The hand's account once the eighth trick is over and its points counted (TeamCountHandPoints),
// read from the state and its auction, settled (SettleCoincheContract).
ContractHand CoincheHandAccount(const GameState& state);

// True when the takers failed their contract, after TeamCountHandPoints.
bool CoincheTakersFailed(const GameState& state);

// The hand settled after TeamCountHandPoints: both partners' MatchScore receive their team's gain
// and HandPointsOf is emptied.
void CoincheSettleHand(GameState& state, ContractHand& account);

} // namespace quorvane
