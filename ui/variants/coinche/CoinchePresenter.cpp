#include "variants/coinche/CoinchePresenter.h"
#include "access/CardWords.h"

#include "variants/RecordFigures.h"
#include "variants/SharedWords.h"
#include "variants/coinche/CoincheBiddingWindow.h"

#include "auction/ContractAuction.h"
#include "lesson/LessonScript.h"
#include "variants/GameVariant.h"
#include "variants/VariantRegistry.h"
#include "variants/coinche/CoincheScoring.h"
#include "variants/teams/TeamScoring.h"

#include <QObject>

namespace {

// A hand's contract after its taker's name: "MARIUS : 100 à Pique, coinché".
QString ContractWords(const quorvane::Variant& rules, const HandAccount& hand) {
    const quorvane::ContractHand& coinche = hand.Result.Contract;
    quorvane::ContractAuction contract;
    contract.Taker = coinche.Taker;
    contract.Value = coinche.Value;
    contract.Suit = coinche.Suit;
    contract.Stake = coinche.Stake;
    return ContractInWords(rules, contract, hand.Name[coinche.Taker]);
}

// The marks of a contract on its takers' cell of the score sheet: " coinché" or " surcoinché",
// " chuté".
QString SheetMarks(const quorvane::ContractHand& coinche, int team) {
    if (coinche.TakerTeam != team) return {};
    QString marks;
    if (coinche.Stake == quorvane::ContractStake::Doubled) marks += QObject::tr(" coinché");
    if (coinche.Stake == quorvane::ContractStake::Redoubled) marks += QObject::tr(" surcoinché");
    if (!coinche.Made) marks += QObject::tr(" chuté");
    return marks;
}

// " ×2" for a coinched contract, " ×4" for a surcoinched one.
QString StakeMark(quorvane::ContractStake stake) {
    if (stake == quorvane::ContractStake::Plain) return {};
    return QStringLiteral(" ×%1").arg(quorvane::StakeMultiplier(stake));
}

// The rules page's hand, which no lesson deal plays: the human passes, MARIUS bids 100 à Pique with
// the belote and makes his contract.
const quorvane::LessonDeal WorkedDealOfCoinche{quorvane::GameVariant::Coinche,
                                               {29, 5,  10, 3,  2,  23, 11, 18, 25, 22, 13,
                                                24, 16, 15, 9,  28, 8,  31, 4,  21, 12, 14,
                                                1,  6,  7,  27, 19, 20, 17, 30, 32, 26},
                                               {}};

} // namespace

TCoinchePresenter::TCoinchePresenter()
    : TTeamPresenter(quorvane::VariantOf(quorvane::GameVariant::Coinche)) {}

QString TCoinchePresenter::RecordFigures(const quorvane::PlayerRecord& record,
                                         const QStringList& names) const {
    std::vector<FigureRow> rows = TeamRows(record);
    rows.back().Title = QObject::tr("Contrats chutés"); // a failed coinche contract is dedans
    rows.push_back({QObject::tr("Coinches"), TeamSums(record.Doubles)});
    rows.push_back({QObject::tr("Surcoinches"), TeamSums(record.Redoubles)});
    return FiguresText(record, TeamNames(names), rows);
}

QStringList TCoinchePresenter::SheetHeadings(const Names& names) const {
    return QStringList{QObject::tr("Contrat")} + TeamHeadings(names);
}

QStringList TCoinchePresenter::SheetCells(const HandAccount& hand) const {
    const quorvane::ContractHand& coinche = hand.Result.Contract;
    QStringList cells = {CallInWords(Facts(), quorvane::BidCall(coinche.Value, coinche.Suit))};
    for (int team = 1; team <= quorvane::TeamCount; ++team)
        cells << SheetScore(hand, quorvane::FirstSeatOf(team)) + SheetMarks(coinche, team);
    return cells;
}

QString TCoinchePresenter::HandTitle(const HandAccount& hand) const {
    return QObject::tr("Donne n° %1 : %2").arg(hand.Number).arg(ContractWords(Facts(), hand));
}

QString TCoinchePresenter::HandCell(const HandAccount& hand, int team, HandColumns::Column column) const {
    const quorvane::ContractHand& coinche = hand.Result.Contract;
    switch (column) {
    case HandColumns::Points:
        return QString::number(coinche.CardPoints[team]);
    case HandColumns::Declarations:
        return {}; // the coinche counts no declaration but the belote
    case HandColumns::Belote:
        return Signed(coinche.Belote[team]);
    case HandColumns::Capot:
        if (hand.Result.Capot[quorvane::FirstSeatOf(team)]) return QObject::tr("CAPOT");
        return coinche.CapotTeam == team && coinche.Value != quorvane::CapotBid
                   ? QString::number(quorvane::CapotPoints)
                   : QString();
    case HandColumns::Contract:
        if (team != coinche.TakerTeam) return {};
        return (coinche.Made ? QObject::tr("fait") : QObject::tr("chuté")) + StakeMark(coinche.Stake);
    default:
        return TTeamPresenter::HandCell(hand, team, column); // the tricks and the scores as in teams
    }
}

QString TCoinchePresenter::SumOfLine(const HandAccount& hand, int team) const {
    const quorvane::ContractHand& coinche = hand.Result.Contract;
    const int takers = coinche.TakerTeam;
    const int winner = coinche.Made ? takers : quorvane::OtherTeam(takers);
    const bool capotBid = coinche.Value == quorvane::CapotBid;
    const int cards = coinche.CapotTeam == 0      ? coinche.CardPoints[team]
                      : coinche.CapotTeam == team ? quorvane::CapotPoints
                                                  : 0;
    QString sum;
    if (coinche.Stake != quorvane::ContractStake::Plain) {
        // Coinched or surcoinched: the winners score the contract's worth times the stake.
        if (team == winner) {
            const QString worth =
                capotBid ? QString::number(quorvane::CapotContractPoints)
                         : QStringLiteral("(%1 + %2)").arg(coinche.Value).arg(quorvane::FailedContractBase);
            sum = worth + QStringLiteral(" × %1").arg(quorvane::StakeMultiplier(coinche.Stake));
        }
    } else if (!coinche.Made) {
        if (team == winner)
            sum = capotBid ? QString::number(quorvane::CapotContractPoints)
                           : QStringLiteral("%1 + %2").arg(coinche.Value).arg(quorvane::FailedContractBase);
    } else if (capotBid) {
        if (team == takers) sum = QString::number(quorvane::CapotContractPoints);
    } else {
        sum = QString::number(cards);
        if (team == takers) sum += QStringLiteral(" + %1").arg(coinche.Value);
    }
    if (coinche.Belote[team] != 0)
        sum += (sum.isEmpty() ? QString() : QStringLiteral(" + ")) + QString::number(coinche.Belote[team]);
    if (sum.isEmpty()) sum = QStringLiteral("0");
    return sum + QStringLiteral(" = ") + QString::number(coinche.Gain[team]);
}

QString TCoinchePresenter::ContractLine(const HandAccount& hand) const {
    const quorvane::ContractHand& coinche = hand.Result.Contract;
    const int defenders = quorvane::OtherTeam(coinche.TakerTeam);
    const QString takerNames = TeamName(hand.Name, coinche.TakerTeam);
    if (coinche.Made)
        return QObject::tr("%1 ont fait leur contrat : ils marquent %2 points.")
            .arg(takerNames)
            .arg(coinche.Gain[coinche.TakerTeam]);
    return QObject::tr("%1 sont chutés : %2 marquent %3 points.")
        .arg(takerNames, TeamName(hand.Name, defenders))
        .arg(coinche.Gain[defenders]);
}

QString TCoinchePresenter::ContractSaid(const quorvane::GameState& state, const Names& names) const {
    if (state.Auction.Taker == 0) return {};
    return ContractInWords(Facts(), state.Auction, QObject::tr("Contrat de ") + names[state.Auction.Taker]);
}

QString TCoinchePresenter::HandResultSaid(const HandAccount& hand) const {
    const quorvane::ContractHand& coinche = hand.Result.Contract;
    return TeamResultSaid(hand, {coinche.TakerTeam, !coinche.Made, QObject::tr("chutés"), true, 0});
}

const quorvane::LessonDeal* TCoinchePresenter::WorkedDeal() const {
    return &WorkedDealOfCoinche;
}

QString TCoinchePresenter::WorkedHand(const HandAccount& account) const {
    const quorvane::ContractHand& coinche = account.Result.Contract;
    QString rows;
    for (int team = 1; team <= quorvane::TeamCount; ++team) {
        const int first = quorvane::FirstSeatOf(team);
        const int partner = quorvane::PartnerOf(first);
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                    .arg(TeamName(account.Name, team))
                    .arg(account.Result.Tricks[first] + account.Result.Tricks[partner])
                    .arg(coinche.CardPoints[team])
                    .arg(coinche.Belote[team])
                    .arg(SumOfLine(account, team))
                    .arg(coinche.Gain[team]);
    }
    const QString why =
        coinche.Made ? QObject::tr("Le contrat est fait : avec leurs plis et leur belote, les preneurs ont "
                                   "au moins les %1 points annoncés. Chaque équipe marque ses points, et "
                                   "les preneurs la valeur du contrat en plus.")
                     : QObject::tr("Le contrat est chuté : les preneurs n'ont pas les %1 points annoncés. "
                                   "Ils ne marquent que leur belote ; les défenseurs marquent 160 et la "
                                   "valeur du contrat.");
    return WorkedHandHeading(Title()) +
           QObject::tr("<p>Contrat : %1.</p><table border=\"1\" cellpadding=\"4\">"
                       "<tr><th>Équipe</th><th>Plis</th><th>Points des plis, dix de der compris</th>"
                       "<th>Belote</th><th>Calcul</th><th>Marqué</th></tr>%2</table><p>%3</p>")
               .arg(ContractWords(Facts(), account), rows, why.arg(coinche.Value));
}

std::unique_ptr<TCallWindow> TCoinchePresenter::NewCallWindow(QWidget* parent,
                                                              const quorvane::ContractAuction& auction,
                                                              const Names& names) const {
    return std::make_unique<TCoincheBidding>(parent, auction, names);
}
