#include "dialogs/VariantDialog.h"
#include "session/GameLanguage.h"

#include "GameState.h"
#include "variants/VariantRegistry.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int PointsStep = 100;

QString Title(const quorvane::Variant& variant) {
    return language::EngineWords(variant.Title());
}

} // namespace

int ProposedPoints(quorvane::GameVariant variant, int playerPoints) {
    const int usual = quorvane::VariantOf(variant).UsualPoints();
    return usual != 0 ? usual : playerPoints;
}

TVariantDialog::TVariantDialog(QWidget* parent, quorvane::GameVariant variant, int points, bool matchUnderWay)
    : QDialog(parent), playerPoints_(points) {
    setObjectName(QStringLiteral("FormVariante"));
    setWindowTitle(QObject::tr("Variante"));
    auto* form = new QFormLayout(this);
    Variante = new QComboBox(this);
    Variante->setObjectName(QStringLiteral("ChoixVariante"));
    for (const quorvane::Variant* playable : quorvane::Variants())
        Variante->addItem(Title(*playable));
    Variante->setCurrentText(Title(quorvane::VariantOf(variant)));
    form->addRow(QObject::tr("Jeu"), Variante);

    Points = new QLineEdit(QString::number(points), this);
    Points->setObjectName(QStringLiteral("PointsVariante"));
    Fleches =
        new TUpDown(this, Points, quorvane::MinTargetPoints, quorvane::MaxTargetPoints, PointsStep, points);
    Fleches->setObjectName(QStringLiteral("FlechesVariante"));
    Fleches->setFixedWidth(16);
    Fleches->setToolTip(QObject::tr("Augmente ou diminue les points"));
    auto* pointsRow = new QHBoxLayout;
    pointsRow->setSpacing(0);
    pointsRow->addWidget(Points);
    pointsRow->addWidget(Fleches);
    // Beside the points, what a choice of variant did to them.
    PointsProposes = new QLabel(this);
    PointsProposes->setObjectName(QStringLiteral("PointsProposes"));
    PointsProposes->setWordWrap(true);
    pointsRow->addSpacing(8);
    pointsRow->addWidget(PointsProposes, 1);
    form->addRow(QObject::tr("Points pour la partie"), pointsRow);
    // A choice of variant offers its usual points, and says so; the player may still set his own.
    connect(Variante, &QComboBox::currentIndexChanged, this, [this] {
        const int proposed = ProposedPoints(Variant(), playerPoints_);
        const bool changed = Points->text().trimmed() != QString::number(proposed);
        Points->setText(QString::number(proposed));
        const bool usual = quorvane::VariantOf(Variant()).UsualPoints() != 0;
        PointsProposes->setText(!changed ? QString()
                                : usual  ? QObject::tr("%1 points, l'usage de cette variante : changez-les "
                                                        "si vous voulez.")
                                              .arg(proposed)
                                        : QObject::tr("%1 points, les vôtres.").arg(proposed));
    });

    Prochaine = new QLabel(
        QObject::tr("Une partie est en cours : la variante et les points choisis seront appliqués à la "
                    "prochaine partie."),
        this);
    Prochaine->setObjectName(QStringLiteral("Prochaine"));
    Prochaine->setWordWrap(true);
    Prochaine->setVisible(matchUnderWay);
    form->addRow(Prochaine);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QObject::tr("D'accord"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QObject::tr("Annuler"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TVariantDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

quorvane::GameVariant TVariantDialog::Variant() const {
    const auto variants = quorvane::Variants();
    const int index = std::clamp(Variante->currentIndex(), 0, int(variants.size()) - 1);
    return variants[static_cast<std::size_t>(index)]->Id();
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
