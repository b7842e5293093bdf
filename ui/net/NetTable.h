// The network table's window part: the board drawn from the seat's view, under it the buttons
// of the player's answers (take or pass, the suit of the second round, the auction's calls), the
// auction so far, and the lines the table tells: a refusal's reason, a player who left, the
// match's end.
#pragma once

#include "net/NetBoard.h"

#include "ViewJson.h"
#include "variants/Variant.h"

#include <QJsonObject>
#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class TNetLink;

class TNetTable : public QWidget {
    Q_OBJECT
public:
    TNetTable(const TCardPictures& cards, TNetLink& link, QWidget* parent);

    TNetBoard* Board() const { return board_; }
    // The buttons of the answers the player may give now, by their captions.
    QList<QPushButton*> AnswerButtons() const;
    // The move of the last view shown: the one the player's answer is for.
    int Move() const { return shownMove_; }
    // The lines the table told, oldest first.
    QStringList Lines() const;

    void ShowSeats(const QJsonObject& table);
    void ShowView(const quorvane::net::ReadView& read);
    void Tell(const QString& line);
    // What the server says, in the language spoken.
    QString Worded(const quorvane::SaidWords& said) const;
    // The match won by seat 1..4 (in teams, the first seat of the winning team).
    void ShowOver(int winner);

private:
    void ClearAnswers();
    void OfferTake();
    void OfferSuits(const quorvane::SeatView& view);
    void OfferCalls(const quorvane::SeatView& view);
    QPushButton* AddAnswer(const QString& caption, const std::function<void()>& answer);
    void ShowCalls(const quorvane::SeatView& view);
    // A call in the words of the table's variant.
    QString CallSaid(const quorvane::AuctionCall& call) const;

    TNetLink& link_;
    TNetBoard* board_;
    QWidget* answers_;
    QHBoxLayout* answerRow_;
    QLabel* calls_;
    QListWidget* lines_;
    std::array<QString, 5> names_;
    const quorvane::Variant* variant_ = nullptr; // the table's, once it is told
    bool teams_ = false;
    int shownMove_ = -1;   // the move the answer buttons are offered for
    int refusedMove_ = -1; // the move whose refusal was told
};
