#include "HumanPolicy.h"

#include "Cards.h"
#include "ComputerPlay.h"

#include <algorithm>

namespace quorvane {

bool HumanTakesTurnedCard(const GameState& state, BidPolicy policy) {
    switch (policy) {
    case BidPolicy::Robot:
        return state.GoodCardCount[state.TrumpSuit][Human] > 1;
    case BidPolicy::Pass:
        return false;
    case BidPolicy::Take:
        return true;
    }
    return false;
}

int HumanSecondRoundSuit(const GameState& state, BidPolicy policy) {
    for (int suit = Coeur; suit <= Trefle; ++suit) {
        if (suit == state.TurnedSuit) continue;
        if (policy == BidPolicy::Take || (policy == BidPolicy::Robot && state.GoodCardCount[suit][Human] > 2))
            return suit;
    }
    return 0;
}

int HumanCardRow(const GameState& state, const RowList& accepted, PlayPolicy policy) {
    switch (policy) {
    case PlayPolicy::Robot: {
        const int row = ComputerCardRow(state, Human);
        return std::find(accepted.begin(), accepted.end(), row) != accepted.end() ? row : accepted.front();
    }
    case PlayPolicy::First:
        return accepted.front();
    case PlayPolicy::Last:
        return accepted.back();
    }
    return accepted.front();
}

} // namespace quorvane
