#include "news/PlayAids.h"

TPlayAids::TPlayAids(QWidget* table, const Placer& place) : QFrame(table) {
    setObjectName(QStringLiteral("PlayAids"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x26, 0x42, 0x50));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    place(this, DesignPlace, 0);

    ShowPlayable = new QCheckBox(QObject::tr("Montrer les cartes jouables"), this);
    ShowPlayable->setObjectName(QStringLiteral("ShowPlayable"));
    ShowPlayable->setFocusPolicy(Qt::TabFocus);
    place(ShowPlayable, QRect(6, 4, 217, 22), 12);
    LastTrick = new QPushButton(QObject::tr("&Dernier pli"), this);
    LastTrick->setObjectName(QStringLiteral("LastTrickButton"));
    LastTrick->setToolTip(QObject::tr("Revoir le dernier pli (Alt+D)"));
    LastTrick->setEnabled(false);
    place(LastTrick, QRect(4, 30, 219, 25), 12);
    ScoreSheet = new QPushButton(QObject::tr("&Feuille de marque"), this);
    ScoreSheet->setObjectName(QStringLiteral("ScoreSheetButton"));
    ScoreSheet->setToolTip(QObject::tr("Toutes les donnes de la partie (Alt+F)"));
    place(ScoreSheet, QRect(4, 57, 219, 25), 12);
    for (QPushButton* button : {LastTrick, ScoreSheet})
        button->setFocusPolicy(Qt::TabFocus);
}
