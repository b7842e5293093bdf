#include "dialogs/DisplayDialog.h"

#include "session/GameLanguage.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QCheckBox* NewOption(QWidget* dialog, const char* name, const QString& text, const QString& help, bool on) {
    auto* option = new QCheckBox(text, dialog);
    option->setObjectName(QLatin1String(name));
    option->setToolTip(help);
    option->setAccessibleDescription(help);
    option->setChecked(on);
    dialog->layout()->addWidget(option);
    return option;
}

// The language's list, each language written in its own words; the desktop's first.
QComboBox* NewLanguageChoice(QWidget* dialog, const QString& language) {
    auto* label = new QLabel(QObject::tr("Langue :"), dialog);
    auto* choice = new QComboBox(dialog);
    choice->setObjectName(QStringLiteral("Langue"));
    choice->addItem(QObject::tr("Celle du bureau"), QString());
    choice->addItem(QStringLiteral("Français"), language::French);
    choice->addItem(QStringLiteral("English"), language::English);
    choice->setCurrentIndex(std::max(0, choice->findData(language)));
    choice->setToolTip(QObject::tr("La langue du jeu, dès son prochain lancement"));
    choice->setAccessibleDescription(choice->toolTip());
    label->setBuddy(choice);
    choice->setAccessibleName(label->text());
    dialog->layout()->addWidget(label);
    dialog->layout()->addWidget(choice);
    return choice;
}

} // namespace

TDisplayDialog::TDisplayDialog(QWidget* parent, const DisplaySettings& display, const QString& language)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormAffichage"));
    setWindowTitle(QObject::tr("Affichage"));
    new QVBoxLayout(this);
    QuatreCouleurs =
        NewOption(this, "QuatreCouleurs", QObject::tr("Quatre couleurs"),
                  QObject::tr("Coeur rouge, Carreau bleu, Trèfle vert, Pique noir"), display.FourColours);
    GrandesCartes = NewOption(this, "GrandesCartes", QObject::tr("Grandes cartes"),
                              QObject::tr("Votre main et le pli dessinés plus grands"), display.LargeCards);
    ContrasteEleve =
        NewOption(this, "ContrasteEleve", QObject::tr("Contraste élevé"),
                  QObject::tr("Chaque texte de la table sur un fond uni et sombre"), display.HighContrast);
    LireAVoixHaute = NewOption(this, "LireAVoixHaute", QObject::tr("Lire à voix haute"),
                               QObject::tr("Le jeu dit lui-même ce qui se passe à la table (F5 à F9 : "
                                           "la main, le pli, le dernier pli, les scores, la donne)"),
                               display.ReadAloud);
    Langue = NewLanguageChoice(this, language);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QObject::tr("D'accord"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QObject::tr("Annuler"));
    layout()->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

DisplaySettings TDisplayDialog::Display() const {
    return {QuatreCouleurs->isChecked(), GrandesCartes->isChecked(), ContrasteEleve->isChecked(),
            LireAVoixHaute->isChecked()};
}

QString TDisplayDialog::Language() const {
    return Langue->currentData().toString();
}
