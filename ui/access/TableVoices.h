// The table told in words, for a player who does not see it. Every card picture says what a player
// sees of it: the player's cards by their names ("Valet de Pique", "jouable" or not while he must
// play), the trick's cards by seat ("CESAR : Dix de Trèfle"), the turned card or the trump; a card
// seen from its back, and the opponents' hands, tell nothing of what they hide. The keys F5 to F9
// read the hand, the trick, the last trick, the scores and the deal on demand, through the
// announcer, which also tells what happens as it happens.
#pragma once

#include "access/Announcer.h"
#include "news/HandSummary.h"
#include "news/LastTrick.h"

#include "GameState.h"

#include <QObject>
#include <QString>

#include <array>

class TImage;

class TTableVoices : public QObject {
    Q_OBJECT
public:
    // `pictures`: the table's pictures Image1..Image16 (index 0 unused); `lastTrick`: the trick the
    // player can look at again.
    TTableVoices(QWidget* table, const quorvane::GameState& state, const std::array<TImage*, 17>& pictures,
                 const TLastTrick& lastTrick);

    TAnnouncer* Announcer;

    // The human must play: `playable` rows 1..8 are the cards he may play.
    void HumanTurn(const std::array<bool, 9>& playable);
    // His turn is over.
    void TurnEnded();

    // What the keys read, in words.
    QString HandWords() const;
    QString TrickWords() const;
    QString LastTrickWords() const;
    QString ScoreWords() const;
    QString DealWords() const;

    // The keys that read on demand and what each reads, for the help and the tooltips.
    static QString KeysWords();

private:
    // Names each picture after what it shows now.
    void NamePictures();
    // Names picture Image1..Image16 after what it shows now.
    void NamePicture(int index);
    void NameHandCard(int row);
    QString SeatCard(int seat, int picture) const;

    const quorvane::GameState& state_;
    std::array<TImage*, 17> pictures_;
    const TLastTrick& lastTrick_;
    std::array<bool, 9> playable_{}; // rows 1..8 the human may play, during his turn
    bool humanTurn_ = false;
};

// The account of a hand as the summary shows it, in one paragraph: its title, the contract, and
// each player's (or team's) gain and total.
QString SummaryWords(const THandSummary& summary);

// Makes the table's own controls known to the screen reader by their roles: a card of the hand is an
// item of a list, the other pictures are pictures, the announcer is the status line, the displays
// drawn over the table (the teams' scores, the hand's account, the contract) are labels. Called once,
// before the table is built.
void InstallTableAccessibility();
