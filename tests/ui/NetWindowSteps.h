// What the tests of the game's own network window share: opening it from the table, and whether
// the player's board asks him to answer.
#pragma once

#include "TableHarness.h"

#include "net/NetBoard.h"
#include "net/NetLobby.h"

#include <QTest>

// How long a network test waits for what it expects.
constexpr int Patience = 60000;

// "Jouer en réseau" clicked at the table: its window, once shown.
inline TNetLobby* OpenLobby(TableHarness& harness) {
    QTest::mouseClick(harness.Table->PanelConseil->BoutonReseau, Qt::LeftButton);
    auto* lobby = harness.Table->findChild<TNetLobby*>();
    return lobby != nullptr && QTest::qWaitForWindowExposed(lobby) ? lobby : nullptr;
}

// Whether the board asks its player to answer.
inline bool MyTurn(const TNetBoard& board) {
    const quorvane::SeatView& view = board.View();
    return view.Turn.Seat == view.Seat && view.Turn.What != quorvane::Decision::None;
}
