#include "access/ScoreWords.h"

#include "variants/VariantPresenters.h"

#include <QObject>
#include <QStringList>

QString MatchScoreWords(const quorvane::GameState& state, const std::array<QString, 5>& names) {
    const TVariantPresenter& presenter = PresenterOf(state.Variant);
    QStringList sentences{presenter.ContractSaid(state, names)};
    sentences.removeAll(QString());
    sentences << presenter.ScoresSaid(state, names);
    if (state.DisputedPoints != 0)
        sentences << QObject::tr("En litige : %1 points").arg(state.DisputedPoints);
    sentences << QObject::tr("Partie en %1 points").arg(state.TargetPoints);
    return sentences.join(QStringLiteral(". ")) + QLatin1Char('.');
}

QString HandResultWords(const HandAccount& hand) {
    return QObject::tr("Donne n° %1 : ").arg(hand.Number) + PresenterOf(hand.Variant).HandResultSaid(hand) +
           QLatin1Char('.');
}
