// The end of a match: the winner named in large letters over the table, with the final scores; in
// a team game the winning team and the two teams' scores.
#pragma once

#include "news/TableOverlay.h"

#include <QString>

#include <array>

class TMatchWinner : public TTableOverlay {
    Q_OBJECT
public:
    // Over the upper middle of the table, clear of the replay question (design coordinates).
    static constexpr QRect DesignPlace{182, 100, 900, 230};

    explicit TMatchWinner(QWidget* parent);

    // `names` and `scores` by seat 1..4; `winner` seat 1..4.
    void ShowWinner(int winner, const std::array<QString, 5>& names, const std::array<int, 5>& scores);
    // A team game won: `winner` is the first seat 1..2 of the winning team, `scores` the partners'.
    void ShowTeamWinner(int winner, const std::array<QString, 5>& names, const std::array<int, 5>& scores);
    void Clear();
    bool Shown() const { return !isHidden(); }
    QString Headline() const;
    // The final scores, best first: "CESAR 2540 · lola 2210 · ...", in teams
    // "Vous et MARIUS 1020 · CESAR et PANISSE 640".
    QString Scores() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int winner_ = 0;
    bool teams_ = false;
    std::array<QString, 5> names_;
    std::array<int, 5> scores_{};
};
