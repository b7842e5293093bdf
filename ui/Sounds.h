// Where the game finds its files, and the sounds it plays.
#pragma once

#include <QString>

#include <memory>

class TSoundOutput;

// The folder of the sound folder "So" and the help page: beside the executable, or, for an
// installed game, ../share/quorvane from it.
QString DataFolder();

// The number of audio outputs of the machine; 0 as well when the game's sound module is missing.
int WaveOutputCount();

// Plays the sound files of the folder "So" in the data folder, one at a time.
class TSounds {
public:
    TSounds();
    ~TSounds();

    // Starts the sound `fileName` ("Jepas1.wav", "C.Wav"...), cutting off the one playing.
    // A missing file, or a machine without audio output, is silently not heard.
    void Play(const QString& fileName);

private:
    std::unique_ptr<TSoundOutput> output_; // made at the first sound heard
    bool hasOutput_ = true;                // until the machine says otherwise
};
