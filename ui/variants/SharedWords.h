// What the presenters of several variants write alike: the players or the teams and their scores in
// words, a hand's result by seat or by team, a score sheet's cell, the rules page's hand by seat.
#pragma once

#include "news/HandAccount.h"

#include "GameState.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// Seat 1..4 in a question about the match: "Vous", "CESAR".
QString SeatCalled(int seat);

// Team 1..2 as a sentence names it (`names` by seat 1..4): "vous et MARIUS" for the player's
// own, else "CESAR et PANISSE".
QString TeamWords(const std::array<QString, 5>& names, int team);

// Each seat's score and who leads: "Scores : M° BRUN 40, CESAR 0, ...", "En tête : CESAR".
QStringList SeatScoresSaid(const quorvane::GameState& state, const std::array<QString, 5>& names);
// Each team's score, the player's first, and which team leads.
QStringList TeamScoresSaid(const quorvane::GameState& state, const std::array<QString, 5>& names);

// A hand's result seat by seat: "vous marquez 40, CESAR est dedans, ...".
QString SeatResultSaid(const HandAccount& hand);

// How a hand went for the team that took, in its variant's words.
struct TeamTake {
    int Takers = 0;        // team 1..2
    bool Failed = false;   // dedans, or chuté
    QString FailedWord;    // "dedans", "chutés"
    bool SaysMade = false; // the takers "font leur contrat", else they "marquent"
    int Held = 0;          // points a litige holds
};
// A hand's result team by team, the player's first: "vous et MARIUS marquez 162, ...".
QString TeamResultSaid(const HandAccount& hand, const TeamTake& take);

// A score sheet's cell of seat 1..4 (in teams of its team): "+40 → 120", and " CAPOT".
QString SheetScore(const HandAccount& hand, int seat);

// A variant's section heading on the rules page.
QString WorkedHandHeading(const QString& title);
// The rules page's hand played by seats (by teams with `teams`): each line's tricks, points, gain and
// the sum that makes it (`sumOf(line)`).
QString LinesWorkedHand(const QString& title, const HandAccount& account, bool teams,
                        const std::function<QString(int line)>& sumOf);
