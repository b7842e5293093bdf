// The table before its match: where friends join it (its address and code, and the link a browser
// opens, shown to the host),
// who sits where, and for the host the swap of two seats (partners sit face to face) and the
// start of the match.
#pragma once

#include <QJsonObject>
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

class TNetRoom : public QWidget {
    Q_OBJECT
public:
    explicit TNetRoom(QWidget* parent);

    // The addresses friends join at and the table's code, and the links that open the table in a
    // browser (the first one copied by a button); none for a player who joined.
    void ShowInvitation(const QStringList& addresses, const QString& code);
    QStringList BrowserLinks() const;
    // The player's own seat and whether he is the host (who alone moves players and starts).
    void ShowPlayer(int seat, bool host);
    void ShowSeats(const QJsonObject& table);
    // The text of seat 1..4's line, as shown.
    QString SeatLine(int seat) const;
    // The line of the host's times (per turn, a seat kept), as shown; empty when the table tells none.
    QString TimesLine() const;

    QPushButton* SwapButton;
    QPushButton* StartButton;
    QComboBox* SwapFrom;
    QComboBox* SwapTo;

signals:
    void SwapAsked(int from, int to);
    void StartAsked();

private:
    void ShowTimes(const QJsonObject& table);

    QLabel* invitation_;
    QLabel* player_;
    QLabel* times_;
    std::array<QLabel*, 5> seats_{};
    QWidget* hostControls_;
    QPushButton* copyLink_;
    QStringList links_;
    bool teams_ = false;
};
