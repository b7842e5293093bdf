#include "DealAndBidding.h"

#include "Cards.h"
#include "Engine.h"

namespace quorvane {

bool ComputerTakesTurnedCard(const GameState&, int) { return false; }
int ComputerSecondRoundSuit(const GameState&, int) { return 0; }
void CompleteDeal(GameState&, int) {}
void RenumberForTrump(GameState&) {}

Engine::Stage Engine::NewDeal() { return Stage::End; }
void Engine::ClearForNewDeal() {}
void Engine::ShuffleAndDeal() {}
void Engine::ShowFirstCards() {}
void Engine::TrumpFromTurnedCard() {}
void Engine::FirstBiddingRound() {}
void Engine::SecondBiddingRound() {}
void Engine::SortDealtHands() {}
void Engine::SortHands() {}
void Engine::AnnounceComputerTaker() {}

} // namespace quorvane
