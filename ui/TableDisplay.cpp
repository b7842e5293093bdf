// The table's display ("Affichage", the key F2): the suits in four colours, large cards, high
// contrast and the news read aloud, kept in the player's settings and shown at once; and the
// option "Montrer les cartes jouables", kept beside them.
#include "Unit1.h"

#include "input/KeyboardPlay.h"

#include <QShortcut>

namespace {

const char* const OwnSheet = "quorvaneOwnSheet"; // a label's style before high contrast

// The words spoken at the table: drawn on their own backing, which high contrast makes plain black.
bool IsSpeech(const TForm1& table, const QLabel* label) {
    return label == table.Label4 || label == table.Label5 || label == table.Label6 || label == table.Label7 ||
           label == table.Meilleur;
}

} // namespace

void TForm1::BuildDisplay() {
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this,
            &TForm1::BoutonAffichageClick);
    if (settings_.RememberSize) ShowDisplay(session_->Settings().Display());
    ShowPlayableAsChosen();
}

void TForm1::ShowPlayableAsChosen() {
    // A new player sees his playable cards marked; a table that keeps nothing shows that default.
    QCheckBox* option = News().Aids->ShowPlayable;
    option->setChecked(!settings_.RememberSize || session_->Settings().ShowPlayable());
    if (settings_.RememberSize)
        connect(option, &QCheckBox::clicked, this,
                [this](bool on) { session_->Settings().SetShowPlayable(on); });
}

void TForm1::ShowDisplay(const DisplaySettings& display) {
    SetCurrentDisplay(display);
    // The cards grow or shrink, and what makes room for the large ones moves.
    for (auto placement = placements_.cbegin(); placement != placements_.cend(); ++placement)
        ApplyGeometry(const_cast<QWidget*>(placement.key()), placement->Design);
    ShowContrast(display.HighContrast);
    News().Voices->Announcer->SetReadingAloud(display.ReadAloud);
    handKeys_->Refresh();
    for (QWidget* control : findChildren<QWidget*>())
        control->update();
}

int TForm1::CardImageIndex(const QWidget* control) const {
    for (int index = 1; index <= 12; ++index)
        if (Image[index] == control) return index;
    return 0;
}

void TForm1::ShowContrast(bool high) {
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->window() != this || IsSpeech(*this, label)) continue;
        if (high && !label->property(OwnSheet).isValid()) {
            label->setProperty(OwnSheet, label->styleSheet());
            label->setStyleSheet(QStringLiteral("color: white; background-color: black;"));
        } else if (!high && label->property(OwnSheet).isValid()) {
            label->setStyleSheet(label->property(OwnSheet).toString());
            label->setProperty(OwnSheet, QVariant());
        }
    }
}
