// A display of its own drawn over the table: it is placed in design coordinates (1264 x 879) like
// every control of the table and draws at the table's scale, worked out from its own width.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>

// The four places of the centre, where the cards of a trick lie, with a margin (design coordinates).
QRect CentreArea();
// The place of seat 1..4's card in the centre, and the gap the four places leave in their middle
// (design coordinates).
QRect CentreCardPlace(int seat);
QRect CentreGap();
// The same places while the cards are large (each card as large, spaced, a margin round them), and
// where the winner of a trick is named then: beside the player's own card, clear of the four.
QRect LargeCentreArea();
QRect LargeTrickWinnerPlace();

class QPainter;

class TTableOverlay : public QWidget {
    Q_OBJECT
public:
    // `designWidth`: the width of the place the table gives it, in design pixels.
    TTableOverlay(QWidget* parent, int designWidth);

    // Shows it over the table's other controls, drawn anew.
    void ShowOnTop();

protected:
    // Fills it with `colour`, corners rounded by `radius` design pixels.
    void PaintGround(QPainter& painter, const QColor& colour, qreal radius) const;
    // A ground under words, as the display wants it: plain, not see-through, in high contrast.
    static QColor Ground(QColor colour);
    // The table's scale: 1 at design size.
    qreal Scale() const;
    // `designPixels` at the table's scale.
    qreal Scaled(qreal designPixels) const { return designPixels * Scale(); }
    // The table's comic font of `designPixels`, at the table's scale.
    QFont GameFont(int designPixels, bool bold = true) const;

private:
    int designWidth_;
};
