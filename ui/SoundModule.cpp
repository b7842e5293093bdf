#include "SoundOutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <memory>

namespace {

class TQtSoundOutput : public TSoundOutput {
public:
    int OutputCount() override { return static_cast<int>(QMediaDevices::audioOutputs().size()); }

    void Play(const QString& path) override {
        if (!effect_) effect_ = std::make_unique<QSoundEffect>();
        effect_->stop();
        effect_->setSource(QUrl::fromLocalFile(path));
        effect_->play();
    }

private:
    std::unique_ptr<QSoundEffect> effect_;
};

} // namespace

extern "C" Q_DECL_EXPORT TSoundOutput* CreateSoundOutput() {
    return new TQtSoundOutput;
}
