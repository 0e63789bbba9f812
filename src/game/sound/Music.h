#pragma once

#include "platform/base/Ref.h"

#include <string>

namespace audio {
class Channel;
class Sound;
}  // namespace audio

namespace game {

/// A streamed track that loops. A file that cannot be loaded stays silent.
class Music final : public virtual Object {
public:
    explicit Music(std::string file, double volume = 1);

    /// A playing track follows a change only when its volume is next set.
    static double masterVolume();
    static void setMasterVolume(double volume);

    /// Does nothing while the track plays or fades.
    void play();
    void fadeOut(double duration = 1);
    /// Stops at once. The track can be played again.
    void dispose();

    double volume() const { return _volume; }
    void setVolume(double volume);

    audio::Channel* channel() const { return _channel; }
    audio::Sound* sound() const { return _sound; }
    bool isPlaying() const { return _isPlaying; }

private:
    void restartLater();

    std::string _file;
    double _volume;
    Ref<audio::Sound> _sound;
    Ref<audio::Channel> _channel;
    bool _isPlaying = false;
};

}  // namespace game
