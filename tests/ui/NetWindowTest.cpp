// The game's own window at a table over the network, on the loopback: the player hosts a table
// from "Jouer en réseau" with three computers and plays a whole hand with clicks and keys; he joins
// a table another player hosts, as his partner, leaves it and takes his seat back, and is told
// when the host leaves; the host's times reach the server and every seat's room; what he types
// wrong gets a French message; in English, the server's reasons and a refused card are English.
// The host who closes his game in mid-hand takes his table back where it was.
#include "NetWindowSteps.h"
#include "TableHarness.h"

#include "NetClient.h"
#include "Server.h"
#include "net/NetBoard.h"
#include "net/NetLink.h"
#include "net/NetLobby.h"
#include "net/NetRoom.h"
#include "net/NetTable.h"
#include "session/GameLanguage.h"
#include "session/MatchSession.h"
#include "session/SessionSettings.h"

#include "Cards.h"
#include "ViewJson.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTcpServer>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>

class NetWindowTest : public QObject {
    Q_OBJECT
private slots:
    void hostsATableAndPlaysAWholeHand_data();
    void hostsATableAndPlaysAWholeHand();
    void secondRoundOffersTheSuitsAndThePass();
    void matchsEndNamesItsWinners();
    void joinsAsPartnerLeavesAndComesBack();
    void badInputGetsAFrenchMessage_data();
    void badInputGetsAFrenchMessage();
    void saysTheServersWordsInEnglish();
    void hostTakesHisTableBackAfterClosingTheGame();
    void hostsTableWaitsForItsPortToBeFree();
    void hostIsToldWhenTheJournalsFolderCannotBeMade();
};

namespace {

void Type(QLineEdit* box, const QString& text) {
    box->clear();
    QTest::keyClicks(box, text);
}

QPushButton* AnswerNamed(TNetTable& table, const QString& caption) {
    const QList<QPushButton*> buttons = table.AnswerButtons();
    const auto found = std::ranges::find_if(buttons, [&](QPushButton* b) { return b->text() == caption; });
    return found == buttons.end() ? nullptr : *found;
}

// What the table shows and told, for a test that stops.
QString WhereTheTableStands(TNetLobby& lobby) {
    QStringList buttons;
    for (const QPushButton* button : lobby.Table()->AnswerButtons())
        buttons << button->text();
    return lobby.Table()->Board()->TurnText() + QStringLiteral(" Boutons : ") + buttons.join(',') +
           QStringLiteral(" Lignes : ") + lobby.Table()->Lines().join(QStringLiteral(" | ")) +
           QStringLiteral(" Message : ") + lobby.Message->text();
}

// Waits for the player's turn and answers it as a player does: he takes when asked, passes the
// second round, makes the first call offered, and plays his first legal card, by a click or, with
// `byKey`, by its key. False when his turn does not come or his answer is not taken.
bool AnswerOneTurn(TNetLobby& lobby, bool byKey) {
    TNetTable& table = *lobby.Table();
    TNetBoard& board = *table.Board();
    if (!QTest::qWaitFor([&] { return MyTurn(board); }, Patience)) return false;
    const quorvane::SeatView view = board.View();
    const int move = table.Move();
    QPushButton* button = nullptr;
    switch (view.Turn.What) {
    case quorvane::Decision::TakeTurnedCard:
        button = AnswerNamed(table, QStringLiteral("Prendre"));
        break;
    case quorvane::Decision::NameSuit:
        button = AnswerNamed(table, QStringLiteral("Passer"));
        break;
    case quorvane::Decision::Call:
        button = table.AnswerButtons().value(0);
        break;
    case quorvane::Decision::PlayCard: {
        const auto at = std::ranges::find(view.Hand, view.LegalCards.front());
        const int row = static_cast<int>(at - view.Hand.begin()) + 1;
        if (byKey)
            QTest::keyClick(&board, static_cast<Qt::Key>(Qt::Key_0 + row));
        else
            QTest::mouseClick(&board, Qt::LeftButton, {}, board.HandCardRect(row).center());
        break;
    }
    case quorvane::Decision::None:
        return false;
    }
    if (button != nullptr) QTest::mouseClick(button, Qt::LeftButton);
    // Taken once the table moves on (the turn may come back to him at once, in an auction).
    return QTest::qWaitFor([&] { return table.Move() != move; }, Patience);
}

// Plays the player's turns until his last card is played: his cards by a click and by a key in turn.
bool PlayToTheHandsEnd(TNetLobby& lobby) {
    bool byKey = false;
    for (;;) {
        if (!QTest::qWaitFor([&] { return MyTurn(*lobby.Table()->Board()); }, Patience)) return false;
        const quorvane::SeatView& view = lobby.Table()->Board()->View();
        const bool lastCard = view.Turn.What == quorvane::Decision::PlayCard && view.Hand.size() == 1;
        const bool card = view.Turn.What == quorvane::Decision::PlayCard;
        if (!AnswerOneTurn(lobby, byKey)) return false;
        if (lastCard) return true;
        if (card) byKey = !byKey;
    }
}

} // namespace

void NetWindowTest::hostsATableAndPlaysAWholeHand_data() {
    QTest::addColumn<int>("variant"); // its row in the window's list
    QTest::newRow("individuel") << 0;
    QTest::newRow("equipe") << 1;
    QTest::newRow("coinche") << 2;
}

void NetWindowTest::hostsATableAndPlaysAWholeHand() {
    QFETCH(int, variant);
    TableHarness harness;
    harness.Start();
    TNetLobby* lobby = OpenLobby(harness);
    QVERIFY(lobby != nullptr);
    QCOMPARE(lobby->windowTitle(), QStringLiteral("Jouer en réseau"));
    Type(lobby->HostName, QStringLiteral("LOLA"));
    lobby->VariantBox->setCurrentIndex(variant);
    QCOMPARE(lobby->VariantBox->currentData().toString(), QString::fromLatin1(QTest::currentDataTag()));
    // No time limit per turn and a seat kept 5 minutes, unless the host chooses otherwise.
    QCOMPARE(lobby->TurnTimeBox->currentText(), QStringLiteral("Sans limite"));
    QCOMPARE(lobby->KeepMinutesBox->value(), 5);
    lobby->TurnTimeBox->setCurrentIndex(lobby->TurnTimeBox->findText(QStringLiteral("30 s")));
    lobby->KeepMinutesBox->setValue(7);
    QTest::mouseClick(lobby->CreateButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return lobby->Room()->StartButton->isVisible(); }, Patience));
    // The room tells the times the server holds for the table.
    QCOMPARE(lobby->Room()->TimesLine(), QStringLiteral("Temps par coup : 30 s. Place gardée : 7 min."));
    QVERIFY(lobby->Room()->SeatLine(1).startsWith(QStringLiteral("LOLA")));
    QVERIFY(lobby->Room()->SeatLine(2).contains(QStringLiteral("(ordinateur)")));
    auto* invitation = lobby->Room()->findChild<QLabel*>(QStringLiteral("InvitationReseau"));
    QVERIFY(invitation->text().contains(QStringLiteral("127.0.0.1:")));

    QTest::mouseClick(lobby->Room()->StartButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return lobby->Table()->isVisible(); }, Patience));
    QVERIFY2(PlayToTheHandsEnd(*lobby), qPrintable(WhereTheTableStands(*lobby)));
    // The hand is scored: someone has points.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const quorvane::PerSeat& scores = lobby->Table()->Board()->View().MatchScore;
            return std::accumulate(scores.begin(), scores.end(), 0) > 0;
        },
        Patience));
    QVERIFY(lobby->Table()->Board()->ScoreText().contains(QStringLiteral("LOLA : ")));
    // The computers keep their names.
    QVERIFY(lobby->Table()->Board()->ScoreText().contains(QStringLiteral("CESAR : ")));
}

// The second round asks for a suit: each suit but the turned card's, by its name, and the pass,
// which the view does not list.
void NetWindowTest::secondRoundOffersTheSuitsAndThePass() {
    TableHarness harness;
    harness.Start();
    TNetLobby* lobby = OpenLobby(harness);
    QVERIFY(lobby != nullptr);
    quorvane::SeatView view;
    view.Seat = 1;
    view.Stage = quorvane::DealStage::Bidding;
    view.Turn = {quorvane::Decision::NameSuit, 1};
    view.LegalSuits = {quorvane::Coeur, quorvane::Carreau, quorvane::Trefle};
    const auto read = quorvane::net::ViewFromMessage(quorvane::net::ViewMessage(view, 9, 1));
    QVERIFY(read.has_value());
    lobby->Table()->ShowView(*read);
    QStringList captions;
    for (const QPushButton* button : lobby->Table()->AnswerButtons())
        captions << button->text();
    QCOMPARE(captions, (QStringList{"Coeur", "Carreau", "Trèfle", "Passer"}));
}

// The server tells the match's winner: the table names the winning team, and nobody's turn remains.
void NetWindowTest::matchsEndNamesItsWinners() {
    TableHarness harness;
    harness.Start();
    TNetLobby* lobby = OpenLobby(harness);
    QVERIFY(lobby != nullptr);
    TNetTable& table = *lobby->Table();
    QJsonArray seats;
    for (const char* name : {"LOLA", "CESAR", "ROSE", "PANISSE"})
        seats.append(QJsonObject{{"seat", seats.size() + 1}, {"name", name}});
    table.ShowSeats(QJsonObject{{"variant", "equipe"}, {"seats", seats}});
    auto* link = lobby->findChild<TNetLink*>();
    QVERIFY(link != nullptr);
    emit link->Over(2);
    QCOMPARE(table.Lines().value(table.Lines().size() - 1),
             QStringLiteral("La partie est finie : CESAR et PANISSE la gagnent."));
    QCOMPARE(table.Board()->TurnText(), QStringLiteral("La partie est finie."));
}

namespace {

// A server of the test's own on a free port of the loopback; a person away for `grace` has his
// seat played by the computer.
std::unique_ptr<quorvane::server::Server>
StartServer(std::chrono::milliseconds grace = std::chrono::seconds(20)) {
    quorvane::server::ServerOptions options;
    options.Away.Grace = grace;
    auto server = std::make_unique<quorvane::server::Server>(options);
    if (!server->Listen().Empty()) return nullptr;
    return server;
}

QString LoopbackAddress(const quorvane::server::Server& server) {
    return QStringLiteral("127.0.0.1:%1").arg(server.Port());
}

} // namespace

void NetWindowTest::joinsAsPartnerLeavesAndComesBack() {
    const std::unique_ptr<quorvane::server::Server> server = StartServer(std::chrono::seconds(5));
    QVERIFY(server != nullptr);
    quorvane::netclient::NetClient host(quorvane::netclient::Policies{});
    connect(&host, &quorvane::netclient::NetClient::Greeted, this, [&] {
        host.Create(QStringLiteral("equipe"), 1000, QStringLiteral("LOLA"), {{"keep_minutes", 9}});
    });
    host.Open(QUrl(server->Address()));
    QVERIFY(QTest::qWaitFor([&] { return !host.Code().isEmpty(); }, Patience));

    TableHarness harness;
    harness.Start();
    TNetLobby* lobby = OpenLobby(harness);
    QVERIFY(lobby != nullptr);
    Type(lobby->AddressBox, LoopbackAddress(*server));
    Type(lobby->CodeBox, host.Code());
    Type(lobby->JoinName, QStringLiteral("MIMI"));
    QTest::mouseClick(lobby->JoinButton, Qt::LeftButton);
    // Seated at the first empty seat, then moved by the host to face him: his partner.
    QVERIFY(QTest::qWaitFor([&] { return lobby->Room()->SeatLine(2).startsWith(QStringLiteral("MIMI")); },
                            Patience));
    QVERIFY(!lobby->Room()->StartButton->isVisible());
    QCOMPARE(lobby->Room()->TimesLine(),
             QStringLiteral("Temps par coup : sans limite. Place gardée : 9 min."));
    host.Swap(2, 3);
    QVERIFY(QTest::qWaitFor([&] { return lobby->Room()->SeatLine(3).startsWith(QStringLiteral("MIMI")); },
                            Patience));
    QVERIFY(lobby->Room()->SeatLine(2).contains(QStringLiteral("(ordinateur)")));
    host.Start();
    QVERIFY(QTest::qWaitFor([&] { return lobby->Table()->isVisible(); }, Patience));
    QCOMPARE(lobby->Table()->Board()->View().Seat, 3);

    // At his first card he closes the game's window of the network; the game still runs.
    while (lobby->Table()->Board()->View().Turn.What != quorvane::Decision::PlayCard ||
           !MyTurn(*lobby->Table()->Board()))
        QVERIFY(AnswerOneTurn(*lobby, false));
    const quorvane::SeatView left = lobby->Table()->Board()->View();
    delete lobby;

    // Back before the computer takes his seat: the same hand, the same trick.
    lobby = OpenLobby(harness);
    QVERIFY(lobby != nullptr);
    QVERIFY(lobby->ResumeButton->isVisible());
    QVERIFY(lobby->ResumeButton->text().contains(host.Code()));
    QTest::mouseClick(lobby->ResumeButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return MyTurn(*lobby->Table()->Board()); }, Patience));
    QCOMPARE(lobby->Table()->Board()->View().Hand, left.Hand);
    QCOMPARE(lobby->Table()->Board()->View().Trick, left.Trick);
    // The host's game drops: the table says so, the computer plays his seat, the hand goes on.
    host.Abort();
    QVERIFY(PlayToTheHandsEnd(*lobby));
    QVERIFY(QTest::qWaitFor(
        [&] {
            return lobby->Table()->Lines().contains(
                QStringLiteral("LOLA est partie : l'ordinateur joue pour elle"));
        },
        Patience));
    QVERIFY(lobby->Table()->Board()->ScoreText().contains(QStringLiteral("LOLA : ")));
}

void NetWindowTest::badInputGetsAFrenchMessage_data() {
    QTest::addColumn<bool>("creates");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address"); // "server": the test's own server
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    const QString nameRefused = QStringLiteral("Votre nom doit compter de 1 à 16 caractères imprimables.");
    QTest::newRow("host without a name") << true << QString() << QString() << QString() << nameRefused;
    QTest::newRow("host's name too long")
        << true << QStringLiteral("ABCDEFGHIJKLMNOPQ") << QString() << QString() << nameRefused;
    QTest::newRow("name of blanks") << false << QStringLiteral("   ") << QStringLiteral("server")
                                    << QStringLiteral("ABCDEFGHJK") << nameRefused;
    QTest::newRow("name with a tab") << false << QStringLiteral("LO\tLA") << QStringLiteral("server")
                                     << QStringLiteral("ABCDEFGHJK") << nameRefused;
    QTest::newRow("no code") << false << QStringLiteral("MIMI") << QStringLiteral("server") << QString()
                             << QStringLiteral("Écrivez le code de la table que l'hôte vous a donné.");
    QTest::newRow("wrong code") << false << QStringLiteral("MIMI") << QStringLiteral("server")
                                << QStringLiteral("ABCDEFGHJK")
                                << QStringLiteral("Table inconnue : vérifiez son code.");
    QTest::newRow("no address") << false << QStringLiteral("MIMI") << QStringLiteral("pas une adresse")
                                << QStringLiteral("ABCDEFGHJK")
                                << QStringLiteral(
                                       "L'adresse de la table n'est pas valable : écrivez-la comme "
                                       "192.168.1.20:45678.");
    QTest::newRow("nobody there") << false << QStringLiteral("MIMI") << QStringLiteral("127.0.0.1:1")
                                  << QStringLiteral("ABCDEFGHJK")
                                  << QStringLiteral(
                                         "Impossible de joindre la table à cette adresse : vérifiez-la, "
                                         "et que la table est bien ouverte.");
}

void NetWindowTest::badInputGetsAFrenchMessage() {
    QFETCH(bool, creates);
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, code);
    QFETCH(QString, message);
    const std::unique_ptr<quorvane::server::Server> server = StartServer();
    QVERIFY(server != nullptr);
    TableHarness harness;
    harness.Start();
    TNetLobby* lobby = OpenLobby(harness);
    QVERIFY(lobby != nullptr);
    if (creates) {
        lobby->HostName->setText(name);
        QTest::mouseClick(lobby->CreateButton, Qt::LeftButton);
    } else {
        lobby->AddressBox->setText(address == QLatin1String("server") ? LoopbackAddress(*server) : address);
        lobby->CodeBox->setText(code);
        lobby->JoinName->setText(name);
        QTest::mouseClick(lobby->JoinButton, Qt::LeftButton);
    }
    QVERIFY(QTest::qWaitFor([&] { return !lobby->Message->text().isEmpty(); }, Patience));
    QCOMPARE(lobby->Message->text(), message);
    // Nothing typed is lost, and the player stays where he chooses a table.
    QCOMPARE(creates ? lobby->HostName->text() : lobby->JoinName->text(), name);
    QVERIFY(lobby->CreateButton->isVisible());
}

namespace {

// The English lines of a card refused by a rule of play, the suit led named in English.
const QRegularExpression EnglishCardRefusal(QStringLiteral(
    "^(You must follow suit: (Hearts|Diamonds|Spades|Clubs) is led\\.|Trump is led: you must play trump\\.|"
    "You must go higher: you have a trump higher than those on the trick\\.|"
    "You must play a trump higher than the trump led\\.|No (Hearts|Diamonds|Spades|Clubs): you must "
    "trump\\.)$"));

// Answers the player's turns through the table's link until he is to play a card and holds one he
// may not play: that card, 0 when the turn does not come.
int CardHeldButRefused(TNetLobby& lobby) {
    TNetBoard& board = *lobby.Table()->Board();
    for (;;) {
        if (!QTest::qWaitFor([&] { return MyTurn(board); }, Patience)) return 0;
        const int move = lobby.Table()->Move();
        const quorvane::SeatView view = board.View();
        switch (view.Turn.What) {
        case quorvane::Decision::TakeTurnedCard:
            lobby.Link().Take(true);
            break;
        case quorvane::Decision::NameSuit:
            lobby.Link().NameSuit(view.LegalSuits.front());
            break;
        case quorvane::Decision::Call:
            lobby.Link().Call(view.LegalCalls.front());
            break;
        case quorvane::Decision::PlayCard:
            for (const int face : view.Hand)
                if (std::ranges::find(view.LegalCards, face) == view.LegalCards.end()) return face;
            lobby.Link().PlayCard(view.LegalCards.front());
            break;
        case quorvane::Decision::None:
            return 0;
        }
        if (!QTest::qWaitFor([&] { return lobby.Table()->Move() != move; }, Patience)) return 0;
    }
}

} // namespace

void NetWindowTest::saysTheServersWordsInEnglish() {
    const std::unique_ptr<quorvane::server::Server> server = StartServer();
    QVERIFY(server != nullptr);
    TableHarness harness;
    harness.Start();
    QVERIFY(language::Speak(language::English));
    struct BackToFrench {
        ~BackToFrench() { language::Speak(language::French); }
    } backToFrench;
    TNetLobby* lobby = OpenLobby(harness);
    QVERIFY(lobby != nullptr);
    Type(lobby->AddressBox, LoopbackAddress(*server));
    Type(lobby->CodeBox, QStringLiteral("ABCDEFGHJK"));
    Type(lobby->JoinName, QStringLiteral("MIMI"));
    QTest::mouseClick(lobby->JoinButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !lobby->Message->text().isEmpty(); }, Patience));
    QCOMPARE(lobby->Message->text(), QStringLiteral("Unknown table: check its code."));

    Type(lobby->HostName, QStringLiteral("LOLA"));
    QTest::mouseClick(lobby->CreateButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return lobby->Room()->StartButton->isVisible(); }, Patience));
    QCOMPARE(lobby->Room()->TimesLine(), QStringLiteral("Time per turn: no limit. Seat kept: 5 min."));
    QTest::mouseClick(lobby->Room()->StartButton, Qt::LeftButton);
    const int refused = CardHeldButRefused(*lobby);
    QVERIFY2(refused != 0, qPrintable(WhereTheTableStands(*lobby)));
    // An answer of the wrong kind, then a card the rules refuse, each told once, in English.
    lobby->Link().Take(true);
    const QString waiting = QStringLiteral("The table is waiting for you to play a card.");
    QVERIFY(QTest::qWaitFor([&] { return lobby->Table()->Lines().contains(waiting); }, Patience));
    lobby->Link().PlayCard(refused);
    QVERIFY(QTest::qWaitFor([&] { return lobby->Table()->Lines().last() != waiting; }, Patience));
    const QStringList lines = lobby->Table()->Lines();
    QVERIFY2(EnglishCardRefusal.match(lines.last()).hasMatch(),
             qPrintable(lines.join(QStringLiteral(" | "))));
    QCOMPARE(lines.count(lines.last()), 1);
    QCOMPARE(lobby->Message->text(), lines.last());
}

void NetWindowTest::hostTakesHisTableBackAfterClosingTheGame() {
    // A table left behind by an earlier game, which nobody can take a seat back at any more.
    const QDir tables(QDir(StateFolder()).filePath(QStringLiteral("tables")));
    QVERIFY(tables.mkpath(QStringLiteral(".")));
    QFile stray(tables.filePath(QStringLiteral("ABCDEFGHJK.table")));
    QVERIFY(stray.open(QIODevice::WriteOnly) && stray.write("{}") == 2);
    stray.close();

    auto harness = std::make_unique<TableHarness>();
    harness->Start();
    TNetLobby* lobby = OpenLobby(*harness);
    QVERIFY(lobby != nullptr);
    Type(lobby->HostName, QStringLiteral("LOLA"));
    QTest::mouseClick(lobby->CreateButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return lobby->Room()->StartButton->isVisible(); }, Patience));
    QTest::mouseClick(lobby->Room()->StartButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return lobby->Table()->isVisible(); }, Patience));
    // He plays until he is to play a card on a trick begun.
    for (;;) {
        QVERIFY2(QTest::qWaitFor([&] { return MyTurn(*lobby->Table()->Board()); }, Patience),
                 qPrintable(WhereTheTableStands(*lobby)));
        const quorvane::SeatView& view = lobby->Table()->Board()->View();
        if (view.Turn.What == quorvane::Decision::PlayCard && !view.Trick.empty()) break;
        QVERIFY(AnswerOneTurn(*lobby, false));
    }
    const quorvane::SeatView left = lobby->Table()->Board()->View();
    const QString code = TSessionSettings().NetSeat()->Code;
    harness.reset(); // the game closes, and the table it opened with it

    harness = std::make_unique<TableHarness>();
    harness->Start();
    lobby = OpenLobby(*harness);
    QVERIFY(lobby != nullptr);
    QVERIFY(lobby->ResumeButton->isVisible());
    QVERIFY(lobby->ResumeButton->text().contains(code));
    QTest::mouseClick(lobby->ResumeButton, Qt::LeftButton);
    QVERIFY2(QTest::qWaitFor([&] { return MyTurn(*lobby->Table()->Board()); }, Patience),
             qPrintable(WhereTheTableStands(*lobby)));
    QCOMPARE(lobby->Table()->Board()->View().Hand, left.Hand);
    QCOMPARE(lobby->Table()->Board()->View().Trick, left.Trick);
    QVERIFY(AnswerOneTurn(*lobby, false)); // and the match goes on
    // Only the table he came back to keeps its journal.
    for (const QString& file : tables.entryList(QDir::Files))
        QVERIFY2(file.startsWith(code + QLatin1Char('.')), qPrintable(file));
}

// The port his table was open on is taken when the host comes back: he is told, and may try again
// once it is free.
void NetWindowTest::hostsTableWaitsForItsPortToBeFree() {
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::LocalHost));
    const quint16 port = taken.serverPort();
    TSessionSettings().SetNetSeat({QStringLiteral("ws://127.0.0.1:%1").arg(port),
                                   QStringLiteral("ABCDEFGHJK"), QStringLiteral("0a1b"), true});
    TableHarness harness;
    harness.Start();
    TNetLobby* lobby = OpenLobby(harness);
    QVERIFY(lobby != nullptr);
    QTest::mouseClick(lobby->ResumeButton, Qt::LeftButton);
    QCOMPARE(lobby->Message->text(),
             QStringLiteral("Votre table ne peut pas rouvrir : le port %1 est pris par un "
                            "autre programme. Fermez-le, puis reprenez votre place.")
                 .arg(port));
    QVERIFY(lobby->ResumeButton->isVisible());
    QCOMPARE(TSessionSettings().NetSeat()->Token, QStringLiteral("0a1b"));

    taken.close();
    QTest::mouseClick(lobby->ResumeButton, Qt::LeftButton);
    // Open again on its port, with no journal of that table to bring back.
    QVERIFY(QTest::qWaitFor(
        [&] { return lobby->Message->text() == QStringLiteral("Table inconnue : vérifiez son code."); },
        Patience));
}

// A file stands where the tables' journals go: the host is told, and what he chose stays.
void NetWindowTest::hostIsToldWhenTheJournalsFolderCannotBeMade() {
    const QString folder = QDir(StateFolder()).filePath(QStringLiteral("tables"));
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocking(folder);
    QVERIFY(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    TableHarness harness;
    harness.Start();
    TNetLobby* lobby = OpenLobby(harness);
    QVERIFY(lobby != nullptr);
    Type(lobby->HostName, QStringLiteral("LOLA"));
    lobby->KeepMinutesBox->setValue(7);
    QTest::mouseClick(lobby->CreateButton, Qt::LeftButton);
    QCOMPARE(lobby->Message->text(), QStringLiteral("Impossible de créer le dossier %1.").arg(folder));
    QCOMPARE(lobby->HostName->text(), QStringLiteral("LOLA"));
    QCOMPARE(lobby->KeepMinutesBox->value(), 7);
    QVERIFY(lobby->CreateButton->isVisible());
    QVERIFY(QFile::remove(folder));
}

QTEST_MAIN(NetWindowTest)
#include "NetWindowTest.moc"
