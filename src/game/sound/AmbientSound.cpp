/*
 * Plays numbered ambient sounds one at a time, with random pauses between them. play sets a timer,
 * the timer plays a sound, and the end of that sound calls play again, until stop breaks the
 * circle.
 */
#include "game/sound/AmbientSound.h"

#include "framework/sound/SoundFX.h"
#include "framework/utils/ArrayUtilities.h"
#include "platform/runtime/PerRun.h"
#include "platform/tween/Tween.h"

#include <numeric>

namespace game {
namespace {

using framework::Rnd;

constexpr int SOUND_COUNT = 13;
constexpr int MAP_SOUND_COUNT = 5;

runtime::PerRun<Ref<AmbientSound>> theAmbience;

}  // namespace

AmbientSound::AmbientSound() {
    *theAmbience = this;
    std::vector<int> numbers(SOUND_COUNT);
    std::iota(numbers.begin(), numbers.end(), 1);
    for (int pass = 0; pass < 4; ++pass)
        framework::ArrayUtilities::shuffleArray(numbers);
    // Of the shuffled numbers 1 to 13, five go to the map and the other eight to the levels, so no
    // sound is in both sets. The sets must not be resized afterwards, since _currentSet is a span
    // into one of them.
    _mapSet.assign(numbers.begin(), numbers.begin() + MAP_SOUND_COUNT);
    _levelSet.assign(numbers.begin() + MAP_SOUND_COUNT, numbers.end());
    playMapSounds();
}

AmbientSound* AmbientSound::instance() {
    return *theAmbience;
}

void AmbientSound::play() {
    // Without this, a second call would leave two timers running.
    tween::killDelayedCallsOf(this);
    tween::delayedCall(Rnd::real(6, 15), {this, &AmbientSound::playOneShot});
}

void AmbientSound::stop() {
    tween::killDelayedCallsOf(this);
    if (_channel) _channel->stop();
    _channel.reset();
}

void AmbientSound::playOneShot() {
    if (_channel) return;
    const int number = _currentSet[Rnd::integer(0, static_cast<int>(_currentSet.size()))];
    _channel = framework::SoundFX::play("sound_ambient" + std::to_string(number), 0.3);
    if (_channel) _channel->onComplete.add({this, &AmbientSound::onOneShotEnded});
}

void AmbientSound::onOneShotEnded() {
    _channel.reset();
    play();
}

}  // namespace game
