// The displays that tell the player what happens, checked on the real window through a whole
// match played with the mouse: the turn sign against the engine's own answer to a click, the
// reason of each refused card against the rule that refused it, the hand summary and the score
// sheet against what the engine scored, the last trick and the match's winner.
#include "ModalAnswers.h"
#include "TableHarness.h"

#include "ScriptedDeals.h"

#include "Unit2.h"
#include "news/RefusalReasons.h"

#include "Cards.h"
#include "TrickPlay.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <map>
#include <vector>

using namespace quorvane;

namespace {

const QString TakeQuestionEnd = QStringLiteral(" Tu la prends cette carte?");
const QString ReplayQuestion = QStringLiteral(" On s'en fait une autre ?->");

// Passes every event on to the table's displays and keeps what the engine said.
struct Listener : GameEvents {
    explicit Listener(TTableNews& news) : News(news) {}
    void Dealt(const GameState& state, int opener) override { News.Dealt(state, opener); }
    void Bid(int round, int seat, int suit) override { News.Bid(round, seat, suit); }
    void TurnStarted(const GameState& state, int seat) override { News.TurnStarted(state, seat); }
    void CardRefused(const GameState& state, int row, Refusal reason) override {
        News.CardRefused(state, row, reason);
    }
    void CardAccepted(int row) override { News.CardAccepted(row); }
    void CardPlayed(const PlayedCard& card) override {
        News.CardPlayed(card);
        TrickCards[card.Seat] = card.DealCode;
    }
    void TrickEnded(int number, int winner, int points) override {
        News.TrickEnded(number, winner, points);
        LastTrick = TrickCards;
        LastWinner = winner;
    }
    void HandScored(const GameState& state, const HandResult& result) override {
        News.HandScored(state, result);
        Hands.push_back(result);
        if (AfterHand) AfterHand(result);
    }
    void MatchWon(int winner, const PerSeat& scores) override { News.MatchWon(winner, scores); }

    TTableNews& News;
    std::array<int, 5> TrickCards{};
    std::array<int, 5> LastTrick{};
    int LastWinner = 0;
    std::vector<HandResult> Hands;
    std::function<void(const HandResult&)> AfterHand;
};

// Catches every pause of the game: no click is taken during one.
class PauseWatch : public QObject {
public:
    explicit PauseWatch(const TForm1& table) : table_(table) { qApp->installEventFilter(this); }
    ~PauseWatch() override { qApp->removeEventFilter(this); }
    int Pauses = 0;
    int SignsDuringPauses = 0;
    int ComputerTurnsShown = 0; // pauses during which a computer player's side said he plays

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The pause's timer ends it: the table has shown the move before it.
        if (event->type() == QEvent::Timer && watched->parent() && qobject_cast<TForm2*>(watched->parent())) {
            ++Pauses;
            if (table_.News().TurnSign->TurnShown()) ++SignsDuringPauses;
            for (int seat = 2; seat <= SeatCount; ++seat)
                if (table_.News().SeatTurn[seat]->Playing()) ++ComputerTurnsShown;
        }
        return false;
    }

private:
    const TForm1& table_;
};

// The number at the end of a score line.
int ScoreOf(const QLabel* line) {
    return line->text().section(QLatin1Char('='), -1).trimmed().toInt();
}

} // namespace

class TableNewsTest : public QObject {
    Q_OBJECT
private slots:
    void aWholeMatchToldToThePlayer();
    void theSummaryClosesWithEscapeOrAClick();
    void theScoreSheetHoldsTheHandsScoredBeforeAndAfterItShows();

private:
    void CheckTurn(TForm1& table);
    void ClickRefusedCards(TForm1& table);
    void CheckLastTrick(TForm1& table, const Listener& events);
    void CheckSummary(TForm1& table, const HandResult& result);
    void CheckMatchEnd(const TForm1& table);

    std::map<QString, int> reasonsTold_; // refused clicks of each reason so far
    int refusedClicks_ = 0;
    int lastTricksSeen_ = 0;
};

void TableNewsTest::CheckTurn(TForm1& table) {
    const TTurnSign& sign = *table.News().TurnSign;
    QVERIFY(sign.TurnShown());
    QCOMPARE(sign.Said(), QStringLiteral("À vous de jouer"));
    // The status line agrees with the sign: the others no longer play.
    QCOMPARE(table.ET[14]->text(), QStringLiteral("À VOUS DE JOUER"));
    for (int seat = 2; seat <= SeatCount; ++seat)
        QVERIFY2(!table.News().SeatTurn[seat]->Playing(), "no computer player is playing");
}

void TableNewsTest::ClickRefusedCards(TForm1& table) {
    const GameState& state = table.engine().State;
    for (int row = 1; row <= 8; ++row) {
        if (state.HandTable[row][Human] == 0 || HumanMayPlay(state, row)) continue;
        const QString reason = RefusalText(HumanRefusal(state, row), state);
        QVERIFY(!reason.isEmpty());
        QTest::mouseClick(table.Image[row], Qt::LeftButton);
        ++refusedClicks_;
        const TTurnSign& sign = *table.News().TurnSign;
        QVERIFY2(table.engine().WaitsForHuman(), "a refused card leaves the turn to the human");
        QCOMPARE(sign.RefusedRow(), row);
        // The reason is written out the first times a rule refuses a card, then only the card is marked.
        const QString expected =
            reasonsTold_[reason]++ < TTurnSign::ReasonShownTimes ? reason : QStringLiteral("À vous de jouer");
        QCOMPARE(sign.Said(), expected);
    }
}

void TableNewsTest::CheckLastTrick(TForm1& table, const Listener& events) {
    TTableNews& news = table.News();
    if (!news.LastTrick->Available()) return;
    QVERIFY(news.Aids->LastTrick->isEnabled());
    QTest::mouseClick(news.Aids->LastTrick, Qt::LeftButton);
    QVERIFY(news.LastTrick->isVisible());
    const PlayedTrick& shown = news.LastTrick->Trick();
    QCOMPARE(shown.Winner, events.LastWinner);
    for (int seat = 1; seat <= SeatCount; ++seat)
        QCOMPARE(shown.DealCode[seat], events.LastTrick[seat]);
    QCOMPARE(shown.Name[2], QStringLiteral("CESAR"));
    ++lastTricksSeen_;
}

void TableNewsTest::CheckSummary(TForm1& table, const HandResult& result) {
    const THandSummary& summary = *table.News().HandSummary;
    QVERIFY(summary.Shown());
    for (int seat = 1; seat <= SeatCount; ++seat) {
        QCOMPARE(summary.Cell(seat, THandSummary::Tricks), QString::number(result.Tricks[seat]));
        QCOMPARE(summary.Cell(seat, THandSummary::Points), QString::number(result.TrickPoints[seat]));
        // With a seat left without a trick the last trick's 10 goes to nobody, and the column says so.
        const QString lastTrick = result.LastTrickSeat == seat ? QStringLiteral("+10")
                                  : result.LastTrickSeat == 0  ? QStringLiteral("—")
                                                               : QString();
        QCOMPARE(summary.Cell(seat, THandSummary::LastTrick), lastTrick);
        QCOMPARE(summary.Cell(seat, THandSummary::Declarations), Signed(result.Settled.Declarations[seat]));
        QCOMPARE(summary.Cell(seat, THandSummary::Belote), Signed(result.Settled.Belote[seat]));
        QCOMPARE(summary.Cell(seat, THandSummary::Capot) == QStringLiteral("CAPOT"), result.Capot[seat]);
        QCOMPARE(summary.Cell(seat, THandSummary::Contract) == QStringLiteral("DEDANS"),
                 result.Dedans == seat);
        QCOMPARE(summary.Cell(seat, THandSummary::Gain).toInt(), result.Gain[seat]);
        QCOMPARE(summary.Cell(seat, THandSummary::Total).toInt(), table.engine().State.MatchScore[seat]);
        if (result.Settled.Declarations[seat] > 0)
            QVERIFY(summary.DeclarationsLine().contains(
                QString::fromStdString(table.engine().State.DeclarationDescription[seat])));
    }
}

void TableNewsTest::CheckMatchEnd(const TForm1& table) {
    const TTableNews& news = table.News();
    QVERIFY(news.MatchWinner->Shown());
    QCOMPARE(news.MatchWinner->Headline(), QStringLiteral("LOLA gagne la partie !"));
    // The score sheet's last totals are the final scores the score lines show.
    const std::vector<HandAccount>& hands = news.ScoreSheet->Hands();
    QCOMPARE(hands.size(), std::size_t{3});
    for (int seat = 1; seat <= SeatCount; ++seat)
        QCOMPARE(hands.back().Total[seat], ScoreOf(table.ET[9 + seat]));
    QCOMPARE(news.ScoreSheet->Grid()->rowCount(), 3);
    QVERIFY(news.ScoreSheet->Grid()->item(2, 4)->text().contains(QStringLiteral("CAPOT")));
    QVERIFY(news.ScoreSheet->Grid()->item(0, 3)->text().contains(QStringLiteral("DEDANS")));
    news.ScoreSheet->Copy();
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied, ScoreSheetText(hands));
    QCOMPARE(copied.count(QLatin1Char('\n')), 4);
    QVERIFY(copied.startsWith(QStringLiteral("Donne\tPreneur\tAtout\tLOLA\tCESAR\tMARIUS\tPANISSE\n")));
}

void TableNewsTest::aWholeMatchToldToThePlayer() {
    TableHarness harness;
    // The snapshots' game: the human DEDANS, then the taker, then CAPOT for the three others.
    harness.Random.AddDeal(HumanNamesCoeur);
    harness.Random.AddDeal(HumanTakesCarreau);
    harness.Random.AddDeal(HumanHoldsEveryTrump);
    harness.Boxes.SuitPresses = {30}; // Coeur
    TForm1& table = *harness.Table;
    Listener events(table.News());
    table.engine().SetEvents(&events);
    int takeQuestions = 0;
    bool matchEndChecked = false;
    harness.Boxes.Reply = [&](const QString& text) {
        if (text.endsWith(TakeQuestionEnd))
            return ++takeQuestions == 1 ? QStringLiteral("Non") : QStringLiteral("Oui");
        if (text == ReplayQuestion) {
            CheckMatchEnd(table);
            matchEndChecked = true;
            return QStringLiteral("Non");
        }
        return QStringLiteral("Oui");
    };
    harness.Start();
    TypeInto(table.Edit10, QStringLiteral("lola"));
    TypeInto(table.Edit11, QStringLiteral("300"));
    PauseWatch pauses(table);
    QTest::mouseClick(table.BoutonA, Qt::LeftButton);

    int handsChecked = 0;
    events.AfterHand = [&](const HandResult& result) {
        CheckSummary(table, result);
        ++handsChecked;
    };
    while (table.isVisible()) {
        QVERIFY(QTest::qWaitFor([&] { return table.engine().WaitsForHuman() || !table.isVisible(); }, 20000));
        if (!table.isVisible()) break;
        CheckTurn(table);
        // Whatever his place in the trick, the player can look at the trick before it.
        QCOMPARE(table.News().LastTrick->Available(), table.engine().State.TrickNumber > 1);
        CheckLastTrick(table, events);
        ClickRefusedCards(table);
        const int row = AcceptedRows(table.engine().State).front();
        QTest::mouseClick(table.Image[row], Qt::LeftButton);
        QVERIFY2(!table.News().TurnSign->TurnShown(), "no sign once the card is taken");
        QVERIFY2(!table.News().LastTrick->isVisible(), "the player's card brings him back to the trick");
    }
    QVERIFY(matchEndChecked);
    QCOMPARE(events.Hands.size(), std::size_t{3});
    QCOMPARE(handsChecked, 3);
    QVERIFY(pauses.Pauses > 0);
    QCOMPARE(pauses.SignsDuringPauses, 0);
    QVERIFY(pauses.ComputerTurnsShown > 0);
    QVERIFY2(refusedClicks_ > 0, "the match refused some cards");
    QVERIFY(lastTricksSeen_ > 0);
    // The first hand had every kind of points: declarations, belote, DEDANS; the last CAPOT.
    const HandResult& first = events.Hands[0];
    QCOMPARE(first.Dedans, 1);
    QCOMPARE(first.Settled.Declarations[2], 120);
    QCOMPARE(first.Settled.Belote[2], 20);
    QCOMPARE(first.Settled.Receiver, 2);
    QVERIFY(events.Hands[2].Capot[2] && events.Hands[2].Capot[3] && events.Hands[2].Capot[4]);
}

void TableNewsTest::theSummaryClosesWithEscapeOrAClick() {
    TableHarness harness;
    harness.Start();
    TForm1& table = *harness.Table;
    QApplication::setActiveWindow(&table);
    QVERIFY(QTest::qWaitForWindowActive(&table));
    table.Panel1->hide(); // as in play: Échap is the options panel's own key while it shows
    THandSummary& summary = *table.News().HandSummary;
    HandAccount hand;
    hand.Taker = 2;
    hand.Trump = Pique;
    summary.ShowHand(hand);
    QVERIFY(summary.Shown());
    QTest::keyClick(&table, Qt::Key_Escape);
    QVERIFY(!summary.Shown());
    summary.ShowHand(hand);
    QTest::mouseClick(&summary, Qt::LeftButton);
    QVERIFY(!summary.Shown());
}

QTEST_MAIN(TableNewsTest)
void TableNewsTest::theScoreSheetHoldsTheHandsScoredBeforeAndAfterItShows() {
    // The sheet's grid is built when the sheet first shows, with the hands scored until then.
    TScoreSheet sheet(nullptr);
    HandAccount hand;
    hand.Taker = 2;
    hand.Trump = 1;
    hand.Name = {QString(), QStringLiteral("LOLA"), QStringLiteral("CESAR"), QStringLiteral("MARIUS"),
                 QStringLiteral("PANISSE")};
    for (int number = 1; number <= 2; ++number) {
        hand.Number = number;
        sheet.AddHand(hand);
    }
    sheet.show();
    QVERIFY(sheet.Grid()->isVisible());
    QCOMPARE(sheet.Grid()->rowCount(), 2);
    hand.Number = 3;
    sheet.AddHand(hand);
    QCOMPARE(sheet.Grid()->rowCount(), 3);
    QCOMPARE(sheet.Grid()->item(2, 0)->text(), QStringLiteral("3"));
    QCOMPARE(sheet.Grid()->horizontalHeaderItem(3)->text(), QStringLiteral("LOLA"));
}

#include "TableNewsTest.moc"
