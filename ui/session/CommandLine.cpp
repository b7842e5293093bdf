#include "session/CommandLine.h"

#include <QObject>

#ifndef QUORVANE_VERSION
#define QUORVANE_VERSION "0"
#endif

QString CommandLineHelp() {
    return QObject::tr("Usage : quorvane [option]\n"
                       "Quorvane Belote, la belote contre CESAR, MARIUS et PANISSE.\n"
                       "\n"
                       "  --langue en|fr   le jeu en anglais ou en français\n"
                       "  --apprendre      la leçon « Apprendre à jouer » d'abord\n"
                       "  --data-folder    écrit le dossier des sons et de la page d'aide\n"
                       "  --help           écrit ces options\n"
                       "  --version        écrit la version du jeu\n");
}

QString VersionLine() {
    return QStringLiteral("quorvane %1").arg(QLatin1String(QUORVANE_VERSION));
}
