// The "Statistiques" window: the player's record over all his matches in the variant chosen at its
// top, as the variant's presenter gives its figures, with a button to set it back to zero.
#pragma once

#include "record/PlayerRecord.h"
#include "variants/GameVariant.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

class TStatistics : public QDialog {
    Q_OBJECT
public:
    // `names`: the names of seats 1..4 as the columns show them; `variant`: the variant shown first.
    TStatistics(QWidget* parent, const QStringList& names, quorvane::GameVariant variant);

    // The record of the variant shown.
    void Show(const quorvane::PlayerRecord& record);
    quorvane::GameVariant ShownVariant() const;

    QComboBox* Variante; // the variant whose record is shown
    QLabel* Figures;
    QPushButton* ResetButton;
    QPushButton* CloseButton;

signals:
    void ResetAsked();
    // Another variant was chosen: its record is to be shown.
    void VariantChanged();

private:
    QStringList names_;
};
