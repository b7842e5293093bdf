#include "variants/SharedWords.h"
#include "session/GameLanguage.h"

#include "Cards.h"
#include "Scoring.h"

#include <QObject>

#include <algorithm>
#include <vector>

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
    if (leaders.size() == contenders) return QObject::tr("Personne en tête");
    if (leaders.size() > 1) return QObject::tr("À égalité en tête : ") + Joined(leaders);
    return QObject::tr("En tête : ") + leaders.front();
}

// Who marks in a hand's result: the player ("vous"), a seat, or a team.
struct Side {
    QString Subject;
    bool You = false;  // the player, or his team: "vous"
    bool Many = false; // a team

    QString Verb(const char* you, const char* one, const char* many) const {
        return QLatin1Char(' ') + QObject::tr(You ? you : Many ? many : one) + QLatin1Char(' ');
    }
    // "vous marquez 162", "CESAR marque 40", "CESAR et PANISSE marquent 0".
    QString Marks(int gain) const {
        return Subject +
               Verb(QT_TRANSLATE_NOOP("QObject", "marquez"), QT_TRANSLATE_NOOP("QObject", "marque"),
                    QT_TRANSLATE_NOOP("QObject", "marquent")) +
               QString::number(gain);
    }
    // "vous êtes dedans", "CESAR et PANISSE sont chutés et marquent 20".
    QString Failed(const QString& how, int gain) const {
        QString words = Subject +
                        Verb(QT_TRANSLATE_NOOP("QObject", "êtes"), QT_TRANSLATE_NOOP("QObject", "est"),
                             QT_TRANSLATE_NOOP("QObject", "sont")) +
                        how;
        if (gain != 0)
            words += QObject::tr(" et") +
                     Verb(QT_TRANSLATE_NOOP("QObject", "marquez"), QT_TRANSLATE_NOOP("QObject", "marque"),
                          QT_TRANSLATE_NOOP("QObject", "marquent")) +
                     QString::number(gain);
        return words;
    }
    // A coinche's takers who made their contract.
    QString Made(int gain) const {
        return Subject +
               Verb(QT_TRANSLATE_NOOP("QObject", "faites votre contrat et marquez"), "",
                    QT_TRANSLATE_NOOP("QObject", "font leur contrat et marquent")) +
               QString::number(gain);
    }
};

QString HeldWords(int held) {
    return held == 0 ? QString() : QObject::tr(" ; %1 points restent en litige").arg(held);
}

} // namespace

QString SeatCalled(int seat) {
    return seat == Human ? QObject::tr("Vous") : QString::fromStdString(quorvane::ComputerName(seat));
}

QString TeamWords(const std::array<QString, 5>& names, int team) {
    if (team == quorvane::TeamOf(Human))
        return QObject::tr("vous et %1").arg(names[quorvane::PartnerOf(Human)]);
    return TeamName(names, team);
}

QStringList SeatScoresSaid(const quorvane::GameState& state, const std::array<QString, 5>& names) {
    const int best = *std::max_element(state.MatchScore.begin() + 1, state.MatchScore.end());
    QStringList scores, leaders;
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat) {
        scores << names[seat] + QLatin1Char(' ') + QString::number(state.MatchScore[seat]);
        if (state.MatchScore[seat] == best) leaders << names[seat];
    }
    return {QObject::tr("Scores : ") + Joined(scores), LeadWords(leaders, quorvane::SeatCount)};
}

QStringList TeamScoresSaid(const quorvane::GameState& state, const std::array<QString, 5>& names) {
    const auto score = [&](int team) { return state.MatchScore[quorvane::FirstSeatOf(team)]; };
    const int best = std::max(score(1), score(2));
    QStringList scores, leaders;
    for (const int team : SidesInOrder()) {
        scores << TeamWords(names, team) + QLatin1Char(' ') + QString::number(score(team));
        if (score(team) == best) leaders << TeamWords(names, team);
    }
    return {QObject::tr("Scores : ") + Joined(scores), LeadWords(leaders, quorvane::TeamCount)};
}

QString SeatResultSaid(const HandAccount& hand) {
    const quorvane::HandResult& result = hand.Result;
    QStringList parts;
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat) {
        const Side side{seat == Human ? QObject::tr("vous") : hand.Name[seat], seat == Human};
        parts << (result.Dedans == seat ? side.Failed(QObject::tr("dedans"), result.Gain[seat])
                                        : side.Marks(result.Gain[seat]));
    }
    return Joined(parts) + HeldWords(result.Settled.Suspended);
}

QString TeamResultSaid(const HandAccount& hand, const TeamTake& take) {
    QStringList parts;
    for (const int team : SidesInOrder()) {
        const Side side{TeamWords(hand.Name, team), team == quorvane::TeamOf(Human), true};
        const int gain = hand.Result.Gain[quorvane::FirstSeatOf(team)];
        if (team != take.Takers)
            parts << side.Marks(gain);
        else if (take.Failed)
            parts << side.Failed(take.FailedWord, gain);
        else
            parts << (take.SaysMade ? side.Made(gain) : side.Marks(gain));
    }
    return Joined(parts) + HeldWords(take.Held);
}

QString SheetScore(const HandAccount& hand, int seat) {
    const quorvane::HandResult& result = hand.Result;
    QString cell = QStringLiteral("%1 → %2").arg(GainWords(result.Gain[seat])).arg(hand.Total[seat]);
    if (result.Capot[seat]) cell += QObject::tr(" CAPOT");
    return cell;
}

QString WorkedHandHeading(const QString& title) {
    return QStringLiteral("<h3>%1</h3>").arg(title);
}

QString LinesWorkedHand(const QString& title, const HandAccount& account, bool teams,
                        const std::function<QString(int line)>& sumOf) {
    const quorvane::HandResult& hand = account.Result;
    QString rows;
    for (int line = 1; line <= (teams ? quorvane::TeamCount : quorvane::SeatCount); ++line) {
        // A team's line adds its two partners' tricks; its mark is its taker's.
        const int first = teams ? quorvane::FirstSeatOf(line) : line;
        const std::vector<int> seats =
            teams ? std::vector<int>{first, quorvane::PartnerOf(first)} : std::vector<int>{line};
        QString name = teams ? TeamName(account.Name, line) : account.Name[static_cast<std::size_t>(line)];
        int tricks = 0;
        int points = 0;
        int lastTrick = 0;
        int declared = 0;
        for (const int seat : seats) {
            if (hand.Dedans == seat || (teams && hand.Teams.Dedans && line == hand.Teams.TakerTeam))
                name += QObject::tr(" DEDANS");
            if (hand.Capot[static_cast<std::size_t>(seat)] && seat == first) name += QObject::tr(" CAPOT");
            tricks += hand.Tricks[seat];
            points += hand.TrickPoints[seat];
            lastTrick += hand.LastTrickSeat == seat ? quorvane::LastTrickBonus : 0;
            if (!teams) declared += hand.Settled.Declarations[seat] + hand.Settled.Belote[seat];
        }
        if (teams) declared = hand.Teams.Declarations[line] + hand.Teams.Belote[line];
        rows += QStringLiteral(
                    "<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td><td>%7</td></tr>")
                    .arg(name)
                    .arg(tricks)
                    .arg(points)
                    .arg(lastTrick)
                    .arg(declared)
                    .arg(sumOf(line))
                    .arg(hand.Gain[first]);
    }
    return WorkedHandHeading(title) +
           QObject::tr("<p>Preneur : %1, atout %2.</p><table border=\"1\" cellpadding=\"4\">"
                       "<tr><th>%3</th><th>Plis</th><th>Points des plis</th><th>Dix de der</th>"
                       "<th>Annonces et belote</th><th>Calcul</th><th>Marqué</th></tr>%4</table>")
               .arg(account.Name[static_cast<std::size_t>(account.Taker)],
                    language::EngineWords(quorvane::SuitName(account.Trump)),
                    teams ? QObject::tr("Équipe") : QObject::tr("Joueur"), rows);
}
