// Declarations: belote, carrés and sequences found in every seat's cards, valued and compared.
// The engine runs them in EngineDeal.cpp (FindDeclarations, AnnounceDeclarations).
//
// The search reads each seat's eight deal codes in DealCards, sorted ascending, and their
// SequenceKey in the same cells. The slots of DeclarationPoints first hold the kinds found
// (0: sum of the carré weights J 32, 9 16, A 8, 10 4, K 2, Q 1; 1: 5 for a cent; 2, 3: 4 for a
// cinquante; 4, 5: 3 for a tierce), then the points once valued.
// These are the game's own; a variant may count them its own way (Variant::FindSeatDeclarations
// and the others).
#pragma once

#include "GameState.h"

#include <array>
#include <string>
#include <string_view>

namespace quorvane {

// The declaration points text of a seat that declares nothing.
inline const std::string NoPointsText = "0";

// Name of the top card of a sequence, deal code 1..32 of an A, K, Q, J, 10 or 9:
// for instance 17 gives "à l'As de Pique".
std::string SequenceTopName(int dealCode);

// The words of the carré of rank row 1..6 of FourKindFlag (J, 9, A, 10, K, Q): "Carré de valets"...
std::string_view CarreWords(int rankRow);

// The words of a sequence of `length` 3..5 whose top card is deal code `top`: "Tierce: au Roi de Coeur".
std::string SequenceWords(int length, int top);

// Looks at the eight cards of seat 1..4: sets its BelotePoints, FourKindFlag, the kinds in its
// DeclarationPoints slots, its top keys and its DeclarationDescription. The scratch fields
// (RankCount, FourKindCount, SequenceStart, SecondSequenceStart and the two declaration texts) are
// used on the way; the texts and FourKindCount are left empty.
void FindSeatDeclarations(GameState& state, int seat);

// A sequence a seat declares: its length 3 (tierce), 4 (cinquante) or 5 (cent) and the deal code
// of its top card; length and top 0 for none.
struct DeclaredSequence {
    int Length = 0;
    int Top = 0;
    bool operator==(const DeclaredSequence&) const = default;
};

// The sequences seat 1..4 declares with the eight cards of its DealCards (sorted ascending): the
// strongest first, then the one beside it; beside one carré only a tierce, beside two none.
// The same search as FindSeatDeclarations, which it leaves untouched.
std::array<DeclaredSequence, 2> DeclaredSequencesOf(const GameState& state, int seat);

// What a declaring seat's line says before the comparison, chosen by the start of its description:
// "Carré trop faible", "Cent trop faible", "Cinquante trop faible", "Tierce trop faible", or "".
std::string_view TooWeakMessage(std::string_view description);

// Turns the kinds in the slots of seat 1..4 into points and sets its DeclarationPointsText to their
// sum ("0" when it holds nothing).
void ValueSeatDeclarations(GameState& state, int seat);

// The sum of the six DeclarationPoints slots of seat 1..4: once the declarations are compared,
// the declaration points of the seat (only the best declarer has any).
int DeclarationSum(const GameState& state, int seat);

// The best declarer 1..4 once every seat's slots hold points, or 0 when nobody declared: the
// strongest carré, else the highest top key of a cent, else of a cinquante, else of a tierce.
int BestDeclarer(const GameState& state);

// The declaration points of seat 1..4 become 0: its declarations do not count.
void ClearDeclarationPoints(GameState& state, int seat);

} // namespace quorvane
