#include "Sounds.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

QString DataFolder() {
    const QDir beside(QCoreApplication::applicationDirPath());
    if (beside.exists(QStringLiteral("So")) || beside.exists(QStringLiteral("Quorvane.html")))
        return beside.absolutePath();
    const QDir installed(beside.absoluteFilePath(QStringLiteral("../share/quorvane")));
    if (installed.exists()) return installed.canonicalPath();
    return beside.absolutePath();
}

int WaveOutputCount() {
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

TSounds::TSounds() : hasOutput_(WaveOutputCount() > 0) {}

TSounds::~TSounds() = default;

void TSounds::Play(const QString& fileName) {
    const QFileInfo file(QDir(DataFolder()).filePath(QStringLiteral("So/") + fileName));
    if (!hasOutput_ || !file.isFile()) return;
    if (!effect_) effect_ = std::make_unique<QSoundEffect>();
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    effect_->play();
}
