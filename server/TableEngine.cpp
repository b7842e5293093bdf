/*
 * Drives one match between the engine and the people at its seats. The engine asks for each
 * decision through the SeatDecisions and QuietTable overrides, and each of them goes through
 * Await. Await replays a journaled answer, lets the computer decide, or records the wait in
 * waiting_, publishes the views and returns Later, which leaves the engine paused. Hand later
 * judges the person's answer against waiting_ and move_, and Give hands it to the engine and
 * resumes through GoOn. Event overrides republish every person's view, and expert searches run on
 * the thread pool with the watcher resuming the match when they end.
 */
#include "TableEngine.h"

#include "HumanPolicy.h"
#include "Protocol.h"
#include "SimTrace.h"
#include "TableJournal.h"
#include "ViewJson.h"
#include "auction/ContractAuction.h"
#include "variants/VariantRules.h"

#include <QJsonArray>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>
#include <limits>
#include <utility>

namespace quorvane::server {

namespace {

// What the table waits for, in words for a refusal.
SaidWords Awaited(Decision what) {
    // Only a decision actually awaited has words; Decision::None yields empty words.
    switch (what) {
    case Decision::TakeTurnedCard:
        return net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "On attend de vous : prendre ou passer."));
    case Decision::NameSuit:
        return net::ServerWords(
            QT_TRANSLATE_NOOP("ServerWords", "On attend de vous : nommer une couleur ou passer."));
    case Decision::Call:
        return net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "On attend de vous : une annonce."));
    case Decision::PlayCard:
        return net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "On attend de vous : une carte."));
    case Decision::None:
        break;
    }
    return {};
}

QByteArray MatchOverRefusal() {
    return net::MessageBytes(
        net::ErrorMessage(net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "La partie est finie."))));
}

} // namespace

// Engine events and seat decisions come back to this object, so both are set in the constructor,
// before Start.
TableEngine::TableEngine(const TableSetup& setup, Send send, std::function<void()> finished)
    : setup_(setup), send_(std::move(send)), finished_(std::move(finished)),
      deals_(std::numeric_limits<int>::max(), setup.Seed), engine_(*this, deals_) {
    engine_.SetLevels(setup.Levels, ExpertSettings{});
    engine_.SetVariant(setup.Variant);
    engine_.SetSeatDecisions(this);
    // When a trace file is named, it is opened, made readable by the owner only, and its recorder
    // is set as Next.
    if (!setup.TraceFile.empty()) {
        traceFile_.open(setup.TraceFile);
        PrivateFile(QString::fromStdString(setup.TraceFile));
        trace_ = std::make_unique<SimRecorder>(summary_, &traceFile_, nullptr);
        Next = trace_.get();
    }
    if (!setup.AnswersPath.empty()) answers_ = std::make_unique<AnswersFile>(setup.AnswersPath);
    engine_.SetEvents(this);
    SetStartValues(engine_.State);
    engine_.State.TargetPoints = setup.Points;
    engine_.State.PlayerName = DefaultPlayerName;
    // The turn timer is single-shot, restarted for each wait by Await and stopped by Give.
    turnTimer_.setSingleShot(true);
    QObject::connect(&turnTimer_, &QTimer::timeout, &turnTimer_, [this] { TurnTimedOut(); });
    // Once a search ends on the pool, the engine's wait is closed on this thread and the match
    // resumes.
    QObject::connect(&search_, &QFutureWatcher<void>::finished, &search_, [this] {
        engine_.EndWait();
        GoOn();
    });
}

TableEngine::~TableEngine() {
    search_.waitForFinished();
}

void TableEngine::Start() {
    engine_.AdvanceGame();
    GoOn();
}

void TableEngine::Hand(const SeatAnswer& answer) {
    // After the match, every answer gets the refusal at once, and nothing is judged.
    if (over_) return send_(answer.Seat, MatchOverRefusal(), false);
    const SaidWords refusal = Judge(answer, waiting_);
    if (!refusal.Empty()) return Refuse(answer, refusal);
    Give(answer);
}

void TableEngine::SetComputerPlays(int seat, bool computer) {
    computerPlays_[seat] = computer;
    // If the seat is the one awaited right now, the computer answers in its place at once. Turning
    // the computer off only changes the next Await.
    if (computer && waiting_.Seat == seat) Give(std::nullopt);
}

void TableEngine::GoOn() {
    // The loop runs only while no person and no search is awaited. Each pass plays one card for
    // seat 1 (Human), from its person, the journal or the computer.
    while (!over_ && waiting_.What == Decision::None && !engine_.WaitsForTable()) {
        // The engine stopped without waiting for seat 1's card, and the match is treated as over.
        if (!engine_.WaitsForHuman()) return Finish();
        const SeatReply<SeatAnswer> card = Await(Human, Decision::PlayCard);
        // The person at seat 1 was asked; Hand resumes the match with the answer.
        if (card.ComesLater()) return;
        PlaySeatOneCard(card.Now() ? RowHolding(engine_.State, Human, card.Now()->Face)
                                   : SeatOneComputerCard());
    }
}

void TableEngine::Finish() {
    over_ = true;
    // Flushed before finished_, which may close the table.
    if (trace_) traceFile_.flush();
    finished_();
}

void TableEngine::PlaySeatOneCard(int row) {
    if (trace_) trace_->HumanPlays(engine_.State, engine_.AcceptedRows(), row);
    engine_.ClickCard(row);
}

int TableEngine::SeatOneComputerCard() const {
    // An Expert level at seat 1 plays with the Expert policy, any other level with Robot.
    const PlayPolicy policy = setup_.Levels[Human] == Level::Expert ? PlayPolicy::Expert : PlayPolicy::Robot;
    return HumanCardRow(engine_.State, engine_.AcceptedRows(), policy, engine_.ExpertEffort(), setup_.Levels);
}

BidPolicy TableEngine::SeatOneBidding() const {
    return setup_.Levels[Human] == Level::Expert ? BidPolicy::Expert : BidPolicy::Robot;
}

bool TableEngine::PersonPlays(int seat) const {
    return setup_.People[seat] && !computerPlays_[seat];
}

SeatReply<SeatAnswer> TableEngine::Await(int seat, Decision what) {
    // A seat with no person returns before move_ changes, so moves count only turns of people's
    // seats.
    if (!setup_.People[seat]) return std::nullopt;
    if (const std::optional<RecordedAnswer> recorded = Replayed(seat, what)) {
        // Each turn of a person's seat is a move, whoever answered it: the numbers stay those of the
        // match first played, which a late answer is told apart by.
        ++move_;
        if (recorded->Computer) return std::nullopt;
        SeatAnswer answer = recorded->Answer;
        // The recorded move number is replaced with the current one, so Judge checks only seat,
        // decision and legality. It judges against the recorded wait, since waiting_ is empty
        // while replaying.
        answer.Move = move_;
        // Judged as a live answer: a damaged journal ends the replay, and the match goes on live.
        if (Judge(answer, {what, seat}).Empty()) return answer;
        replayed_ = setup_.Replay.size();
    }
    ++move_;
    // A person's seat played by the computer still counts its move, and Taken journals a computer
    // line so a replay returns none there too.
    if (!PersonPlays(seat)) {
        Taken(seat, what, std::nullopt);
        return std::nullopt;
    }
    waiting_ = {what, seat};
    // A refusal belongs to the previous wait, so it is cleared before the new view goes out.
    refusal_ = {};
    Publish();
    // A TurnSeconds of 0 or less sets no limit.
    if (setup_.TurnSeconds > 0) turnTimer_.start(std::chrono::seconds(setup_.TurnSeconds));
    return SeatReply<SeatAnswer>::Later();
}

void TableEngine::TurnTimedOut() {
    // Ignores a timeout that comes after the wait has already been answered.
    if (waiting_.What == Decision::None) return;
    send_(waiting_.Seat,
          net::MessageBytes(net::NewsMessage(net::ServerWords(
              QT_TRANSLATE_NOOP("ServerWords", "Temps écoulé : l'ordinateur a joué pour vous.")))),
          false);
    Give(std::nullopt);
}

void TableEngine::Give(const std::optional<SeatAnswer>& answer) {
    turnTimer_.stop();
    // waiting_ is cleared before the engine is driven, so a new Await reached through the engine
    // or GoOn can set its own wait.
    const Waiting waited = std::exchange(waiting_, {});
    // Journaled before the engine acts, so the answers file keeps the order in which Replayed will
    // read them.
    Taken(waited.Seat, waited.What, answer);
    // Seat 1 answers the engine's QuietTable questions, with AnswerYes/AnswerNo and a card played
    // by ClickCard. Other seats answer their SeatDecisions with 1/0 and a row.
    if (waited.Seat == Human) {
        if (!answer)
            GiveSeatOneComputerAnswer(waited.What);
        else if (waited.What == Decision::PlayCard)
            PlaySeatOneCard(RowHolding(engine_.State, Human, answer->Face));
        else if (waited.What == Decision::TakeTurnedCard)
            engine_.Answer(answer->Takes ? AnswerYes : AnswerNo);
        else if (waited.What == Decision::NameSuit)
            engine_.Answer(answer->Suit);
        else
            engine_.Answer(answer->Call);
    } else if (!answer) {
        engine_.LetComputerDecide();
    } else if (waited.What == Decision::PlayCard) {
        engine_.Answer(RowHolding(engine_.State, waited.Seat, answer->Face));
    } else if (waited.What == Decision::TakeTurnedCard) {
        engine_.Answer(answer->Takes ? 1 : 0);
    } else if (waited.What == Decision::NameSuit) {
        engine_.Answer(answer->Suit);
    } else {
        engine_.Answer(answer->Call);
    }
    GoOn();
}

void TableEngine::GiveSeatOneComputerAnswer(Decision what) {
    const GameState& state = engine_.State;
    switch (what) {
    case Decision::PlayCard:
        return PlaySeatOneCard(SeatOneComputerCard());
    case Decision::TakeTurnedCard:
        return engine_.Answer(
            HumanTakesTurnedCard(state, SeatOneBidding(), engine_.ExpertEffort()) ? AnswerYes : AnswerNo);
    case Decision::NameSuit:
        return engine_.Answer(HumanSecondRoundSuit(state, SeatOneBidding(), engine_.ExpertEffort()));
    case Decision::Call:
        return engine_.Answer(HumanAuctionCall(state, SeatOneBidding(), engine_.ExpertEffort()));
    // Decision::None gives the engine nothing.
    case Decision::None:
        break;
    }
}

std::optional<RecordedAnswer> TableEngine::Replayed(int seat, Decision what) {
    // Once replayed_ reaches the end, every turn is asked live.
    if (replayed_ >= setup_.Replay.size()) return std::nullopt;
    const RecordedAnswer& recorded = setup_.Replay[replayed_];
    // Answers are taken strictly in order. The first one whose seat or decision differs ends the
    // replay for the rest of the match.
    if (recorded.Seat != seat || recorded.What != what) {
        replayed_ = setup_.Replay.size(); // a journal that is not this match's: it goes on live
        return std::nullopt;
    }
    ++replayed_;
    return recorded;
}

void TableEngine::Taken(int seat, Decision what, const std::optional<SeatAnswer>& answer) {
    if (answers_) answers_->Append(seat, what, answer);
}

SaidWords TableEngine::Judge(const SeatAnswer& answer, const Waiting& waiting) const {
    // A move already answered (sent twice, or late) is told as such, whoever plays now.
    if (answer.Move != move_)
        return net::ServerWords(QT_TRANSLATE_NOOP(
            "ServerWords", "Ce coup ne répond pas au tour en cours : il arrive en retard ou en double."));
    if (answer.Seat != waiting.Seat)
        return net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Ce n'est pas votre tour."));
    if (answer.What != waiting.What) return Awaited(waiting.What);
    const GameState& state = engine_.State;
    switch (answer.What) {
    case Decision::NameSuit:
        // A suit of 0 is taken. So is any suit from Coeur to Trefle other than the turned card's.
        if (answer.Suit == 0 ||
            (answer.Suit >= Coeur && answer.Suit <= Trefle && answer.Suit != state.TurnedSuit))
            return {};
        return net::ServerWords(QT_TRANSLATE_NOOP("ServerWords",
                                                  "Cette couleur ne peut pas être nommée : c'est "
                                                  "celle de la carte retournée, ou ce n'en est pas une."));
    case Decision::Call:
        // The variant's words, the engine's own.
        return {RulesOf(state).CallRefusalWords(RefusalOf(state.Auction, answer.Seat, answer.Call)), {}};
    case Decision::PlayCard:
        return CardRefusalWords(state, answer.Seat, answer.Face);
    case Decision::TakeTurnedCard:
    // Any take-or-pass answer is legal, since Takes is a bool.
    case Decision::None:
        break;
    }
    return {};
}

void TableEngine::Refuse(const SeatAnswer& answer, const SaidWords& reason) {
    // The error goes to the sender whoever it is. The awaited seat also gets its view again with
    // the reason, sent as a view so it is resent when the seat comes back.
    send_(answer.Seat, net::MessageBytes(net::ErrorMessage(reason)), false);
    if (answer.Seat != waiting_.Seat) return;
    refusal_ = reason;
    send_(answer.Seat,
          net::MessageBytes(
              net::ViewMessage(ViewOf(engine_.State, answer.Seat, waiting_, refusal_), move_, deal_)),
          true);
}

void TableEngine::Publish() {
    // Each person's seat gets its own view, and only the awaited seat sees the current refusal.
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (!setup_.People[seat]) continue;
        const SaidWords refusal = seat == waiting_.Seat ? refusal_ : SaidWords();
        send_(
            seat,
            net::MessageBytes(net::ViewMessage(ViewOf(engine_.State, seat, waiting_, refusal), move_, deal_)),
            true);
    }
}

// Seat 1's bids: the engine keeps its place while the person is asked.
std::optional<int> TableEngine::Ask(Question question, const TableText&) {
    // Any other question is answered no.
    if (question != Question::TakeTurnedCard) return AnswerNo; // one match a table
    const SeatReply<SeatAnswer> answer = Await(Human, Decision::TakeTurnedCard);
    // No value tells the engine to keep its place until Hand resumes it.
    if (answer.ComesLater()) return std::nullopt;
    if (answer.Now()) return answer.Now()->Takes ? AnswerYes : AnswerNo;
    // No person to ask: seat 1's bidding policy decides.
    return HumanTakesTurnedCard(engine_.State, SeatOneBidding(), engine_.ExpertEffort()) ? AnswerYes
                                                                                         : AnswerNo;
}

std::optional<int> TableEngine::ChooseSuit(int) {
    const SeatReply<SeatAnswer> answer = Await(Human, Decision::NameSuit);
    if (answer.ComesLater()) return std::nullopt;
    if (answer.Now()) return answer.Now()->Suit;
    return HumanSecondRoundSuit(engine_.State, SeatOneBidding(), engine_.ExpertEffort());
}

std::optional<AuctionCall> TableEngine::ChooseCall(const ContractAuction&) {
    const SeatReply<SeatAnswer> answer = Await(Human, Decision::Call);
    if (answer.ComesLater()) return std::nullopt;
    if (answer.Now()) return answer.Now()->Call;
    return HumanAuctionCall(engine_.State, SeatOneBidding(), engine_.ExpertEffort());
}

WaitEnds TableEngine::Think(const std::function<void()>& search) {
    // Runs on Qt's global thread pool. The watcher connected in the constructor ends the wait and
    // calls GoOn.
    search_.setFuture(QtConcurrent::run(search));
    return WaitEnds::Later;
}

namespace {

// A person's answer at seats 2..4, as the engine takes it.
template <typename T, typename Of> SeatReply<T> ReplyOf(const SeatReply<SeatAnswer>& answer, Of of) {
    // Later and none pass through unchanged; only an answer now is converted with `of`.
    if (answer.ComesLater()) return SeatReply<T>::Later();
    if (!answer.Now()) return std::nullopt;
    return of(*answer.Now());
}

} // namespace

SeatReply<bool> TableEngine::TakesTurnedCard(const GameState&, int seat) {
    return ReplyOf<bool>(Await(seat, Decision::TakeTurnedCard),
                         [](const SeatAnswer& answer) { return answer.Takes; });
}

SeatReply<int> TableEngine::SecondRoundSuit(const GameState&, int seat) {
    return ReplyOf<int>(Await(seat, Decision::NameSuit),
                        [](const SeatAnswer& answer) { return answer.Suit; });
}

SeatReply<AuctionCall> TableEngine::Call(const GameState&, int seat) {
    return ReplyOf<AuctionCall>(Await(seat, Decision::Call),
                                [](const SeatAnswer& answer) { return answer.Call; });
}

SeatReply<int> TableEngine::CardRow(const GameState& state, int seat) {
    return ReplyOf<int>(Await(seat, Decision::PlayCard),
                        [&](const SeatAnswer& answer) { return RowHolding(state, seat, answer.Face); });
}

void TableEngine::Dealt(const GameState& state, int opener) {
    // Counted before publishing, so the new views carry the new deal number.
    ++deal_;
    ForwardedEvents::Dealt(state, opener);
    Publish();
}

void TableEngine::Bid(int round, int seat, int suit) {
    ForwardedEvents::Bid(round, seat, suit);
    Publish();
}

void TableEngine::CallMade(const GameState& state, int seat, const AuctionCall& call) {
    ForwardedEvents::CallMade(state, seat, call);
    Publish();
}

void TableEngine::DeclarationsCompared(const GameState& state, const ShownDeclarations& shown) {
    ForwardedEvents::DeclarationsCompared(state, shown);
    Publish();
}

void TableEngine::TrickStands(int holder, int points) {
    ForwardedEvents::TrickStands(holder, points);
    Publish();
}

void TableEngine::HandScored(const GameState& state, const HandResult& result) {
    ForwardedEvents::HandScored(state, result);
    Publish();
}

void TableEngine::MatchWon(int winner, const PerSeat& scores) {
    ForwardedEvents::MatchWon(winner, scores);
    QJsonArray final;
    for (int seat = 1; seat <= SeatCount; ++seat)
        final.append(scores[seat]);
    // Seat 0 sends to every seat. Scores are listed for seats 1 to 4 in order, and the message is
    // not a view, so it is not resent.
    send_(0, net::MessageBytes(QJsonObject{{"type", "over"}, {"winner", winner}, {"scores", final}}), false);
}

} // namespace quorvane::server
