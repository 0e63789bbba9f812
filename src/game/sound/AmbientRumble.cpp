/*
 * Plays a rumble with a camera shake at random intervals, as a chain of delayed calls: schedule
 * waits, rumble plays and, once the sound has faded in, schedule is called again. start sets the
 * ranges and begins the chain; cancel, shared by stop and dispose, breaks it.
 */
#include "game/sound/AmbientRumble.h"

#include "framework/sound/SoundFX.h"
#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/view/canvas/component/CameraShaker.h"
#include "platform/runtime/PerRun.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using framework::Rnd;
using framework::SoundFX;

constexpr std::string_view RUMBLE = "sound_rumble";

runtime::PerRun<Ref<AmbientRumble>> theRumble;

}  // namespace

AmbientRumble::AmbientRumble() {
    *theRumble = this;
}

AmbientRumble* AmbientRumble::instance() {
    return *theRumble;
}

void AmbientRumble::start(double minDelay, double maxDelay, double maxVolume) {
    _minDelay = minDelay;
    _maxDelay = maxDelay;
    _maxVolume = maxVolume;
    // This must come before schedule, because it kills the delayed calls of this object, and the
    // new one would go with them.
    stop();
    schedule();
}

void AmbientRumble::stop() {
    cancel();
    if (!_channel || !_channel->isPlaying()) return;
    // cancel has already killed the rumble's own fades, so this one does not compete with them.
    tween::to(*_channel, 1).set(audio::VOLUME, 0).then(_channel, &audio::Channel::stop);
}

void AmbientRumble::dispose() {
    cancel();
    if (_channel) _channel->stop();
}

void AmbientRumble::schedule() {
    tween::delayedCall(Rnd::real(_minDelay, _maxDelay), {this, &AmbientRumble::rumble});
}

void AmbientRumble::rumble() {
    _channel = SoundFX::play(RUMBLE, 0, audio::ENDLESS, Rnd::real(-1, 1));
    if (!_channel) return;
    const double fade = Rnd::real(2, 4);
    const double strength = Rnd::real(0.5, 1);
    // The time from the start of the sound to its fade-out. With a length of 20, a factor of 0.5
    // and a fade of 3 it is 16: the sound rises until 3, holds until 16 and is stopped at 19. The
    // two fades added here keep the fade-out from overlapping the fade-in.
    const double hold = SoundFX::getSound(RUMBLE)->length() * Rnd::real(0.1, 0.6) + 2 * fade;

    const double volume = _maxVolume * strength * SoundFX::masterVolume();
    tween::to(*_channel, fade).set(audio::VOLUME, volume).ease(Ease::quartIn);
    tween::to(*_channel, fade)
        .set(audio::VOLUME, 0)
        .ease(Ease::quartOut)
        .delay(hold)
        .then(_channel, &audio::Channel::stop);
    tween::delayedCall(fade, {this, &AmbientRumble::schedule});

    _shaker = make<CameraShaker>(Globals::scene3D()->camera());
    _shaker->fadeIn(0.035 * strength, 0, fade);
    _shaker->fadeOut(hold, fade, true);
}

void AmbientRumble::cancel() {
    tween::killDelayedCallsOf(this);
    tween::killTweensOf(_channel);
    if (_shaker) _shaker->dispose();
    _shaker.reset();
}

}  // namespace game
