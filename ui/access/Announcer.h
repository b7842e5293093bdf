// What the table tells in words as it happens, for a screen reader and, when the player wants it,
// spoken aloud by the game itself. The announcer is the table's status line: its accessible name
// is the last thing told, and each new one reaches the screen reader as a change of that name.
#pragma once

#include <QStringList>
#include <QWidget>

class QTextToSpeech;

class TAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget* table);

    // Tells `words`: the status line takes them, and the voice says them after what it is saying.
    void Say(const QString& words);
    // What was told last.
    QString Said() const { return accessibleName(); }
    // The game reads aloud what it tells ("Lire à voix haute"), on the desktop's speech service.
    void SetReadingAloud(bool on);
    bool ReadsAloud() const { return readingAloud_; }

signals:
    // `words` were told.
    void Told(const QString& words);

protected:
    void paintEvent(QPaintEvent*) override {} // nothing to see: the status line is heard

private:
    void SpeakNext();

    bool readingAloud_ = false;
    QTextToSpeech* voice_ = nullptr; // made when reading aloud is first asked for
    QStringList waiting_;            // told while the voice was still speaking
};
