#include "session/GameLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QObject>
#include <QTranslator>

#include <array>
#include <memory>
#include <type_traits>
#include <vector>

namespace language {

namespace {

QString spoken = French;

// The language of a locale name ("fr_FR.UTF-8", "en", "C"): French, English, or empty when it
// names none ("C", "POSIX").
QString OfLocaleName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String("C") || name.startsWith(QLatin1String("C.")) ||
        name == QLatin1String("POSIX"))
        return {};
    return name.startsWith(QLatin1String("fr")) ? French : English;
}

// Qt's translations and the game's own, kept for the program's life.
std::vector<std::unique_ptr<QTranslator>>& Translators() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

bool Install(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    Translators().push_back(std::move(translator));
    return true;
}

} // namespace

QString OfDesktop(const std::function<QString(const char*)>& variable) {
    // The locale that names the messages' language, as the C library finds it.
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty()) break;
    }
    const QString ofLocale = OfLocaleName(locale);
    // LANGUAGE, a list of languages by preference, counts only when the locale names a language.
    if (ofLocale.isEmpty()) return French;
    for (const QString& preferred : variable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (!OfLocaleName(preferred).isEmpty()) return OfLocaleName(preferred);
    return ofLocale;
}

Asked OfArguments(const QStringList& arguments) {
    const qsizetype option = arguments.indexOf(QStringLiteral("--langue"));
    if (option < 0) return {};
    const QString named = arguments.value(option + 1);
    if (named == French || named == English) return {named, {}};
    return {{},
            QObject::tr("Langue inconnue « %1 » : quorvane --langue en ou quorvane --langue fr.").arg(named)};
}

QString Chosen(const QString& asked, const QString& kept, const QString& desktop) {
    if (!asked.isEmpty()) return asked;
    if (kept == French || kept == English) return kept;
    return desktop;
}

bool Speak(const QString& language) {
    for (const std::unique_ptr<QTranslator>& translator : Translators())
        QCoreApplication::removeTranslator(translator.get());
    Translators().clear();
    const bool english = language == English;
    spoken = english ? English : French;
    QLocale::setDefault(SpokenLocale());
    if (english) {
        // Qt's own texts are English already.
        if (Install(QStringLiteral("quorvane_en"), QStringLiteral(":/translations"))) return true;
        spoken = French;
        QLocale::setDefault(SpokenLocale());
    }
    // "qt_fr" gathers the translations of every Qt module installed (qtbase, qtmultimedia...).
    return Install(QStringLiteral("qt_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) && !english;
}

QString Spoken() {
    return spoken;
}

QLocale SpokenLocale() {
    return spoken == English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                             : QLocale(QLocale::French, QLocale::France);
}

namespace {

// The translation of one of the engine's marked texts; null when the text is none of them.
QString Known(const QString& french) {
    const QByteArray text = french.toUtf8();
    for (const std::unique_ptr<QTranslator>& translator : Translators()) {
        const QString words = translator->translate("Engine", text.constData());
        if (!words.isNull()) return words;
    }
    return {};
}

// The joiners of the engine's composed texts, the outermost first.
const std::array<QString, 4> Joiners = {QStringLiteral(" : "), QStringLiteral(" + "), QStringLiteral(": "),
                                        QStringLiteral(" de ")};

// A marked text followed by a number ("... jusqu'à son action 12"): translated; null for any other.
QString CountedWords(const QString& french) {
    qsizetype digits = french.size();
    while (digits > 0 && french.at(digits - 1).isDigit())
        --digits;
    if (digits == french.size() || digits == 0) return {};
    const QString words = Known(french.left(digits));
    return words.isNull() ? QString() : words + french.mid(digits);
}

// A marked text, or marked texts (each maybe followed by a number) joined: translated; null for any
// other text (a name).
QString ComposedWords(const QString& french) {
    const QString whole = Known(french);
    if (!whole.isNull()) return whole;
    const QString counted = CountedWords(french);
    if (!counted.isNull()) return counted;
    for (const QString& joiner : Joiners) {
        const qsizetype at = french.indexOf(joiner);
        if (at < 0) continue;
        const QString before = ComposedWords(french.left(at));
        const QString after = ComposedWords(french.mid(at + joiner.size()));
        if (before.isNull() || after.isNull()) return {};
        return before + Known(joiner) + after;
    }
    return {};
}

} // namespace

QString EngineWords(std::string_view french) {
    const QString text = QString::fromUtf8(french.data(), static_cast<qsizetype>(french.size()));
    if (spoken == French) return text;
    const QString words = ComposedWords(text);
    return words.isNull() ? text : words;
}

QString EngineText(const quorvane::TableText& text) {
    QString words;
    text.ForEachPiece([&words](const auto& piece) {
        if constexpr (std::is_same_v<std::decay_t<decltype(piece)>, int>)
            words += QString::number(piece);
        else
            words += EngineWords(piece);
    });
    return words;
}

} // namespace language
