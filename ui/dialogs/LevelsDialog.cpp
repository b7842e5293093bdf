#include "dialogs/LevelsDialog.h"

#include "Cards.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace {

QString Classique() {
    return QObject::tr("Classique");
}

QString Expert() {
    return QObject::tr("Expert");
}

QString LevelName(quorvane::Level level) {
    return level == quorvane::Level::Expert ? Expert() : Classique();
}

} // namespace

TLevelsDialog::TLevelsDialog(QWidget* parent, const quorvane::SeatLevels& levels) : QDialog(parent) {
    setObjectName(QStringLiteral("FormNiveaux"));
    setWindowTitle(QObject::tr("Niveaux des adversaires"));
    auto* form = new QFormLayout(this);
    for (int seat = 2; seat <= quorvane::SeatCount; ++seat) {
        QComboBox* box = Niveau[seat] = new QComboBox(this);
        const QString name = QString::fromStdString(quorvane::ComputerName(seat));
        box->setObjectName(QStringLiteral("Niveau") + name);
        box->addItems({Classique(), Expert()});
        box->setCurrentText(LevelName(levels[seat]));
        form->addRow(name, box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QObject::tr("D'accord"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QObject::tr("Annuler"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

quorvane::SeatLevels TLevelsDialog::Levels() const {
    quorvane::SeatLevels levels = quorvane::ClassicSeats;
    for (int seat = 2; seat <= quorvane::SeatCount; ++seat)
        levels[seat] =
            Niveau[seat]->currentText() == Expert() ? quorvane::Level::Expert : quorvane::Level::Classique;
    return levels;
}
