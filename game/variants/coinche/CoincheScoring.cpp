#include "variants/coinche/CoincheScoring.h"

#include "variants/GameVariant.h"
#include "variants/teams/TeamScoring.h"

namespace quorvane {

namespace {

// The card points a team counts: 250 for the team that won every trick, 0 for the other.
int CountedCardPoints(const ContractHand& account, int team) {
    if (account.CapotTeam == 0) return account.CardPoints[team];
    return account.CapotTeam == team ? CapotPoints : 0;
}

bool ContractIsMade(const ContractHand& account) {
    const int takers = account.TakerTeam;
    if (account.Value == CapotBid) return account.CapotTeam == takers;
    return CountedCardPoints(account, takers) + account.Belote[takers] >= account.Value;
}

// What the contract is worth to the side that wins it when coinched, or to the defenders of a
// failed plain contract.
int ContractWorth(const ContractHand& account) {
    return account.Value == CapotBid ? CapotContractPoints : FailedContractBase + account.Value;
}

} // namespace

void SettleCoincheContract(ContractHand& account) {
    const int takers = account.TakerTeam;
    const int defenders = OtherTeam(takers);
    account.Made = ContractIsMade(account);
    account.Gain = {};
    const int winner = account.Made ? takers : defenders;
    if (account.Stake != ContractStake::Plain)
        account.Gain[winner] = ContractWorth(account) * StakeMultiplier(account.Stake);
    else if (!account.Made)
        account.Gain[defenders] = ContractWorth(account);
    else if (account.Value == CapotBid)
        account.Gain[takers] = CapotContractPoints;
    else
        for (const int team : {takers, defenders})
            account.Gain[team] = CountedCardPoints(account, team) + (team == takers ? account.Value : 0);
    for (int team = 1; team <= TeamCount; ++team)
        account.Gain[team] += account.Belote[team];
}

ContractHand CoincheHandAccount(const GameState& state) {
    const ContractAuction& auction = state.Auction;
    ContractHand account;
    account.Taker = auction.Taker;
    account.TakerTeam = TeamOf(auction.Taker);
    account.Value = auction.Value;
    account.Suit = auction.Suit;
    account.Stake = auction.Stake;
    for (int team = 1; team <= TeamCount; ++team) {
        account.CardPoints[team] = TeamSum(state.HandPointsOf, team);
        account.Belote[team] = TeamSum(state.BelotePoints, team);
        if (TeamIsCapot(state, FirstSeatOf(OtherTeam(team)))) account.CapotTeam = team;
    }
    SettleCoincheContract(account);
    return account;
}

bool CoincheTakersFailed(const GameState& state) {
    return !CoincheHandAccount(state).Made;
}

void CoincheSettleHand(GameState& state, ContractHand& account) {
    account = CoincheHandAccount(state);
    for (int team = 1; team <= TeamCount; ++team)
        AddToTeam(state, team, account.Gain[team]);
    state.HandPointsOf = {};
}

} // namespace quorvane
