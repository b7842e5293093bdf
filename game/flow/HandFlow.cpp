/*
 * Deals the 32 cards, readies each hand for play, plays cards one at a time and scores the
 * finished hand, all on one shared GameState. A hand is dealt by DealShuffledCards or
 * DealAuctionCards, readied by CompleteHand or CompleteAuctionHand, played by repeated PlayCard
 * calls and then scored by ScorePlayedHand. CardIndex and DealtFlag serve as scratch fields shared
 * between these steps, and ComputerTurn holds the seat to play minus one.
 */
#include "flow/HandFlow.h"

#include "Cards.h"
#include "DealAndBidding.h"
#include "Declarations.h"
#include "GameEvents.h"
#include "TrickPlay.h"
#include "auction/AuctionDeal.h"
#include "contracts/SansToutAtout.h"
#include "variants/VariantRules.h"

namespace quorvane {

namespace {

// Draw `draw` 1..32 of the shuffle: random(32) + 1, a code already drawn drawn again.
int DrawDealCode(GameState& state, RandomSource& random, int draw) {
    state.CardIndex = draw;
    int dealCode = random.Random(32) + 1;
    // Rejection sampling: a code already dealt is redrawn, so DealtFlag must be clear before draw
    // 1. By draw 32 only one code is left, and each try hits it with chance 1/32.
    while (state.DealtFlag[dealCode] == 1)
        dealCode = random.Random(32) + 1;
    state.DealtFlag[dealCode] = 1;
    return dealCode;
}

// Every hand once its eight cards are dealt and its trump known: the cards sorted and ranked for
// the trump, the declarations found and compared, the hands ordered and the first trick started.
void ReadyHandForPlay(GameState& state) {
    SortDealtCards(state);
    RenumberForContract(state);
    FindEveryDeclaration(state);
    CompareDeclarations(state);
    OrderHandsForPlay(state);
    StartFirstTrick(state);
}

} // namespace

void DealShuffledCards(GameState& state, RandomSource& random) {
    for (int draw = 1; draw <= 32; ++draw)
        PlaceDrawnCard(state, draw, DrawDealCode(state, random, draw));
    // CardIndex only tracked the draw, so it is reset once the deal ends.
    state.CardIndex = 0;
}

void DealAuctionCards(GameState& state, RandomSource& random) {
    for (int draw = 1; draw <= 32; ++draw) {
        const DealtPlace place = AuctionDealtPlace(draw, state.Speaker);
        state.DealCards[place.Row][place.Seat] = DrawDealCode(state, random, draw);
    }
    state.CardIndex = 0;
    SortDealtCards(state);
}

void FindEveryDeclaration(GameState& state) {
    const Variant& rules = RulesOf(state);
    for (int seat = 1; seat <= SeatCount; ++seat)
        rules.FindSeatDeclarations(state, seat);
}

int CompareDeclarations(GameState& state) {
    const Variant& rules = RulesOf(state);
    for (int seat = 1; seat <= SeatCount; ++seat) {
        rules.ValueSeatDeclarations(state, seat);
        // If several seats hold belote points, the last seat in 1..4 is the one kept.
        if (state.BelotePoints[seat] > 0) state.BeloteSeat = seat;
    }
    const int best = rules.BestDeclarer(state);
    if (best == 0) return best;
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (!rules.DeclarationsCount(seat, best)) ClearDeclarationPoints(state, seat);
    return best;
}

void OrderHandsForPlay(GameState& state) {
    SortHandTable(state);
    CountTrumps(state);
}

void CompleteHand(GameState& state, int taker) {
    state.Taker = taker;
    CompleteDeal(state, taker);
    ReadyHandForPlay(state);
}

void CompleteAuctionHand(GameState& state) {
    state.Taker = state.Auction.Taker;
    SetContractTrump(state, state.Auction.Suit);
    ReadyHandForPlay(state);
}

bool JudgePlayedCard(GameState& state, int row) {
    // CardIndex is set to the row so that MakeBestCard reads the same card.
    state.CardIndex = row;
    const int card = state.HandTable[row][state.ComputerTurn + 1];
    NoteCardPlayed(state);
    return JudgeCardOnTrick(state, card);
}

void MakeBestCard(GameState& state) {
    const int seat = state.ComputerTurn + 1;
    state.TrickBestCard = state.HandTable[state.CardIndex][seat];
    state.TrickHolder = seat;
}

bool LayCardAndPassTurn(GameState& state) {
    LayCardOnTrick(state);
    // After the fourth card TrickPosition stays at 4 and the turn does not move on; the trick is
    // collected next.
    if (state.TrickPosition == 4) return true;
    ++state.TrickPosition;
    // NextSeat takes and gives a seat 1..4, so the turn is shifted by one on each side.
    state.ComputerTurn = NextSeat(state.ComputerTurn + 1) - 1;
    return false;
}

bool GiveTrickToHolder(GameState& state) {
    CollectTrick(state);
    // Once TrickNumber goes past 8 the hand is over; until then, whoever took the trick leads the
    // next one.
    if (state.TrickNumber > 8) return true;
    state.ComputerTurn = state.TrickHolder - 1;
    return false;
}

void PlayCard(GameState& state, int row) {
    if (JudgePlayedCard(state, row)) MakeBestCard(state);
    if (LayCardAndPassTurn(state)) GiveTrickToHolder(state);
}

void ScorePlayedHand(GameState& state) {
    const Variant& rules = RulesOf(state);
    rules.MarkTricklessHand(state);
    rules.CountHandPoints(state);
    // The result is filled in by SettleHand and then discarded, because only the changes to the
    // state are needed.
    HandResult result; // what the table would be told: not needed without one
    rules.SettleHand(state, result);
}

void StartNewMatch(GameState& state) {
    state.MatchWinner = 0;
    state.DisputedPoints = 0;
    state.HandPointsOf = {};
    state.MatchScore = {};
    state.Speaker = 1;
    state.TourNumber = 0;
    state.Taker = 0;
    state.DealOpener = 1;
}

} // namespace quorvane
