#include "news/HandAccount.h"

#include "Cards.h"

HandAccount AccountOf(int number, const quorvane::GameState& state, const quorvane::HandResult& result) {
    HandAccount account;
    account.Number = number;
    account.Taker = state.Taker;
    account.Trump = state.TrumpSuit;
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
        account.Name[seat] = SeatName(state, seat);
    account.Result = result;
    account.Total = state.MatchScore;
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
        if (result.Settled.Declarations[seat] > 0)
            account.DeclarationWords[seat] = QString::fromStdString(state.DeclarationDescription[seat]);
    return account;
}

QString SeatName(const quorvane::GameState& state, int seat) {
    return QString::fromStdString(seat == quorvane::Human ? state.PlayerName : quorvane::ComputerName(seat));
}

QString Signed(int points) {
    if (points == 0) return {};
    return (points > 0 ? QStringLiteral("+") : QString()) + QString::number(points);
}
