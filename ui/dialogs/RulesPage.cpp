#include "dialogs/RulesPage.h"

#include "variants/VariantPresenters.h"

#include "Cards.h"
#include "DealAndBidding.h"
#include "Declarations.h"
#include "Engine.h"
#include "lesson/LessonScript.h"
#include "news/HandAccount.h"
#include "tables/QuietTable.h"
#include "variants/VariantRegistry.h"

#include <QObject>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// The faces of a suit by deal offset 0..7 (A K Q J 10 9 8 7).
const std::array<const char*, 8> Faces = {
    QT_TRANSLATE_NOOP("QObject", "As"),   QT_TRANSLATE_NOOP("QObject", "Roi"),
    QT_TRANSLATE_NOOP("QObject", "Dame"), QT_TRANSLATE_NOOP("QObject", "Valet"),
    QT_TRANSLATE_NOOP("QObject", "Dix"),  QT_TRANSLATE_NOOP("QObject", "Neuf"),
    QT_TRANSLATE_NOOP("QObject", "Huit"), QT_TRANSLATE_NOOP("QObject", "Sept")};

// The rows of a suit's table: its faces from the strongest to the weakest, with their points, the
// suit being trump or not (Coeur against the trump Coeur or Pique).
QString SuitColumn(bool trump, int row) {
    constexpr int Suit = 1;
    const int trumpSuit = trump ? Suit : 3;
    std::array<int, 8> offsets{0, 1, 2, 3, 4, 5, 6, 7};
    std::sort(offsets.begin(), offsets.end(), [trumpSuit](int a, int b) {
        return quorvane::PlayCodeOf(a + 1, trumpSuit) > quorvane::PlayCodeOf(b + 1, trumpSuit);
    });
    const int offset = offsets[static_cast<std::size_t>(row)];
    return QStringLiteral("<td>%1</td><td>%2</td>")
        .arg(QObject::tr(Faces[static_cast<std::size_t>(offset)]))
        .arg(quorvane::PointsOf(offset + 1, trumpSuit));
}

// What seat 1 declares with `cards` (deal codes), `trump` the trump suit, as the game values it:
// its declarations' points and its belote's.
std::pair<int, int> DeclaredPoints(std::vector<int> cards, int trump) {
    quorvane::GameState state;
    state.TrumpSuit = trump;
    std::sort(cards.begin(), cards.end());
    int row = quorvane::FirstRowOf(1);
    for (const int card : cards)
        state.DealCards[row++][1] = card;
    quorvane::RenumberForTrump(state);
    quorvane::FindSeatDeclarations(state, 1);
    quorvane::ValueSeatDeclarations(state, 1);
    return {quorvane::DeclarationSum(state, 1), state.BelotePoints[1]};
}

// The declarations and the belote, each shown by a hand that holds it alone (Trefle trump).
QString DeclarationRows() {
    struct Example {
        const char* Name;
        std::vector<int> Cards;
    };
    const Example examples[] = {
        {QT_TRANSLATE_NOOP("QObject", "Tierce : trois cartes qui se suivent dans une couleur"),
         {1, 2, 3, 12, 21, 30, 16, 24}},
        {QT_TRANSLATE_NOOP("QObject", "Cinquante : quatre cartes qui se suivent"),
         {1, 2, 3, 4, 21, 30, 16, 24}},
        {QT_TRANSLATE_NOOP("QObject", "Cent : cinq cartes qui se suivent"), {1, 2, 3, 4, 5, 30, 16, 24}},
        {QT_TRANSLATE_NOOP("QObject", "Carré de Valets"), {4, 12, 20, 28, 7, 15, 23, 30}},
        {QT_TRANSLATE_NOOP("QObject", "Carré de Neuf"), {6, 14, 22, 30, 7, 15, 23, 29}},
        {QT_TRANSLATE_NOOP("QObject", "Carré d'As"), {1, 9, 17, 25, 7, 15, 23, 30}},
        {QT_TRANSLATE_NOOP("QObject", "Carré de Dix"), {5, 13, 21, 29, 7, 15, 23, 30}},
        {QT_TRANSLATE_NOOP("QObject", "Carré de Rois"), {2, 10, 18, 26, 7, 15, 23, 30}},
        {QT_TRANSLATE_NOOP("QObject", "Carré de Dames"), {3, 11, 19, 27, 7, 15, 23, 30}},
    };
    constexpr int Trefle = 4;
    QString rows;
    for (const Example& example : examples)
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                    .arg(QObject::tr(example.Name))
                    .arg(DeclaredPoints(example.Cards, Trefle).first);
    const int belote = DeclaredPoints({26, 27, 12, 21, 6, 16, 24, 7}, Trefle).second;
    rows += QObject::tr("<tr><td>Belote : le Roi et la Dame d'atout</td><td>%1</td></tr>").arg(belote);
    return rows;
}

// A table that shows nothing and answers the human's bids as a lesson deal's steps do: the engine
// plays a worked hand on it.
class SilentTable : public quorvane::QuietTable {
public:
    explicit SilentTable(const quorvane::LessonDeal& deal) {
        for (const quorvane::LessonStep& step : deal.Steps) {
            if (step.Action == quorvane::LessonAction::Pass) take_ = false;
            if (step.Action == quorvane::LessonAction::NameSuit) suit_ = step.Value;
        }
    }
    std::optional<int> Ask(quorvane::Question question, const quorvane::TableText&) override {
        return question == quorvane::Question::TakeTurnedCard && take_ ? quorvane::AnswerYes
                                                                       : quorvane::AnswerNo;
    }
    std::optional<int> ChooseSuit(int) override { return suit_; }
    // In an auction, the human passes: the others' calls make the contract.
    std::optional<quorvane::AuctionCall> ChooseCall(const quorvane::ContractAuction&) override {
        return quorvane::PassCall;
    }

private:
    bool take_ = true;
    int suit_ = 0;
};

// The page's words for seat 1..4: "Vous" for the player, whatever his name.
QString SeatName(int seat) {
    return seat == quorvane::Human ? QObject::tr("Vous")
                                   : QString::fromStdString(quorvane::ComputerName(seat));
}

// Keeps the account of the hand, as the hand summary names it, the player being "Vous".
struct WorkedHandScore : quorvane::GameEvents {
    bool FollowsPlay() const override { return false; }
    void HandScored(const quorvane::GameState& state, const quorvane::HandResult& result) override {
        Account = AccountOf(1, state, result);
        for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
            Account.Name[static_cast<std::size_t>(seat)] = SeatName(seat);
    }
    HandAccount Account;
};

// A lesson deal played to its end by the game's own rules, the human playing his first card allowed.
HandAccount PlayWorkedHand(const quorvane::LessonDeal& deal) {
    SilentTable table(deal);
    quorvane::ScriptedRandom random({deal.Draws});
    quorvane::Engine engine(table, random);
    WorkedHandScore score;
    engine.SetEvents(&score);
    quorvane::SetStartValues(engine.State);
    engine.State.TargetPoints = quorvane::LessonTargetPoints;
    engine.SetVariant(deal.Variant);
    try {
        engine.AdvanceGame();
        while (engine.WaitsForHuman() && !engine.AcceptedRows().empty())
            engine.ClickCard(engine.AcceptedRows().front());
    } catch (const quorvane::NoDealLeft&) {
        // A hand won by nobody deals again: the worked hand was scored before.
    }
    return score.Account;
}

// The worked scoring of one hand of `presenter`'s variant, played by the game itself; nothing when
// it has no deal to play.
QString WorkedHand(const TVariantPresenter& presenter) {
    const quorvane::LessonDeal* deal = presenter.WorkedDeal();
    return deal ? presenter.WorkedHand(PlayWorkedHand(*deal)) : QString();
}

// A worked hand of each variant the game offers.
QString WorkedHands() {
    QString hands;
    for (const quorvane::Variant* variant : quorvane::Variants())
        hands += WorkedHand(PresenterOf(variant->Id()));
    return hands;
}

} // namespace

QString RulesPageHtml() {
    QString rows;
    int total = 0;
    for (int row = 0; row < 8; ++row)
        rows +=
            QStringLiteral("<tr>") + SuitColumn(true, row) + SuitColumn(false, row) + QStringLiteral("</tr>");
    for (int dealCode = 1; dealCode <= 32; ++dealCode)
        total += quorvane::PointsOf(dealCode, 1);
    return QObject::tr("<html><body><h1>Les règles en tableaux</h1>"
                       "<h2>Rang et valeur des cartes</h2><table border=\"1\" cellpadding=\"4\">"
                       "<tr><th>À l'atout</th><th>Points</th><th>Hors atout</th><th>Points</th></tr>"
                       "%1</table><p>Du plus fort au plus faible. Les cartes d'une donne valent "
                       "%2 points.</p><h2>Les annonces</h2><table border=\"1\" cellpadding=\"4\">"
                       "<tr><th>Annonce</th><th>Points</th></tr>%3</table>"
                       "<h2>Le décompte d'une donne</h2><p>Une donne de chaque jeu, jouée par le jeu "
                       "lui-même.</p>%4"
                       "<p><a href=\"Quorvane.html\">Retour à l'aide</a></p></body></html>")
        .arg(rows)
        .arg(total)
        .arg(DeclarationRows())
        .arg(WorkedHands());
}
