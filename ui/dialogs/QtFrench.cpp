#include "dialogs/QtFrench.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool SpeakQtInFrench() {
    const QLocale french(QLocale::French, QLocale::France);
    QLocale::setDefault(french);
    // "qt" gathers the translations of every Qt module installed (qtbase, qtmultimedia...).
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(french, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
