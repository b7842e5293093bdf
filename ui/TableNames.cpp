// The French names a screen reader gives the table's panels and boxes, where no text of theirs
// names them: the seats' panels, the information, tool, options and advice panels, the name and
// points boxes and their arrows, the cloth.
#include "Cards.h"
#include "Unit1.h"

void TForm1::NameControls() {
    const auto seatPanel = [](int seat) {
        return QStringLiteral("Panneau de ") + QString::fromStdString(quorvane::ComputerName(seat));
    };
    const std::pair<QWidget*, QString> names[] = {
        {ImageTapis, QStringLiteral("Tapis")},
        {Panel5, QStringLiteral("Votre panneau : score, annonces, valeur de la carte, total")},
        {Panel3, seatPanel(2)},
        {Panel2, seatPanel(3)},
        {Panel4, seatPanel(4)},
        {Panel6, QStringLiteral("Informations de la donne")},
        {Panel7, QStringLiteral("Outils")},
        {Panel1, QStringLiteral("Options de la partie")},
        {PanelConseil, QStringLiteral("Conseil d'un expert")},
        {Edit10, QStringLiteral("Votre nom")},
        {Edit11, QStringLiteral("Points pour cette partie")},
        {Edit1, QStringLiteral("Points pour cette partie")},
        {UpDown1, QStringLiteral("Plus ou moins 100 points")},
        {HB, QStringLiteral("Plus ou moins 100 points")},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(name);
}
