#include "news/HandAccount.h"
#include "session/GameLanguage.h"

#include "Cards.h"
#include "Declarations.h"
#include "variants/VariantRegistry.h"

#include <QObject>

HandAccount AccountOf(int number, const quorvane::GameState& state, const quorvane::HandResult& result) {
    HandAccount account;
    account.Variant = state.Variant;
    account.Number = number;
    account.Taker = state.Taker;
    account.Trump = state.TrumpSuit;
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
        account.Name[seat] = SeatName(state, seat);
    account.Result = result;
    account.Total = state.MatchScore;
    // In teams only the best declaring team kept its declarations, both partners' alike.
    const bool teams = quorvane::VariantOf(state.Variant).PlaysInTeams();
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
        if ((teams ? quorvane::DeclarationSum(state, seat) : result.Settled.Declarations[seat]) > 0)
            account.DeclarationWords[seat] = language::EngineWords(state.DeclarationDescription[seat]);
    return account;
}

QString SeatName(const quorvane::GameState& state, int seat) {
    return QString::fromStdString(seat == quorvane::Human ? state.PlayerName : quorvane::ComputerName(seat));
}

QString Signed(int points) {
    if (points == 0) return {};
    return (points > 0 ? QStringLiteral("+") : QString()) + QString::number(points);
}

QString GainWords(int points) {
    return points == 0 ? QStringLiteral("0") : Signed(points);
}

QString TeamName(const std::array<QString, 5>& names, int team) {
    const int first = quorvane::FirstSeatOf(team);
    return QObject::tr("%1 et %2").arg(names[first], names[quorvane::PartnerOf(first)]);
}

QString TeamCalled(const std::array<QString, 5>& names, int team) {
    if (team == quorvane::TeamOf(quorvane::Human))
        return QObject::tr("Vous et %1").arg(names[quorvane::PartnerOf(quorvane::Human)]);
    return TeamName(names, team);
}
