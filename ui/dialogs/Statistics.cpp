#include "dialogs/Statistics.h"

#include "variants/VariantPresenters.h"

#include "variants/VariantRegistry.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

TStatistics::TStatistics(QWidget* parent, const QStringList& names, quorvane::GameVariant variant)
    : QDialog(parent), names_(names) {
    setObjectName(QStringLiteral("Statistiques"));
    setWindowTitle(QObject::tr("Statistiques"));
    Variante = new QComboBox(this);
    Variante->setObjectName(QStringLiteral("ChoixVariante"));
    for (const quorvane::Variant* playable : quorvane::Variants())
        Variante->addItem(PresenterOf(playable->Id()).Title());
    Variante->setCurrentText(PresenterOf(variant).Title());
    Figures = new QLabel(this);
    Figures->setObjectName(QStringLiteral("Figures"));
    Figures->setTextFormat(Qt::RichText);
    ResetButton = new QPushButton(QObject::tr("Remettre à zéro"), this);
    ResetButton->setObjectName(QStringLiteral("ResetButton"));
    CloseButton = new QPushButton(QObject::tr("Fermer"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ResetButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Variante);
    layout->addWidget(Figures);
    layout->addLayout(buttons);
    connect(ResetButton, &QPushButton::clicked, this, &TStatistics::ResetAsked);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(Variante, &QComboBox::currentIndexChanged, this, &TStatistics::VariantChanged);
}

quorvane::GameVariant TStatistics::ShownVariant() const {
    return quorvane::Variants()[static_cast<std::size_t>(std::max(0, Variante->currentIndex()))]->Id();
}

void TStatistics::Show(const quorvane::PlayerRecord& record) {
    Figures->setText(PresenterOf(ShownVariant()).RecordFigures(record, names_));
}
