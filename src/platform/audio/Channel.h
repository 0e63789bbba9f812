#pragma once

#include "platform/base/Signal.h"
#include "platform/tween/Property.h"

namespace audio {

/// One playing of a sound. It plays to its end whether or not anyone holds it.
class Channel : public virtual Object {
public:
    double volume() const { return _volume; }
    void setVolume(double volume);
    double pan() const { return _pan; }

    /// Harmless once it has ended. Does not trigger `onComplete`.
    void stop();
    bool isPlaying() const { return _playing; }

    /// The last loop has played, by the game's clock.
    Signal<> onComplete;

protected:
    Channel(double volume, double pan) : _volume(volume), _pan(pan) {}

    virtual void applyLevels() = 0;
    virtual void halt() = 0;
    virtual bool hasRunOut() const = 0;

private:
    friend class Mixer;

    double _volume;
    double _pan;
    bool _playing = true;
};

inline constexpr auto VOLUME = tween::property<&Channel::volume, &Channel::setVolume>;

/// Multiplies every channel, those that already play too.
double globalVolume();
void setGlobalVolume(double volume);

std::size_t playingChannels();

}  // namespace audio
