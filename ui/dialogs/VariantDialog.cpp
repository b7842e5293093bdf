#include "dialogs/VariantDialog.h"

#include "GameState.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>

#include <algorithm>

namespace {

constexpr int PointsStep = 100;
const QString VariantKey = QStringLiteral("Variante/Jeu");
const QString PointsKey = QStringLiteral("Variante/Points");

QString Title(quorvane::GameVariant variant) {
    const std::string_view title = quorvane::VariantTitle(variant);
    return QString::fromUtf8(title.data(), qsizetype(title.size()));
}

} // namespace

int ProposedPoints(quorvane::GameVariant variant, int playerPoints) {
    switch (variant) {
    case quorvane::GameVariant::Teams:
        return TeamTargetPoints;
    case quorvane::GameVariant::Coinche:
        return CoincheTargetPoints;
    case quorvane::GameVariant::Individual:
        break;
    }
    return playerPoints;
}

TVariantDialog::TVariantDialog(QWidget* parent, quorvane::GameVariant variant, int points, bool matchUnderWay)
    : QDialog(parent), playerPoints_(points) {
    setObjectName(QStringLiteral("FormVariante"));
    setWindowTitle(QStringLiteral("Variante"));
    auto* form = new QFormLayout(this);
    Variante = new QComboBox(this);
    Variante->setObjectName(QStringLiteral("ChoixVariante"));
    for (const quorvane::GameVariant playable : quorvane::PlayableVariants)
        Variante->addItem(Title(playable));
    Variante->setCurrentText(Title(variant));
    form->addRow(QStringLiteral("Jeu"), Variante);

    Points = new QLineEdit(QString::number(points), this);
    Points->setObjectName(QStringLiteral("PointsVariante"));
    Fleches =
        new TUpDown(this, Points, quorvane::MinTargetPoints, quorvane::MaxTargetPoints, PointsStep, points);
    Fleches->setObjectName(QStringLiteral("FlechesVariante"));
    Fleches->setFixedWidth(16);
    Fleches->setToolTip(QStringLiteral("Augmente ou diminue les points"));
    auto* pointsRow = new QHBoxLayout;
    pointsRow->setSpacing(0);
    pointsRow->addWidget(Points);
    pointsRow->addWidget(Fleches);
    form->addRow(QStringLiteral("Points pour la partie"), pointsRow);
    // A choice of variant offers its usual points; the player may still set his own.
    connect(Variante, &QComboBox::currentIndexChanged, this,
            [this] { Points->setText(QString::number(ProposedPoints(Variant(), playerPoints_))); });

    Prochaine = new QLabel(
        QStringLiteral("Une partie est en cours : la variante et les points choisis seront appliqués à la "
                       "prochaine partie."),
        this);
    Prochaine->setObjectName(QStringLiteral("Prochaine"));
    Prochaine->setWordWrap(true);
    Prochaine->setVisible(matchUnderWay);
    form->addRow(Prochaine);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("D'accord"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TVariantDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

quorvane::GameVariant TVariantDialog::Variant() const {
    const int index = std::clamp(Variante->currentIndex(), 0, int(quorvane::PlayableVariants.size()) - 1);
    return quorvane::PlayableVariants[static_cast<std::size_t>(index)];
}

std::optional<int> TVariantDialog::ChosenPoints() const {
    bool number = false;
    const int points = Points->text().trimmed().toInt(&number);
    if (!number || points < quorvane::MinTargetPoints || points > quorvane::MaxTargetPoints)
        return std::nullopt;
    return points;
}

void TVariantDialog::accept() {
    if (!ChosenPoints()) {
        emit PointsRefused();
        return;
    }
    QDialog::accept();
}

quorvane::GameVariant LoadGameVariant() {
    const QString word = QSettings().value(VariantKey).toString();
    return quorvane::VariantOfWord(word.toStdString()).value_or(quorvane::GameVariant::Individual);
}

void SaveGameVariant(quorvane::GameVariant variant) {
    const std::string_view word = quorvane::VariantWord(variant);
    QSettings().setValue(VariantKey, QString::fromLatin1(word.data(), qsizetype(word.size())));
}

std::optional<int> LoadChosenPoints() {
    bool number = false;
    const int points = QSettings().value(PointsKey).toInt(&number);
    if (!number || points < quorvane::MinTargetPoints || points > quorvane::MaxTargetPoints)
        return std::nullopt;
    return points;
}

void SaveChosenPoints(int points) {
    QSettings().setValue(PointsKey, points);
}
