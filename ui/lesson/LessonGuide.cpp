#include "lesson/LessonGuide.h"
#include "access/CardWords.h"
#include "session/GameLanguage.h"

#include "news/RefusalReasons.h"
#include "news/TableOverlay.h"

#include "Cards.h"
#include "variants/VariantRegistry.h"

#include <QEventLoop>
#include <QTimer>

using quorvane::LessonAction;
using quorvane::LessonSpot;

namespace {

// The name the lesson gives the player on its table.
const char* const PlayerName = QT_TRANSLATE_NOOP("QObject", "VOUS");
constexpr int MarkMargin = 6; // design pixels between the frame and what it points at
// The hand's account, in the middle of the table: its usual corner is the lesson's.
constexpr QRect SummaryPlace{372, 300, 520, 200};

// Where a control of the table lies, in the table's design coordinates, within its panel or not.
QRect DesignOnTable(const TForm1& table, const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    const QRect place = table.DesignGeometry(control);
    return parent == &table ? place : place.translated(table.DesignGeometry(parent).topLeft());
}

bool IsBid(LessonAction action) {
    return action == LessonAction::Take || action == LessonAction::Pass;
}

} // namespace

TForm1* OpenLesson(const TCardPictures& cards, QWidget* over, TableSettings settings) {
    auto* guide = new TLessonGuide;
    settings.RememberSize = false;
    settings.SaveFolder.clear(); // no journal, no record
    settings.Guide = guide;
    auto* table = new TForm1(guide->Random(), cards, settings);
    guide->setParent(table); // it goes with the table, after the table's engine
    guide->Guide(*table);
    table->setAttribute(Qt::WA_DeleteOnClose);
    table->setWindowTitle(QObject::tr("Quorvane — Apprendre à jouer"));
    // The game's own table waits as it was, out of the player's reach, until the lesson is left.
    if (over != nullptr) table->setWindowModality(Qt::ApplicationModal);
    table->show();
    table->activateWindow();
    return table;
}

void OfferLesson(TForm1& table, const TCardPictures& cards) {
    QObject::connect(table.PanelConseil, &TAdvicePanel::LessonAsked, &table,
                     [&table, &cards] { OpenLesson(cards, &table); });
}

TLessonGuide::TLessonGuide() {
    const std::vector<quorvane::LessonDeal>& deals = quorvane::LessonDeals();
    for (int deal = 0; deal < static_cast<int>(deals.size()); ++deal)
        for (int step = 0; step < static_cast<int>(deals[deal].Steps.size()); ++step)
            places_.push_back({deal, step});
    moves_.resize(deals.size());
}

void TLessonGuide::Guide(TForm1& table) {
    table_ = &table;
    mark_ = new TLessonMark(&table);
    panel_ = new TLessonPanel(&table);
    table.PlaceOnTable(panel_, TLessonPanel::DesignPlace, 16);
    table.PlaceOnTable(table.News().HandSummary, SummaryPlace, 0);
    connect(panel_, &TLessonPanel::GoOnAsked, this, &TLessonGuide::GoOn);
    connect(panel_, &TLessonPanel::BackAsked, this, &TLessonGuide::GoBack);
    connect(panel_, &TLessonPanel::ReplayAsked, this, &TLessonGuide::ReplayDeal);
    connect(panel_, &TLessonPanel::LeaveAsked, &table, &QWidget::close);
    connect(&table, &TForm1::Closing, this, [this] {
        closing_ = true;
        if (dealEnd_ != nullptr) dealEnd_->quit();
    });
    // What would change the player's own game is not on the lesson's table: his options and points,
    // his statistics, the levels and the variant he keeps for his matches, the tables over the network.
    for (QWidget* control : std::initializer_list<QWidget*>{
             table.Panel7, table.BoutonStats, table.PanelConseil->BoutonNiveaux,
             table.PanelConseil->BoutonVariante, table.PanelConseil->BoutonApprendre,
             table.PanelConseil->BoutonReseau})
        control->hide();
}

const quorvane::LessonStep& TLessonGuide::Step() const {
    const Place& place = places_[at_];
    return quorvane::LessonDeals()[place.Deal].Steps[place.Step];
}

int TLessonGuide::FirstStepOf(int deal) const {
    int step = 0;
    while (places_[step].Deal != deal)
        ++step;
    return step;
}

void TLessonGuide::TableOpened() {
    table_->Edit10->setText(QObject::tr(PlayerName));
    table_->News().Aids->ShowPlayable->setChecked(true);
    engine().SetLevels(quorvane::ClassicSeats, engine().ExpertEffort());
    RestartDeal(0, 0);
}

void TLessonGuide::PrepareDeal(int deal) {
    const quorvane::LessonDeal& lessonDeal = quorvane::LessonDeals()[deal];
    random_ = quorvane::ScriptedRandom({lessonDeal.Draws});
    quorvane::GameState& state = engine().State;
    const std::string folder = state.StartFolder;
    state = {};
    quorvane::SetStartValues(state);
    state.StartFolder = folder;
    state.PlayerName = QObject::tr(PlayerName).toStdString();
    state.TargetPoints = quorvane::LessonTargetPoints;
    engine().SetVariant(lessonDeal.Variant);
}

void TLessonGuide::RestartDeal(int deal, int to) {
    replayed_.clear();
    for (const Move& move : moves_[deal])
        if (move.At < to) replayed_.push_back(move.Value);
    moves_[deal].clear();
    at_ = FirstStepOf(deal);
    replayTo_ = to;
    table_->News().HandSummary->Close(); // the last deal's account goes with it
    ShowStep();
    if (dealEnd_ != nullptr) {
        // The engine waits at the end of a deal: it deals this one when the wait ends.
        nextDeal_ = deal;
        dealEnd_->quit();
        return;
    }
    PrepareDeal(deal);
    table_->RunStep([this] {
        for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
            table_->ClearPicture(quorvane::CentreImage(seat));
        engine().AdvanceGame();
    });
}

void TLessonGuide::GoOn() {
    if (Step().Action != LessonAction::Read || at_ + 1 >= static_cast<int>(places_.size())) return;
    const int next = places_[at_ + 1].Deal;
    if (next == places_[at_].Deal) {
        ++at_;
        ShowStep();
    } else if (dealEnd_ != nullptr) {
        RestartDeal(next, FirstStepOf(next));
    }
}

void TLessonGuide::GoBack() {
    if (at_ == 0) return;
    const int to = at_ - 1;
    const Place& place = places_[to];
    // A step read before this one was shown with the game where it is now.
    if (place.Deal == places_[at_].Deal &&
        quorvane::LessonDeals()[place.Deal].Steps[place.Step].Action == LessonAction::Read) {
        at_ = to;
        ShowStep();
        return;
    }
    RestartDeal(place.Deal, to);
}

void TLessonGuide::ReplayDeal() {
    const int deal = places_[at_].Deal;
    RestartDeal(deal, FirstStepOf(deal));
}

void TLessonGuide::Advance() {
    ++at_;
    while (at_ < replayTo_ && Step().Action == LessonAction::Read)
        ++at_;
    ShowStep();
}

void TLessonGuide::ShowStep() {
    if (Hurrying()) {
        panel_->ShowHint(QObject::tr("La donne se rejoue jusqu'à l'étape choisie…"));
        return;
    }
    const quorvane::LessonStep& step = Step();
    const int count = static_cast<int>(places_.size());
    panel_->ShowStep(at_ + 1, count, language::EngineWords(step.Text), step.Action == LessonAction::Read,
                     at_ + 1 == count);
    PointAt(step.Spot);
    panel_->raise();
}

void TLessonGuide::PointAt(LessonSpot spot) {
    QRect place;
    switch (spot) {
    case LessonSpot::None:
        break;
    case LessonSpot::Hand:
        for (int row = 1; row <= 8; ++row)
            place |= table_->DesignGeometry(table_->Image[row]);
        break;
    case LessonSpot::Card:
        if (const int row = RowOfCard(Step().Value); row != 0)
            place = table_->DesignGeometry(table_->Image[row]);
        break;
    case LessonSpot::Trick:
        place = CentreArea();
        break;
    case LessonSpot::TurnedCard:
        place = table_->DesignGeometry(table_->Image[13]);
        break;
    case LessonSpot::Declarations:
        place = DesignOnTable(*table_, table_->ET[4]);
        break;
    case LessonSpot::Belote:
        place = DesignOnTable(*table_, table_->ET[8]);
        break;
    case LessonSpot::HandTotals:
        place = DesignOnTable(*table_, table_->ET[19]);
        break;
    case LessonSpot::Scores:
        place = DesignOnTable(*table_, table_->ET[10]);
        break;
    case LessonSpot::Summary:
        place = SummaryPlace;
        break;
    case LessonSpot::LastTrick:
        place = DesignOnTable(*table_, table_->News().Aids->LastTrick);
        break;
    case LessonSpot::ScoreSheet:
        place = DesignOnTable(*table_, table_->News().Aids->ScoreSheet);
        break;
    }
    if (place.isEmpty()) {
        mark_->hide();
        return;
    }
    table_->PlaceOnTable(mark_, place.adjusted(-MarkMargin, -MarkMargin, MarkMargin, MarkMargin), 0);
    mark_->show();
    mark_->raise();
}

int TLessonGuide::RowOfCard(int dealCode) const {
    const quorvane::GameState& state = table_->engine().State;
    for (int row = 1; row <= 8; ++row) {
        const int code = state.HandTable[row][quorvane::Human];
        if (code != 0 && state.CardPicture[code] == dealCode) return row;
    }
    return 0;
}

void TLessonGuide::Remember(int value) {
    moves_[places_[at_].Deal].push_back({at_, value});
}

int TLessonGuide::NextMove() {
    const int move = replayed_.front();
    replayed_.pop_front();
    return move;
}

bool TLessonGuide::TakesCard(int row) {
    if (Hurrying()) return true;
    const quorvane::LessonStep& step = Step();
    if (step.Action == LessonAction::PlayFreely) return true;
    if (step.Action != LessonAction::PlayCard) {
        panel_->ShowHint(QObject::tr("Lisez la consigne, puis appuyez sur « Continuer »."));
        return false;
    }
    // A card against the rules goes to the engine, which refuses it and names the rule.
    if (!engine().AcceptsClick(row) || RowOfCard(step.Value) == row) return true;
    panel_->ShowHint(QObject::tr("Cette carte est permise, mais pour la leçon jouez la carte encadrée."));
    return false;
}

int TLessonGuide::Answer(quorvane::Question question, const std::function<int()>& askPlayer) {
    if (question == quorvane::Question::TakeTurnedCard) {
        if (Hurrying() && !replayed_.empty()) return NextMove();
        const LessonAction action = Step().Action;
        const int wanted = action == LessonAction::Take ? quorvane::AnswerYes : quorvane::AnswerNo;
        for (;;) {
            const int answer = askPlayer();
            if (!IsBid(action) || answer == wanted) return answer;
            panel_->ShowHint(wanted == quorvane::AnswerYes ? QObject::tr("Pour la leçon, répondez « Oui ».")
                                                           : QObject::tr("Pour la leçon, répondez « Non »."));
        }
    }
    // The deal's one hand won its match: the lesson stays here until the player goes on to the next
    // deal, plays one again or leaves.
    if (closing_) throw quorvane::TableClosed();
    QEventLoop loop;
    dealEnd_ = &loop;
    nextDeal_ = -1;
    loop.exec(QEventLoop::DialogExec);
    dealEnd_ = nullptr;
    if (closing_ || nextDeal_ < 0) throw quorvane::TableClosed();
    PrepareDeal(nextDeal_);
    return quorvane::AnswerYes;
}

int TLessonGuide::ChooseSuit(const std::function<int()>& askPlayer) {
    if (Hurrying() && !replayed_.empty()) return NextMove();
    const quorvane::LessonStep& step = Step();
    for (;;) {
        const int suit = askPlayer();
        if (step.Action != LessonAction::NameSuit || suit == step.Value) return suit;
        panel_->ShowHint(QObject::tr("Pour la leçon, choisissez %1.")
                             .arg(language::EngineWords(quorvane::SuitName(step.Value))));
    }
}

quorvane::AuctionCall TLessonGuide::ChooseCall(const std::function<quorvane::AuctionCall()>& askPlayer) {
    if (Hurrying() && !replayed_.empty()) return quorvane::CallOfCode(NextMove());
    const quorvane::LessonStep& step = Step();
    for (;;) {
        const quorvane::AuctionCall call = askPlayer();
        if (step.Action != LessonAction::Call || quorvane::CallCode(call) == step.Value) return call;
        const quorvane::Variant& rules =
            quorvane::VariantOf(quorvane::LessonDeals()[places_[at_].Deal].Variant);
        panel_->ShowHint(QObject::tr("Pour la leçon, annoncez « %1 ».")
                             .arg(CallInWords(rules, quorvane::CallOfCode(step.Value))));
    }
}

void TLessonGuide::CallMade(const quorvane::GameState& state, int seat, const quorvane::AuctionCall& call) {
    ForwardedEvents::CallMade(state, seat, call);
    if (seat != quorvane::Human) return;
    Remember(quorvane::CallCode(call));
    if (Step().Action == LessonAction::Call) Advance();
}

void TLessonGuide::Bid(int round, int seat, int suit) {
    ForwardedEvents::Bid(round, seat, suit);
    if (seat != quorvane::Human) return;
    Remember(round == 1 ? (suit != 0 ? quorvane::AnswerYes : quorvane::AnswerNo) : suit);
    const LessonAction action = Step().Action;
    if ((round == 1 && IsBid(action)) || (round == 2 && action == LessonAction::NameSuit)) Advance();
}

void TLessonGuide::TurnStarted(const quorvane::GameState& state, int seat) {
    ForwardedEvents::TurnStarted(state, seat);
    if (seat != quorvane::Human) return;
    if (!Hurrying()) {
        PointAt(Step().Spot); // the hand is sorted now: the card asked for has its row
        return;
    }
    if (replayed_.empty()) return;
    const int card = NextMove();
    // The click comes once the engine has returned, as the player's would.
    QTimer::singleShot(0, table_, [this, card] {
        const int row = RowOfCard(card);
        if (row == 0) {
            replayTo_ = at_; // the deal went another way: the lesson goes on from here
            ShowStep();
            return;
        }
        table_->ClickHandCard(row);
    });
}

void TLessonGuide::CardRefused(const quorvane::GameState& state, int row, quorvane::Refusal reason) {
    ForwardedEvents::CardRefused(state, row, reason);
    panel_->ShowHint(RefusalText(reason, state) + QObject::tr(" Les cartes permises sont éclairées."));
}

void TLessonGuide::CardAccepted(int row) {
    const quorvane::GameState& state = engine().State;
    Remember(state.CardPicture[state.HandTable[row][quorvane::Human]]);
    ForwardedEvents::CardAccepted(row);
    if (Step().Action == LessonAction::PlayCard) Advance();
}

void TLessonGuide::HandScored(const quorvane::GameState& state, const quorvane::HandResult& result) {
    ForwardedEvents::HandScored(state, result);
    if (Step().Action == LessonAction::PlayFreely) Advance();
}

void TLessonGuide::MatchWon(int, const quorvane::PerSeat&) {
    // A lesson's deal ends on its hand's account, which the steps explain: nobody wins a match of
    // one hand played to learn, so no winner is named, on the table's line neither.
    table_->News().MatchOver();
    table_->ET[14]->clear();
}

void TLessonGuide::BoxShown(bool open) {
    panel_->BoxShown(open);
}
