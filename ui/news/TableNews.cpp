#include "news/TableNews.h"

#include "Controls.h"
#include "access/CardWords.h"
#include "access/Display.h"
#include "access/ScoreWords.h"
#include "news/RefusalReasons.h"
#include "session/GameLanguage.h"

#include "Cards.h"
#include "TrickPlay.h"
#include "variants/VariantRegistry.h"
#include "variants/VariantRules.h"

#include <QKeySequence>
#include <QLabel>
#include <QShortcut>

TTableNews::TTableNews(QWidget* table, const quorvane::GameState& state,
                       const std::array<TImage*, 17>& pictures, const TCardPictures& cards,
                       const TPlayAids::Placer& place)
    : QObject(table), state_(state), place_(place), pictures_(pictures) {
    Aids = new TPlayAids(table, place);
    std::array<TImage*, 9> hand{};
    for (int row = 1; row <= 8; ++row)
        hand[row] = pictures[row];
    TurnSign = new TTurnSign(table, hand);
    place(TurnSign, TTurnSign::DesignPlace, 0);
    for (int seat = 2; seat <= quorvane::SeatCount; ++seat) {
        SeatTurn[seat] = new TSeatTurn(table, QString::fromStdString(quorvane::ComputerName(seat)));
        place(SeatTurn[seat], TSeatTurn::DesignPlace(seat), 0);
    }
    TrickWinner = new TTrickWinner(table);
    place(TrickWinner, CentreArea(), 0);
    MakeRoomForLargeCards(TrickWinner, LargeCentreArea()); // its frame round a winning card, whole
    // The player's cards and their frames, whole, while they are large.
    MakeRoomForLargeCards(
        TurnSign, QRect(TTurnSign::DesignPlace.topLeft(), QSize(TTurnSign::DesignPlace.width(), 292)));
    LastTrick = new TLastTrick(table, cards);
    place(LastTrick, CentreArea(), 0);
    HandSummary = new THandSummary(table);
    place(HandSummary, THandSummary::DesignPlace, 0);
    MatchWinner = new TMatchWinner(table);
    place(MatchWinner, TMatchWinner::DesignPlace, 0);
    ScoreSheet = new TScoreSheet(table);
    TeamScores = new TTeamScores(table);
    place(TeamScores, TTeamScores::DesignPlace, 0);
    PartnerMark = new TPartnerMark(table);
    place(PartnerMark, TPartnerMark::DesignPlace, 0);
    Voices = new TTableVoices(table, state, pictures, *LastTrick);
    Auction = new TAuctionNews(table, place);
    TrumpLine = new TTrumpLine(table);
    place(TrumpLine, TTrumpLine::DesignPlace, 0);

    connect(Aids->ShowPlayable, &QCheckBox::toggled, TurnSign, &TTurnSign::SetMarkPlayable);
    connect(Aids->LastTrick, &QPushButton::clicked, LastTrick,
            [this] { LastTrick->Look(LastTrick->isHidden()); });
    connect(LastTrick, &TLastTrick::AvailabilityChanged, Aids->LastTrick, &QPushButton::setEnabled);
    connect(Aids->ScoreSheet, &QPushButton::clicked, ScoreSheet, [this] {
        ScoreSheet->show();
        ScoreSheet->raise();
        ScoreSheet->activateWindow();
    });
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), table);
    connect(close, &QShortcut::activated, this, [this] {
        HandSummary->Close();
        LastTrick->Look(false);
    });
}

std::array<QString, 5> TTableNews::Names() const {
    std::array<QString, 5> names;
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
        names[seat] = SeatName(state_, seat);
    return names;
}

void TTableNews::EndTurns() {
    for (int seat = 2; seat <= quorvane::SeatCount; ++seat)
        SeatTurn[seat]->SetPlaying(false);
    TurnSign->HideTurn();
    Voices->TurnEnded();
}

void TTableNews::PictureCleared(const TImage* picture) {
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
        if (picture == pictures_[8 + seat]) TrickWinner->Clear();
}

void TTableNews::MatchStarted() {
    ScoreSheet->SetVariant(state_.Variant);
    TeamScores->NewMatch(state_.Variant, Names());
    PartnerMark->NewMatch(state_.Variant);
}

void TTableNews::Dealt(const quorvane::GameState&, int) {
    if (matchOver_) {
        MatchWinner->Clear();
        ScoreSheet->NewMatch();
        handNumber_ = 0;
        matchOver_ = false;
    }
    EndTurns();
    TrickWinner->Clear();
    LastTrick->Forget();
    Auction->Clear();
    TrumpLine->Clear();
    trick_ = {};
}

void TTableNews::CardTurned(int dealCode) {
    Voices->Announcer->Say(QObject::tr("Carte retournée : ") + CardWords(dealCode));
    TrumpLine->CardTurned();
}

void TTableNews::Bid(int, int seat, int suit) {
    if (seat == quorvane::Human) HandSummary->Close(); // the player has moved on
    Voices->Announcer->Say(SeatName(state_, seat) +
                           (suit == 0 ? QObject::tr(" passe") : QObject::tr(" prend à ") + SuitWords(suit)));
}

void TTableNews::Redealt() {
    Voices->Announcer->Say(QObject::tr("Personne ne prend : les cartes sont redistribuées."));
    TrumpLine->Clear();
}

void TTableNews::Contract(int taker, int trump) {
    // An auction's contract has its own line, with its value and stake (AuctionContractMade).
    if (!quorvane::VariantOf(state_.Variant).BidsByAuction())
        TrumpLine->Say(
            QObject::tr("Preneur : %1, %2").arg(SeatName(state_, taker), TrumpOfContractWords(trump)));
    Voices->Announcer->Say(SeatName(state_, taker) + QObject::tr(" prend, ") + TrumpOfContractWords(trump));
}

void TTableNews::CallMade(const quorvane::GameState&, int seat, const quorvane::AuctionCall& call) {
    if (seat == quorvane::Human) HandSummary->Close(); // the player has moved on
    const QString words = CallInWords(quorvane::VariantOf(state_.Variant), call);
    Auction->CallMade(seat, words);
    Voices->Announcer->Say(SaidBy(SeatName(state_, seat), words));
}

void TTableNews::AuctionContractMade(const quorvane::ContractAuction& auction) {
    Auction->ContractMade(auction, ContractInWords(quorvane::VariantOf(state_.Variant), auction,
                                                   SeatName(state_, auction.Taker)));
    Voices->Announcer->Say(Auction->Contract->accessibleName());
    if (auction.Taker == 0) return;
    const quorvane::Variant& rules = quorvane::VariantOf(state_.Variant);
    TrumpLine->Say(QObject::tr("Contrat : %1, %2")
                       .arg(SeatName(state_, auction.Taker),
                            CallInWords(rules, quorvane::BidCall(auction.Value, auction.Suit)) +
                                language::EngineWords(rules.StakeWords(auction.Stake))));
}

void TTableNews::TurnStarted(const quorvane::GameState& state, int seat) {
    EndTurns();
    if (seat != quorvane::Human) {
        SeatTurn[seat]->SetPlaying(true);
        return;
    }
    // The status line still said the others were playing: it now says what the turn sign says.
    if (auto* status = parent()->findChild<QLabel*>(QStringLiteral("ET14")))
        status->setText(QObject::tr("À VOUS DE JOUER"));
    std::array<bool, 9> playable{};
    for (int row : quorvane::RulesOf(state).AcceptedRows(state))
        playable[row] = true;
    TurnSign->ShowTurn(playable);
    Voices->HumanTurn(playable);
    Voices->Announcer->Say(TurnSign->Said());
}

void TTableNews::CardRefused(const quorvane::GameState& state, int row, quorvane::Refusal reason) {
    const QString why = RefusalText(reason, state);
    TurnSign->Refuse(row, why);
    Voices->Announcer->Say(CardWords(pictures_[row]->Card()) + QObject::tr(" refusé. ") + why);
}

void TTableNews::CardAccepted(int) {
    TurnSign->HideTurn();
    HandSummary->Close();
    LastTrick->Look(false); // the player goes back to the trick he is playing
}

void TTableNews::CardPlayed(const quorvane::PlayedCard& card) {
    trick_.DealCode[card.Seat] = card.DealCode;
    Voices->Announcer->Say(SaidBy(SeatName(state_, card.Seat), CardWords(card.DealCode)));
}

void TTableNews::TrickEnded(int, int winner, int points) {
    EndTurns();
    trick_.Name = Names();
    trick_.Winner = winner;
    LastTrick->Keep(trick_);
    TrickWinner->ShowWinner(trick_.Name[winner], points, pictures_[8 + winner]->geometry());
    Voices->Announcer->Say(TrickWinner->Said().replace(QLatin1Char('\n'), QStringLiteral(", ")) +
                           QLatin1Char('.'));
    trick_ = {};
}

void TTableNews::HandScored(const quorvane::GameState& state, const quorvane::HandResult& result) {
    EndTurns();
    const HandAccount hand = AccountOf(++handNumber_, state, result);
    HandSummary->ShowHand(hand);
    place_(HandSummary, HandSummary->PlaceOnTable(), 0); // in an auction, under the contract's banner
    HandSummary->setAccessibleName(SummaryWords(*HandSummary));
    Voices->Announcer->Say(HandResultWords(hand));
    ScoreSheet->AddHand(hand);
    TeamScores->ShowScores(state);
}

void TTableNews::MatchWon(int winner, const quorvane::PerSeat& scores) {
    HandSummary->Close(); // the winner takes the table; the hand stays on the score sheet
    if (quorvane::VariantOf(state_.Variant).PlaysInTeams())
        MatchWinner->ShowTeamWinner(winner, Names(), scores);
    else
        MatchWinner->ShowWinner(winner, Names(), scores);
    // The headline ends with its own mark ("gagnent la partie !"): no full stop after it.
    const QString headline = MatchWinner->Headline();
    const bool marked = headline.endsWith(QLatin1Char('!')) || headline.endsWith(QLatin1Char('.'));
    Voices->Announcer->Say(headline + (marked ? QStringLiteral(" ") : QStringLiteral(". ")) +
                           MatchWinner->Scores());
    MatchOver();
}
