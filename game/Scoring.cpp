#include "Scoring.h"

#include "Cards.h"
#include "Engine.h"

namespace quorvane {

int MatchWinnerOf(const GameState&) { return 0; }

Engine::Stage Engine::ScoreHand() { return Stage::End; }
Engine::Stage Engine::CheckMatchEnd() { return Stage::End; }

Engine::Stage Engine::NewMatch() {
    State.MatchWinner = 0;
    ResetMatchDisplay();
    State.Speaker = 1;
    State.TourNumber = 0;
    State.Taker = 0;
    State.DealOpener = 1;
    State.DisputedPoints = 0;
    State.MatchScore = {};
    return Stage::NewDeal;
}

void Engine::ResetMatchDisplay() {
    for (int row = 1; row <= 8; ++row)
        table_.ShowCard(HandImage(row), CardBack);
    table_.ShowCard("Image13", CardBack);
    table_.SetText(ScoreLine(1), " 1 - SCORE de " + State.PlayerName + " = 0000");
    for (int seat = 2; seat <= SeatCount; ++seat)
        table_.SetText(ScoreLine(seat),
                       " " + std::to_string(seat) + " - SCORE de " + ComputerName(seat) + " = 0000");
}

} // namespace quorvane
