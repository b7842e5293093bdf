// The table over the network as the player sees it, drawn from his seat's view alone: his own
// seat at the bottom with his cards, the other players' names around the cloth, the turned card,
// the cards on the trick and the last trick, whose turn it is, the contract and the
// scores. He plays a card by clicking it or by its key 1..8 (its place in the fan, from the left).
#pragma once

#include "view/SeatView.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <array>

class TCardPictures;

class TNetBoard : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize BoardSize{1000, 520};
    static constexpr QSize CardSize{80, 121};

    TNetBoard(const TCardPictures& cards, QWidget* parent);

    // The names of seats 1..4 and whether the match is played in teams (partners face to face).
    void SetSeats(const std::array<QString, 5>& names, bool teams);
    void ShowView(const quorvane::SeatView& view);
    // The match is over: nobody's turn any more.
    void ShowMatchOver();
    const quorvane::SeatView& View() const { return view_; }
    // Where the card of row 1..8 of the player's fan stands, empty past his last card.
    QRect HandCardRect(int row) const;
    // The text of the board's corners, as drawn: the contract and scores, then whose turn it is.
    QString ScoreText() const;
    QString TurnText() const;
    // What a screen reader is told of the board: whose turn it is, the player's cards by their keys
    // ("1 Valet de Pique, jouable"), the cards on the trick.
    QString SpokenText() const;

signals:
    // The player chose the card of deal code `face`, one of his legal cards.
    void CardChosen(int face);
    // The player chose a card he may not play now: why, in French.
    void CardRefused(const QString& reason);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The seat 1..4 drawn at place 0 (bottom), 1 (left), 2 (top), 3 (right).
    int SeatAt(int place) const;
    QString NameOf(int seat) const;
    void ChooseRow(int row);
    void DrawCard(QPainter& painter, int face, QPoint corner, bool dimmed = false,
                  QSize size = CardSize) const;
    void DrawLastTrick(QPainter& painter) const;
    void DrawNames(QPainter& painter) const;
    void DrawTrick(QPainter& painter) const;
    void DrawHand(QPainter& painter) const;
    void DrawCorner(QPainter& painter, QRect box, const QString& text) const;

    const TCardPictures& cards_;
    QImage cloth_;
    std::array<QString, 5> names_;
    bool teams_ = false;
    quorvane::SeatView view_;
    bool over_ = false;
};
