// The "Statistiques" window: the player's record over all his matches, by seat, with a button to
// set it back to zero.
#pragma once

#include "record/PlayerRecord.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

class TStatistics : public QDialog {
    Q_OBJECT
public:
    // `names`: the names of seats 1..4 as the columns show them.
    TStatistics(QWidget* parent, const QStringList& names);

    void Show(const quorvane::PlayerRecord& record);

    QLabel* Figures;
    QPushButton* ResetButton;
    QPushButton* CloseButton;

signals:
    void ResetAsked();

private:
    QStringList names_;
};

// The record as the window shows it (rich text).
QString StatisticsText(const quorvane::PlayerRecord& record, const QStringList& names);
