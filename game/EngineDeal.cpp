// The engine's deal: shuffling, the two bidding rounds, the completed deal with its declarations,
// and what the table shows and says on the way. The rules it runs are in DealAndBidding.cpp and
// Declarations.cpp.
#include "Engine.h"

#include "Cards.h"
#include "DealAndBidding.h"
#include "Declarations.h"
#include "TrickPlay.h"
#include "Words.h"
#include "contracts/SansToutAtout.h"
#include "events/ShownDeclarations.h"
#include "flow/HandFlow.h"
#include "variants/VariantRules.h"

#include <cstddef>
#include <optional>
#include <string>

namespace quorvane {

namespace {

constexpr int QuestionNameLength = 8; // characters of the name in front of the bidding question

// The first `count` characters of a UTF-8 text, a character being one or more bytes.
std::string FirstCharacters(const std::string& text, int count) {
    // Counts character starts: a byte whose top two bits are 10 continues a character, and any
    // other byte opens one. When the start of character number count (from 0) is reached,
    // everything before it is returned. With count 2, "héros" stops at the byte of r and gives
    // "hé", which is three bytes. A text of count characters or fewer comes back whole.
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == count) return text.substr(0, i);
    }
    return text;
}

} // namespace

Step<Engine::Stage> Engine::NewDeal() {
    // Both paths end with State.Taker and the trump settled, and the steps below rely on that.
    // Hands are also sorted before they are renumbered for the contract, and declarations are
    // found before they are compared and announced.
    if (RulesOf(State).BidsByAuction())
        co_await AuctionUntilContract();
    else
        co_await BidUntilTaker();

    ShowOpponentHands(EightCardsCell);
    SetSpeechLabels(" ");
    SortDealtHands();
    RenumberForContract(State);
    FindDeclarations();
    AnnounceDeclarations();
    SortHands();
    ResetCardValueLines();

    StartFirstTrick(State);
    // The deal's opener leads the first trick, so the human is waited for only when the human
    // opened.
    co_return State.DealOpener == Human ? Stage::WaitForHuman : Stage::ChooseComputerCard;
}

Step<> Engine::BidUntilTaker() {
    // Deals again until a taker comes out of one of the two bidding rounds. CompleteDeal then runs
    // for that taker, and only a computer taker is announced in a box.
    for (;;) {
        const bool taken = co_await DealAndBid();
        if (taken) break;
        events_->Redealt();
        co_await Inform(
            QUORVANE_WORDS("Engine", "TOUT LE MONDE PASSE AU 2eme TOUR.\n ON REDONNE DES CARTES!"),
            BoxSpot::Table);
        SetSpeechLabels("");
    }
    events_->Contract(State.Taker, State.TrumpSuit);
    CompleteDeal(State, State.Taker);
    if (State.Taker != Human) co_await AnnounceComputerTaker();
}

Step<bool> Engine::DealAndBid() {
    ClearForNewDeal();
    ShuffleAndDeal();
    events_->Dealt(State, State.Speaker);
    ShowFirstCards();
    events_->CardTurned(State.TurnedCard);
    ShowOpponentHands(FiveCardsCell);
    TrumpFromTurnedCard();
    // Each deal's bidding opens with its first round, whatever state the deal was started from (a
    // match started again within a wait, as the lesson does, starts from a cleared state).
    State.BiddingPhase = 1;
    co_await FirstBiddingRound();
    // A taker in the first round skips the second round entirely.
    if (State.Taker != 0) co_return true;

    ShowText(TextId::ET14, QUORVANE_WORDS("Engine", "TOUT LE MONDE PASSE"));
    // CloseBiddingRound at the end of the first round moved Speaker to the seat after the opener.
    // This puts it back before SecondBiddingRound copies Speaker as its opener.
    State.Speaker = State.DealOpener; // the opener of the first round opens the second one too
    State.BiddingPhase = 2;
    SetSpeechLabels("");
    co_await SecondBiddingRound();
    // The phase returns to 1 whether or not the second round found a taker.
    State.BiddingPhase = 1;
    co_return State.Taker != 0;
}

void Engine::ClearForNewDeal() {
    // The answer is set back to yes, and the taker, four-of-a-kind count, deal tables, trump and
    // sans or tout atout mark are all reset. Nothing from the previous deal then reaches the new
    // bidding.
    State.DialogAnswer = AnswerYes;
    for (int seat = 1; seat <= SeatCount; ++seat)
        ShowText(DeclarationLine(seat), QUORVANE_WORDS("Engine", " ANNONCES"));
    ShowText(TextId::ET8, QUORVANE_WORDS("Engine", "BELOTE pour: "));
    ShowText(TextId::ET9, QUORVANE_WORDS("Engine", "Meilleure ANNONCE: "));
    for (const TextId line : {TextId::ET3, TextId::ET1, TextId::ET2, TextId::ET14})
        ShowText(line, "");
    ResetCardValueLines();

    State.Taker = 0;
    State.FourKindCount = 0;
    // State is assigned through its DealTables base. This replaces every deal table with a
    // value-initialized one in one step and leaves the rest of State untouched.
    static_cast<DealTables&>(State) = DealTables{};

    RestoreHandFan();
    State.TrumpSuit = 0;
    State.SansOrToutAtout = 0;
}

void Engine::ResetCardValueLines() {
    if (!tableShowsTexts_) return; // eight lines to skip one by one otherwise, twice a deal
    for (int seat = 1; seat <= SeatCount; ++seat)
        ShowText(CardValueLine(seat), " ", seat,
                 QUORVANE_WORDS("Engine", " - Valeur de la carte qu' il joue = "));
    for (int seat = 1; seat <= SeatCount; ++seat)
        ShowText(HandTotalLine(seat), " ");
}

void Engine::ShuffleAndDeal() {
    random_.SeedRandom();
    DealShuffledCards(State, random_);
}

void Engine::ShowFirstCards() {
    SortFirstCards(State);
    for (int row = 1; row <= FirstCardCount; ++row)
        ShowCard(HandImage(row), State.DealCards[row][Human]);
    ShowCard(ImageId::Image13, State.TurnedCard);
}

void Engine::TrumpFromTurnedCard() {
    TakeTrumpFromTurnedCard(State);
}

Step<> Engine::FirstBiddingRound() {
    random_.SeedRandom();
    // The prompt sound is picked once per first round and captured by the lambda, so the human's
    // turn in that round uses it.
    const int promptSound = random_.Random(3) + 1;
    State.TourNumber = NextTourNumber(State.TourNumber);
    State.DealOpener = State.Speaker;
    // The lambda turns each seat's yes or no into the suit RunBiddingRound expects: the trump suit
    // taken from the turned card for a take, and 0 for a pass.
    const int taker = co_await RunBiddingRound(1, [this, promptSound](int seat) -> Step<int> {
        bool takes = false;
        if (seat == Human)
            takes = co_await HumanFirstRoundTurn(promptSound);
        else
            takes = co_await ComputerFirstRoundTurn(seat);
        co_return takes ? State.TrumpSuit : 0;
    });
    if (taker != 0)
        ShowText(TextId::ET1, QUORVANE_WORDS("Engine", "NOUVEAU PRENEUR = "), SeatName(taker));
    else
        ShowText(TextId::ET1, QUORVANE_WORDS("Engine", "NOUVEAU PRENEUR = 0"));
    CloseBiddingRound();
}

Step<int> Engine::RunBiddingRound(int round, const std::function<Step<int>(int seat)>& suitNamedBy) {
    ShowText(TextId::ET3, QUORVANE_WORDS("Engine", "TOUR: "), State.TourNumber,
             QUORVANE_WORDS("Engine", " - OUVERTURE: "), SeatName(State.DealOpener));
    SetSpeechLabels("");

    // Each seat speaks at most once, starting from State.Speaker, and the round stops at the first
    // nonzero suit. For example, with opener 2, seats 2 and 3 pass and seat 4 names a suit: the
    // loop ends after three turns with taker 4, and Speaker is left on seat 4. Four passes give
    // taker 0.
    int taker = 0;
    for (int turn = 1; turn <= SeatCount && taker == 0; ++turn) {
        const int seat = State.Speaker;
        const int suit = co_await suitNamedBy(seat);
        events_->Bid(round, seat, suit);
        if (suit != 0)
            taker = seat;
        else
            State.Speaker = NextSeat(seat);
    }
    // State.Taker is written even when it is 0, so a round without a taker clears any earlier
    // value.
    State.Taker = taker;
    co_return taker;
}

Step<bool> Engine::HumanFirstRoundTurn(int promptSound) {
    PlaySoundIfOn(promptSound, ".wav");
    const std::string name = FirstCharacters(State.PlayerName, QuestionNameLength);
    State.DialogAnswer = co_await Ask(Question::TakeTurnedCard,
                                      {name, QUORVANE_WORDS("Engine", " Tu la prends cette carte?")});
    // Only a yes takes. The answer stays in State.DialogAnswer, where other steps of the deal read
    // it.
    if (State.DialogAnswer == AnswerYes) {
        ShowText(SpeechLabel(Human), QUORVANE_WORDS("Engine", "Je prends"));
        co_await Pause();
        co_return true;
    }
    // A box closed without an answer passes without a word.
    if (State.DialogAnswer == AnswerNo) {
        ShowText(SpeechLabel(Human), QUORVANE_WORDS("Engine", "Je passe"));
        co_await Pause();
    }
    co_return false;
}

Step<bool> Engine::ComputerFirstRoundTurn(int seat) {
    ShowText(TextId::ET14, QUORVANE_WORDS("Engine", "PATIENCE REFLEXION JOUEURS"));
    // The person's decision comes first. For an expert, a Choice of 1 means taking and any other
    // choice passes; a classic seat uses ComputerTakesTurnedCard.
    const std::optional<bool> person = co_await PersonAt<bool>(seat, &SeatDecisions::TakesTurnedCard);
    bool takes = person.value_or(false);
    if (!person && IsExpert(seat))
        takes = (co_await ThinkAs(ExpertFirstRoundBid, BiddingKnowledge(State, seat))).Choice == 1;
    else if (!person)
        takes = ComputerTakesTurnedCard(State, seat);
    if (takes) {
        ShowText(SpeechLabel(seat), QUORVANE_WORDS("Engine", "Je prends"));
        co_await Pause();
        co_return true;
    }
    // A pass waits, then is shown and heard; seat - 1 selects the seat's own pass sound.
    co_await Wait(1000);
    ShowText(SpeechLabel(seat), QUORVANE_WORDS("Engine", "Je passe"));
    PlaySoundIfOn("Jepas", seat - 1, ".wav");
    co_await Pause();
    co_return false;
}

Step<> Engine::SecondBiddingRound() {
    State.DealOpener = State.Speaker;
    State.TourNumber = NextTourNumber(State.TourNumber);
    // Added to the counts of the first round: the turned suit counts twice, so a computer seat,
    // which passed it with at most one good card, never names it.
    for (int suit = 1; suit <= 4; ++suit)
        CountGoodCards(State, suit);
    // The trump and the turned card are cleared, so a round of passes leaves no trump. A taker
    // sets both again, with the ace of the named suit as the turned card.
    State.TrumpSuit = 0;
    State.TurnedCard = 0;
    // Both turn functions already return the named suit or 0, so they are handed straight to
    // RunBiddingRound.
    const int taker = co_await RunBiddingRound(2, [this](int seat) {
        return seat == Human ? HumanSecondRoundTurn() : ComputerSecondRoundTurn(seat);
    });
    if (taker != 0)
        ShowText(TextId::ET1, QUORVANE_WORDS("Engine", "NOUVEAU PRENEUR = "), taker);
    else
        ShowText(TextId::ET1, QUORVANE_WORDS("Engine", "NOUVEAU PRENEUR:"));
    CloseBiddingRound();
}

Step<int> Engine::HumanSecondRoundTurn() {
    // The turned suit is given to the suit choice. A choice of 0 is a pass and is said as "Deux".
    const int suit = co_await ChooseSuit(State.TurnedSuit);
    State.TrumpSuit = suit;
    State.TurnedCard = suit != 0 ? AceOf(suit) : 0;
    ShowText(SpeechLabel(Human),
             suit != 0 ? QUORVANE_WORDS("Engine", "Je prends") : QUORVANE_WORDS("Engine", "Deux"));
    co_await Pause();
    co_return suit;
}

Step<int> Engine::ComputerSecondRoundTurn(int seat) {
    ShowText(TextId::ET14, QUORVANE_WORDS("Engine", "PATIENCE REFLEXION JOUEURS"));
    ShowText(TextId::ET3, QUORVANE_WORDS("Engine", "TOUR = "), State.TourNumber,
             QUORVANE_WORDS("Engine", "       OUVERTURE = "), SeatName(State.DealOpener));
    const std::optional<int> person = co_await PersonAt<int>(seat, &SeatDecisions::SecondRoundSuit);
    int suit = person ? *person : 0;
    if (!person && IsExpert(seat))
        suit = (co_await ThinkAs(ExpertSecondRoundBid, BiddingKnowledge(State, seat))).Choice;
    else if (!person)
        suit = ComputerSecondRoundSuit(State, seat);
    if (suit != 0) {
        State.TurnedCard = AceOf(suit);
        State.TrumpSuit = suit;
        ShowText(SpeechLabel(seat), QUORVANE_WORDS("Engine", "Je prends"));
        co_await Pause();
        co_return suit;
    }
    co_await Wait(1000);
    PlaySoundIfOn("Deux", seat - 1, ".wav");
    ShowText(SpeechLabel(seat), QUORVANE_WORDS("Engine", "Deux"));
    co_await Pause();
    co_return 0;
}

void Engine::CloseBiddingRound() {
    // After tour 4 the tour number is reset to 0.
    if (State.TourNumber == 4) State.TourNumber = 0;
    State.Speaker = NextSeat(State.DealOpener); // the seat after this deal's opener opens the next one
    SetSpeechLabels("");
}

void Engine::SortDealtHands() {
    SortDealtCards(State);
    // Indexed by State.TrumpSuit from 1 to 4. It is read only when a trump suit is named.
    static const char* const TrumpSounds[5] = {"", "C.Wav", "K.Wav", "P.Wav", "T.Wav"};
    // Sans atout and tout atout have no trump suit to name: no suit's sound, no suit's symbol.
    const bool trumpSuitNamed = State.SansOrToutAtout == 0;
    if (trumpSuitNamed) PlaySoundIfOn(TrumpSounds[State.TrumpSuit]);
    // Once the hands are sorted, Image13 shows this picture in place of the turned card.
    State.TrumpSymbolPicture = trumpSuitNamed ? SuitSymbolPicture(State.TrumpSuit) : CardBack;
    for (int row = 1; row <= 8; ++row)
        ShowCard(HandImage(row), State.DealCards[row][Human]);
    ShowCard(ImageId::Image13, State.TrumpSymbolPicture);
    ShowText(TextId::ET14, QUORVANE_WORDS("Engine", "VERIFICATION St ANNONCES"));
}

void Engine::SortHands() {
    OrderHandsForPlay(State);
    // After OrderHandsForPlay, the human's rows are drawn through HandTable and CardPicture
    // instead of DealCards, so they follow the order of play.
    for (int row = 1; row <= 8; ++row)
        ShowCard(HandImage(row), State.CardPicture[State.HandTable[row][Human]]);
}

Step<> Engine::AnnounceComputerTaker() {
    random_.SeedRandom();
    // One of the taker sounds is picked at random for each announcement.
    const int sound = random_.Random(3) + 1;
    PlaySoundIfOn("Gprend", sound, ".wav");
    co_await Inform(
        {ComputerName(State.Taker), QUORVANE_WORDS("Engine", " prend à "), SuitName(State.TrumpSuit)},
        BoxSpot::Table);
}

void Engine::FindDeclarations() {
    // Every seat's declaration line is rewritten with what was found, passed through
    // TooWeakMessage, before the comparison in AnnounceDeclarations.
    FindEveryDeclaration(State);
    for (int seat = 1; seat <= SeatCount; ++seat)
        ShowText(DeclarationLine(seat), QUORVANE_WORDS("Engine", " ANNONCE :\n"),
                 TooWeakMessage(State.DeclarationDescription[seat]));
    ShowText(TextId::ET14, "");
}

void Engine::AnnounceDeclarations() {
    State.DeclarationPointsText[0] = NoPointsText;
    // best is the seat whose declaration wins, or 0 when there is none. Belote is shown for every
    // seat with belote points, whatever the comparison gives.
    const int best = CompareDeclarations(State);
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (State.BelotePoints[seat] > 0)
            ShowText(TextId::ET8, QUORVANE_WORDS("Engine", "BELOTE pour: "), NameBoxSeatName(seat), "    ",
                     State.BelotePoints[seat]);
    if (best == 0) {
        ShowText(TextId::ET9, QUORVANE_WORDS("Engine", "Meilleure ANNONCE: "));
    } else {
        ShowText(TextId::ET9, QUORVANE_WORDS("Engine", "Meilleure ANNONCE: "), NameBoxSeatName(best), "   ",
                 DeclarationSum(State, best));
        // Only seats whose declarations count beside the best seat's under the variant, and whose
        // points text is not NoPointsText, get their line rewritten with points.
        for (int seat = 1; seat <= SeatCount; ++seat)
            if (RulesOf(State).DeclarationsCount(seat, best) &&
                State.DeclarationPointsText[seat] != NoPointsText)
                ShowText(DeclarationLine(seat), QUORVANE_WORDS("Engine", " ANNONCES:\n"),
                         State.DeclarationDescription[seat], " = ", State.DeclarationPointsText[seat],
                         QUORVANE_WORDS("Engine", " pts"));
    }
    // The comparison reaches the events only when the events follow the play.
    if (eventsFollowPlay_) events_->DeclarationsCompared(State, ShownDeclarationsOf(State, best));
}

} // namespace quorvane
