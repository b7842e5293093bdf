#include "pictures/SpeechBacking.h"

#include "access/Display.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace {

// Paints the backing of a label just before the label paints its text over it.
class TBackingPainter : public QObject {
public:
    explicit TBackingPainter(QLabel* label) : QObject(label) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* label = static_cast<QLabel*>(watched);
        if (event->type() != QEvent::Paint || label->text().trimmed().isEmpty()) return false;
        const QRect text = label->fontMetrics().boundingRect(
            label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap, label->text());
        const qreal pad = label->font().pixelSize() / 6.0 + 1;
        QPainter painter(label);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // In high contrast the backing is plain black, whatever the cloth under it.
        painter.setBrush(QColor(0, 0, 0, CurrentDisplay().HighContrast ? 255 : 150));
        painter.drawRoundedRect(QRectF(text).adjusted(-pad, 0, pad, 0).intersected(label->rect()), pad, pad);
        return false;
    }
};

} // namespace

void GiveReadableBacking(QLabel* label) {
    label->installEventFilter(new TBackingPainter(label));
}
