/*
 * Builds the lesson's panel: a step line, the instruction, a hint line and four buttons whose
 * clicks come out as the panel's signals, each button also pressed by its key anywhere on the
 * table. ShowStep and BoxShown both end in EnableButtons, so the buttons follow the step shown and
 * whether a box of the table is open. The hint line is shared between the lesson's own hints and
 * the reminder to answer the open box. The mark is a frame the mouse goes through, hidden until
 * shown.
 */
#include "lesson/LessonPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A button of the panel, its key shown in its tooltip and pressed anywhere on the table.
QPushButton* NewButton(QWidget* table, QWidget* panel, const QString& name, const QString& caption,
                       const QString& tip, const QKeySequence& key) {
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(name);
    // Tab focus only: a click on the button leaves the keyboard focus where it was on the table.
    button->setFocusPolicy(Qt::TabFocus);
    button->setToolTip(QObject::tr("%1 (touche %2)").arg(tip, key.toString(QKeySequence::NativeText)));
    // The shortcut belongs to the table, so the key works wherever the focus is on it; it goes
    // through click(), so a disabled button stays deaf to its key too.
    QObject::connect(new QShortcut(key, table), &QShortcut::activated, button, &QPushButton::click);
    return button;
}

// BoxShown compares the hint line with this text to know whether the reminder is shown, so it is
// made in this one place.
QString AnswerTheBoxFirst() {
    return QObject::tr("Répondez d'abord à la fenêtre ouverte sur la table.");
}

} // namespace

TLessonPanel::TLessonPanel(QWidget* table) : QFrame(table) {
    setObjectName(QStringLiteral("PanelLecon"));
    setAutoFillBackground(true);
    setStyleSheet(
        QStringLiteral("#PanelLecon { background: rgba(16, 40, 32, 235); border: 2px solid #ffd040; "
                       "border-radius: 8px; } QLabel { color: white; }"));
    Etape = new QLabel(this);
    Etape->setObjectName(QStringLiteral("EtapeLecon"));
    Etape->setStyleSheet(QStringLiteral("color: #ffd040;"));
    Consigne = new QLabel(this);
    Consigne->setObjectName(QStringLiteral("ConsigneLecon"));
    Consigne->setWordWrap(true);
    Consigne->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Indice = new QLabel(this);
    Indice->setObjectName(QStringLiteral("IndiceLecon"));
    Indice->setWordWrap(true);
    Indice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Indice->setStyleSheet(QStringLiteral("color: #ff9c9c;"));

    BoutonContinuer = NewButton(table, this, QStringLiteral("BoutonContinuer"), QObject::tr("Continuer"),
                                QObject::tr("L'étape suivante"), QKeySequence(Qt::Key_PageDown));
    BoutonPrecedente =
        NewButton(table, this, QStringLiteral("BoutonPrecedente"), QObject::tr("Étape précédente"),
                  QObject::tr("Revenir à l'étape d'avant"), QKeySequence(Qt::Key_PageUp));
    BoutonRejouer = NewButton(table, this, QStringLiteral("BoutonRejouer"), QObject::tr("Rejouer la donne"),
                              QObject::tr("Recommencer cette donne"), QKeySequence(Qt::Key_R));
    BoutonQuitter =
        NewButton(table, this, QStringLiteral("BoutonQuitterLecon"), QObject::tr("Quitter la leçon"),
                  QObject::tr("Retrouver la table"), QKeySequence(Qt::Key_Q));

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {BoutonContinuer, BoutonPrecedente, BoutonRejouer, BoutonQuitter})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->addWidget(Etape);
    // The instruction takes most of the room, the reason for a refused card the rest.
    layout->addWidget(Consigne, 3);
    layout->addWidget(Indice, 1);
    layout->addLayout(buttons);
    connect(BoutonContinuer, &QPushButton::clicked, this, &TLessonPanel::GoOnAsked);
    connect(BoutonPrecedente, &QPushButton::clicked, this, &TLessonPanel::BackAsked);
    connect(BoutonRejouer, &QPushButton::clicked, this, &TLessonPanel::ReplayAsked);
    connect(BoutonQuitter, &QPushButton::clicked, this, &TLessonPanel::LeaveAsked);
}

void TLessonPanel::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    // The instruction takes the table's font as it is; the step line and the hint take it bold.
    QFont text = font();
    Consigne->setFont(text);
    text.setBold(true);
    Etape->setFont(text);
    Indice->setFont(text);
    QFont small = font();
    // Three quarters of the table's pixel size, never under 1 pixel: 20 px gives 15 px.
    small.setPixelSize(std::max(1, font().pixelSize() * 3 / 4));
    for (QPushButton* button : {BoutonContinuer, BoutonPrecedente, BoutonRejouer, BoutonQuitter})
        button->setFont(small);
}

void TLessonPanel::ShowStep(int number, int count, const QString& instruction, bool reading, bool last) {
    Etape->setText(QObject::tr("Leçon — étape %1 sur %2").arg(number).arg(count));
    Consigne->setText(instruction);
    // A box still open when the step changes keeps its reminder; otherwise the old step's hint
    // goes.
    Indice->setText(boxOpen_ ? AnswerTheBoxFirst() : QString());
    reading_ = reading;
    last_ = last;
    // Steps are counted from 1 here, so step 1 has no step before it.
    first_ = number == 1;
    EnableButtons();
}

void TLessonPanel::BoxShown(bool open) {
    // The same state twice changes nothing, so a hint set in between is left as it is.
    if (open == boxOpen_) return;
    boxOpen_ = open;
    EnableButtons();
    // A hint of the lesson's own (the answer it asks for) stays over this one.
    if (open && Indice->text().isEmpty())
        ShowHint(AnswerTheBoxFirst());
    else if (!open && Indice->text() == AnswerTheBoxFirst())
        Indice->clear();
}

void TLessonPanel::EnableButtons() {
    // "Continuer" only on a step that waits for it and has one after it; every button waits while
    // a box is open.
    BoutonContinuer->setEnabled(!boxOpen_ && reading_ && !last_);
    BoutonPrecedente->setEnabled(!boxOpen_ && !first_);
    BoutonRejouer->setEnabled(!boxOpen_);
    BoutonQuitter->setEnabled(!boxOpen_);
}

TLessonMark::TLessonMark(QWidget* table) : QFrame(table) {
    setObjectName(QStringLiteral("RepereLecon"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("#RepereLecon { border: 4px solid #ffd040; border-radius: 6px; "
                                 "background: transparent; }"));
    hide();
}
