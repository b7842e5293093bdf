// The game engine: owns the GameState, talks to the table, and runs the game as one sequential
// routine, AdvanceGame, made of stages that continue into one another. It returns when the human
// must click a card or the program is ending.
//
// The stages are written by the part of the game they run: the deal, the bidding and the
// declarations (EngineDeal.cpp), the tricks (EngineTrick.cpp), the hand end and the match end
// (EngineScoring.cpp), the auction of a contract bid for points (EngineAuction.cpp); the card flights and the
// table helpers are in Engine.cpp. Each stage runs the steps of the hand's flow (flow/HandFlow.h) and the
// rules of its subsystem (DealAndBidding, Declarations, TrickPlay, ComputerPlay, Scoring), which work on the
// GameState alone and never reach the table; the expert's search runs the same steps.
#pragma once

#include "GameEvents.h"
#include "GameState.h"
#include "Random.h"
#include "Table.h"
#include "TrickPlay.h"
#include "Words.h"
#include "expert/Expert.h"
#include "seats/SeatDecisions.h"
#include "variants/VariantRules.h"

#include <functional>
#include <string>
#include <string_view>

namespace quorvane {

class Engine {
public:
    Engine(Table& table, RandomSource& random);

    GameState State;

    // Run the game: a new match when the human's row CardIndex is empty (the start), otherwise
    // the human's card in row CardIndex is played. Returns when the human must click.
    void AdvanceGame();

    // The human clicks the picture of row 1..8 of his hand. Accepted only while the engine waits
    // for him and when the card may be played; then it is played at once, or flies to the centre
    // when animation is on. Returns true when the click was accepted.
    bool ClickCard(int row);
    // True when a click on row 1..8 would be accepted now.
    bool AcceptsClick(int row) const;
    // The rows of the human's hand a click is accepted on now, ascending; none unless the engine
    // waits for his card.
    RowList AcceptedRows() const;
    // True while the human's card flies to the centre (animation on).
    bool HumanCardFlying() const { return flying_; }

    // A tick of the animation timer: moves the flying card; the human's card landing plays it.
    void Timer1Timer();

    // True while the engine waits for the human's card (nothing running, no card flying).
    bool WaitsForHuman() const { return waitingForHuman_ && !flying_ && !ended_; }
    // True once the program was told to end.
    bool Ended() const { return ended_; }

    // How the computer seats 2..4 decide, and the expert's effort. Every seat is Classique until
    // set; the level of seat 1 is not read.
    void SetLevels(const SeatLevels& levels, const ExpertSettings& settings) {
        levels_ = levels;
        expert_ = settings;
    }

    const SeatLevels& Levels() const { return levels_; }
    const ExpertSettings& ExpertEffort() const { return expert_; }

    // What the expert would play in the human's place, while the engine waits for his card.
    ExpertChoice HumanCardAdvice() const {
        return ExpertCardRow(PlayKnowledge(State, Human, levels_), expert_);
    }

    // What the expert would bid in the human's place, while he is asked in the bidding round
    // BiddingPhase: take or pass in the first, a suit or pass in the second.
    ExpertChoice HumanBidAdvice() const {
        const SeatKnowledge knowledge = BiddingKnowledge(State, Human);
        return State.BiddingPhase == 2 ? ExpertSecondRoundBid(knowledge, expert_)
                                       : ExpertFirstRoundBid(knowledge, expert_);
    }

    // What the expert would call in the human's place, while he is asked in an auction.
    CallChoice HumanCallAdvice() const {
        return RulesOf(State).ChooseCall(State, Human, Level::Expert, expert_);
    }
    // The same search's best calls, each an index in LegalCalls(State.Auction, Human) with the lead
    // over the other team it is expected to bring.
    ExpertChoice HumanCallChoices() const {
        return RulesOf(State).WeighCalls(BiddingKnowledge(State, Human), expert_);
    }

    // The rules the next match is played by; a match under way keeps its own.
    void SetVariant(GameVariant variant) { nextVariant_ = variant; }
    GameVariant NextVariant() const { return nextVariant_; }

    // Who decides for seats 2..4 before the computer does (a table over the network); nullptr for
    // nobody: the computer plays them all.
    void SetSeatDecisions(SeatDecisions* seats) { seats_ = seats; }

    // Follow the game's events (the simulator's trace); nullptr for none.
    void SetEvents(GameEvents* events) {
        events_ = events ? events : &noEvents_;
        eventsFollowPlay_ = events_->FollowsPlay();
    }

private:
    friend struct EngineTestAccess; // tests call single steps of the routine

    enum class Stage {
        JudgeHumanCard,
        ChooseComputerCard,
        CommitBestCard,
        AccountPlayedCard,
        EndTrick,
        ScoreHand,
        CheckMatchEnd,
        NewMatch,
        NewDeal,
        WaitForHuman, // AdvanceGame returns: the human must click
        End,          // AdvanceGame returns: the program is ending
    };
    Stage RunStage(Stage stage);

    // Trick play.
    Stage JudgeHumanCard();
    Stage CommitBestCard();
    Stage AccountPlayedCard();
    Stage EndTrick();
    void ShowPlayedCard(int seat, int playCode, int points);
    void ShowTrickLine(); // who holds the trick and its points so far
    void AnnounceBelote(int seat, int playCode);
    void StartHumanFlight(int row);
    void StartComputerFlight(int seat);
    void LandComputerCard(int seat);
    void RestoreHandFan();

    // Computer play.
    Stage ChooseComputerCard();
    // An expert seat's decision, searched while the table stays alive.
    ExpertChoice ThinkAs(ExpertChoice (*decide)(const SeatKnowledge&, const ExpertSettings&),
                         const SeatKnowledge& knowledge);
    bool IsExpert(int seat) const { return levels_[seat] == Level::Expert; }

    // Scoring and match end.
    Stage ScoreHand();
    Stage CheckMatchEnd();
    Stage NewMatch();
    void ResetMatchDisplay();

    // Deal and bidding.
    static constexpr int FiveCardsCell = 3;  // sprite cell of an opponent holding five cards
    static constexpr int EightCardsCell = 0; // ... holding eight cards
    // TOUR shown by a bidding round or an auction: one more than the last, 4 wrapping to 1.
    static int NextTourNumber(int tourNumber) { return tourNumber % 4 + 1; }
    Stage NewDeal();
    void ClearForNewDeal();
    void ShuffleAndDeal();
    void ShowFirstCards();
    void TrumpFromTurnedCard();
    void FirstBiddingRound();
    void SecondBiddingRound();
    void SortDealtHands();
    void SortHands();
    void AnnounceComputerTaker();
    void BidUntilTaker();                      // the two rounds on the turned card
    bool DealAndBid();                         // true when a seat took
    bool HumanFirstRoundTurn(int promptSound); // true when he takes; sound 1..3
    bool ComputerFirstRoundTurn(int seat);     // true when seat 2..4 takes
    int HumanSecondRoundTurn();                // the suit named, 0 = "Deux"
    int ComputerSecondRoundTurn(int seat);     // the suit named, 0 = "Deux"
    // A bidding round's opening shown, then each seat from State.Speaker speaks in turn until one
    // names a suit (`suitNamedBy` gives the suit a seat names, 0 when it passes); round 1..2. The
    // seat that named one becomes State.Taker and is returned, 0 when all four passed.
    int RunBiddingRound(int round, const std::function<int(int seat)>& suitNamedBy);
    void CloseBiddingRound();
    void ResetCardValueLines();

    // The deal and auction of a contract bid for points (EngineAuction.cpp).
    void AuctionUntilContract();
    void ShowContract(); // on ET1: "MARIUS : 100 à Pique" and its stake, empty when nobody bid
    bool DealAndCall();  // true when the auction ended with a contract
    void ShowDealtAuctionHands();
    void RunAuction();
    AuctionCall HumanCall();
    AuctionCall ComputerCall(int seat);

    // Declarations.
    void FindDeclarations();
    void AnnounceDeclarations();

    // Shared helpers.
    // Plays the sound file named by the pieces, put together only when sounds are on.
    template <typename... Parts> void PlaySoundIfOn(const Parts&... fileName) {
        if (State.SoundOn == 1) table_.PlaySound(TableText(fileName...).str());
    }
    void ShowOpponentHands(int cell);
    // Sets a text control's text, put together from its pieces; not for a table that shows no text.
    template <typename... Parts> void ShowText(TextId control, const Parts&... parts) {
        if (tableShowsTexts_) table_.SetText(control, TableText(parts...));
    }
    void ShowText(TextId control, const TableText& text) {
        if (tableShowsTexts_) table_.SetText(control, text);
    }
    void SetSpeechLabels(std::string_view text);
    // The table's pictures, pauses and boxes; not for a table that shows no picture.
    void ShowCard(ImageId image, int picture) {
        if (tableShowsPictures_) table_.ShowCard(image, picture);
    }
    void ClearPicture(ImageId image) {
        if (tableShowsPictures_) table_.ClearPicture(image);
    }
    void ShowSpriteCell(int seat, int cell) {
        if (tableShowsPictures_) table_.ShowSpriteCell(seat, cell);
    }
    void MovePicture(ImageId image, int left, int top) {
        if (tableShowsPictures_) table_.MovePicture(image, left, top);
    }
    void SetAnimationTimer(bool on) {
        if (tableShowsPictures_) table_.SetAnimationTimer(on);
    }
    void Pause() {
        if (tableShowsPictures_) table_.Pause();
    }
    void Wait(int milliseconds) {
        if (tableShowsPictures_) table_.Wait(milliseconds);
    }
    void Inform(const TableText& text, BoxSpot spot) {
        if (tableShowsPictures_) table_.Inform(text, spot);
    }
    void ReadWinningHand() {
        if (tableShowsPictures_) table_.ReadWinningHand();
    }
    // Seat 1 by PlayerName, the others by their fixed names.
    const std::string& SeatName(int seat) const;
    // Seat 1 by the current text of the name box, the others by their fixed names; valid until
    // the name box is read again.
    std::string_view NameBoxSeatName(int seat) const;

    Table& table_;
    const bool tableShowsTexts_;
    const bool tableShowsPictures_;
    RandomSource& random_;
    GameEvents noEvents_;
    GameEvents* events_ = &noEvents_;
    bool eventsFollowPlay_ = true; // events_ is told of the declarations and of every card
    SeatLevels levels_ = ClassicSeats;
    SeatDecisions* seats_ = nullptr; // nullptr: the computer plays seats 2..4
    GameVariant nextVariant_ = DefaultGameVariant;
    ExpertSettings expert_;

    HandResult handResult_; // the hand's account, kept as its tricks end

    bool running_ = false;         // AdvanceGame is on the stack
    bool waitingForHuman_ = false; // AdvanceGame returned for the human's card
    bool flying_ = false;          // the human's card is flying to the centre
    bool ended_ = false;           // the program was told to end
    int flightLeft_ = 0;           // position of the flying picture
    int flightTop_ = 0;
    // The play codes the human may play, read once when the engine stops for his card: the table's
    // and the simulator's questions and his click all go by them.
    CodeSet humanPlayable_ = 0;
};

// The text of a seat's hand-total line: " 3 : Total = " and the seat's points.
inline TableText HandTotalText(int seat, int points) {
    return {" ", seat, QUORVANE_WORDS("Engine", " : Total = "), points};
}

} // namespace quorvane
