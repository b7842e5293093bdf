// The last trick looked at again: its four cards at their players' places, each with the name of
// who played it, the winner's card framed. It can be called up from the end of a trick until the
// next trick is gathered, so that the second, third and fourth players see it at their turn too.
#pragma once

#include "news/TableOverlay.h"

#include <QString>

#include <array>

class TCardPictures;

// A trick as it was played.
struct PlayedTrick {
    std::array<int, 5> DealCode{}; // [seat 1..4] the card each seat played (deal code), 0 = none
    std::array<QString, 5> Name;   // [seat 1..4] the seat's name
    int Winner = 0;                // seat 1..4
};

class TLastTrick : public TTableOverlay {
    Q_OBJECT
public:
    TLastTrick(QWidget* parent, const TCardPictures& cards);

    // The trick that can be looked at again from now on.
    void Keep(const PlayedTrick& trick);
    // A new deal: there is no last trick to look at any more.
    void Forget();
    bool Available() const { return available_; }
    // Shows the last trick (when there is one), or hides it.
    void Look(bool looking);
    const PlayedTrick& Trick() const { return trick_; }

signals:
    void AvailabilityChanged(bool available);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const TCardPictures& cards_;
    PlayedTrick trick_;
    bool available_ = false;
};
