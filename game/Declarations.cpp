#include "Declarations.h"

#include "Cards.h"
#include "Words.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

namespace quorvane {

namespace {

constexpr int CarreSlot = 0;
constexpr int SlotCount = 6;

// The carrés from the strongest, as the rows 1..6 of FourKindFlag: the rank as an index of
// RankCount (1 A, 2 K, 3 Q, 4 J, 5 10, 6 9), the weight, and the words.
struct CarreRank {
    int Rank;
    int Weight;
    const char* Text;
};
constexpr CarreRank CarreRanks[7] = {{0, 0, ""},
                                     {4, 32, QUORVANE_WORDS("Engine", "Carré de valets")},
                                     {6, 16, QUORVANE_WORDS("Engine", "Carré de Neufs")},
                                     {1, 8, QUORVANE_WORDS("Engine", "Carré d'As")},
                                     {5, 4, QUORVANE_WORDS("Engine", "Carré de Dix")},
                                     {2, 2, QUORVANE_WORDS("Engine", "Carré de Rois")},
                                     {3, 1, QUORVANE_WORDS("Engine", "Carré de Dames")}};

// A kind of sequence: its slot as first and as second declaration, the kind written in the slot,
// its words and the seat's top key it sets.
struct SequenceKind {
    int Slot;
    int SecondSlot;
    int Kind;
    const char* Name;
    PerSeat GameState::*TopKey;
};
constexpr SequenceKind Cent{1, 1, 5, QUORVANE_WORDS("Engine", "Cent"),
                            &GameState::CentTopKey}; // never a second sequence
constexpr SequenceKind Cinquante{2, 3, 4, QUORVANE_WORDS("Engine", "Cinquante"), &GameState::CinquanteTopKey};
constexpr SequenceKind Tierce{4, 5, 3, QUORVANE_WORDS("Engine", "Tierce"), &GameState::TierceTopKey};

const SequenceKind& KindOfLength(int length) {
    if (length == 5) return Cent;
    return length == 4 ? Cinquante : Tierce;
}

// A sequence found in a seat's rows: its length, the deal code of its top card and its first row
// 1..8 in the seat's block. Start 0 = none.
struct Sequence {
    int Length = 0;
    int Start = 0;
    int Window = 0;
};

// Where the second sequence is looked for beside a first one: by the first's length and first
// row, the length and first row of the second, in the order they are tried.
struct SecondSearch {
    int FirstLength;
    int FirstWindow;
    int Length;
    int Window;
};
// After a cent in rows 2-6 or 3-7, a cinquante in rows 3-6, or a tierce from row 4 on, none is.
constexpr SecondSearch SecondSearches[] = {
    // after a cent
    {5, 1, 3, 6},
    {5, 4, 3, 1},
    // after a cinquante
    {4, 1, 4, 5},
    {4, 1, 3, 5},
    {4, 1, 3, 6},
    {4, 2, 3, 6},
    {4, 4, 3, 1},
    {4, 5, 3, 1},
    {4, 5, 3, 2},
    // after a tierce
    {3, 1, 3, 4},
    {3, 1, 3, 5},
    {3, 1, 3, 6},
    {3, 2, 3, 5},
    {3, 2, 3, 6},
    {3, 3, 3, 6},
};

// Deal code and sequence key in row 1..8 of the seat's block.
int CodeAt(const GameState& state, int seat, int row) {
    return state.DealCards[FirstRowOf(seat) + row - 1][seat];
}
int KeyAt(const GameState& state, int seat, int row) {
    return state.SequenceKey[FirstRowOf(seat) + row - 1][seat];
}

// A seat's eight rows as the search reads them: the deal code of each row, the deal codes held (a
// set of codes 1..32), and the length of the run that starts in each row, the rows below holding
// the next codes of the same suit (0 for an empty row). A run of `length` from a row is a sequence
// of that length whose top card is in that row.
struct SeatRows {
    std::array<int, RowsPerSeat + 2> Code{};      // [row 1..8], row 9 empty
    std::array<int, RowsPerSeat + 2> RunLength{}; // [row 1..8], row 9 empty
    CodeSet Held = 0;
    int LongestRun = 0; // the longest of the runs
};

SeatRows ReadSeatRows(const GameState& state, int seat) {
    SeatRows rows;
    for (int row = 1; row <= RowsPerSeat; ++row) {
        rows.Code[row] = CodeAt(state, seat, row);
        rows.Held |= CodeBit(rows.Code[row]);
    }
    // The rows are sorted and each code is held once, so the rows below a card hold the next codes
    // of its suit exactly when the seat holds them: the run is the unbroken start of the codes held
    // from this card to the seven of its suit.
    for (int row = 1; row <= RowsPerSeat; ++row) {
        const int code = rows.Code[row];
        const unsigned heldToTheSeven =
            code == 0 ? 0 : (rows.Held >> (code - 1)) & (0xFFu >> DealOffset(code));
        rows.RunLength[row] = std::countr_one(heldToTheSeven);
        rows.LongestRun = std::max(rows.LongestRun, rows.RunLength[row]);
    }
    return rows;
}

// Deal code of the top card of a run of `length` in the rows from `window`; 0 = none.
int RunTopInWindow(const SeatRows& rows, int window, int length) {
    return rows.RunLength[window] >= length ? rows.Code[window] : 0;
}

// Between two top cards of sequences: the higher card, then Coeur before Carreau before Pique
// before Trefle.
bool StrongerTop(int top, int other) {
    if (DealOffset(top) != DealOffset(other)) return DealOffset(top) < DealOffset(other);
    return SuitOfDealCode(top) < SuitOfDealCode(other);
}

// The strongest run of `length` the seat holds (StrongerTop), in the lowest rows it is found.
Sequence StrongestRun(const SeatRows& rows, int length) {
    Sequence strongest;
    for (int window = 1; window <= RowsPerSeat + 1 - length; ++window) {
        const int top = RunTopInWindow(rows, window, length);
        if (top != 0 && (strongest.Start == 0 || StrongerTop(top, strongest.Start)))
            strongest = {length, top, window};
    }
    return strongest;
}

// Belote: the trump king and queen.
bool HoldsBelote(const GameState& state, const SeatRows& rows) {
    const int king = 8 * (state.TrumpSuit - 1) + 2;
    const CodeSet kingAndQueen = CodeBit(king) | CodeBit(king + 1);
    return (rows.Held & kingAndQueen) == kingAndQueen;
}

// The cards of rank 1..6 (A, K, Q, J, 10, 9) the seat holds, one per suit at most.
int RankHeld(const SeatRows& rows, int rank) {
    int count = 0;
    for (int suit = Coeur; suit <= Trefle; ++suit)
        count += (rows.Held & CodeBit(AceOf(suit) + rank - 1)) != 0 ? 1 : 0;
    return count;
}

void CountRanks(GameState& state, const SeatRows& rows) {
    for (int rank = 1; rank <= 6; ++rank)
        state.RankCount[rank] = RankHeld(rows, rank);
}

void FindCarres(GameState& state, int seat) {
    state.FourKindCount = 0;
    state.DeclarationPoints[CarreSlot][seat] = 0;
    for (int row = 1; row <= 6; ++row) {
        const CarreRank& carre = CarreRanks[row];
        if (state.RankCount[carre.Rank] != 4) {
            state.FourKindFlag[row][seat] = 0;
            continue;
        }
        state.FourKindFlag[row][seat] = carre.Weight;
        state.DeclarationPoints[CarreSlot][seat] += carre.Weight;
        ++state.FourKindCount;
        if (state.FourKindCount == 2)
            state.SecondDeclarationText.assign(QUORVANE_WORDS("Engine", " + ")).append(carre.Text);
        else
            state.DeclarationText.assign(carre.Text);
    }
}

// Appends the name of the top card of a sequence (SequenceTopName) to `text`.
void AppendSequenceTopName(std::string& text, int dealCode) {
    static const char* const RankWords[6] = {
        QUORVANE_WORDS("Engine", "à l'As"),    QUORVANE_WORDS("Engine", "au Roi"),
        QUORVANE_WORDS("Engine", "à la Dame"), QUORVANE_WORDS("Engine", "au Valet"),
        QUORVANE_WORDS("Engine", "au Dix"),    QUORVANE_WORDS("Engine", "au Neuf")};
    text.append(RankWords[DealOffset(dealCode)])
        .append(QUORVANE_WORDS("Engine", " de "))
        .append(SuitName(SuitOfDealCode(dealCode)));
}

// Appends the words of a sequence to `text`: "Tierce: au Roi de Coeur".
void AppendSequenceWords(std::string& text, const SequenceKind& kind, int top) {
    text.append(kind.Name).append(QUORVANE_WORDS("Engine", ": "));
    AppendSequenceTopName(text, top);
}

void RecordFirstSequence(GameState& state, int seat, const Sequence& sequence) {
    const SequenceKind& kind = KindOfLength(sequence.Length);
    state.SequenceStart = sequence.Start;
    state.DeclarationPoints[kind.Slot][seat] = kind.Kind;
    (state.*kind.TopKey)[seat] = KeyAt(state, seat, sequence.Window);
    state.DeclarationText.clear();
    AppendSequenceWords(state.DeclarationText, kind, sequence.Start);
}

// A second sequence of the same kind as the first makes the top key the higher of the two.
void RecordSecondSequence(GameState& state, int seat, const Sequence& sequence, int firstLength) {
    const SequenceKind& kind = KindOfLength(sequence.Length);
    state.SecondSequenceStart = sequence.Start;
    state.DeclarationPoints[kind.SecondSlot][seat] = kind.Kind;
    state.SecondDeclarationText.assign(QUORVANE_WORDS("Engine", " + "));
    AppendSequenceWords(state.SecondDeclarationText, kind, sequence.Start);
    if (sequence.Length == firstLength) {
        int& topKey = (state.*kind.TopKey)[seat];
        topKey = std::max(topKey, KeyAt(state, seat, sequence.Window));
    }
}

// Beside one carré only a tierce is declared, carré cards included: the one in the lowest rows.
Sequence TierceBesideCarre(const SeatRows& rows) {
    for (int window = 1; window <= RowsPerSeat - 2; ++window)
        if (const int top = RunTopInWindow(rows, window, 3); top != 0) return {3, top, window};
    return {};
}

// The sequences of a seat without a carré: the strongest (the longest, then the highest), and a
// second one in the rows left beside it.
struct SequencePair {
    Sequence First;
    Sequence Second;
};

// Most hands hold no run of three: they are not searched.
SequencePair SearchSequences(const SeatRows& rows) {
    for (int length = std::min(5, rows.LongestRun); length >= 3; --length) {
        const Sequence first = StrongestRun(rows, length);
        if (first.Start == 0) continue;
        for (const SecondSearch& search : SecondSearches) {
            if (search.FirstLength != first.Length || search.FirstWindow != first.Window) continue;
            if (const int top = RunTopInWindow(rows, search.Window, search.Length); top != 0)
                return {first, {search.Length, top, search.Window}};
        }
        return {first, {}};
    }
    return {};
}

void FindSequences(GameState& state, int seat, const SeatRows& rows) {
    const SequencePair found = SearchSequences(rows);
    if (found.First.Start == 0) return;
    RecordFirstSequence(state, seat, found.First);
    if (found.Second.Start != 0) RecordSecondSequence(state, seat, found.Second, found.First.Length);
}

// The number of carrés among the cards held.
int CarresHeld(const SeatRows& rows) {
    int carres = 0;
    for (int rank = 1; rank <= 6; ++rank)
        carres += RankHeld(rows, rank) == 4 ? 1 : 0;
    return carres;
}

// Points of the carrés in slot 0, from the sum of their weights.
int CarrePoints(int weights) {
    if (weights == 48) // jacks and nines
        return 350;
    const bool single = (weights & (weights - 1)) == 0;
    if (weights & 32) return single ? 200 : 300;
    if (weights & 16) return single ? 150 : 250;
    return single ? 100 : 200;
}

// The seat whose key is greater than each of the three others', or 0.
int SeatAboveOthers(const PerSeat& keys) {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        bool above = true;
        for (int other = 1; other <= SeatCount; ++other)
            above = above && (other == seat || keys[seat] > keys[other]);
        if (above) return seat;
    }
    return 0;
}

// Turns the kinds in the slots of the seat into points: the first declaration, then a second one.
// False when the seat holds no first declaration (its slots are left as they are).
bool ValueSlots(GameState& state, int seat) {
    auto slot = [&state, seat](int index) -> int& { return state.DeclarationPoints[index][seat]; };
    if (slot(CarreSlot) != 0)
        slot(CarreSlot) = CarrePoints(slot(CarreSlot));
    else if (slot(Cent.Slot) == Cent.Kind)
        slot(Cent.Slot) = 100;
    else if (slot(Cinquante.Slot) == Cinquante.Kind)
        slot(Cinquante.Slot) = 50;
    else if (slot(Tierce.Slot) == Tierce.Kind)
        slot(Tierce.Slot) = 20;
    else
        return false;
    if (slot(Cinquante.SecondSlot) == Cinquante.Kind)
        slot(Cinquante.SecondSlot) = 50;
    else if (slot(Tierce.SecondSlot) == Tierce.Kind)
        slot(Tierce.SecondSlot) = 20;
    return true;
}

} // namespace

std::string SequenceTopName(int dealCode) {
    std::string name;
    AppendSequenceTopName(name, dealCode);
    return name;
}

std::string_view CarreWords(int rankRow) {
    return CarreRanks[rankRow].Text;
}

std::string SequenceWords(int length, int top) {
    std::string words;
    AppendSequenceWords(words, KindOfLength(length), top);
    return words;
}

void FindSeatDeclarations(GameState& state, int seat) {
    const SeatRows rows = ReadSeatRows(state, seat);
    state.BelotePoints[seat] = HoldsBelote(state, rows) ? 20 : 0;
    CountRanks(state, rows);
    FindCarres(state, seat);
    if (state.FourKindCount == 1) {
        if (const Sequence tierce = TierceBesideCarre(rows); tierce.Start != 0)
            RecordSecondSequence(state, seat, tierce, 0);
    } else if (state.FourKindCount == 0)
        FindSequences(state, seat, rows);
    // Written into the seat's text in place, which keeps its room from one deal to the next.
    state.DeclarationDescription[seat].assign(state.DeclarationText).append(state.SecondDeclarationText);
    state.DeclarationText.clear();
    state.SecondDeclarationText.clear();
    state.FourKindCount = 0;
}

std::array<DeclaredSequence, 2> DeclaredSequencesOf(const GameState& state, int seat) {
    const SeatRows rows = ReadSeatRows(state, seat);
    const int carres = CarresHeld(rows);
    if (carres == 1) {
        const Sequence tierce = TierceBesideCarre(rows);
        return {DeclaredSequence{tierce.Length, tierce.Start}, {}};
    }
    if (carres > 1) return {};
    const SequencePair found = SearchSequences(rows);
    return {DeclaredSequence{found.First.Length, found.First.Start},
            DeclaredSequence{found.Second.Length, found.Second.Start}};
}

std::string_view TooWeakMessage(std::string_view description) {
    if (description.starts_with("Car")) return QUORVANE_WORDS("Engine", "Carré trop faible");
    if (description.starts_with("Cen")) return QUORVANE_WORDS("Engine", "Cent trop faible");
    if (description.starts_with("Cin")) return QUORVANE_WORDS("Engine", "Cinquante trop faible");
    if (description.starts_with("Tie")) return QUORVANE_WORDS("Engine", "Tierce trop faible");
    return "";
}

void ValueSeatDeclarations(GameState& state, int seat) {
    const bool declares = ValueSlots(state, seat);
    if (declares)
        state.DeclarationPointsText[seat] = std::to_string(DeclarationSum(state, seat));
    else
        state.DeclarationPointsText[seat] = NoPointsText; // copied into the seat's text in place
}

int DeclarationSum(const GameState& state, int seat) {
    int sum = 0;
    for (int slot = 0; slot < SlotCount; ++slot)
        sum += state.DeclarationPoints[slot][seat];
    return sum;
}

int BestDeclarer(const GameState& state) {
    // A carré beats every sequence; two seats never hold the same carré.
    for (int row = 1; row <= 6; ++row)
        for (int seat = 1; seat <= SeatCount; ++seat)
            if (state.FourKindFlag[row][seat] != 0) return seat;
    // Keys are unique and 0 without a sequence of that length: the longest first sequence wins,
    // then the highest top card, then the trump suit and the suits after it.
    for (const SequenceKind* kind : {&Cent, &Cinquante, &Tierce})
        if (const int seat = SeatAboveOthers(state.*kind->TopKey); seat != 0) return seat;
    return 0;
}

void ClearDeclarationPoints(GameState& state, int seat) {
    for (int slot = 0; slot < SlotCount; ++slot)
        state.DeclarationPoints[slot][seat] = 0;
}

} // namespace quorvane
