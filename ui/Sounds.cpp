#include "Sounds.h"

#include "SoundOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

// The sound module's entry, found beside the executable or, for an installed game, in
// ../lib/games/quorvane from it; loaded once, never unloaded; null when it is missing.
CreateSoundOutputFunction SoundModule() {
    static const CreateSoundOutputFunction create = [] {
        const QDir beside(QCoreApplication::applicationDirPath());
        for (const QString& folder :
             {beside.absolutePath(), beside.absoluteFilePath(QStringLiteral("../lib/games/quorvane"))}) {
            QLibrary module(QDir(folder).filePath(QLatin1String(SoundModuleName)));
            if (auto entry =
                    reinterpret_cast<CreateSoundOutputFunction>(module.resolve(CreateSoundOutputName)))
                return entry;
        }
        return CreateSoundOutputFunction{};
    }();
    return create;
}

// Sound goes through a PulseAudio server (PipeWire's or PulseAudio's): without one there is no
// audio output, and the sound libraries are not even loaded.
bool AudioServerRunning() {
    if (qEnvironmentVariableIsSet("PULSE_SERVER")) return true;
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return (!session.isEmpty() && QFileInfo::exists(session + QStringLiteral("/pulse/native"))) ||
           QFileInfo::exists(QStringLiteral("/run/pulse/native"));
}

std::unique_ptr<TSoundOutput> NewSoundOutput() {
    const CreateSoundOutputFunction create = AudioServerRunning() ? SoundModule() : nullptr;
    return std::unique_ptr<TSoundOutput>(create ? create() : nullptr);
}

} // namespace

QString DataFolder() {
    const QDir beside(QCoreApplication::applicationDirPath());
    if (beside.exists(QStringLiteral("So")) || beside.exists(QStringLiteral("Quorvane.html")))
        return beside.absolutePath();
    const QDir installed(beside.absoluteFilePath(QStringLiteral("../share/quorvane")));
    if (installed.exists()) return installed.canonicalPath();
    return beside.absolutePath();
}

int WaveOutputCount() {
    const std::unique_ptr<TSoundOutput> output = NewSoundOutput();
    return output ? output->OutputCount() : 0;
}

TSounds::TSounds() = default;

TSounds::~TSounds() = default;

void TSounds::Play(const QString& fileName) {
    const QFileInfo file(QDir(DataFolder()).filePath(QStringLiteral("So/") + fileName));
    if (!hasOutput_ || !file.isFile()) return;
    if (!output_) {
        output_ = NewSoundOutput();
        hasOutput_ = output_ && output_->OutputCount() > 0;
        if (!hasOutput_) return;
    }
    output_->Play(file.absoluteFilePath());
}
