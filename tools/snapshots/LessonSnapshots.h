// Pictures of the lesson "Apprendre à jouer" at some of its steps, its instruction readable on each.
#pragma once

#include <QString>
#include <QStringList>

class TCardPictures;

// Plays the lesson and writes lesson-1.png, lesson-2.png... into `folder`; returns the files
// written, and in `missed` those that could not be.
QStringList TakeLessonPictures(const TCardPictures& cards, const QString& folder, QStringList& missed);
