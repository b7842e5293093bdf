#include "TableOverlay.h"

#include <algorithm>
#include <cmath>

TTableOverlay::TTableOverlay(QWidget* parent, int designWidth) : QWidget(parent), designWidth_(designWidth) {}

qreal TTableOverlay::Scale() const {
    return width() / qreal(designWidth_);
}

QFont TTableOverlay::GameFont(int designPixels, bool bold) const {
    QFont font(QStringLiteral("Comic Neue"));
    font.setBold(bold);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(Scaled(designPixels)))));
    return font;
}
