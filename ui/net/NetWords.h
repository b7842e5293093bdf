// What the server says (its reasons, its news), in the language the game speaks. The server sends
// French words with their template and arguments (docs/PROTOCOL.md): the template is translated as
// the game's own texts are, its arguments (names, numbers, what the player typed) filled in as they
// are. A card refused by a rule of play is said in the local table's words for that rule.
#pragma once

#include "view/SeatView.h"

#include <QString>

namespace quorvane {
class Variant;
}

// The words `said` in the language spoken, at a table of `variant` (none before it is told). Words
// of a template this game does not know (a newer server's) come in French, as sent.
QString NetWordsSpoken(const quorvane::SaidWords& said, const quorvane::Variant* variant);
