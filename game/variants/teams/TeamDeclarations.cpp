#include "variants/teams/TeamDeclarations.h"

#include "Cards.h"
#include "Words.h"

#include <algorithm>
#include <bit>
#include <string>
#include <string_view>

namespace quorvane {

namespace {

constexpr int CarreSlot = 0;
constexpr int CarreRows = 6;

// [rank row 1..6 of FourKindFlag: J, 9, A, 10, K, Q] the rank's offset among a suit's deal codes
// and the carré's points; its weight is 32 for the jacks, halved row after row.
constexpr int CarreOffset[CarreRows + 1] = {0, 3, 5, 0, 4, 1, 2};
constexpr int CarrePoints[CarreRows + 1] = {0, 200, 150, 100, 100, 100, 100};
constexpr int CarreWeight(int row) {
    return 32 >> (row - 1);
}

// A length of sequence in the slots: its first and second slot (the kind written there is its
// length), its points and the seat's top key of that length.
struct SequenceKind {
    int Length;
    int Slot;
    int SecondSlot;
    int Points;
    PerSeat GameState::*TopKey;
};
constexpr SequenceKind SequenceKinds[] = {
    {5, 1, 1, 100, &GameState::CentTopKey}, // eight cards never hold two cents
    {4, 2, 3, 50, &GameState::CinquanteTopKey},
    {3, 4, 5, 20, &GameState::TierceTopKey},
};
constexpr int LongestSequence = 5;
constexpr int ShortestSequence = 3;

const SequenceKind& KindOfLength(int length) {
    return SequenceKinds[LongestSequence - length];
}

// The points of a kind written in a sequence slot: its length.
int SequencePoints(int kind) {
    return kind == 0 ? 0 : KindOfLength(kind).Points;
}

// The deal codes seat 1..4 holds, as a set.
CodeSet HeldDealCodes(const GameState& state, int seat) {
    CodeSet held = 0;
    for (const int row : RowsOf(seat))
        held |= CodeBit(state.DealCards[row][seat]);
    return held;
}

// The four cards of the rank of carré row 1..6: one deal code in each suit's block of eight.
bool HoldsCarre(CodeSet held, int row) {
    constexpr CodeSet AcesOfEverySuit = 0x01010101u;
    const CodeSet fourCards = AcesOfEverySuit << CarreOffset[row];
    return (held & fourCards) == fourCards;
}

bool HoldsBelote(CodeSet held, int trump) {
    const int king = AceOf(trump) + 1;
    const CodeSet kingAndQueen = CodeBit(king) | CodeBit(king + 1);
    return (held & kingAndQueen) == kingAndQueen;
}

// Every sequence of the cards held, in the order found: the runs of each suit from its ace down,
// a run longer than a cent giving a cent of its top five cards and a sequence of the rest when
// three or more are left. Eight cards hold at most two.
std::array<DeclaredSequence, 2> SequencesHeld(CodeSet held) {
    std::array<DeclaredSequence, 2> found{};
    std::size_t count = 0;
    for (int suit = Coeur; suit <= Trefle; ++suit) {
        const unsigned suitCards = (held >> (8 * (suit - 1))) & 0xFFu; // bit 0 the ace .. bit 7 the seven
        for (int offset = 0; (suitCards >> offset) != 0;) {
            offset += std::countr_zero(suitCards >> offset);
            const int run = std::countr_one(suitCards >> offset);
            for (int left = run; left >= ShortestSequence; left -= LongestSequence)
                found[count++] = {std::min(left, LongestSequence), AceOf(suit) + offset + run - left};
            offset += run;
        }
    }
    return found;
}

// The sequences held, the strongest first: the longest, then the highest sequence key of its top
// card (its rank, then the trump and the suits after it); the empty ones last.
std::array<DeclaredSequence, 2> SortedSequences(CodeSet held, int trump) {
    std::array<DeclaredSequence, 2> sequences = SequencesHeld(held);
    const auto stronger = [trump](const DeclaredSequence& a, const DeclaredSequence& b) {
        if (a.Length != b.Length) return a.Length > b.Length;
        return a.Top != 0 && SequenceKeyOf(a.Top, trump) > SequenceKeyOf(b.Top, trump);
    };
    std::sort(sequences.begin(), sequences.end(), stronger);
    return sequences;
}

void AppendDeclaration(std::string& description, std::string_view words) {
    if (!description.empty()) description.append(QUORVANE_WORDS("Engine", " + "));
    description.append(words);
}

void FindCarres(GameState& state, int seat, CodeSet held) {
    state.DeclarationPoints[CarreSlot][seat] = 0;
    for (int row = 1; row <= CarreRows; ++row) {
        const bool holds = HoldsCarre(held, row);
        state.FourKindFlag[row][seat] = holds ? CarreWeight(row) : 0;
        if (!holds) continue;
        state.DeclarationPoints[CarreSlot][seat] += CarreWeight(row);
        AppendDeclaration(state.DeclarationDescription[seat], CarreWords(row));
    }
}

void FindSequences(GameState& state, int seat, CodeSet held) {
    for (const SequenceKind& kind : SequenceKinds) {
        state.DeclarationPoints[kind.Slot][seat] = 0;
        state.DeclarationPoints[kind.SecondSlot][seat] = 0;
        (state.*kind.TopKey)[seat] = 0;
    }
    for (const DeclaredSequence& sequence : SortedSequences(held, state.TrumpSuit)) {
        if (sequence.Length == 0) break;
        const SequenceKind& kind = KindOfLength(sequence.Length);
        const int slot = state.DeclarationPoints[kind.Slot][seat] == 0 ? kind.Slot : kind.SecondSlot;
        state.DeclarationPoints[slot][seat] = kind.Length;
        int& topKey = (state.*kind.TopKey)[seat];
        topKey = std::max(topKey, SequenceKeyOf(sequence.Top, state.TrumpSuit));
        AppendDeclaration(state.DeclarationDescription[seat], SequenceWords(sequence.Length, sequence.Top));
    }
}

// A seat's best declaration as the seats compare them: its strength (a carré above every sequence,
// by its weight; a sequence by its length, then its top card's rank; 0 for none) and whether it
// is in trump. Two seats' strengths are equal only for sequences as long and as high.
struct BestDeclaration {
    int Strength = 0;
    bool InTrump = false;
};

// A sequence key is 4 x the top card's rank (7 -> 0 .. A -> 7) + its suit's block, 4 for the trump.
constexpr int RankOfKey(int key) {
    return (key - 1) / 4;
}
constexpr bool KeyInTrump(int key) {
    return (key - 1) % 4 == 3;
}

BestDeclaration BestDeclarationOf(const GameState& state, int seat) {
    constexpr int CarreStrength = 100; // above every sequence: 10 x length + rank
    for (int row = 1; row <= CarreRows; ++row)
        if (state.FourKindFlag[row][seat] != 0) return {CarreStrength + CarreWeight(row), false};
    for (const SequenceKind& kind : SequenceKinds)
        if (const int key = (state.*kind.TopKey)[seat]; key != 0)
            return {10 * kind.Length + RankOfKey(key), KeyInTrump(key)};
    return {};
}

bool Outranks(const BestDeclaration& declaration, const BestDeclaration& best) {
    if (declaration.Strength != best.Strength) return declaration.Strength > best.Strength;
    return declaration.InTrump && !best.InTrump;
}

} // namespace

void FindTeamSeatDeclarations(GameState& state, int seat) {
    const CodeSet held = HeldDealCodes(state, seat);
    state.BelotePoints[seat] = HoldsBelote(held, state.TrumpSuit) ? 20 : 0;
    state.DeclarationDescription[seat].clear();
    FindCarres(state, seat, held);
    FindSequences(state, seat, held);
}

std::array<DeclaredSequence, 2> TeamDeclaredSequencesOf(const GameState& state, int seat) {
    return SortedSequences(HeldDealCodes(state, seat), state.TrumpSuit);
}

void ValueTeamSeatDeclarations(GameState& state, int seat) {
    int& carres = state.DeclarationPoints[CarreSlot][seat];
    const int weights = carres;
    carres = 0;
    for (int row = 1; row <= CarreRows; ++row)
        carres += (weights & CarreWeight(row)) != 0 ? CarrePoints[row] : 0;
    for (int slot = CarreSlot + 1; slot < static_cast<int>(state.DeclarationPoints.size()); ++slot) {
        int& kind = state.DeclarationPoints[slot][seat];
        kind = SequencePoints(kind);
    }
    const int sum = DeclarationSum(state, seat);
    state.DeclarationPointsText[seat] = sum != 0 ? std::to_string(sum) : NoPointsText;
}

int TeamBestDeclarer(const GameState& state) {
    int best = 0;
    BestDeclaration strongest;
    // In playing order from the first to lead: a later seat must beat the declaration kept.
    for (int turn = 0; turn < SeatCount; ++turn) {
        const int seat = (state.DealOpener + SeatCount - 1 + turn) % SeatCount + 1;
        const BestDeclaration declaration = BestDeclarationOf(state, seat);
        if (Outranks(declaration, strongest)) {
            best = seat;
            strongest = declaration;
        }
    }
    return best;
}

} // namespace quorvane
