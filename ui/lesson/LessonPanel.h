// The lesson's corner of the table: where the lesson is, what to look at and what to do, why a
// card was refused, and the buttons to go on, go back a step, replay the deal or leave; and the
// frame that points at the place of the table the step speaks of.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

class TLessonPanel : public QFrame {
    Q_OBJECT
public:
    // In the top left corner of the table, clear of the cards and the boxes (design coordinates).
    static constexpr QRect DesignPlace{8, 8, 506, 300};

    explicit TLessonPanel(QWidget* table);

    // Step `number` of `count`, its instruction; the hint is cleared; `reading`: the step waits for
    // "Continuer"; `last`: nothing comes after it.
    void ShowStep(int number, int count, const QString& instruction, bool reading, bool last);
    // A line under the instruction: why a card was refused, what to do instead.
    void ShowHint(const QString& hint) { Indice->setText(hint); }
    // A box of the table is open (`open`) or closed: until it is answered, the table takes no other
    // input, so the panel's buttons wait too and the hint says to answer it.
    void BoxShown(bool open);

    QLabel* Etape;    // "Étape 3 sur 25"
    QLabel* Consigne; // what to look at and what to do
    QLabel* Indice;   // why a card was refused
    QPushButton* BoutonContinuer;
    QPushButton* BoutonPrecedente;
    QPushButton* BoutonRejouer;
    QPushButton* BoutonQuitter;

signals:
    void GoOnAsked();
    void BackAsked();
    void ReplayAsked();
    void LeaveAsked();

protected:
    // The table gives the panel its font at the table's scale: its texts take it, its buttons a
    // smaller one.
    void changeEvent(QEvent* event) override;

private:
    void EnableButtons();

    bool reading_ = false; // the step shown waits for "Continuer"
    bool last_ = false;    // nothing comes after it
    bool first_ = true;    // nothing comes before it
    bool boxOpen_ = false;
};

// A frame drawn around a place of the table; the clicks go through it to the controls under it.
class TLessonMark : public QFrame {
    Q_OBJECT
public:
    explicit TLessonMark(QWidget* table);
};
