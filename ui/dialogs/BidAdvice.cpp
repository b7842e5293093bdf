#include "dialogs/BidAdvice.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The advice line has room for three lines of this width from the start: the window does not grow
// when the advice shows.
constexpr int LineWidth = 260;
constexpr int LineRows = 3;

} // namespace

TBidAdvice::TBidAdvice(QWidget* parent, const QString& toolTip) : QWidget(parent) {
    setObjectName(QStringLiteral("ConseilEnchere"));
    BoutonConseil = new QPushButton(QObject::tr("Conseil"), this);
    BoutonConseil->setObjectName(QStringLiteral("BoutonConseil"));
    BoutonConseil->setToolTip(toolTip);
    // The window's own keys (Entrée, Échap, the suits' initials) stay theirs.
    BoutonConseil->setFocusPolicy(Qt::NoFocus);
    BoutonConseil->setAutoDefault(false);
    BoutonPourquoi = new QPushButton(QObject::tr("Pourquoi ?"), this);
    BoutonPourquoi->setObjectName(QStringLiteral("BoutonPourquoi"));
    BoutonPourquoi->setToolTip(
        QObject::tr("Les meilleurs choix de l'expert et ce qu'ils rapportent (touche R)"));
    BoutonPourquoi->setFocusPolicy(Qt::NoFocus);
    BoutonPourquoi->setAutoDefault(false);
    LigneConseil = new QLabel(this);
    LigneConseil->setObjectName(QStringLiteral("LigneConseil"));
    LigneConseil->setWordWrap(true);
    LigneConseil->setMinimumWidth(LineWidth);
    LigneConseil->setMinimumHeight(LigneConseil->fontMetrics().lineSpacing() * LineRows);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(BoutonConseil);
    buttons->addWidget(BoutonPourquoi);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addLayout(buttons);
    layout->addWidget(LigneConseil, 1);
    connect(BoutonConseil, &QPushButton::clicked, this, &TBidAdvice::AdviceAsked);
    connect(BoutonPourquoi, &QPushButton::clicked, this, &TBidAdvice::ReasonsAsked);
}
