// What the table tells the player about the game, beside the engine's own texts: whose turn it
// is, why a card is refused, who won the trick and what it held, the account of each hand, the
// score sheet and the winner of the match; in a team game the teams' scores and the partner; in an
// auction the calls and the contract. It learns what happens from the engine's events and hands each piece of
// news to the display that shows it.
#pragma once

#include "access/TableVoices.h"
#include "news/AuctionNews.h"
#include "news/HandSummary.h"
#include "news/LastTrick.h"
#include "news/MatchWinner.h"
#include "news/PlayAids.h"
#include "news/ScoreSheet.h"
#include "news/SeatTurn.h"
#include "news/TeamScores.h"
#include "news/TrickWinner.h"
#include "news/TrumpLine.h"
#include "news/TurnSign.h"

#include "GameEvents.h"

#include <QObject>

#include <array>

class TImage;
class TCardPictures;

class TTableNews : public QObject, public quorvane::GameEvents {
    Q_OBJECT
public:
    // `pictures`: the table's pictures Image1..Image16 (index 0 unused); `place` puts a display at
    // its design place on the table.
    TTableNews(QWidget* table, const quorvane::GameState& state, const std::array<TImage*, 17>& pictures,
               const TCardPictures& cards, const TPlayAids::Placer& place);

    // The table cleared one of its pictures: a centre place cleared ends the trick's display.
    void PictureCleared(const TImage* picture);

    void MatchStarted() override;
    void Dealt(const quorvane::GameState& state, int opener) override;
    void CardTurned(int dealCode) override;
    void Bid(int round, int seat, int suit) override;
    void Redealt() override;
    void Contract(int taker, int trump) override;
    void CallMade(const quorvane::GameState& state, int seat, const quorvane::AuctionCall& call) override;
    void AuctionContractMade(const quorvane::ContractAuction& auction) override;
    void TurnStarted(const quorvane::GameState& state, int seat) override;
    void CardRefused(const quorvane::GameState& state, int row, quorvane::Refusal reason) override;
    void CardAccepted(int row) override;
    void CardPlayed(const quorvane::PlayedCard& card) override;
    void TrickEnded(int number, int winner, int points) override;
    void HandScored(const quorvane::GameState& state, const quorvane::HandResult& result) override;
    void MatchWon(int winner, const quorvane::PerSeat& scores) override;
    // The match is over, won or not (a lesson's deal ends its match on the hand's account): the
    // next deal starts a new score sheet.
    void MatchOver() { matchOver_ = true; }

    TPlayAids* Aids;
    TTurnSign* TurnSign;
    std::array<TSeatTurn*, 5> SeatTurn{}; // seats 2..4
    TTrickWinner* TrickWinner;
    TLastTrick* LastTrick;
    THandSummary* HandSummary;
    TMatchWinner* MatchWinner;
    TScoreSheet* ScoreSheet;
    TTeamScores* TeamScores;
    TPartnerMark* PartnerMark;
    TTableVoices* Voices;  // the table in words, for a player who does not see it
    TAuctionNews* Auction; // the calls and contract of an auction
    TTrumpLine* TrumpLine; // beside the turned card: the taker and his trump or contract

private:
    void EndTurns();
    std::array<QString, 5> Names() const;

    const quorvane::GameState& state_;
    TPlayAids::Placer place_;
    std::array<TImage*, 17> pictures_;
    PlayedTrick trick_;      // the trick being played
    int handNumber_ = 0;     // hands scored in this match
    bool matchOver_ = false; // the match was won: the next deal starts a new one
};
