// While the game waits for the player to read a hand's account, the account alone takes his
// input: a click on it or the Échap key closes it, as at any other time, and so does Entrée; the
// rest of the table stays quiet.
#pragma once

#include <QObject>

class THandSummary;

class THandReading : public QObject {
public:
    explicit THandReading(THandSummary& summary);
    ~THandReading() override;
    THandReading(const THandReading&) = delete;
    THandReading& operator=(const THandReading&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    THandSummary& summary_;
};
