// The end of a trick: the winning card framed and the winner named, for as long as the four cards
// stay on the table.
#pragma once

#include "news/TableOverlay.h"

#include <QRect>
#include <QString>

class TTrickWinner : public TTableOverlay {
    Q_OBJECT
public:
    explicit TTrickWinner(QWidget* parent);

    // `winnerCard`: the place of the winning card on the table (widget coordinates of the table).
    void ShowWinner(const QString& name, int points, const QRect& winnerCard);
    void Clear();
    QString Said() const;
    // Where the winner is named (widget coordinates of the table).
    QRect NamePlace() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    int points_ = 0;
    QRect winnerCard_;
};
