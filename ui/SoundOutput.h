// The audio output of the game, in a module of its own: the sound libraries it needs are many and
// large, so the game loads them only when the first sound is due, after the table has shown.
#pragma once

#include <QString>

class TSoundOutput {
public:
    virtual ~TSoundOutput() = default;
    // The number of audio outputs of the machine.
    virtual int OutputCount() = 0;
    // Starts the sound file `path`, cutting off the one playing.
    virtual void Play(const QString& path) = 0;
};

// The module's one entry: a new output, owned by the caller.
using CreateSoundOutputFunction = TSoundOutput* (*)();
inline constexpr char CreateSoundOutputName[] = "CreateSoundOutput";
// The module's file name, without the system's prefix and suffix.
inline constexpr char SoundModuleName[] = "quorvane-sounds";
