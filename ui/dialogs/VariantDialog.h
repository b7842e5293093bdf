// The game the matches are played as: a small window to choose the variant ("Chacun pour soi",
// "Belote en équipes", "Coinche") and the points of the match it will be played to, and the player's choice
// of both kept between two games. A match keeps its variant: a choice made during one holds from the next.
#pragma once

#include "Controls.h"

#include "record/PlayerRecord.h"
#include "variants/GameVariant.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <optional>

// The points a team match is usually played to, offered when the player chooses the teams.
inline constexpr int TeamTargetPoints = 1000;
// The points a coinche match is usually played to.
inline constexpr int CoincheTargetPoints = 2000;

// The points the window offers for `variant`: the usual target of the teams or of the coinche,
// else the player's own target `playerPoints`.
int ProposedPoints(quorvane::GameVariant variant, int playerPoints);

class TVariantDialog : public QDialog {
    Q_OBJECT
public:
    // `variant` and `points`: the player's present choice; `matchUnderWay`: the window says that
    // the choice holds from the next match.
    TVariantDialog(QWidget* parent, quorvane::GameVariant variant, int points, bool matchUnderWay);

    QComboBox* Variante; // the variants, in the order of quorvane::PlayableVariants
    QLineEdit* Points;   // the points of the match, with its arrows
    TUpDown* Fleches;
    QLabel* Prochaine; // "... à la prochaine partie.", shown while a match is under way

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

// The variant kept from the last choice; "Chacun pour soi" the first time.
quorvane::GameVariant LoadGameVariant();
void SaveGameVariant(quorvane::GameVariant variant);
// The points chosen with the variant last time, kept beside it; nothing before the first choice
// (or when what is kept is no number of points a match can be played to).
std::optional<int> LoadChosenPoints();
void SaveChosenPoints(int points);
