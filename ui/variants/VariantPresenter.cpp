#include "variants/VariantPresenter.h"
#include "session/GameLanguage.h"

#include "dialogs/CallWindow.h"

#include "Cards.h"
#include "lesson/LessonScript.h"
#include "variants/teams/TeamScoring.h"

#include <QObject>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

QString TVariantPresenter::Title() const {
    return language::EngineWords(facts_.Title());
}

QString TVariantPresenter::RecordFileName() const {
    const std::string_view word = facts_.Word();
    return QStringLiteral("statistiques-%1.txt").arg(QLatin1String(word.data(), qsizetype(word.size())));
}

bool IsYou(const QString& name) {
    return name == QObject::tr("VOUS");
}

QString TVariantPresenter::HandTitle(const HandAccount& hand) const {
    const QString trump = language::EngineWords(quorvane::SuitName(hand.Trump));
    // The lesson calls the player "VOUS": "vous avez pris", not "VOUS a pris".
    if (IsYou(hand.Name[hand.Taker]))
        return QObject::tr("Donne n° %1 : vous avez pris à %2").arg(hand.Number).arg(trump);
    return QObject::tr("Donne n° %1 : %2 a pris à %3").arg(hand.Number).arg(hand.Name[hand.Taker], trump);
}

QString TVariantPresenter::CollectedLine(const HandAccount&) const {
    return {};
}

QString TVariantPresenter::LastTrickLine(const HandAccount&) const {
    return {};
}

namespace {

// A cell's points ("+20", "62", "250"); nothing for words or an empty cell.
std::optional<int> CellPoints(const QString& cell) {
    bool number = false;
    const int points = cell.toInt(&number);
    return number ? std::optional<int>(points) : std::nullopt;
}

// "a + b − c = d".
QString SumWords(const std::vector<QString>& terms, const std::vector<int>& values, int result) {
    QString sum;
    for (std::size_t index = 0; index < terms.size(); ++index) {
        if (index > 0)
            sum += values[index] < 0 ? QStringLiteral(" − ") : QStringLiteral(" + ");
        else if (values[index] < 0)
            sum += QStringLiteral("−");
        sum += terms[index];
    }
    if (terms.empty()) sum = QStringLiteral("0");
    return sum + QStringLiteral(" = ") + QString::number(result);
}

} // namespace

QString TVariantPresenter::SumOfLine(const HandAccount& hand, int line) const {
    using Column = HandColumns::Column;
    const int gain = CellPoints(HandCell(hand, line, HandColumns::Gain)).value_or(0);
    std::vector<QString> terms;
    std::vector<int> values;
    int sum = 0;
    const auto add = [&](int value, const QString& label) {
        if (value == 0) return;
        terms.push_back(QString::number(std::abs(value)) + label);
        values.push_back(value);
        sum += value;
    };
    // A capot counts its 250 in place of the tricks' points and the last trick's 10.
    const std::optional<int> capot = CellPoints(HandCell(hand, line, HandColumns::Capot));
    const bool capotInPlace = capot && *capot == quorvane::CapotPoints;
    for (const Column column : {HandColumns::Points, HandColumns::LastTrick, HandColumns::Declarations,
                                HandColumns::Belote, HandColumns::Capot, HandColumns::Contract}) {
        if (capotInPlace && (column == HandColumns::Points || column == HandColumns::LastTrick)) continue;
        add(CellPoints(HandCell(hand, line, column)).value_or(0), QString());
    }
    // What the contract moved besides: the points lost by a taker DEDANS, held in litige...
    const QString contract = HandCell(hand, line, HandColumns::Contract);
    add(gain - sum,
        CellPoints(contract) || contract.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(contract));
    return SumWords(terms, values, gain);
}

QString TVariantPresenter::SumLine(const HandAccount& hand) const {
    int best = TakerLine(hand);
    for (int line = 1; line <= LineCount(); ++line)
        if (HandCell(hand, line, HandColumns::Gain).toInt() > HandCell(hand, best, HandColumns::Gain).toInt())
            best = line;
    return QObject::tr("Calcul : %1 %2")
        .arg(HandCell(hand, best, HandColumns::Player), SumOfLine(hand, best));
}

QString TVariantPresenter::ContractSaid(const quorvane::GameState&, const Names&) const {
    return {};
}

std::unique_ptr<TCallWindow> TVariantPresenter::NewCallWindow(QWidget*, const quorvane::ContractAuction&,
                                                              const Names&) const {
    return nullptr;
}

const quorvane::LessonDeal* TVariantPresenter::WorkedDeal() const {
    const auto& deals = quorvane::LessonDeals();
    const auto deal = std::find_if(deals.begin(), deals.end(), [this](const quorvane::LessonDeal& d) {
        return d.Variant == facts_.Id();
    });
    return deal == deals.end() ? nullptr : &*deal;
}
