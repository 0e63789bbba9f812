/*
 * Streams a music track and keeps it going. play opens the stream at the track's own volume times
 * the master, and if the channel completes, restartLater has it played again after five seconds.
 * _isPlaying keeps play from restarting a running track; dispose clears it along with the pending
 * restart, the fade, the channel and the stream.
 */
#include "game/sound/Music.h"

#include "platform/audio/Sound.h"
#include "platform/runtime/PerRun.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

struct Master {
    double volume = 1;
};

runtime::PerRun<Master> master;

}  // namespace

Music::Music(std::string file, double volume) : _file(std::move(file)), _volume(volume) {}

double Music::masterVolume() {
    return master->volume;
}

void Music::setMasterVolume(double volume) {
    master->volume = volume;
}

void Music::play() {
    // Only one stream sounds at a time, so another track may have ended this one.
    if (_isPlaying && (!_channel || _channel->isPlaying())) return;
    // Clears what is left of an earlier play, such as a waiting restart. It also resets
    // _isPlaying, so the flag has to be set after it.
    dispose();
    _sound = audio::Sound::stream(_file);
    _channel = _sound->play(_volume * masterVolume(), audio::ENDLESS);
    if (_channel) _channel->onComplete.add({this, &Music::restartLater});
    _isPlaying = true;
}

void Music::fadeOut(double duration) {
    if (!_channel) return;
    // A track that ends during the fade must not queue a restart.
    _channel->onComplete.remove({this, &Music::restartLater});
    tween::to(*_channel, duration)
        .set(audio::VOLUME, 0)
        .ease(Ease::linear)
        .then(this, &Music::dispose);
}

void Music::dispose() {
    tween::killDelayedCallsOf(this);
    tween::killTweensOf(_channel);
    if (_channel) _channel->stop();
    _channel.reset();
    _sound.reset();
    _isPlaying = false;
}

void Music::setVolume(double volume) {
    _volume = volume;
    if (_channel) _channel->setVolume(volume * masterVolume());
}

void Music::restartLater() {
    _isPlaying = false;
    tween::delayedCall(5, {this, &Music::play});
}

}  // namespace game
