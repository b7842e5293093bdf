#include "TableEngine.h"

#include "HumanPolicy.h"
#include "Protocol.h"
#include "SimTrace.h"
#include "TableJournal.h"
#include "ViewJson.h"
#include "auction/ContractAuction.h"
#include "variants/VariantRules.h"

#include <QJsonArray>

#include <chrono>
#include <limits>

namespace quorvane::server {

namespace {

// What the table waits for, in words for a refusal.
SaidWords Awaited(Decision what) {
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

TableEngine::TableEngine(const TableSetup& setup, Send send, std::function<void()> finished)
    : setup_(setup), send_(std::move(send)), finished_(std::move(finished)),
      deals_(std::numeric_limits<int>::max(), setup.Seed), engine_(*this, deals_) {
    engine_.SetLevels(setup.Levels, ExpertSettings{});
    engine_.SetVariant(setup.Variant);
    engine_.SetSeatDecisions(this);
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
}

TableEngine::~TableEngine() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void TableEngine::Start() {
    thread_ = std::thread([this] { Run(); });
}

void TableEngine::Hand(const SeatAnswer& answer) {
    {
        const std::lock_guard lock(mutex_);
        if (!over_) {
            inbox_.push_back(answer);
            changed_.notify_all();
            return;
        }
    }
    send_(answer.Seat, MatchOverRefusal(), false);
}

void TableEngine::SetComputerPlays(int seat, bool computer) {
    {
        const std::lock_guard lock(mutex_);
        computerPlays_[seat] = computer;
    }
    changed_.notify_all();
}

void TableEngine::Run() {
    bool over = true;
    try {
        PlayUntilOver();
    } catch (const TableClosed&) {
        over = false; // the server closes the table: the match stops where it is, its journal kept
    }
    if (trace_) traceFile_.flush();
    std::deque<SeatAnswer> unanswered;
    {
        const std::lock_guard lock(mutex_);
        over_ = true;
        unanswered.swap(inbox_);
    }
    for (const SeatAnswer& answer : unanswered)
        send_(answer.Seat, MatchOverRefusal(), false);
    if (over) finished_();
}

void TableEngine::PlayUntilOver() {
    engine_.AdvanceGame();
    while (engine_.WaitsForHuman()) {
        const RowList accepted = engine_.AcceptedRows();
        const int row = SeatOneCard();
        if (trace_) trace_->HumanPlays(engine_.State, accepted, row);
        engine_.ClickCard(row);
    }
}

int TableEngine::SeatOneCard() {
    if (const auto answer = Await(Human, Decision::PlayCard))
        return RowHolding(engine_.State, Human, answer->Face);
    const PlayPolicy policy = setup_.Levels[Human] == Level::Expert ? PlayPolicy::Expert : PlayPolicy::Robot;
    return HumanCardRow(engine_.State, engine_.AcceptedRows(), policy, engine_.ExpertEffort(), setup_.Levels);
}

BidPolicy TableEngine::SeatOneBidding() const {
    return setup_.Levels[Human] == Level::Expert ? BidPolicy::Expert : BidPolicy::Robot;
}

bool TableEngine::PersonPlays(int seat) const {
    return setup_.People[seat] && !computerPlays_[seat];
}

std::optional<SeatAnswer> TableEngine::Await(int seat, Decision what) {
    if (!setup_.People[seat]) return std::nullopt;
    if (const std::optional<RecordedAnswer> recorded = Replayed(seat, what)) {
        // Each turn of a person's seat is a move, whoever answered it: the numbers stay those of the
        // match first played, which a late answer is told apart by.
        ++move_;
        if (recorded->Computer) return std::nullopt;
        SeatAnswer answer = recorded->Answer;
        answer.Move = move_;
        // Judged as a live answer: a damaged journal ends the replay, and the match goes on live.
        if (Judge(answer, {what, seat}).Empty()) return answer;
        replayed_ = setup_.Replay.size();
    }
    {
        const std::lock_guard lock(mutex_);
        if (closing_) throw TableClosed();
        ++move_;
        if (!PersonPlays(seat)) return Taken(seat, what, std::nullopt);
    }
    waiting_ = {what, seat};
    refusal_ = {};
    Publish();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(setup_.TurnSeconds);
    const auto woken = [&] { return closing_ || !PersonPlays(seat) || !inbox_.empty(); };
    std::unique_lock lock(mutex_);
    for (;;) {
        if (setup_.TurnSeconds == 0)
            changed_.wait(lock, woken);
        else if (!changed_.wait_until(lock, deadline, woken))
            return TurnTimedOut(lock, seat, what);
        if (closing_) throw TableClosed();
        if (!PersonPlays(seat)) break;
        const SeatAnswer answer = inbox_.front();
        inbox_.pop_front();
        lock.unlock();
        const SaidWords refusal = Judge(answer, waiting_);
        if (refusal.Empty()) return Taken(seat, what, answer);
        Refuse(answer, refusal);
        lock.lock();
    }
    lock.unlock();
    return Taken(seat, what, std::nullopt);
}

std::optional<SeatAnswer> TableEngine::TurnTimedOut(std::unique_lock<std::mutex>& lock, int seat,
                                                    Decision what) {
    lock.unlock();
    send_(seat,
          net::MessageBytes(net::NewsMessage(net::ServerWords(
              QT_TRANSLATE_NOOP("ServerWords", "Temps écoulé : l'ordinateur a joué pour vous.")))),
          false);
    return Taken(seat, what, std::nullopt);
}

std::optional<RecordedAnswer> TableEngine::Replayed(int seat, Decision what) {
    if (replayed_ >= setup_.Replay.size()) return std::nullopt;
    const RecordedAnswer& recorded = setup_.Replay[replayed_];
    if (recorded.Seat != seat || recorded.What != what) {
        replayed_ = setup_.Replay.size(); // a journal that is not this match's: it goes on live
        return std::nullopt;
    }
    ++replayed_;
    return recorded;
}

std::optional<SeatAnswer> TableEngine::Taken(int seat, Decision what,
                                             const std::optional<SeatAnswer>& answer) {
    waiting_ = {};
    if (answers_) answers_->Append(seat, what, answer);
    return answer;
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
    case Decision::None:
        break;
    }
    return {};
}

void TableEngine::Refuse(const SeatAnswer& answer, const SaidWords& reason) {
    send_(answer.Seat, net::MessageBytes(net::ErrorMessage(reason)), false);
    if (answer.Seat != waiting_.Seat) return;
    refusal_ = reason;
    send_(answer.Seat,
          net::MessageBytes(
              net::ViewMessage(ViewOf(engine_.State, answer.Seat, waiting_, refusal_), move_, deal_)),
          true);
}

void TableEngine::Publish() {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (!setup_.People[seat]) continue;
        const SaidWords refusal = seat == waiting_.Seat ? refusal_ : SaidWords();
        send_(
            seat,
            net::MessageBytes(net::ViewMessage(ViewOf(engine_.State, seat, waiting_, refusal), move_, deal_)),
            true);
    }
}

int TableEngine::Ask(Question question, const TableText&) {
    if (question != Question::TakeTurnedCard) return AnswerNo; // one match a table
    if (const auto answer = Await(Human, Decision::TakeTurnedCard))
        return answer->Takes ? AnswerYes : AnswerNo;
    return HumanTakesTurnedCard(engine_.State, SeatOneBidding(), engine_.ExpertEffort()) ? AnswerYes
                                                                                         : AnswerNo;
}

int TableEngine::ChooseSuit(int) {
    if (const auto answer = Await(Human, Decision::NameSuit)) return answer->Suit;
    return HumanSecondRoundSuit(engine_.State, SeatOneBidding(), engine_.ExpertEffort());
}

AuctionCall TableEngine::ChooseCall(const ContractAuction&) {
    if (const auto answer = Await(Human, Decision::Call)) return answer->Call;
    return HumanAuctionCall(engine_.State, SeatOneBidding(), engine_.ExpertEffort());
}

std::optional<bool> TableEngine::TakesTurnedCard(const GameState&, int seat) {
    const auto answer = Await(seat, Decision::TakeTurnedCard);
    return answer ? std::optional<bool>(answer->Takes) : std::nullopt;
}

std::optional<int> TableEngine::SecondRoundSuit(const GameState&, int seat) {
    const auto answer = Await(seat, Decision::NameSuit);
    return answer ? std::optional<int>(answer->Suit) : std::nullopt;
}

std::optional<AuctionCall> TableEngine::Call(const GameState&, int seat) {
    const auto answer = Await(seat, Decision::Call);
    return answer ? std::optional<AuctionCall>(answer->Call) : std::nullopt;
}

std::optional<int> TableEngine::CardRow(const GameState& state, int seat) {
    const auto answer = Await(seat, Decision::PlayCard);
    return answer ? std::optional<int>(RowHolding(state, seat, answer->Face)) : std::nullopt;
}

void TableEngine::Dealt(const GameState& state, int opener) {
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
    send_(0, net::MessageBytes(QJsonObject{{"type", "over"}, {"winner", winner}, {"scores", final}}), false);
}

} // namespace quorvane::server
