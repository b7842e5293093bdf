// The pictures the table draws once and keeps in the disk cache, as they take a while to draw and
// are the same at every start of the same program: the table cloth and the opponents' hand sheets.
#pragma once

#include <QFuture>
#include <QImage>
#include <QSize>

class TCardPictures;

// The table cloth from the disk cache; drawn, and kept there, when it is not in it. The table waits
// for the cloth, not for its writing: that is left to another worker.
QImage CachedTableCloth();

// The hand sheets of seats 2..4 (the opponents' fanned backs, cut into cells by the sprite banks).
class THandSheets {
public:
    explicit THandSheets(const TCardPictures& cards);
    ~THandSheets(); // waits for the worker of Prepare
    THandSheets(const THandSheets&) = delete;
    THandSheets& operator=(const THandSheets&) = delete;

    // Makes sure, once and on a worker thread, that the disk cache holds what the table shows once
    // the game starts: the card pictures of `cardPixels` device pixels at `ratio` device pixels a
    // pixel, and the hand sheets. Nothing stays in memory, and the deck is freed when they are drawn.
    void Prepare(QSize cardPixels, qreal ratio);
    // The hand sheet of seat 2..4 at `ratio` device pixels a pixel, waiting for the worker when it is
    // still drawing.
    QImage Sheet(int seat, qreal ratio);

private:
    const TCardPictures& cards_;
    QFuture<void> prepared_;
};
