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

Engine::Stage Engine::ScoreHand() {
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
    Pause();
    SetSpeechLabels(" ");

    rules.CountHandPoints(State);
    if (rules.TakerIsDedans(State)) {
        ShowText(SpeechLabel(State.Taker), QUORVANE_WORDS("Engine", " DEDANS"));
        result.Dedans = State.Taker;
    }
    Pause();
    Pause();
    SetSpeechLabels(" ");

    rules.SettleHand(State, result);
    for (int seat = 1; seat <= SeatCount; ++seat)
        result.Gain[seat] = State.MatchScore[seat] - scoresBefore[seat];
    events_->HandScored(State, result);
    result = {};
    return Stage::CheckMatchEnd;
}

Engine::Stage Engine::CheckMatchEnd() {
    for (int seat = 1; seat <= SeatCount; ++seat)
        ShowText(ScoreLine(seat), ScoreText(seat, SeatName(seat), State.MatchScore[seat]));
    State.TrumpsFallen = 0;
    State.MatchWinner = RulesOf(State).MatchWinner(State);
    if (State.MatchWinner == 0) {
        State.TrickNumber = 0;
        State.DialogAnswer = AnswerYes;
        return Stage::NewDeal;
    }
    // The winning points were made in this hand: the player reads its account before the winner
    // takes the table.
    ReadWinningHand();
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
        table_.Ask(Question::AnotherMatch, QUORVANE_WORDS("Engine", " On s'en fait une autre ?->"));
    if (State.DialogAnswer == AnswerNo) {
        // The player is done: nothing more is dealt, shown or heard.
        State.SoundOn = 0;
        table_.EndProgram();
        ended_ = true;
        return Stage::End;
    }
    return Stage::NewMatch;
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
