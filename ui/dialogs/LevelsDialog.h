// The opponents' levels: a small window to choose "Classique" or "Expert" for CESAR, MARIUS and
// PANISSE; the session keeps the choice between two games (TSessionSettings).
#pragma once

#include "expert/Expert.h"

#include <QComboBox>
#include <QDialog>

#include <array>

class TLevelsDialog : public QDialog {
    Q_OBJECT
public:
    TLevelsDialog(QWidget* parent, const quorvane::SeatLevels& levels);

    std::array<QComboBox*, 5> Niveau{}; // [seat 2..4] the level chosen for the seat

    // The levels as chosen in the window.
    quorvane::SeatLevels Levels() const;
};
