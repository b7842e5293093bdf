// "Remise à zéro": the game starts afresh as a new copy of itself. A match under way is thrown away
// only once the player, told which match it is, confirms it.
#include "Unit1.h"

#include <QCoreApplication>
#include <QProcess>

using quorvane::BoxSpot;

void TForm1::Button4Click() {
    RunStep([this] {
        if (!PlayerGivesUpTheMatch()) return;
        if (session_->StartOver([this] { return StartNewCopy(); })) {
            close();
            return;
        }
        Box(QObject::tr("Impossible de relancer le jeu."), BoxSpot::Table);
    });
}

bool TForm1::PlayerGivesUpTheMatch() {
    if (!session_->HasMatchToLose()) return true;
    const QString question = QObject::tr("Abandonner la partie en cours ?\n") + session_->MatchToLoseWords();
    return Question(question, BoxSpot::Table) == quorvane::AnswerYes;
}

bool TForm1::StartNewCopy() const {
    return settings_.StartNewCopy ? settings_.StartNewCopy()
                                  : QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}
