// The page of the rules in the help window ("Les règles en tableaux"): the cards' ranks and points
// at trump and in a plain suit, the declarations' points, and a hand of each variant scored, worked
// out from the game's own rules and played by its own engine so that they cannot drift from the game.
#pragma once

#include <QString>

// The address the help page links the rules page by.
inline const QString RulesPageAddress = QStringLiteral("regles");

// The rules page in HTML.
QString RulesPageHtml();
