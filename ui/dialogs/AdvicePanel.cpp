#include "dialogs/AdvicePanel.h"
#include "access/CardWords.h"
#include "session/GameLanguage.h"

#include "Cards.h"

#include <QApplication>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The name of a card in French from its deal code 1..32: "le Valet de Trefle".
QString CardName(int dealCode) {
    static const char* const Faces[8] = {
        QT_TRANSLATE_NOOP("QObject", "l'As"),    QT_TRANSLATE_NOOP("QObject", "le Roi"),
        QT_TRANSLATE_NOOP("QObject", "la Dame"), QT_TRANSLATE_NOOP("QObject", "le Valet"),
        QT_TRANSLATE_NOOP("QObject", "le Dix"),  QT_TRANSLATE_NOOP("QObject", "le Neuf"),
        QT_TRANSLATE_NOOP("QObject", "le Huit"), QT_TRANSLATE_NOOP("QObject", "le Sept")};
    return QObject::tr(Faces[quorvane::DealOffset(dealCode)]) + QObject::tr(" de ") +
           language::EngineWords(quorvane::SuitName(quorvane::SuitOfDealCode(dealCode)));
}

int Rounded(double points) {
    return static_cast<int>(std::lround(points));
}

// What the advice expects: ", 23 points espérés, 7 de plus qu'avec la meilleure autre carte."
QString GainText(const quorvane::ExpertChoice& choice, const QString& thanTheNextBest) {
    return QObject::tr(", %1 points espérés, %2 de plus %3.")
        .arg(Rounded(choice.Gain))
        .arg(Rounded(choice.Gain - choice.NextBestGain))
        .arg(thanTheNextBest);
}

} // namespace

TAdvicePanel::TAdvicePanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("PanelConseil"));
    BoutonConseil = new QPushButton(QObject::tr("Conseil"), this);
    BoutonConseil->setObjectName(QStringLiteral("BoutonConseil"));
    BoutonConseil->setToolTip(QObject::tr("La carte que jouerait un expert (touche ? ou C)"));
    BoutonPourquoi = new QPushButton(QObject::tr("Pourquoi ?"), this);
    BoutonPourquoi->setObjectName(QStringLiteral("BoutonPourquoi"));
    BoutonPourquoi->setToolTip(
        QObject::tr("Les meilleurs choix de l'expert et ce qu'ils rapportent (touche R ou P)"));
    BoutonNiveaux = new QPushButton(QObject::tr("Niveaux"), this);
    BoutonNiveaux->setObjectName(QStringLiteral("BoutonNiveaux"));
    BoutonNiveaux->setToolTip(QObject::tr("Le niveau de chaque adversaire"));
    BoutonVariante = new QPushButton(QObject::tr("Variante"), this);
    BoutonVariante->setObjectName(QStringLiteral("BoutonVariante"));
    BoutonVariante->setToolTip(QObject::tr("Chacun pour soi ou en équipes"));
    BoutonApprendre = new QPushButton(QObject::tr("Apprendre à jouer"), this);
    BoutonApprendre->setObjectName(QStringLiteral("BoutonApprendre"));
    BoutonApprendre->setToolTip(QObject::tr("Une leçon guidée sur des donnes préparées"));
    BoutonReseau = new QPushButton(QObject::tr("Jouer en réseau"), this);
    BoutonReseau->setObjectName(QStringLiteral("BoutonReseau"));
    BoutonReseau->setToolTip(QObject::tr("Créer une table pour vos amis ou rejoindre la leur"));
    LigneConseil = new QLabel(this);
    LigneConseil->setObjectName(QStringLiteral("LigneConseil"));
    LigneConseil->setWordWrap(true);
    LigneConseil->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    LigneConseil->setStyleSheet(
        QStringLiteral("color: #80ffff; font-weight: bold; background: rgba(0, 0, 0, 150); "
                       "border-radius: 4px; padding: 3px;"));
    LigneConseil->hide();

    auto* advice = new QHBoxLayout;
    advice->addWidget(BoutonConseil);
    advice->addWidget(BoutonPourquoi);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BoutonNiveaux);
    buttons->addWidget(BoutonApprendre);
    buttons->addWidget(BoutonVariante);
    // "Jouer en réseau" on a row of its own above the others, at the right, so that its words fit on
    // a laptop's screen.
    auto* network = new QHBoxLayout;
    network->addStretch(1);
    network->addWidget(BoutonReseau, 2);
    // The buttons stay at the bottom of the panel; the line grows upwards from above them, into the
    // room the panel keeps over them, so that the longest "Pourquoi ?" stays on the table.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addStretch(1);
    layout->addWidget(LigneConseil);
    layout->addLayout(network);
    layout->addLayout(advice);
    layout->addLayout(buttons);
    connect(BoutonConseil, &QPushButton::clicked, this, &TAdvicePanel::AdviceAsked);
    connect(BoutonPourquoi, &QPushButton::clicked, this, &TAdvicePanel::ReasonsAsked);
    connect(BoutonNiveaux, &QPushButton::clicked, this, &TAdvicePanel::LevelsAsked);
    connect(BoutonApprendre, &QPushButton::clicked, this, &TAdvicePanel::LessonAsked);
    connect(BoutonVariante, &QPushButton::clicked, this, &TAdvicePanel::VariantAsked);
    connect(BoutonReseau, &QPushButton::clicked, this, &TAdvicePanel::NetworkAsked);
}

void TAdvicePanel::FitToScale(qreal scale) {
    if (scale >= 1.0) return setFont(QFont());
    QFont smaller = QApplication::font(this);
    smaller.setPixelSize(std::max(7, static_cast<int>(std::lround(QFontInfo(smaller).pixelSize() * scale))));
    setFont(smaller);
}

void TAdvicePanel::ShowAdvice(const QString& line) {
    LigneConseil->setText(line);
    LigneConseil->setVisible(!line.isEmpty());
}

QString AdviceLine(const quorvane::GameState& state, const quorvane::ExpertChoice& choice) {
    const int card = state.CardPicture[state.HandTable[choice.Choice][quorvane::Human]];
    const QString line = QObject::tr("Conseil : ") + CardName(card);
    if (choice.Alternatives < 2) return line + QObject::tr(", la seule carte permise.");
    return line + GainText(choice, QObject::tr("qu'avec la meilleure autre carte"));
}

namespace {

// A bid of round 1..2 as the advice says it: "passer", "prendre", "prendre à Pique".
QString BidWords(int round, int bid) {
    if (bid == 0) return QObject::tr("passer");
    if (round == 1) return QObject::tr("prendre");
    return QObject::tr("prendre à ") + language::EngineWords(quorvane::SuitName(bid));
}

// "Meilleurs choix : " and the best of `choice` named by `name`, each with its points.
template <class Name> QString BestChoicesLine(const quorvane::ExpertChoice& choice, Name name) {
    QStringList named;
    const int ranked = std::min(choice.Alternatives, quorvane::RankedChoiceCount);
    for (int i = 0; i < ranked; ++i) {
        const quorvane::RankedChoice& best = choice.Best[static_cast<std::size_t>(i)];
        named << QObject::tr("%1 (%2 pts)").arg(name(best.Choice)).arg(Rounded(best.Gain));
    }
    return QObject::tr("Meilleurs choix : ") + named.join(QStringLiteral(", ")) + '.';
}

} // namespace

QString BidReasonsLine(int round, const quorvane::ExpertChoice& choice) {
    return BestChoicesLine(choice, [round](int bid) { return BidWords(round, bid); });
}

QString CallReasonsLine(const quorvane::Variant& rules, const std::vector<quorvane::AuctionCall>& legal,
                        const quorvane::ExpertChoice& choice) {
    return BestChoicesLine(choice,
                           [&rules, &legal](int index) {
                               return CallInWords(rules, legal[static_cast<std::size_t>(index)]);
                           }) +
           QObject::tr("\nLes points sont l'avance attendue de votre équipe sur l'autre.");
}

QString BidAdviceLine(int round, const quorvane::ExpertChoice& choice) {
    if (choice.Choice == 0)
        return QObject::tr("Conseil : passer") + GainText(choice, QObject::tr("qu'en prenant"));
    if (round == 1) return QObject::tr("Conseil : prendre") + GainText(choice, QObject::tr("qu'en passant"));
    return QObject::tr("Conseil : prendre à ") + language::EngineWords(quorvane::SuitName(choice.Choice)) +
           GainText(choice, QObject::tr("qu'avec le meilleur autre choix"));
}

namespace {

QString ReasonText(quorvane::AdviceReason reason) {
    switch (reason) {
    case quorvane::AdviceReason::None:
        break;
    case quorvane::AdviceReason::PartnerHoldsTrick:
        return QObject::tr("Votre partenaire est maître du pli.");
    case quorvane::AdviceReason::CardIsMaster:
        return QObject::tr("Cette carte est maître : aucune carte encore en jeu ne la bat dans sa couleur.");
    case quorvane::AdviceReason::TrumpsDrawn:
        return QObject::tr("Les atouts sont tombés : plus personne ne peut couper.");
    case quorvane::AdviceReason::PointsAtRisk:
        return QObject::tr("Vous avez pris et les points de la donne sont en danger : gare au dedans.");
    }
    return {};
}

} // namespace

QString ReasonsLine(const quorvane::GameState& state, const quorvane::ExpertChoice& choice,
                    quorvane::AdviceReason reason) {
    const QString why = ReasonText(reason);
    // A card alone was not weighed against others.
    if (choice.Alternatives < 2) {
        const QString line = AdviceLine(state, choice);
        return why.isEmpty() ? line : line + '\n' + why;
    }
    const QString line =
        BestChoicesLine(choice,
                        [&state](int row) {
                            return CardName(state.CardPicture[state.HandTable[row][quorvane::Human]]);
                        }) +
        QObject::tr("\nLes points : ce que vous pouvez espérer marquer dans la donne en jouant la carte.");
    return why.isEmpty() ? line : line + '\n' + why;
}

QString NoAdviceLine() {
    return QObject::tr("Conseil : attendez votre tour de jouer une carte.");
}
