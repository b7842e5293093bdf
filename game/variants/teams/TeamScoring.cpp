#include "variants/teams/TeamScoring.h"

#include "Cards.h"
#include "Declarations.h"
#include "Scoring.h"
#include "variants/GameVariant.h"

namespace quorvane {

namespace {

int TeamDeclarations(const GameState& state, int team) {
    const int seat = FirstSeatOf(team);
    return DeclarationSum(state, seat) + DeclarationSum(state, PartnerOf(seat));
}

bool TeamWonATrick(const GameState& state, int team) {
    return TeamSum(state.TrickWonFlag, team) != 0;
}

// The gains of a settled hand: the takers against the defenders, as the hand's totals stand.
void SettleContract(TeamHand& account) {
    const int takers = account.TakerTeam;
    const int defenders = OtherTeam(takers);
    if (account.Dedans) {
        const int cards = account.CapotTeam == defenders ? CapotPoints : AllCardPoints;
        account.Gain[defenders] =
            cards + account.Declarations[1] + account.Declarations[2] + account.Belote[defenders];
        account.Gain[takers] = account.Belote[takers];
    } else if (account.Litige) {
        account.Gain[defenders] = account.Total[defenders];
        account.Gain[takers] = account.Belote[takers];
        account.Held = account.Total[takers] - account.Belote[takers];
    } else {
        account.Gain = account.Total;
    }
}

// Points held by earlier litiges go to the team that scores more in this hand; when both score
// the same they wait on.
void HandOnHeldPoints(GameState& state, TeamHand& account) {
    if (state.DisputedPoints == 0 || account.Gain[1] == account.Gain[2]) return;
    account.CollectedBy = account.Gain[1] > account.Gain[2] ? 1 : 2;
    account.Collected = state.DisputedPoints;
    account.Gain[account.CollectedBy] += state.DisputedPoints;
    state.DisputedPoints = 0;
}

} // namespace

int TeamSum(const PerSeat& perSeat, int team) {
    return perSeat[FirstSeatOf(team)] + perSeat[PartnerOf(FirstSeatOf(team))];
}

void AddToTeam(GameState& state, int team, int points) {
    state.MatchScore[FirstSeatOf(team)] += points;
    state.MatchScore[PartnerOf(FirstSeatOf(team))] += points;
}

bool TeamIsCapot(const GameState& state, int seat) {
    return !TeamWonATrick(state, TeamOf(seat));
}

TeamHand TeamHandAccount(const GameState& state) {
    TeamHand account;
    account.TakerTeam = TeamOf(state.Taker);
    for (int team = 1; team <= TeamCount; ++team) {
        account.CardPoints[team] = TeamSum(state.HandPointsOf, team);
        account.Declarations[team] = TeamDeclarations(state, team);
        account.Belote[team] = TeamSum(state.BelotePoints, team);
        if (!TeamWonATrick(state, OtherTeam(team))) account.CapotTeam = team;
    }
    for (int team = 1; team <= TeamCount; ++team) {
        const int cards = account.CapotTeam == team ? CapotPoints : account.CardPoints[team];
        account.Total[team] = cards + account.Declarations[team] + account.Belote[team];
    }
    const int takers = account.TakerTeam;
    const int defenders = OtherTeam(takers);
    account.Dedans = account.Total[takers] < account.Total[defenders] || account.CapotTeam == defenders;
    account.Litige = !account.Dedans && account.Total[takers] == account.Total[defenders];
    return account;
}

void TeamCountHandPoints(GameState& state) {
    state.BeloteSeat = 0;
    state.BeloteState = 0;
    state.HandPointsOf[state.TrickHolder] += LastTrickBonus;
}

bool TeamTakersAreDedans(const GameState& state) {
    return TeamHandAccount(state).Dedans;
}

void TeamSettleHand(GameState& state, TeamHand& account) {
    account = TeamHandAccount(state);
    SettleContract(account);
    HandOnHeldPoints(state, account);
    state.DisputedPoints += account.Held;
    for (int team = 1; team <= TeamCount; ++team)
        AddToTeam(state, team, account.Gain[team]);
    state.HandPointsOf = {};
}

int TeamMatchWinnerOf(const GameState& state) {
    const int first = state.MatchScore[FirstSeatOf(1)];
    const int second = state.MatchScore[FirstSeatOf(2)];
    if (first >= state.TargetPoints && first > second) return FirstSeatOf(1);
    if (second >= state.TargetPoints && second > first) return FirstSeatOf(2);
    return 0;
}

} // namespace quorvane
