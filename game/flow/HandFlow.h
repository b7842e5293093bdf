// The flow of a hand on the state alone: dealing, completing the deal, playing a card, ending a
// trick and starting a match, each step written once. The engine's stages run the steps one by one
// and put the table's texts, pictures, sounds and pauses between them; the expert's search and its
// deal judge run them straight through, and the simulator deals its single decisions' deals with
// the same dealing step. The hand's scoring is ScorePlayedHand, whose steps the engine's ScoreHand
// runs one by one too.
#pragma once

#include "GameState.h"
#include "Random.h"

namespace quorvane {

// Draws the 32 cards of a deal from `random` (random(32) + 1, a code already drawn is drawn again)
// and puts each in its place (PlaceDrawnCard); DealtFlag marks the codes drawn. The new deal must
// start from empty DealTables.
void DealShuffledCards(GameState& state, RandomSource& random);

// The deal of a contract bid in an auction: the 32 cards drawn as DealShuffledCards draws them, eight to each
// seat by three, two and three from the opener Speaker (AuctionDealtPlace), all in DealCards, sorted
// ascending; no reserve, no turned card.
void DealAuctionCards(GameState& state, RandomSource& random);

// Every seat's declarations found in its eight sorted deal codes (FindSeatDeclarations).
void FindEveryDeclaration(GameState& state);

// Every seat's declarations valued, the belote's holder kept in BeloteSeat, and only the
// declarations that count left (the variant's DeclarationsCount: the best declarer's, in teams
// his partner's too). Returns the best declarer 1..4, 0 when nobody declared.
int CompareDeclarations(GameState& state);

// The hands made ready for the play: each seat's HandTable sorted by descending play code, its
// trumps counted.
void OrderHandsForPlay(GameState& state);

// The deal completed for `taker` 1..4 once TrumpSuit is fixed, as a new deal completes it: every
// seat gets its reserve (the taker the turned card), the cards are sorted and renumbered, the
// declarations found and compared, the hands ordered, and the opener DealOpener is to lead the
// first trick.
void CompleteHand(GameState& state, int taker);

// The deal made ready for the play once its auction gave a contract: the last bidder
// takes with his suit as trump (or sans atout, or tout atout: SetContractTrump), and the deal goes
// on as CompleteHand's, without reserves.
void CompleteAuctionHand(GameState& state);

// The card in row `row` of the seat to play (ComputerTurn + 1) is played: CardIndex becomes
// `row`, the card memory notes it and it is judged on the trick. True when it becomes the trick's
// best card (then MakeBestCard).
bool JudgePlayedCard(GameState& state, int row);

// The card in row CardIndex of the seat to play becomes the trick's best card, the seat its holder.
void MakeBestCard(GameState& state);

// The judged card is laid on the trick (LayCardOnTrick) and, unless it is the trick's fourth card,
// the turn passes to the next seat. True when the trick is complete.
bool LayCardAndPassTurn(GameState& state);

// The complete trick goes to its holder (CollectTrick), who leads the next one. True when it was
// the hand's eighth trick: nobody leads then.
bool GiveTrickToHolder(GameState& state);

// The card in row `row` of the seat to play is played through the steps above, to the end of the
// trick when it is the fourth card.
void PlayCard(GameState& state, int row);

// The whole scoring of a hand once its eighth trick is over, without a table: the variant's
// MarkTricklessHand, CountHandPoints, then SettleHand; MatchScore receives the hand.
void ScorePlayedHand(GameState& state);

// A new match: no winner, no score, no points in suspense nor kept from the last hand
// (HandPointsOf: the bonus of a taker held in suspense, which would count in the next hand), and
// the human to open the first deal.
void StartNewMatch(GameState& state);

} // namespace quorvane
