/*
 * Shows the "ATOUT" mark by the turned card and, once set, a line about the taker. CardTurned
 * shows the mark alone, Say sets the line and shows it, and Clear empties the line and hides the
 * display. The reader name follows the same states: "ATOUT" alone, "ATOUT, <line>", or empty once
 * cleared.
 */
#include "news/TrumpLine.h"

#include <QPainter>

namespace {

const QColor Gold(0xff, 0xd7, 0x40);
const QColor Cyan(0x80, 0xff, 0xff);

} // namespace

TTrumpLine::TTrumpLine(QWidget* parent) : TTableOverlay(parent, DesignPlace.width()) {
    setObjectName(QStringLiteral("LigneAtout"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

QString TTrumpLine::Mark() const {
    return QObject::tr("ATOUT");
}

// An empty line makes the display show only the mark.
void TTrumpLine::CardTurned() {
    Say({});
}

void TTrumpLine::Say(const QString& line) {
    line_ = line;
    // With a line it reads, e.g., "ATOUT, Preneur : CESAR, atout Pique".
    setAccessibleName(line.isEmpty() ? Mark() : Mark() + QStringLiteral(", ") + line);
    ShowOnTop();
}

void TTrumpLine::Clear() {
    line_.clear();
    setAccessibleName({});
    hide();
}

void TTrumpLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal markHeight = Scaled(22);
    // The mark alone stands on a small ground; the line, once said, under it.
    if (line_.isEmpty()) {
        painter.save();
        // The clip keeps the ground to the top 22 design pixels, the strip that holds the mark.
        painter.setClipRect(QRectF(0, 0, width(), markHeight));
        PaintGround(painter, QColor(0, 20, 30, 210), 6);
        painter.restore();
    } else {
        PaintGround(painter, QColor(0, 20, 30, 210), 8);
    }
    const qreal margin = Scaled(5);
    painter.setPen(Cyan);
    painter.setFont(GameFont(14));
    painter.drawText(QRectF(margin, 0, width() - 2 * margin, markHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     Mark());
    // With no line, only the mark is drawn.
    if (line_.isEmpty()) return;
    painter.setPen(Gold);
    painter.setFont(GameFont(15));
    painter.drawText(QRectF(margin, markHeight, width() - 2 * margin, height() - markHeight - margin),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line_);
}
