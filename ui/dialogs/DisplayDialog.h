// The "Affichage" window: how the table is shown, for players who see badly or tell colours apart
// badly, whether the game reads its news aloud, and the language it speaks from its next start.
// Opened with the key F2.
#pragma once

#include "access/Display.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>

class TDisplayDialog : public QDialog {
    Q_OBJECT
public:
    // `language`: the language kept in the settings ("fr", "en", or empty for the desktop's).
    TDisplayDialog(QWidget* parent, const DisplaySettings& display, const QString& language);

    QCheckBox* QuatreCouleurs;
    QCheckBox* GrandesCartes;
    QCheckBox* ContrasteEleve;
    QCheckBox* LireAVoixHaute;
    QComboBox* Langue;

    // The display as chosen in the window.
    DisplaySettings Display() const;
    // The language as chosen in the window: "fr", "en", or empty for the desktop's.
    QString Language() const;
};
