// The engine's hand end and match end: capots and dedans shown, the hand scored, the winner
// announced and a new match started. The rules it runs are in Scoring.cpp.
#include "Engine.h"

#include "Cards.h"
#include "Scoring.h"
#include "flow/HandFlow.h"
#include "variants/VariantRules.h"

namespace quorvane {

namespace {

// The score line of a seat: " 2 - SCORE de CESAR = " and the score as shown.
TableText ScoreText(int seat, const std::string& name, TableText::Piece score) {
    return {" ", seat, QUORVANE_WORDS("Engine", " - SCORE de "), name, " = ", score};
}

} // namespace

Step<Engine::Stage> Engine::ScoreHand() {
    const PerSeat scoresBefore = State.MatchScore;
    HandResult& result = handResult_; // the tricks were counted as they ended
    const Variant& rules = RulesOf(State);
    for (int seat = 1; seat <= SeatCount; ++seat) {
        // The hand-total line of a seat still shows " " exactly when the seat won no trick.
        if (!rules.SeatIsCapot(State, seat)) continue;
        ShowText(SpeechLabel(seat), QUORVANE_WORDS("Engine", " CAPOT"));
        result.Capot[seat] = true;
    }
    rules.MarkTricklessHand(State);
    const int holder = State.TrickHolder;
    const int lastBonus = State.TricklessMark == TricklessMarkOn ? 0 : LastTrickBonus;
    result.LastTrickSeat = lastBonus > 0 ? holder : 0;
    ShowText(HandTotalLine(holder), HandTotalText(holder, State.HandPointsOf[holder] + lastBonus));
    co_await Pause();
    SetSpeechLabels(" ");

    rules.CountHandPoints(State);
    if (rules.TakerIsDedans(State)) {
        ShowText(SpeechLabel(State.Taker), QUORVANE_WORDS("Engine", " DEDANS"));
        result.Dedans = State.Taker;
    }
    co_await Pause();
    co_await Pause();
    SetSpeechLabels(" ");

    rules.SettleHand(State, result);
    for (int seat = 1; seat <= SeatCount; ++seat)
        result.Gain[seat] = State.MatchScore[seat] - scoresBefore[seat];
    events_->HandScored(State, result);
    result = {};
    co_return Stage::CheckMatchEnd;
}

Step<Engine::Stage> Engine::CheckMatchEnd() {
    for (int seat = 1; seat <= SeatCount; ++seat)
        ShowText(ScoreLine(seat), ScoreText(seat, SeatName(seat), State.MatchScore[seat]));
    State.TrumpsFallen = 0;
    State.MatchWinner = RulesOf(State).MatchWinner(State);
    if (State.MatchWinner == 0) {
        State.TrickNumber = 0;
        State.DialogAnswer = AnswerYes;
        co_return Stage::NewDeal;
    }
    // The winning points were made in this hand: the player reads its account before the winner
    // takes the table.
    co_await ReadWinningHand();
    if (RulesOf(State).PlaysInTeams())
        ShowText(TextId::ET14, QUORVANE_WORDS("Engine", "LES JOUEURS "), State.MatchWinner,
                 QUORVANE_WORDS("Engine", " ET "), PartnerOf(State.MatchWinner),
                 QUORVANE_WORDS("Engine", " GAGNENT"));
    else
        ShowText(TextId::ET14, QUORVANE_WORDS("Engine", "LE JOUEUR "), State.MatchWinner,
                 QUORVANE_WORDS("Engine", " EST LE MEILLEUR"));
    events_->MatchWon(State.MatchWinner, State.MatchScore);
    State.MatchScore = {};
    PlaySoundIfOn("E.wav");
    State.DialogAnswer =
        co_await Ask(Question::AnotherMatch, QUORVANE_WORDS("Engine", " On s'en fait une autre ?->"));
    if (State.DialogAnswer == AnswerNo) {
        // The player is done: nothing more is dealt, shown or heard.
        State.SoundOn = 0;
        table_.EndProgram();
        ended_ = true;
        co_return Stage::End;
    }
    co_return Stage::NewMatch;
}

Engine::Stage Engine::NewMatch() {
    StartNewMatch(State);
    // A match started again in the middle of a hand (the lesson's) counts none of its tricks.
    handResult_ = {};
    State.Variant = nextVariant_;
    ResetMatchDisplay();
    events_->MatchStarted();
    return Stage::NewDeal;
}

void Engine::ResetMatchDisplay() {
    for (int row = 1; row <= 8; ++row)
        ShowCard(HandImage(row), CardBack);
    ShowCard(ImageId::Image13, CardBack);
    for (int seat = 1; seat <= SeatCount; ++seat)
        ShowText(ScoreLine(seat), ScoreText(seat, SeatName(seat), "0000"));
}

} // namespace quorvane
