#include "expert/SeatKnowledge.h"

#include "Declarations.h"
#include "TrickPlay.h"
#include "contracts/SansToutAtout.h"
#include "variants/VariantRules.h"

#include <algorithm>

namespace quorvane {

namespace {

// [rank row 1..6 of FourKindFlag: J, 9, A, 10, K, Q] the rank's place in a block of deal codes,
// and the carré's weight
constexpr int CarreRankOffset[7] = {0, 3, 5, 0, 4, 1, 2};
constexpr int CarreWeight[7] = {0, 32, 16, 8, 4, 2, 1};

// The best declarer 1..4 as his line showed it once the declarations were compared: the first seat
// whose declarations count (in teams his partner's may count too); 0 when nobody declared.
int ShownBestDeclarer(const GameState& state) {
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (DeclarationSum(state, seat) > 0) return seat;
    return 0;
}

// Empties what the other seats hold from the state: their rows of the card tables, the counts and
// the details of their declarations. What every player saw stays: the cards played, the bids, the
// belote holder, the points and carrés of the declarations that count, the scores.
void HideOtherSeats(GameState& state, int seat) {
    for (int other = 1; other <= SeatCount; ++other) {
        if (other == seat) continue;
        for (const int row : RowsOf(other)) {
            state.DealCards[row][other] = 0;
            state.HandTable[row][other] = 0;
            state.CardPoints[row][other] = 0;
            state.SequenceKey[row][other] = 0;
        }
        for (PerSeat& suit : state.GoodCardCount)
            suit[other] = 0;
        if (DeclarationSum(state, other) == 0)
            for (PerSeat& rank : state.FourKindFlag)
                rank[other] = 0;
        state.TrumpCount[other] = 0;
        state.CentTopKey[other] = 0;
        state.CinquanteTopKey[other] = 0;
        state.TierceTopKey[other] = 0;
    }
    // What the declaration search left of the last seat it looked at.
    state.RankCount = {};
    state.SequenceStart = 0;
    state.SecondSequenceStart = 0;
    state.DealtFlag = {};
    state.CardIndex = 0;
    // The texts play no part in a decision: left empty, the deals drawn are copied cheaply.
    state.PlayerName.clear();
    state.StartFolder.clear();
    state.DeclarationText.clear();
    state.SecondDeclarationText.clear();
    state.DeclarationDescription = {};
    state.DeclarationPointsText = {};
}

// The seat holding a trick when its card `card` 1..32 of the hand (in the order played) was put on it.
int HolderBefore(const GameState& state, int first, int card) {
    int best = state.PlayOrder[first];
    for (int before = first + 1; before < card; ++before)
        if (BeatsOnTrick(state, state.PlayOrder[before], best)) best = state.PlayOrder[before];
    return state.PlayedBy[best];
}

// In sans atout and tout atout, what card `card` 1..32 of the hand tells of its player's hand past
// his following the suit led or not: in tout atout, a card of the suit led below the trick's best
// one says he holds none above it; nothing in sans atout, where nobody need go above.
CodeSet ContractPlayShowed(const GameState& state, int first, int card) {
    const int code = state.PlayOrder[card];
    if (state.SansOrToutAtout != ToutAtout || !SameBlock(code, state.PlayOrder[first])) return 0;
    int best = 0;
    for (int before = first; before < card; ++before)
        if (SameBlock(state.PlayOrder[before], code)) best = std::max(best, state.PlayOrder[before]);
    return code < best ? BlockCodesOf(code) & CodesBetween(best + 1, 32) : 0;
}

// What the cards played so far tell of the hands: a seat that did not follow the suit led lacks
// it, one that neither followed nor trumped holds no trump, and one that played a trump below the
// highest trump on the trick holds none above it (in sans atout and tout atout, ContractPlayShowed). In
// teams a seat whose partner held a plain-suit trick was free to play anything: only its missing the suit
// led is told.
void NoteWhatPlaysShowed(SeatKnowledge& knowledge) {
    const GameState& state = knowledge.Seen;
    const int played = CardsPlayed(state);
    for (int card = 1; card <= played; ++card) {
        const int first = 4 * ((card - 1) / 4) + 1;
        if (card == first) continue;
        const int led = state.PlayOrder[first];
        const int code = state.PlayOrder[card];
        const int seat = state.PlayedBy[code];
        CodeSet& impossible = knowledge.Impossible[seat];
        if (!SameBlock(code, led)) impossible |= BlockCodesOf(led);
        if (state.SansOrToutAtout != 0) {
            impossible |= ContractPlayShowed(state, first, card);
            continue;
        }
        if (RulesOf(state).PlaysInTeams() && !IsTrump(led) &&
            HolderBefore(state, first, card) == PartnerOf(seat))
            continue;
        int high = 0;
        for (int before = first; before < card; ++before)
            high = std::max(high, state.PlayOrder[before]);
        if (!SameBlock(code, led) && !IsTrump(code)) impossible |= TrumpCodes;
        if (IsTrump(code) && IsTrump(high) && code < high) impossible |= CodesBetween(high + 1, 32);
    }
}

// The play codes the best declarer's line names, all known to be his: the four cards of each of
// his carrés and the cards of each of his sequences, from its top card down.
CodeSet DeclaredCodes(const ShownLine& line, int trump) {
    CodeSet codes = 0;
    const auto declare = [&](int dealCode) { codes |= CodeBit(PlayCodeOf(dealCode, trump)); };
    for (int rank = 1; rank <= 6; ++rank)
        if ((line.CarreWeights & CarreWeight[rank]) != 0)
            for (int suit = Coeur; suit <= Trefle; ++suit)
                declare(AceOf(suit) + CarreRankOffset[rank]);
    for (const DeclaredSequence& sequence : line.Sequences)
        for (int card = sequence.Top; card < sequence.Top + sequence.Length; ++card)
            declare(card);
    return codes;
}

} // namespace

int CardsPlayed(const GameState& state) {
    return 4 * (state.TrickNumber - 1) + state.TrickPosition - 1;
}

SeatKnowledge PlayKnowledge(const GameState& state, int seat, const SeatLevels& levels) {
    SeatKnowledge knowledge;
    knowledge.Seat = seat;
    for (int other = 2; other <= SeatCount; ++other)
        knowledge.PlaysByTheRules[other] = other != seat && levels[other] == Level::Classique;
    knowledge.Seen = state;
    HideOtherSeats(knowledge.Seen, seat);
    for (int other = 1; other <= SeatCount; ++other)
        knowledge.CardsLeft[other] = 8;
    for (int code = 1; code <= 32; ++code)
        if (state.PlayedBy[code] != 0) --knowledge.CardsLeft[state.PlayedBy[code]];
    const CodeSet played = [&] {
        CodeSet codes = 0;
        for (int code = 1; code <= 32; ++code)
            codes |= state.PlayedBy[code] != 0 ? CodeBit(code) : 0;
        return codes;
    }();
    knowledge.Known[seat] = HeldCodes(state, seat);
    // The belote was announced for its holder before the first card: he holds the trump queen and
    // king. The turned card, which everybody saw, went to the taker, whichever round he took in.
    if (state.BeloteSeat != 0 && state.BeloteSeat != seat)
        knowledge.Known[state.BeloteSeat] |= (CodeBit(TrumpQueen) | CodeBit(TrumpKing)) & ~played;
    if (state.Taker != seat && state.TurnedUpCard != 0)
        knowledge.Known[state.Taker] |= CodeBit(PlayCodeOf(state.TurnedUpCard, state.TrumpSuit)) & ~played;
    const int best = ShownBestDeclarer(state);
    for (int other = 1; other <= SeatCount; ++other) {
        knowledge.DeclarationLines[other] = ShownDeclarationLine(state, other, best);
        if (other != seat && knowledge.DeclarationLines[other].Counts)
            knowledge.Known[other] |=
                DeclaredCodes(knowledge.DeclarationLines[other], state.TrumpSuit) & ~played;
    }
    NoteWhatPlaysShowed(knowledge);
    for (int other = 1; other <= SeatCount; ++other)
        knowledge.Impossible[other] &= ~knowledge.Known[other];
    return knowledge;
}

SeatKnowledge BiddingKnowledge(const GameState& state, int seat) {
    SeatKnowledge knowledge;
    knowledge.Seat = seat;
    knowledge.Seen = state;
    HideOtherSeats(knowledge.Seen, seat);
    // The seat's own reserve is not known before the deal is completed; the turned card is, in its
    // place as seat 4's last reserve card.
    for (const int row : RowsOf(seat))
        knowledge.Seen.CardPoints[row][seat] = 0;
    knowledge.Seen.CardPoints[TurnedCardRow][SeatCount] = state.TurnedUpCard;
    return knowledge;
}

} // namespace quorvane
