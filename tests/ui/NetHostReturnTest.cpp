// The host's table across his game's restart: he closes the game in mid-hand while a friend plays at
// his table; his game opened again brings the table back on the same address, he is its host at
// his seat, his friend takes his own seat back with his token, and the match goes on for both.
#include "NetWindowSteps.h"
#include "TableHarness.h"

#include "NetClient.h"
#include "net/NetBoard.h"
#include "net/NetLink.h"
#include "net/NetLobby.h"
#include "net/NetRoom.h"
#include "net/NetTable.h"
#include "session/SessionSettings.h"

#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

class NetHostReturnTest : public QObject {
    Q_OBJECT
private slots:
    void hostAndFriendTakeTheirSeatsBackAfterTheHostsGameRestarts();
};

namespace {

// Answers the host's turns through his table's link until he is to play a card: true then.
bool AnswerUntilHisCard(TNetLobby& lobby) {
    TNetBoard& board = *lobby.Table()->Board();
    for (;;) {
        if (!QTest::qWaitFor([&] { return MyTurn(board); }, Patience)) return false;
        const quorvane::SeatView view = board.View();
        const int move = lobby.Table()->Move();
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
            return true;
        case quorvane::Decision::None:
            return false;
        }
        if (!QTest::qWaitFor([&] { return lobby.Table()->Move() != move; }, Patience)) return false;
    }
}

// The last message "joined" the friend was sent: whether it names him host.
bool ToldHost(const quorvane::netclient::NetClient& client) {
    for (auto bytes = client.Received().rbegin(); bytes != client.Received().rend(); ++bytes) {
        const QJsonObject message = QJsonDocument::fromJson(*bytes).object();
        if (message.value(QLatin1String("type")).toString() == QLatin1String("joined"))
            return message.value(QLatin1String("host")).toBool();
    }
    return false;
}

} // namespace

void NetHostReturnTest::hostAndFriendTakeTheirSeatsBackAfterTheHostsGameRestarts() {
    auto harness = std::make_unique<TableHarness>();
    harness->Start();
    TNetLobby* lobby = OpenLobby(*harness);
    QVERIFY(lobby != nullptr);
    lobby->HostName->setText(QStringLiteral("LOLA"));
    QTest::mouseClick(lobby->CreateButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return lobby->Room()->StartButton->isVisible(); }, Patience));
    const std::optional<NetSeatKept> hosted = TSessionSettings().NetSeat();
    QVERIFY(hosted && hosted->Hosted);

    auto mimi = std::make_unique<quorvane::netclient::NetClient>(quorvane::netclient::Policies{});
    mimi->Open(QUrl(hosted->Address));
    QVERIFY(QTest::qWaitFor([&] { return !mimi->Received().empty(); }, Patience));
    mimi->Join(hosted->Code, QStringLiteral("MIMI"));
    QVERIFY(QTest::qWaitFor([&] { return mimi->Seat() == 2; }, Patience));
    QVERIFY(QTest::qWaitFor([&] { return lobby->Room()->SeatLine(2).startsWith(QStringLiteral("MIMI")); },
                            Patience));
    QTest::mouseClick(lobby->Room()->StartButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return lobby->Table()->isVisible(); }, Patience));
    QVERIFY(AnswerUntilHisCard(*lobby));
    const quorvane::SeatView left = lobby->Table()->Board()->View();
    const QString mimisToken = mimi->Token();
    harness.reset(); // the game closes, and the table it opened with it
    QVERIFY(QTest::qWaitFor([&] { return !mimi->Connected(); }, Patience));

    harness = std::make_unique<TableHarness>();
    harness->Start();
    lobby = OpenLobby(*harness);
    QVERIFY(lobby != nullptr);
    QVERIFY(lobby->ResumeButton->isVisible());
    QTest::mouseClick(lobby->ResumeButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return MyTurn(*lobby->Table()->Board()); }, Patience));
    QCOMPARE(lobby->Table()->Board()->View().Seat, 1);
    QCOMPARE(lobby->Table()->Board()->View().Hand, left.Hand);
    const std::optional<NetSeatKept> again = TSessionSettings().NetSeat();
    QVERIFY(again && again->Hosted);
    QCOMPARE(again->Address, hosted->Address); // where his friends find it
    QCOMPARE(again->Code, hosted->Code);

    // His friend comes back at the same address with his own token, to his own seat.
    mimi = std::make_unique<quorvane::netclient::NetClient>(quorvane::netclient::Policies{});
    mimi->Open(QUrl(hosted->Address));
    QVERIFY(QTest::qWaitFor([&] { return !mimi->Received().empty(); }, Patience));
    mimi->Resume(hosted->Code, mimisToken);
    QVERIFY2(QTest::qWaitFor([&] { return mimi->Seat() != 0 || !mimi->Errors().empty(); }, Patience),
             "the friend was not answered");
    QVERIFY2(mimi->Errors().empty(), qPrintable(mimi->Errors().empty() ? QString() : mimi->Errors().front()));
    QCOMPARE(mimi->Seat(), 2);
    QVERIFY(!ToldHost(*mimi));
    // The match goes on for both: the host plays his card, and his friend is asked his next turn.
    const int move = lobby->Table()->Move();
    lobby->Link().PlayCard(lobby->Table()->Board()->View().LegalCards.front());
    QVERIFY(QTest::qWaitFor([&] { return lobby->Table()->Move() != move; }, Patience));
    QVERIFY(QTest::qWaitFor([&] { return mimi->LastView() && mimi->LastView()->Move > move; }, Patience));
}

QTEST_MAIN(NetHostReturnTest)
#include "NetHostReturnTest.moc"
