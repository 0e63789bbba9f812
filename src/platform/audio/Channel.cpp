/*
 * Keeps a channel's volume and playing state, and forwards the global functions to the Mixer
 * instance.
 */
#include "platform/audio/Channel.h"

#include "platform/audio/Mixer.h"

namespace audio {

void Channel::setVolume(double volume) {
    _volume = volume;
    if (_playing) applyLevels();
}

void Channel::stop() {
    // The flag falls before halt() runs, so repeated stops cannot return the same voice twice.
    if (std::exchange(_playing, false)) halt();
}

double globalVolume() {
    return Mixer::instance().volume();
}

void setGlobalVolume(double volume) {
    Mixer::instance().setVolume(volume);
}

std::size_t playingChannels() {
    return Mixer::instance().playing();
}

}  // namespace audio
