// The "Affichage" window: how the table is shown, for players who see badly or tell colours apart
// badly, and whether the game reads its news aloud. Opened with the key F2.
#pragma once

#include "access/Display.h"

#include <QCheckBox>
#include <QDialog>

class TDisplayDialog : public QDialog {
    Q_OBJECT
public:
    TDisplayDialog(QWidget* parent, const DisplaySettings& display);

    QCheckBox* QuatreCouleurs;
    QCheckBox* GrandesCartes;
    QCheckBox* ContrasteEleve;
    QCheckBox* LireAVoixHaute;

    // The display as chosen in the window.
    DisplaySettings Display() const;
};
