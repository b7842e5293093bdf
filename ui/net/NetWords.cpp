#include "net/NetWords.h"

#include "news/RefusalReasons.h"
#include "session/GameLanguage.h"

#include "Protocol.h"
#include "variants/Variant.h"

#include <QCoreApplication>

namespace {

// The template in the language spoken: the server's own words, else the engine's; null when it is
// neither (the words are then said in French).
QString TranslatedTemplate(const std::string& french) {
    const QString text = QString::fromStdString(french);
    const QString server = QCoreApplication::translate("ServerWords", french.c_str());
    if (server != text) return server;
    const QString engine = language::EngineWords(french);
    return engine != text ? engine : QString();
}

} // namespace

QString NetWordsSpoken(const quorvane::SaidWords& said, const quorvane::Variant* variant) {
    if (said.Rule != quorvane::Refusal::None && variant != nullptr)
        return RefusalText(said.Rule, said.LedSuit, variant->Id());
    const QString words = TranslatedTemplate(said.Text);
    if (words.isNull()) return quorvane::net::French(said);
    return quorvane::net::FilledIn(words, quorvane::net::ArgsOf(said));
}
