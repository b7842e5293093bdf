// The room of a table over the network, before its match: every state of a seat said in English
// without a French word, the partners of a team table grouped alike in every seat's room, and each
// of the server's news and reasons in the catalogue, so that a player in English never reads them
// in French.
#include "net/NetRoom.h"
#include "net/NetWords.h"
#include "session/GameLanguage.h"

#include "Protocol.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

class NetRoomTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function. Two tests switch to English, so putting French
    // back keeps the French lines expected by the team-grouping test true whatever the order the
    // tests run in.
    void cleanup();
    void everyStateOfASeatIsSaidInEnglish();
    void aTeamTableGroupsThePartnersAlikeInEverySeatsRoom_data();
    void aTeamTableGroupsThePartnersAlikeInEverySeatsRoom();
    void theServersNewsAndReasonsAreAllInTheCatalogue();
    void theHostIsGivenTheLinkABrowserOpensTheTableBy();
};

namespace {

// A table as the server tells it: seat 1 the host, present; seat 2 a person away, the computer
// playing for her; seat 3 a computer; seat 4 a person present.
QJsonObject TableOf(const char* variant) {
    // computer_plays is set for a seat that holds no person or whose person is away, so MIMI
    // (away) and MARIUS (not a person) both get it, while LOLA and NINA do not.
    const auto seat = [](int number, const char* name, bool person, bool present) {
        return QJsonObject{{"seat", number},
                           {"name", name},
                           {"person", person},
                           {"present", present},
                           {"computer_plays", !person || !present}};
    };
    return {{"type", "table"},
            {"code", "ABCDEFGHJK"},
            {"variant", variant},
            {"points", 1000},
            {"turn_seconds", 30},
            {"keep_minutes", 5},
            {"host", 1},
            {"started", false},
            {"seats", QJsonArray{seat(1, "LOLA", true, true), seat(2, "MIMI", true, false),
                                 seat(3, "MARIUS", false, false), seat(4, "NINA", true, true)}}};
}

// Every text the room shows: its lines, its buttons, its lists.
QStringList TextsOf(const TNetRoom& room) {
    // Every label, button and list item found among the room's children goes in, whether it is
    // shown or hidden, so a French word left in a hidden widget still fails the English test.
    QStringList texts;
    for (const QLabel* label : room.findChildren<QLabel*>())
        texts << label->text();
    for (const QPushButton* button : room.findChildren<QPushButton*>())
        texts << button->text();
    for (const QComboBox* list : room.findChildren<QComboBox*>())
        for (int item = 0; item < list->count(); ++item)
            texts << list->itemText(item);
    return texts;
}

} // namespace

void NetRoomTest::cleanup() {
    language::Speak(language::French);
}

void NetRoomTest::everyStateOfASeatIsSaidInEnglish() {
    // The test stops here if Speak reports it could not switch to English, since every check below
    // would then be meaningless.
    QVERIFY(language::Speak(language::English));
    // Each word is matched as a case-sensitive part of a text, so "places" and "Place" are listed
    // apart.
    const QStringList french = {
        QStringLiteral("ordinateur"), QStringLiteral("absent"),  QStringLiteral("équipe"),
        QStringLiteral("places"),     QStringLiteral("Place"),   QStringLiteral("Vous"),
        QStringLiteral("hôte"),       QStringLiteral("partie"),  QStringLiteral("Échanger"),
        QStringLiteral("Commencer"),  QStringLiteral("Temps"),   QStringLiteral("gardée"),
        QStringLiteral("et de la"),   QStringLiteral("joueurs"), QStringLiteral("présent"),
    };
    // The room is built once as the host at seat 1 and once as a guest at seat 4, because each
    // gets a different line about his own seat.
    for (const bool host : {true, false}) {
        TNetRoom room(nullptr);
        // The invitation is shown too, so that its texts are among those checked for French words.
        room.ShowInvitation({QStringLiteral("192.168.1.20:45678")}, QStringLiteral("ABCDEFGHJK"));
        room.ShowPlayer(host ? 1 : 4, host);
        room.ShowSeats(TableOf("equipe"));
        QCOMPARE(room.SeatLine(1), QStringLiteral("LOLA, team of seats 1 and 3"));
        QCOMPARE(room.SeatLine(2), QStringLiteral("MIMI (away), team of seats 2 and 4"));
        QCOMPARE(room.SeatLine(3), QStringLiteral("MARIUS (computer), team of seats 1 and 3"));
        QCOMPARE(room.SeatLine(4), QStringLiteral("NINA, team of seats 2 and 4"));
        QCOMPARE(room.TimesLine(), QStringLiteral("Time per turn: 30 s. Seat kept: 5 min."));
        const QStringList texts = TextsOf(room);
        QVERIFY(texts.contains(
            host ? QStringLiteral("You are at seat 1 and you host the table: place the "
                                  "players, then start the match.")
                 : QStringLiteral("You are at seat 4. The match starts when the host decides.")));
        for (const QString& text : texts)
            for (const QString& word : french)
                QVERIFY2(!text.contains(word), qPrintable(QStringLiteral("« %1 » in: %2").arg(word, text)));
    }
}

// The equipe and coinche rows expect the same team lines; the individuel row expects the names
// with no team at all.
void NetRoomTest::aTeamTableGroupsThePartnersAlikeInEverySeatsRoom_data() {
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QStringList>("lines"); // seats 1..4
    const QStringList teams = {QStringLiteral("LOLA, équipe des places 1 et 3"),
                               QStringLiteral("MIMI (absent), équipe des places 2 et 4"),
                               QStringLiteral("MARIUS (ordinateur), équipe des places 1 et 3"),
                               QStringLiteral("NINA, équipe des places 2 et 4")};
    QTest::newRow("equipe") << QStringLiteral("equipe") << teams;
    QTest::newRow("coinche") << QStringLiteral("coinche") << teams;
    QTest::newRow("individuel") << QStringLiteral("individuel")
                                << QStringList{QStringLiteral("LOLA"), QStringLiteral("MIMI (absent)"),
                                               QStringLiteral("MARIUS (ordinateur)"), QStringLiteral("NINA")};
}

void NetRoomTest::aTeamTableGroupsThePartnersAlikeInEverySeatsRoom() {
    QFETCH(QString, variant);
    QFETCH(QStringList, lines);
    // The temporary byte array lives until TableOf returns, and the name is turned into a QString
    // inside the QJsonObject it builds.
    const QJsonObject table = TableOf(variant.toLatin1().constData());
    for (int seat = 1; seat <= 4; ++seat) {
        TNetRoom room(nullptr);
        // Seat 1 is the host in each room, as the table names him; every other seat sees the room
        // as a guest.
        room.ShowPlayer(seat, seat == 1);
        room.ShowSeats(table);
        // The host places the players again: the room follows, the teams by their seats.
        QJsonObject moved = table;
        QJsonArray seats = moved.value(QLatin1String("seats")).toArray();
        // Array indices 1 and 2 hold MIMI (seat 2) and MARIUS (seat 3), so they trade seat
        // numbers. MIMI moves from seat 2, team 2 and 4, to seat 3, team 1 and 3.
        for (const int swapped : {1, 2}) {
            QJsonObject line = seats.at(swapped).toObject();
            line.insert(QStringLiteral("seat"), swapped == 1 ? 3 : 2);
            seats.replace(swapped, line);
        }
        moved.insert(QStringLiteral("seats"), seats);
        // These checks run before the move, against the lines from the data row.
        for (int number = 1; number <= 4; ++number)
            QVERIFY2(room.SeatLine(number) == lines.at(number - 1),
                     qPrintable(QStringLiteral("seat %1's room, seat %2: %3")
                                    .arg(seat)
                                    .arg(number)
                                    .arg(room.SeatLine(number))));
        room.ShowSeats(moved);
        QString mimi = lines.at(1);
        mimi.replace(QStringLiteral("2 et 4"), QStringLiteral("1 et 3"));
        // In the individuel row the replace finds no team text, so seat 3 simply reads "MIMI
        // (absent)".
        QCOMPARE(room.SeatLine(3), mimi);
        QString marius = lines.at(2);
        marius.replace(QStringLiteral("1 et 3"), QStringLiteral("2 et 4"));
        QCOMPARE(room.SeatLine(2), marius);
    }
}

void NetRoomTest::theServersNewsAndReasonsAreAllInTheCatalogue() {
    QVERIFY(language::Speak(language::English));
    // Every template the server and the protocol mark for the translators, read from their sources.
    const QRegularExpression marked(
        QStringLiteral(R"re(QT_TRANSLATE_NOOP\(\s*"ServerWords"\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\))re"));
    const QRegularExpression piece(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QStringList templates;
    for (const char* file :
         {"server/Server.cpp", "server/TableRoom.cpp", "server/TableEngine.cpp", "server/TableJournal.cpp",
          "server/main.cpp", "net/Protocol.cpp", "net/ViewJson.cpp", "net/CardTokens.cpp"}) {
        QFile source(QStringLiteral(QUORVANE_SOURCE_DIR "/") + QLatin1String(file));
        QVERIFY2(source.open(QIODevice::ReadOnly), file);
        const QString text = QString::fromUtf8(source.readAll());
        for (auto found = marked.globalMatch(text); found.hasNext();) {
            QString words;
            // The pieces are joined in order, and only \" is turned back into a quote; any other
            // escape stays as written.
            for (auto part = piece.globalMatch(found.next().captured(1)); part.hasNext();)
                words += part.next().captured(1).replace(QLatin1String("\\\""), QLatin1String("\""));
            templates << words;
        }
    }
    // These two known templates prove that the sources were read and matched. Without them, an
    // empty template list would pass the check below with nothing tested.
    QVERIFY(templates.contains(QStringLiteral("%1 est partie : l'ordinateur joue pour elle")));
    QVERIFY(templates.contains(QStringLiteral("Nom refusé : de 1 à 16 caractères imprimables.")));
    QStringList untranslated;
    for (const QString& french : templates) {
        const std::string text = french.toStdString();
        // A template counts as untranslated when its English rendering equals the French one
        // filled with A, B and C. For example, "%1 est partie…" becomes "A est partie…" in both
        // when no English entry exists.
        const QString spoken = NetWordsSpoken({text, {"A", "B", "C"}}, nullptr);
        if (spoken == quorvane::net::FilledIn(french, {"A", "B", "C"})) untranslated << french;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    // This shows that the %1 placeholder is carried into the English sentence.
    QCOMPARE(NetWordsSpoken({"%1 est partie : l'ordinateur joue pour elle", {"ZOE"}}, nullptr),
             QStringLiteral("ZOE has left: the computer plays for them"));
}

void NetRoomTest::theHostIsGivenTheLinkABrowserOpensTheTableBy() {
    TNetRoom room(nullptr);
    // Each address gets its own bold link, but the copy button below copies only the first one.
    room.ShowInvitation({QStringLiteral("192.168.1.20:45678"), QStringLiteral("10.0.0.7:45678")},
                        QStringLiteral("ABCDEFGHJK"));
    const QString invitation = room.findChild<QLabel*>(QStringLiteral("InvitationReseau"))->text();
    QVERIFY(invitation.contains(QStringLiteral("<b>http://192.168.1.20:45678/?table=ABCDEFGHJK</b>")));
    QVERIFY(invitation.contains(QStringLiteral("<b>http://10.0.0.7:45678/?table=ABCDEFGHJK</b>")));
    auto* copy = room.findChild<QPushButton*>(QStringLiteral("BoutonCopierLienReseau"));
    QVERIFY(copy && !copy->isHidden());
    copy->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("http://192.168.1.20:45678/?table=ABCDEFGHJK"));
    // A player who joined is shown no invitation.
    room.ShowInvitation({}, QString());
    QVERIFY(copy->isHidden());
}

QTEST_MAIN(NetRoomTest)
#include "NetRoomTest.moc"
