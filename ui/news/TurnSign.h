// The human's turn, shown over his hand: "À vous de jouer" while the game waits for his card,
// the playable cards marked when the player wants them, and a refused card marked with the
// reason, the first times a rule refuses one.
#pragma once

#include "news/TableOverlay.h"

#include <QHash>
#include <QString>
#include <QTimer>

#include <array>

class TImage;

class TTurnSign : public TTableOverlay {
    Q_OBJECT
public:
    // Times a rule's reason is written out before the refused card is only marked.
    static constexpr int ReasonShownTimes = 3;
    // The overlay's place on the table (design coordinates): the human's side, around his fan.
    static constexpr QRect DesignPlace{180, 540, 760, 260};

    // `hand`: the pictures of rows 1..8 of the human's hand (index 0 unused).
    TTurnSign(QWidget* parent, const std::array<TImage*, 9>& hand);

    // The game waits for the human's card; `playable` rows 1..8 are the cards he may play.
    void ShowTurn(const std::array<bool, 9>& playable);
    // The human's turn is over (his card was taken) or out of reach.
    void HideTurn();
    // A click on row 1..8 was refused; `reason` is the rule's line. Row 0: a key played no card, the
    // reason alone is written.
    void Refuse(int row, const QString& reason);
    // Keep the playable cards marked at every turn.
    void SetMarkPlayable(bool mark);

    // What the sign tells now (for tests): shown, the text written, the refused row (0 = none).
    bool TurnShown() const { return turnShown_; }
    QString Said() const;
    int RefusedRow() const { return refusedRow_; }
    bool MarksPlayable() const { return markPlayable_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF CardPlace(int row) const;

    std::array<TImage*, 9> hand_;
    std::array<bool, 9> playable_{};
    bool turnShown_ = false;
    bool markPlayable_ = false;
    int refusedRow_ = 0;
    QString reason_;
    QHash<QString, int> reasonTimes_; // times each reason was written out
    QTimer refusalFade_;
};
