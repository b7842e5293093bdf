// A table whose words a test hears as a screen reader does: what its status line says, and a
// table of ordered deals in any variant up to the player's turns.
#pragma once

#include "TableHarness.h"
#include "variants/coinche/CoincheBiddingWindow.h"

#include <QAccessible>
#include <QStringList>
#include <QTest>
#include <QTimer>

// What the status line said, as a screen reader reads it.
inline QString StatusLine(TForm1& table) {
    return QAccessible::queryAccessibleInterface(table.News().Voices->Announcer)->text(QAccessible::Name);
}

// A table of ordered deals in `variant`, every word it tells heard; the player passes at each call
// of the coinche's auction.
class VoicedTable {
public:
    explicit VoicedTable(quorvane::GameVariant variant) {
        for (int deal = 0; deal < 4; ++deal)
            harness_.AddOrderedDeal();
        harness_.Start();
        Table().engine().SetVariant(variant);
        QObject::connect(Table().News().Voices->Announcer, &TAnnouncer::Told, &Table(),
                         [this](const QString& words) { Told << words; });
        bidder_.setInterval(1);
        QObject::connect(&bidder_, &QTimer::timeout, [] {
            auto* window = qobject_cast<TCoincheBidding*>(OpenTableDialog());
            if (window && window->isVisible()) window->Passer->click();
        });
        bidder_.start();
    }

    TForm1& Table() { return *harness_.Table; }
    quorvane::GameState& State() { return harness_.State(); }
    // Starts the match; false when the player's first turn did not come.
    bool StartMatch() {
        QTest::mouseClick(Table().BoutonA, Qt::LeftButton);
        return WaitForTurn();
    }
    bool WaitForTurn() {
        return QTest::qWaitFor([this] { return Table().engine().WaitsForHuman() || !Table().isVisible(); },
                               60000) &&
               Table().isVisible();
    }
    // What F5..F9 read now.
    QStringList KeysRead() {
        QStringList read;
        for (const Qt::Key key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9}) {
            PressKey(&Table(), key);
            read << StatusLine(Table());
        }
        return read;
    }
    // Plays the first card the player may play, with its key.
    void PlayFirstAccepted() {
        PressKey(&Table(), PlaceKey(Table().engine().State, Table().engine().AcceptedRows().front()));
    }

    QStringList Told;

private:
    TableHarness harness_;
    QTimer bidder_;
};
