#include "TableOverlay.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

TTableOverlay::TTableOverlay(QWidget* parent, int designWidth) : QWidget(parent), designWidth_(designWidth) {}

void TTableOverlay::ShowOnTop() {
    show();
    raise();
    update();
}

void TTableOverlay::PaintGround(QPainter& painter, const QColor& colour, qreal radius) const {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(rect()), Scaled(radius), Scaled(radius));
}

qreal TTableOverlay::Scale() const {
    return width() / qreal(designWidth_);
}

QFont TTableOverlay::GameFont(int designPixels, bool bold) const {
    QFont font(QStringLiteral("Comic Neue"));
    font.setBold(bold);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(Scaled(designPixels)))));
    return font;
}
