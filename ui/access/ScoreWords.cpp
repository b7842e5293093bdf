#include "access/ScoreWords.h"

#include "Cards.h"
#include "variants/GameVariant.h"
#include "variants/coinche/CoincheAuction.h"

#include <QStringList>

#include <algorithm>

namespace {

using quorvane::Human;

QString Joined(const QStringList& parts) {
    return parts.join(QStringLiteral(", "));
}

// The team of the player first, then the other.
std::array<int, 2> SidesInOrder() {
    const int own = quorvane::TeamOf(Human);
    return {own, quorvane::OtherTeam(own)};
}

// "Personne en tête", "En tête : CESAR", "À égalité en tête : CESAR, PANISSE" from the `leaders`
// among `contenders`.
QString LeadWords(const QStringList& leaders, int contenders) {
    if (leaders.size() == contenders) return QStringLiteral("Personne en tête");
    if (leaders.size() > 1) return QStringLiteral("À égalité en tête : ") + Joined(leaders);
    return QStringLiteral("En tête : ") + leaders.front();
}

// Each seat's score and who leads: "M° BRUN 40, CESAR 0, ...", then the leader line.
QStringList SeatScoreLines(const quorvane::GameState& state, const std::array<QString, 5>& names) {
    const int best = *std::max_element(state.MatchScore.begin() + 1, state.MatchScore.end());
    QStringList scores, leaders;
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat) {
        scores << names[seat] + QLatin1Char(' ') + QString::number(state.MatchScore[seat]);
        if (state.MatchScore[seat] == best) leaders << names[seat];
    }
    return {QStringLiteral("Scores : ") + Joined(scores), LeadWords(leaders, quorvane::SeatCount)};
}

// Each team's score, the player's first, and which team leads.
QStringList TeamScoreLines(const quorvane::GameState& state, const std::array<QString, 5>& names) {
    const auto score = [&](int team) { return state.MatchScore[quorvane::FirstSeatOf(team)]; };
    const int best = std::max(score(1), score(2));
    QStringList scores, leaders;
    for (const int team : SidesInOrder()) {
        scores << TeamWords(names, team) + QLatin1Char(' ') + QString::number(score(team));
        if (score(team) == best) leaders << TeamWords(names, team);
    }
    return {QStringLiteral("Scores : ") + Joined(scores), LeadWords(leaders, quorvane::TeamCount)};
}

// Who marks in a hand's result: the player ("vous"), a seat, or a team.
struct Side {
    QString Subject;
    bool You = false;  // the player, or his team: "vous"
    bool Many = false; // a team

    QString Verb(const char* you, const char* one, const char* many) const {
        return QLatin1Char(' ') + QString::fromUtf8(You ? you : Many ? many : one) + QLatin1Char(' ');
    }
    // "vous marquez 162", "CESAR marque 40", "CESAR et PANISSE marquent 0".
    QString Marks(int gain) const {
        return Subject + Verb("marquez", "marque", "marquent") + QString::number(gain);
    }
    // "vous êtes dedans", "CESAR et PANISSE sont chutés et marquent 20".
    QString Failed(const QString& how, int gain) const {
        QString words = Subject + Verb("êtes", "est", "sont") + how;
        if (gain != 0)
            words += QStringLiteral(" et") + Verb("marquez", "marque", "marquent") + QString::number(gain);
        return words;
    }
    // A coinche's takers who made their contract.
    QString Made(int gain) const {
        return Subject + Verb("faites votre contrat et marquez", "", "font leur contrat et marquent") +
               QString::number(gain);
    }
};

QString HeldWords(int held) {
    return held == 0 ? QString() : QStringLiteral(" ; %1 points restent en litige").arg(held);
}

QString SeatResults(const HandAccount& hand) {
    const quorvane::HandResult& result = hand.Result;
    QStringList parts;
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat) {
        const Side side{seat == Human ? QStringLiteral("vous") : hand.Name[seat], seat == Human};
        parts << (result.Dedans == seat ? side.Failed(QStringLiteral("dedans"), result.Gain[seat])
                                        : side.Marks(result.Gain[seat]));
    }
    return Joined(parts) + HeldWords(result.Settled.Suspended);
}

QString TeamResults(const HandAccount& hand) {
    const quorvane::HandResult& result = hand.Result;
    const bool coinche = hand.Variant == quorvane::GameVariant::Coinche;
    const int takers = coinche ? result.Coinche.TakerTeam : result.Teams.TakerTeam;
    const bool failed = coinche ? !result.Coinche.Made : result.Teams.Dedans;
    QStringList parts;
    for (const int team : SidesInOrder()) {
        const Side side{TeamWords(hand.Name, team), team == quorvane::TeamOf(Human), true};
        const int gain = result.Gain[quorvane::FirstSeatOf(team)];
        if (team != takers)
            parts << side.Marks(gain);
        else if (failed)
            parts << side.Failed(coinche ? QStringLiteral("chutés") : QStringLiteral("dedans"), gain);
        else
            parts << (coinche ? side.Made(gain) : side.Marks(gain));
    }
    return Joined(parts) + HeldWords(coinche ? 0 : result.Teams.Held);
}

} // namespace

QString TeamWords(const std::array<QString, 5>& names, int team) {
    if (team == quorvane::TeamOf(Human))
        return QStringLiteral("vous et %1").arg(names[quorvane::PartnerOf(Human)]);
    return TeamName(names, team);
}

QString MatchScoreWords(const quorvane::GameState& state, const std::array<QString, 5>& names) {
    QStringList sentences;
    if (state.Variant == quorvane::GameVariant::Coinche && state.Auction.Taker != 0)
        sentences << QString::fromStdString(
            quorvane::ContractWords(state.Auction, "Contrat de " + names[state.Auction.Taker].toStdString()));
    sentences << (quorvane::IsTeamVariant(state.Variant) ? TeamScoreLines(state, names)
                                                         : SeatScoreLines(state, names));
    if (state.DisputedPoints != 0)
        sentences << QStringLiteral("En litige : %1 points").arg(state.DisputedPoints);
    sentences << QStringLiteral("Partie en %1 points").arg(state.TargetPoints);
    return sentences.join(QStringLiteral(". ")) + QLatin1Char('.');
}

QString HandResultWords(const HandAccount& hand) {
    return QStringLiteral("Donne n° %1 : ").arg(hand.Number) +
           (quorvane::IsTeamVariant(hand.Variant) ? TeamResults(hand) : SeatResults(hand)) + QLatin1Char('.');
}
