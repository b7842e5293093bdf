// A computer player's turn, shown on his side of the table while he chooses and plays his card.
#pragma once

#include "news/TableOverlay.h"

#include <QString>

class TSeatTurn : public TTableOverlay {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 171;
    // Its place beside the player's hand, for seat 2..4 (design coordinates).
    static QRect DesignPlace(int seat);

    TSeatTurn(QWidget* parent, const QString& name);

    // The player's turn starts (true) or is over.
    void SetPlaying(bool playing);
    bool Playing() const { return !isHidden(); }
    QString Said() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
};
