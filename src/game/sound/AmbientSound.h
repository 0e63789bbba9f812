#pragma once

#include "platform/base/Ref.h"

#include <span>
#include <vector>

namespace audio {
class Channel;
}

namespace game {

/// Drips, creaks and gusts at random pauses, for when the music is switched off.
class AmbientSound final : public virtual Object {
public:
    /// Deals the sounds into a map set and a level set, and lives until the run ends.
    AmbientSound();
    static AmbientSound* instance();

    /// These choose the set for later sounds, and start nothing.
    void playMapSounds() { _currentSet = _mapSet; }
    void playLevelSounds() { _currentSet = _levelSet; }

    /// The next sound comes in 6 to 15 seconds, and so on until `stop`.
    void play();
    void stop();
    void dispose() { stop(); }

private:
    void playOneShot();
    void onOneShotEnded();

    std::vector<int> _mapSet;
    std::vector<int> _levelSet;
    std::span<const int> _currentSet;
    Ref<audio::Channel> _channel;  // while a sound plays
};

}  // namespace game
