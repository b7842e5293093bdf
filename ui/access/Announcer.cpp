/*
 * Each Say sets the announcer's accessible name and emits Told; when reading aloud, the words join
 * a queue the voice says one at a time, taking the next each time its state returns to Ready. The
 * voice is made on first switch-on, and switching either way empties the queue.
 */
#include "access/Announcer.h"
#include "session/GameLanguage.h"

#include <QAccessible>
#include <QLocale>
#include <QTextToSpeech>

TAnnouncer::TAnnouncer(QWidget* table) : QWidget(table) {
    setObjectName(QStringLiteral("Annonces"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleDescription(QObject::tr("Ce que la table annonce"));
    setGeometry(0, 0, 1, 1);
}

void TAnnouncer::Say(const QString& words) {
    if (words.isEmpty()) return;
    // The same words told twice are a new piece of news: the name changes on each.
    if (accessibleName() == words) setAccessibleName(QString());
    setAccessibleName(words);
    emit Told(words);
    if (!readingAloud_) return;
    waiting_ << words;
    if (voice_->state() != QTextToSpeech::Speaking) SpeakNext();
}

void TAnnouncer::SetReadingAloud(bool on) {
    readingAloud_ = on;
    waiting_.clear();
    if (!on) {
        if (voice_) voice_->stop();
        return;
    }
    if (voice_) return;
    voice_ = new QTextToSpeech(this);
    voice_->setLocale(language::SpokenLocale());
    connect(voice_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Ready) SpeakNext();
    });
}

void TAnnouncer::SpeakNext() {
    if (waiting_.isEmpty() || !voice_) return;
    voice_->say(waiting_.takeFirst());
}
