// The rules of the match's variant (GameState::Variant), asked by the hand flow, the engine, the
// expert's search and the simulator alike: which cards a seat may play, which card a classic
// computer player chooses, the hand's scoring and the match's winner. Which declarations count is
// DeclarationsCount (GameVariant.h), asked by the hand flow's CompareDeclarations.
// The individual game answers with its own rules; each other variant with the files of its own.
#pragma once

#include "ComputerPlay.h"
#include "GameEvents.h"
#include "GameState.h"
#include "Scoring.h"
#include "TrickPlay.h"
#include "variants/GameVariant.h"
#include "variants/coinche/CoincheContractPlay.h"
#include "variants/coinche/CoincheContracts.h"
#include "variants/coinche/CoincheScoring.h"
#include "variants/teams/TeamPlay.h"
#include "variants/teams/TeamScoring.h"
#include "variants/teams/TeamTricks.h"

namespace quorvane {

// The team game and the coinche: two against two, the team game's trick rules and card players.
inline bool PlaysInTeams(const GameState& state) {
    return IsTeamVariant(state.Variant);
}

// The play codes seat 1..4 may play now, judged on every card of the trick. Two against two, the
// coinche's sans atout and tout atout answer by their own rules (PartnersPlayableCodes).
inline CodeSet VariantPlayableCodes(const GameState& state, int seat) {
    return PlaysInTeams(state) ? PartnersPlayableCodes(state, seat) : PlayableCodes(state, seat);
}

// The play codes the human may play now: the cards his click is accepted on.
inline CodeSet VariantHumanPlayableCodes(const GameState& state) {
    return PlaysInTeams(state) ? PartnersPlayableCodes(state, Human) : HumanPlayableCodes(state);
}

// The rows of the human's hand holding a card he may play now, ascending.
inline RowList VariantAcceptedRows(const GameState& state) {
    return HumanRowsHolding(state, VariantHumanPlayableCodes(state));
}

// The rule that refuses the card in row 1..8 of the human's hand now, Refusal::None if none does.
// Asked only for a refused click: kept out of the click's way.
Refusal VariantHumanRefusal(const GameState& state, int row);

// The row of the card a classic computer player at `seat` plays now; in the coinche's sans atout
// and tout atout by their own player (PartnersCardRow).
inline int VariantCardRow(const GameState& state, int seat) {
    return PlaysInTeams(state) ? PartnersCardRow(state, seat) : ComputerCardRow(state, seat);
}

// Seat 1..4 is marked capot once the eighth trick is over: it won no trick (individual game), or
// its team won none (team game).
inline bool VariantSeatIsCapot(const GameState& state, int seat) {
    return PlaysInTeams(state) ? TeamIsCapot(state, seat) : state.TrickWonFlag[seat] == 0;
}

// The individual game marks a hand where some seat won no trick: its last trick then earns no 10.
// The team game always gives the last trick its 10.
inline void VariantMarkTricklessHand(GameState& state) {
    if (!PlaysInTeams(state)) MarkTricklessHand(state);
}

// The hand's points once the eighth trick is over and VariantMarkTricklessHand, before the
// contract is judged.
inline void VariantCountHandPoints(GameState& state) {
    if (PlaysInTeams(state))
        TeamCountHandPoints(state);
    else
        CountHandPoints(state);
}

inline bool PlaysCoinche(const GameState& state) {
    return state.Variant == GameVariant::Coinche;
}

// True when the taker (his team) is dedans, or failed his coinche contract, after
// VariantCountHandPoints.
inline bool VariantTakerIsDedans(const GameState& state) {
    if (PlaysCoinche(state)) return CoincheTakersFailed(state);
    return PlaysInTeams(state) ? TeamTakersAreDedans(state) : TakerIsDedans(state);
}

// The contract settled and the hand's points put into MatchScore, after VariantCountHandPoints;
// what moved is written into `result`.
inline void VariantSettleHand(GameState& state, HandResult& result) {
    if (PlaysCoinche(state))
        CoincheSettleHand(state, result.Coinche);
    else if (PlaysInTeams(state))
        TeamSettleHand(state, result.Teams);
    else
        SettleHand(state, result.Settled);
}

// The whole scoring of a hand once its eighth trick is over, without a table.
inline void VariantScoreHandPoints(GameState& state) {
    if (PlaysCoinche(state)) {
        TeamCountHandPoints(state);
        CoincheHand account;
        CoincheSettleHand(state, account);
    } else if (PlaysInTeams(state)) {
        TeamCountHandPoints(state);
        TeamHand account;
        TeamSettleHand(state, account);
    } else {
        ScoreHandPoints(state);
    }
}

// The seat that won the match (in teams, the first seat 1 or 2 of the winning team), or 0.
inline int VariantMatchWinner(const GameState& state) {
    return PlaysInTeams(state) ? TeamMatchWinnerOf(state) : MatchWinnerOf(state);
}

} // namespace quorvane
