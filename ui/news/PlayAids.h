// The player's aids on the table: the option "Montrer les cartes jouables", the button that shows
// the last trick again and the one that opens the score sheet.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

#include <functional>

class TPlayAids : public QFrame {
    Q_OBJECT
public:
    // Below the tool panel, on the right of the table (design coordinates).
    static constexpr QRect DesignPlace{1034, 116, 227, 86};
    // Places a control of the panel at its design place, its text of `fontPixels`.
    using Placer = std::function<void(QWidget* control, QRect design, int fontPixels)>;

    TPlayAids(QWidget* table, const Placer& place);

    QCheckBox* ShowPlayable;
    QPushButton* LastTrick;
    QPushButton* ScoreSheet;
};
