// The French names a screen reader gives the table's panels and boxes, where no text of theirs
// names them: the seats' panels, the information, tool, options and advice panels, the name and
// points boxes and their arrows, the cloth.
#include "Cards.h"
#include "Unit1.h"

void TForm1::NameControls() {
    const auto seatPanel = [](int seat) {
        return QObject::tr("Panneau de ") + QString::fromStdString(quorvane::ComputerName(seat));
    };
    const std::pair<QWidget*, QString> names[] = {
        {ImageTapis, QObject::tr("Tapis")},
        {Panel5, QObject::tr("Votre panneau : score, annonces, valeur de la carte, total")},
        {Panel3, seatPanel(2)},
        {Panel2, seatPanel(3)},
        {Panel4, seatPanel(4)},
        {Panel6, QObject::tr("Informations de la donne")},
        {Panel7, QObject::tr("Outils")},
        {Panel1, QObject::tr("Options de la partie")},
        {PanelConseil, QObject::tr("Conseil d'un expert")},
        {Edit10, QObject::tr("Votre nom")},
        {Edit11, QObject::tr("Points pour cette partie")},
        {Edit1, QObject::tr("Points pour cette partie")},
        {UpDown1, QObject::tr("Plus ou moins 100 points")},
        {HB, QObject::tr("Plus ou moins 100 points")},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(name);
}
