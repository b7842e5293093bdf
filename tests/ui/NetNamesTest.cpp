// A name from the network is shown as its player typed it: markup in it is text, never a style or
// a link, wherever the network window shows a seat.
#include "net/NetRoom.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

class NetNamesTest : public QObject {
    Q_OBJECT
private slots:
    void aNameWithMarkupIsShownAsText();
};

void NetNamesTest::aNameWithMarkupIsShownAsText() {
    const QString marked = QStringLiteral("<b>LOLA</b><img src=x>");
    TNetRoom room(nullptr);
    QJsonArray seats;
    for (int seat = 1; seat <= 4; ++seat)
        seats.append(QJsonObject{{"seat", seat},
                                 {"name", seat == 2 ? marked : QStringLiteral("CESAR")},
                                 {"person", seat == 2},
                                 {"present", true},
                                 {"computer_plays", seat != 2}});
    room.ShowSeats(QJsonObject{{"type", "table"}, {"variant", "equipe"}, {"points", 1000}, {"seats", seats}});
    int shown = 0;
    for (const QLabel* label : room.findChildren<QLabel*>()) {
        if (!label->text().contains(marked)) continue;
        ++shown;
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    QCOMPARE(shown, 1);
}

QTEST_MAIN(NetNamesTest)
#include "NetNamesTest.moc"
