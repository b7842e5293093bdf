#include "access/Display.h"

#include <QVariant>
#include <QWidget>

#include <cmath>
#include <mutex>

namespace {

std::mutex shownGuard;
DisplaySettings shown;

constexpr double LargeFactor = 1.25;
const char* const LargeCardsPlace = "largeCardsPlace";

// How a large picture grows from its design place: from its top, its bottom or its middle.
enum class Anchor { Top, Bottom, Middle };

Anchor AnchorOf(int image) {
    if (image <= 8 || image == 11) return Anchor::Top; // the hand, the opposite seat's card
    if (image == 9) return Anchor::Bottom;             // the player's own card in the trick
    return Anchor::Middle;
}

} // namespace

DisplaySettings CurrentDisplay() {
    const std::lock_guard lock(shownGuard);
    return shown;
}

void SetCurrentDisplay(const DisplaySettings& display) {
    const std::lock_guard lock(shownGuard);
    shown = display;
}

namespace {

// How far a large card of the trick stands out from its place, so that the four cards of a trick
// do not overlap: CESAR's and PANISSE's sideways, MARIUS's up (over the foot of his hand's picture);
// the player's own stays above his hand.
QPoint TrickSpacing(int image) {
    switch (image) {
    case 10:
        return {-16, 0};
    case 11:
        return {0, -36};
    case 12:
        return {16, 0};
    default:
        return {};
    }
}

QRect GrownPlace(int image, QRect design) {
    const QSize large(static_cast<int>(std::lround(design.width() * LargeFactor)),
                      static_cast<int>(std::lround(design.height() * LargeFactor)));
    const int left = design.center().x() - large.width() / 2;
    switch (AnchorOf(image)) {
    case Anchor::Top:
        return {QPoint(left, design.top()), large};
    case Anchor::Bottom:
        return {QPoint(left, design.bottom() + 1 - large.height()), large};
    case Anchor::Middle:
        break;
    }
    return {QPoint(left, design.center().y() - large.height() / 2), large};
}

} // namespace

QRect LargeCardPlace(int image, QRect design) {
    return GrownPlace(image, design).translated(TrickSpacing(image));
}

void MakeRoomForLargeCards(QWidget* control, QRect place) {
    control->setProperty(LargeCardsPlace, place);
}

QRect PlaceBesideLargeCards(const QWidget* control, QRect design) {
    const QVariant place = control->property(LargeCardsPlace);
    return place.isValid() ? place.toRect() : design;
}
