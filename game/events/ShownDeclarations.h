// The declarations as the table shows them once they are compared, as values: what each seat's
// declaration line tells, who is the best declarer and who holds the belote. What every player
// saw of the declarations, for the displays, the journal and the expert alike.
#pragma once

#include "Declarations.h"
#include "GameState.h"

#include <array>

namespace quorvane {

// The kind of a seat's first declaration, the one its line names when it does not count
// ("Tierce trop faible"...).
enum class DeclarationKind { None, Tierce, Cinquante, Cent, Carre };

// What the declaration line of one seat shows once the declarations are compared.
struct ShownLine {
    DeclarationKind Kind = DeclarationKind::None; // its first declaration; None: it declared nothing
    bool Counts = false;                          // the best declarer's line: his declarations count
    // Only on the line that counts:
    int CarreWeights = 0;                        // his carrés, as the sum of their weights (FourKindFlag)
    std::array<DeclaredSequence, 2> Sequences{}; // his sequences, the strongest first
    int Points = 0;                              // his declaration points
    bool operator==(const ShownLine&) const = default;
};

struct ShownDeclarations {
    int Best = 0;                     // the best declarer 1..4, 0 when nobody declared
    int BeloteSeat = 0;               // the seat 1..4 holding the trump king and queen, 0 for none
    std::array<ShownLine, 5> Lines{}; // [seat 1..4]
};

// The line of seat 1..4 once the declarations are found and valued, `best` 1..4 the best
// declarer or 0 (before the declarations that do not count are emptied or after it).
ShownLine ShownDeclarationLine(const GameState& state, int seat, int best);

// Every line, the best declarer and the belote, once the declarations are compared.
ShownDeclarations ShownDeclarationsOf(const GameState& state, int best);

} // namespace quorvane
