// The teams at a glance, in a team game only: each side's score with the side ahead in gold and
// the points a litige holds, and the player's partner marked by his hand. Nothing shows in a game
// where everyone plays for himself.
#pragma once

#include "news/TableOverlay.h"

#include "GameState.h"

#include <QString>

#include <array>

class TTeamScores : public TTableOverlay {
    Q_OBJECT
public:
    // Right of MARIUS's score panel, left of the table's buttons (design coordinates).
    static constexpr QRect DesignPlace{756, 2, 272, 98};

    explicit TTeamScores(QWidget* parent);

    // A match starts (`names` by seat 1..4): shown at 0 to 0 in a team game, hidden otherwise.
    void NewMatch(quorvane::GameVariant variant, const std::array<QString, 5>& names);
    // A hand was scored: the teams' scores and the points held, as `state` holds them.
    void ShowScores(const quorvane::GameState& state);

    bool Shown() const { return !isHidden(); }
    QString Name(int team) const; // "Vous et MARIUS", "CESAR et PANISSE"
    int Score(int team) const { return scores_[team]; }
    int Leader() const;       // the team ahead, 0 when level
    QString HeldLine() const; // "En litige : 81 points", empty when none are held

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The box in words for the screen reader: the scores, the team ahead, the points held.
    void NameForReader();

    std::array<QString, 5> names_;
    std::array<int, 3> scores_{}; // [team 1..2]
    int held_ = 0;
};

// "Votre partenaire" by MARIUS's hand.
class TPartnerMark : public TTableOverlay {
    Q_OBJECT
public:
    // Right of MARIUS's hand (design coordinates).
    static constexpr QRect DesignPlace{742, 150, 150, 28};

    explicit TPartnerMark(QWidget* parent);

    // A match of `variant` starts: the mark shows in a team game only.
    void NewMatch(quorvane::GameVariant variant);
    bool Shown() const { return !isHidden(); }
    static QString Said() { return QObject::tr("Votre partenaire"); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
