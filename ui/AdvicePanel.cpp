/*
 * Builds the advice panel, a frame with "Conseil" and "Niveaux" buttons over a word-wrapped line.
 * It also writes that line: the expert's card by name with its expected points and its lead over
 * the next best card, or a wait message.
 */
#include "AdvicePanel.h"

#include "Cards.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The name of a card in French from its deal code 1..32: "le Valet de Trefle".
QString CardName(int dealCode) {
    // Indexed by DealOffset of the deal code, so the faces follow the order DealOffset counts them
    // within a suit.
    static const char* const Faces[8] = {"l'As",   "le Roi",  "la Dame", "le Valet",
                                         "le Dix", "le Neuf", "le Huit", "le Sept"};
    return QString::fromUtf8(Faces[quorvane::DealOffset(dealCode)]) + QStringLiteral(" de ") +
           QString::fromStdString(quorvane::SuitName(quorvane::SuitOfDealCode(dealCode)));
}

// std::lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int Rounded(double points) {
    return static_cast<int>(std::lround(points));
}

} // namespace

TAdvicePanel::TAdvicePanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("PanelConseil"));
    BoutonConseil = new QPushButton(QStringLiteral("Conseil"), this);
    BoutonConseil->setObjectName(QStringLiteral("BoutonConseil"));
    BoutonConseil->setToolTip(QStringLiteral("La carte que jouerait un expert (touche C)"));
    BoutonNiveaux = new QPushButton(QStringLiteral("Niveaux"), this);
    BoutonNiveaux->setObjectName(QStringLiteral("BoutonNiveaux"));
    BoutonNiveaux->setToolTip(QStringLiteral("Le niveau de chaque adversaire"));
    LigneConseil = new QLabel(this);
    LigneConseil->setObjectName(QStringLiteral("LigneConseil"));
    LigneConseil->setWordWrap(true);
    LigneConseil->setStyleSheet(QStringLiteral("color: #80ffff; font-weight: bold;"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BoutonConseil);
    buttons->addWidget(BoutonNiveaux);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(buttons);
    layout->addWidget(LigneConseil, 1);
    // The buttons only re-emit their clicks as the panel's signals; whoever connects them decides
    // what follows.
    connect(BoutonConseil, &QPushButton::clicked, this, &TAdvicePanel::AdviceAsked);
    connect(BoutonNiveaux, &QPushButton::clicked, this, &TAdvicePanel::LevelsAsked);
}

QString AdviceLine(const quorvane::GameState& state, const quorvane::ExpertChoice& choice) {
    // choice.Choice is a row of the human's hand; its hand code is turned into the card's picture,
    // which CardName reads as a deal code.
    const int card = state.CardPicture[state.HandTable[choice.Choice][quorvane::Human]];
    const QString line = QStringLiteral("Conseil : ") + CardName(card);
    if (choice.Alternatives < 2) return line + QStringLiteral(", la seule carte permise.");
    const int gain = Rounded(choice.Gain);
    // The margin is rounded from the exact difference, not from the two rounded gains: Gain 12.6
    // and NextBestGain 9.2 print 13 and 3, though 13 - 9 would be 4.
    const int margin = Rounded(choice.Gain - choice.NextBestGain);
    return line + QStringLiteral(", %1 points espérés, %2 de plus qu'avec la meilleure autre carte.")
                      .arg(gain)
                      .arg(margin);
}

QString NoAdviceLine() {
    return QStringLiteral("Conseil : attendez votre tour de jouer une carte.");
}
