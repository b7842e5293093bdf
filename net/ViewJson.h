// A seat's view on the wire: the message "view" and its reading back by a client.
#pragma once

#include "view/SeatView.h"

#include <QJsonObject>

#include <optional>

namespace quorvane::net {

// The message "view": what seat view.Seat sees, for the move `move` of the table, in the match's
// deal number `deal` (redeals counted).
QJsonObject ViewMessage(const SeatView& view, int move, int deal);

// A view read back from its message, with the move it is for; nothing when the message is not one.
struct ReadView {
    SeatView View;
    int Move = 0;
    int Deal = 0;
};
std::optional<ReadView> ViewFromMessage(const QJsonObject& message);

} // namespace quorvane::net
