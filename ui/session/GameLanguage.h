// The language the game speaks: French, its own, or English. The player's desktop chooses it (the
// variables LANGUAGE, LC_ALL, LC_MESSAGES and LANG, read as the desktop's programs read them), the
// "Langue" of the "Affichage" window overrides the desktop, and `quorvane --langue en|fr` overrides
// both. A desktop that names no language, or French, gets French; any other language gets English.
#pragma once

#include "Table.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <string_view>

namespace language {

inline const QString French = QStringLiteral("fr");
inline const QString English = QStringLiteral("en");

// The language the desktop asks for, read through `variable` (a variable's value, empty when unset).
QString OfDesktop(const std::function<QString(const char*)>& variable);
// The language named after "--langue" in the program's arguments; empty when none is named. An
// unknown language is refused with a message in the language spoken.
struct Asked {
    QString Language;
    QString Refusal; // empty when the arguments are good
};
Asked OfArguments(const QStringList& arguments);
// The language to speak: the one asked on the command line, else the one kept in the settings,
// else the desktop's.
QString Chosen(const QString& asked, const QString& kept, const QString& desktop);

// Speaks `language` from now on: the game's texts and Qt's own (its buttons and dialogs), numbers
// written as its readers write them. False when a translation could not be loaded (the game then
// speaks French, its own words).
bool Speak(const QString& language);
// The language spoken now.
QString Spoken();
// Its locale: how its numbers are written and its words spoken aloud.
QLocale SpokenLocale();

// A text of the engine in the language spoken: the engine writes French, each of its texts marked
// QUORVANE_WORDS (game/Words.h); a text it did not mark (a name, a number) comes as it is. A text
// the engine made of marked texts joined by " + ", ": " or " de " (a seat's declarations: "Tierce:
// au Roi de Coeur + Carré de Dix") is translated part by part.
QString EngineWords(std::string_view french);
// A text the engine sends the table, each of its pieces in the language spoken.
QString EngineText(const quorvane::TableText& text);

} // namespace language
