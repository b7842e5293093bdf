// The game engine: owns the GameState, talks to the table, and runs the game as one sequential
// routine, AdvanceGame, made of stages that continue into one another. It returns when the human
// must click a card, when the program is ending, or when the table ends one of its waits later
// (EndWait, Answer): the engine never waits itself, it keeps its place and goes on from there.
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
#include "flow/Step.h"
#include "seats/SeatDecisions.h"
#include "variants/VariantRules.h"

#include <coroutine>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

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

    // The table ends the wait it said it would end later (WaitEnds::Later), or gives the answer it
    // said it would give later (none from Ask, ChooseSuit or ChooseCall): the game goes on from
    // where it stopped, until its next wait. Ignored while the engine waits for no such thing.
    void EndWait();
    void Answer(int answer);
    void Answer(const AuctionCall& call);
    // Held for the answer of a person at a seat (SeatDecisions), the computer decides after all.
    void LetComputerDecide();
    // True while the engine waits for its table to end a wait or answer a question.
    bool WaitsForTable() const { return held_ != nullptr; }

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
    // The stages from `stage` on, until the human must click or the program ends: the stage it
    // stopped at.
    Step<Stage> Play(Stage stage);
    // The routine stopped at `stage`: the human's turn is told.
    void Stopped(Stage stage);
    // Resumes the routine held at a wait of the table; what it threw is thrown again here.
    void GoOn(std::coroutine_handle<> held);

    // A wait of the table, awaited by a step: over at once, or held until the table ends it.
    struct TableWait {
        Engine& engine;
        WaitEnds ends;
        bool await_ready() const noexcept { return ends == WaitEnds::Now; }
        void await_suspend(std::coroutine_handle<> step) noexcept { engine.held_ = step; }
        void await_resume() const noexcept {}
    };
    // What the person at `seat` answers, through `hook` of the seats' decisions: none when the
    // computer decides.
    template <typename T, typename Hook> Step<std::optional<T>> PersonAt(int seat, Hook hook) {
        if (seats_ == nullptr) co_return std::nullopt;
        const SeatReply<T> reply = (seats_->*hook)(State, seat);
        if (!reply.ComesLater()) co_return reply.Now();
        co_await TableWait{*this, WaitEnds::Later};
        if (computerDecides_) co_return std::nullopt;
        if constexpr (std::is_same_v<T, AuctionCall>)
            co_return laterCall_;
        else
            co_return static_cast<T>(*laterAnswer_);
    }

    // Trick play.
    Stage JudgeHumanCard();
    Stage CommitBestCard();
    // The card just played, told, shown and laid on the trick; at once on a table that shows no
    // picture, where nothing waits (the simulator plays every card so).
    Step<Stage> AccountPlayedCard();
    Stage AccountPlayedCardAtOnce();
    struct PlayedCard {
        int Seat;
        int Card;
        int Points;
    };
    PlayedCard TellPlayedCard();
    Stage LayPlayedCard();
    // The trick given to its holder, then cleared once its box is dismissed; at once on a table
    // that shows no picture.
    Step<Stage> EndTrick();
    Stage EndTrickAtOnce();
    struct EndedTrick {
        int Holder;
        bool HandOver;
    };
    EndedTrick GiveTrick();
    Stage ClearTrick(const EndedTrick& ended);
    Step<> ShowPlayedCard(int seat, int playCode, int points);
    void ShowCardValue(int seat, int points);
    void ShowTrickLine(); // who holds the trick and its points so far
    // The belote or rebelote a card announces: heard at once, its words shown after a wait.
    struct Belote {
        const char* Words = nullptr; // none: the card announces nothing
        int StateAfter = 0;          // State.BeloteState once shown
    };
    Belote TellBelote(int seat, int playCode);
    void ShowBelote(int seat, const Belote& belote);
    void StartHumanFlight(int row);
    void StartComputerFlight(int seat);
    void LandComputerCard(int seat);
    void RestoreHandFan();

    // Computer play: a classic seat that nobody else plays chooses at once.
    bool ChoosesCardAtOnce() const;
    int StartComputerTurn(); // the seat to play, its turn shown
    Stage PlayChosenRow(int row);
    Stage ChooseClassicCard();
    Step<Stage> ChooseComputerCard();
    // An expert seat's decision, searched while the table stays alive.
    Step<ExpertChoice> ThinkAs(ExpertChoice (*decide)(const SeatKnowledge&, const ExpertSettings&),
                               const SeatKnowledge& knowledge);
    // Runs a search the table may run beside its own work.
    TableWait Think(const std::function<void()>& search) { return {*this, table_.Think(search)}; }
    bool IsExpert(int seat) const { return levels_[seat] == Level::Expert; }

    // Scoring and match end.
    Step<Stage> ScoreHand();
    Step<Stage> CheckMatchEnd();
    Stage NewMatch();
    void ResetMatchDisplay();

    // Deal and bidding.
    static constexpr int FiveCardsCell = 3;  // sprite cell of an opponent holding five cards
    static constexpr int EightCardsCell = 0; // ... holding eight cards
    // TOUR shown by a bidding round or an auction: one more than the last, 4 wrapping to 1.
    static int NextTourNumber(int tourNumber) { return tourNumber % 4 + 1; }
    Step<Stage> NewDeal();
    void ClearForNewDeal();
    void ShuffleAndDeal();
    void ShowFirstCards();
    void TrumpFromTurnedCard();
    Step<> FirstBiddingRound();
    Step<> SecondBiddingRound();
    void SortDealtHands();
    void SortHands();
    Step<> AnnounceComputerTaker();
    Step<> BidUntilTaker();                          // the two rounds on the turned card
    Step<bool> DealAndBid();                         // true when a seat took
    Step<bool> HumanFirstRoundTurn(int promptSound); // true when he takes; sound 1..3
    Step<bool> ComputerFirstRoundTurn(int seat);     // true when seat 2..4 takes
    Step<int> HumanSecondRoundTurn();                // the suit named, 0 = "Deux"
    Step<int> ComputerSecondRoundTurn(int seat);     // the suit named, 0 = "Deux"
    // A bidding round's opening shown, then each seat from State.Speaker speaks in turn until one
    // names a suit (`suitNamedBy` gives the suit a seat names, 0 when it passes); round 1..2. The
    // seat that named one becomes State.Taker and is returned, 0 when all four passed.
    Step<int> RunBiddingRound(int round, const std::function<Step<int>(int seat)>& suitNamedBy);
    void CloseBiddingRound();
    void ResetCardValueLines();

    // The deal and auction of a contract bid for points (EngineAuction.cpp).
    Step<> AuctionUntilContract();
    void ShowContract();      // on ET1: "MARIUS : 100 à Pique" and its stake, empty when nobody bid
    Step<bool> DealAndCall(); // true when the auction ended with a contract
    void ShowDealtAuctionHands();
    Step<> RunAuction();
    Step<AuctionCall> HumanCall();
    Step<AuctionCall> ComputerCall(int seat);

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
    TableWait Pause() { return {*this, tableShowsPictures_ ? table_.Pause() : WaitEnds::Now}; }
    TableWait Wait(int milliseconds) {
        return {*this, tableShowsPictures_ ? table_.Wait(milliseconds) : WaitEnds::Now};
    }
    TableWait Inform(const TableText& text, BoxSpot spot) {
        return {*this, tableShowsPictures_ ? table_.Inform(text, spot) : WaitEnds::Now};
    }
    TableWait ReadWinningHand() {
        return {*this, tableShowsPictures_ ? table_.ReadWinningHand() : WaitEnds::Now};
    }
    // A question to the table: answered at once, or later.
    Step<int> Ask(Question question, const TableText& text) {
        return LaterAnswer(table_.Ask(question, text));
    }
    Step<int> ChooseSuit(int turnedSuit) { return LaterAnswer(table_.ChooseSuit(turnedSuit)); }
    Step<AuctionCall> ChooseCall(const ContractAuction& auction) {
        return LaterAnswer(table_.ChooseCall(auction));
    }
    template <typename T> Step<T> LaterAnswer(std::optional<T> answer) {
        if (answer) co_return *answer;
        co_await TableWait{*this, WaitEnds::Later};
        if constexpr (std::is_same_v<T, AuctionCall>)
            co_return *laterCall_;
        else
            co_return *laterAnswer_;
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

    Step<Stage> run_;                      // the routine AdvanceGame started, until it returns
    std::coroutine_handle<> held_;         // the step held at a wait of the table, if any
    std::optional<int> laterAnswer_;       // Ask's or ChooseSuit's answer, given later
    std::optional<AuctionCall> laterCall_; // ChooseCall's answer, given later
    bool computerDecides_ = false;         // held for a person, the computer decides after all
    bool running_ = false;                 // the routine runs, or is held at a wait of the table
    bool waitingForHuman_ = false;         // AdvanceGame returned for the human's card
    bool flying_ = false;                  // the human's card is flying to the centre
    bool ended_ = false;                   // the program was told to end
    int flightLeft_ = 0;                   // position of the flying picture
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
