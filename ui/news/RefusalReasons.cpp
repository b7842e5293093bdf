#include "news/RefusalReasons.h"
#include "session/GameLanguage.h"

#include "view/SeatView.h"

QString RefusalText(quorvane::Refusal rule, const quorvane::GameState& state) {
    return RefusalText(rule, quorvane::LedSuitOf(state), state.Variant);
}

QString RefusalText(quorvane::Refusal rule, int ledSuit, quorvane::GameVariant variant) {
    if (rule == quorvane::Refusal::None) return {};
    const QString words = language::EngineWords(quorvane::CardRefusalTemplate(rule, variant));
    if (!words.contains(QLatin1String("%1"))) return words;
    return words.arg(language::EngineWords(quorvane::LedSuitWords(ledSuit)));
}
