// The player's choices for his matches, kept from one game to the next in his settings: the variant
// and the points chosen with it ("Variante"), the opponents' levels ("Niveaux"), the display, the
// playable cards and the language ("Affichage"), his seat and name at tables over the network. This
// class alone knows their keys, the words they are kept in and what a new player gets; the session
// and the windows ask it.
#pragma once

#include "access/Display.h"

#include "expert/Levels.h"
#include "variants/GameVariant.h"

#include <QString>

#include <optional>

// The player's seat at the last table over the network: where it is, its code, the token that
// brings him back to his seat, and whether his own game opened the table (to the other machines or
// to his alone), to open it again when he comes back.
struct NetSeatKept {
    QString Address;
    QString Code;
    QString Token;
    bool Hosted = false;
    bool OpenToNetwork = false;
};

class TSessionSettings {
public:
    // The variant of the next match; "Chacun pour soi" the first time.
    quorvane::GameVariant Variant() const;
    void SetVariant(quorvane::GameVariant variant) const;

    // The points chosen with the variant last time; nothing before the first choice (or when what is
    // kept is no number of points a match can be played to).
    std::optional<int> ChosenPoints() const;
    void SetChosenPoints(int points) const;

    // The opponents' levels; every seat "Classique" the first time.
    quorvane::SeatLevels Levels() const;
    void SetLevels(const quorvane::SeatLevels& levels) const;

    // How the table is shown; all off the first time.
    DisplaySettings Display() const;
    void SetDisplay(const DisplaySettings& display) const;

    // The language chosen in "Affichage": "fr", "en", or empty for the desktop's (the first time).
    QString Language() const;
    void SetLanguage(const QString& language) const;

    // "Montrer les cartes jouables"; on the first time.
    bool ShowPlayable() const;
    void SetShowPlayable(bool on) const;

    // The seat at the last table over the network; nothing before the first one.
    std::optional<NetSeatKept> NetSeat() const;
    void SetNetSeat(const NetSeatKept& seat) const;
    // The player's name at tables over the network; empty the first time.
    QString NetName() const;
    void SetNetName(const QString& name) const;
};
