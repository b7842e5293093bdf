// The game the matches are played as: a small window to choose the variant (the registry's, by their
// names) and the points of the match it will be played to; the session keeps the choice between two
// games (TSessionSettings). A match keeps its variant: a choice made during one holds from the next.
#pragma once

#include "Controls.h"

#include "variants/GameVariant.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <optional>

// The points the window offers for `variant`: the points it is usually played to, else the player's
// own target `playerPoints`.
int ProposedPoints(quorvane::GameVariant variant, int playerPoints);

class TVariantDialog : public QDialog {
    Q_OBJECT
public:
    // `variant` and `points`: the player's present choice; `matchUnderWay`: the window says that
    // the choice holds from the next match.
    TVariantDialog(QWidget* parent, quorvane::GameVariant variant, int points, bool matchUnderWay);

    QComboBox* Variante; // the variants, in the order of quorvane::Variants()
    QLineEdit* Points;   // the points of the match, with its arrows
    TUpDown* Fleches;
    QLabel* PointsProposes; // beside the points: those a choice of variant proposed, and why
    QLabel* Prochaine;      // "... à la prochaine partie.", shown while a match is under way

    quorvane::GameVariant Variant() const;
    // The points typed, when they are a number of points a match can be played to.
    std::optional<int> ChosenPoints() const;

    // "D'accord": taken when the points are good, else the window stays open as it is.
    void accept() override;

signals:
    // "D'accord" with points that are no number of points: the player is told why.
    void PointsRefused();

private:
    int playerPoints_;
};
