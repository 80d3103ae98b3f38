#pragma once

#include <QString>

#include <memory>

class QSoundEffect;

namespace platform::sound {

/// Plays wave files for the program's sound cues.
class Player {
public:
    Player();
    virtual ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Starts playing a wave file and returns at once; a cue still playing is cut off.
    /// A missing file or a machine without an audio output plays nothing.
    virtual void play(const QString& path);

private:
    std::unique_ptr<QSoundEffect> m_effect;
};

} // namespace platform::sound
