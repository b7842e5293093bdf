#include "variants/VariantPresenter.h"
#include "session/GameLanguage.h"

#include "dialogs/CallWindow.h"

#include "Cards.h"
#include "lesson/LessonScript.h"

#include <QObject>
#include <algorithm>

QString TVariantPresenter::Title() const {
    return language::EngineWords(facts_.Title());
}

QString TVariantPresenter::RecordFileName() const {
    const std::string_view word = facts_.Word();
    return QStringLiteral("statistiques-%1.txt").arg(QLatin1String(word.data(), qsizetype(word.size())));
}

QString TVariantPresenter::HandTitle(const HandAccount& hand) const {
    return QObject::tr("Donne n° %1 : %2 a pris à %3")
        .arg(hand.Number)
        .arg(hand.Name[hand.Taker], language::EngineWords(quorvane::SuitName(hand.Trump)));
}

QString TVariantPresenter::CollectedLine(const HandAccount&) const {
    return {};
}

QString TVariantPresenter::LastTrickLine(const HandAccount&) const {
    return {};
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
