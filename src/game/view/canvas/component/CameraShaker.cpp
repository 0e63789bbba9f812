/*
 * Shakes a camera by setting it, on each run of the run list, to a random offset from a stored
 * rest position. `start` shakes at a fixed strength, while the fades tween the strength that `run`
 * reads. `stop` leaves the run list and restores the rest position, and `dispose` also lets go of
 * the camera, after which starting does nothing.
 */
#include "game/view/canvas/component/CameraShaker.h"

#include "framework/mvc/core/Core.h"
#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace game {

using framework::Core;

CameraShaker::CameraShaker(scene::Node& camera) : _camera(&camera), _rest(camera.position()) {}

void CameraShaker::start(double strength, std::optional<double> duration) {
    // Holds the shaker through `stop`, which takes it off the run list and could release the last
    // reference.
    const Ref<CameraShaker> self = this;
    // Also cancels the timed stop of an earlier start, which would otherwise cut this one short.
    stop();
    if (!_camera) return;
    _strength = strength;
    if (duration) tween::delayedCall(*duration, {this, &CameraShaker::stop});
    Globals::thread()->addToRunList(this);
    Core::getInstance()->addNotificationListener(Notification::ACTIVATE_MODULE,
                                                 {this, &CameraShaker::dispose});
}

void CameraShaker::fadeIn(double strength, double delay, double duration) {
    if (!_camera) return;
    Globals::thread()->addToRunList(this);
    _strength = 0;
    tween::to(*this, duration).set(SHAKE_STRENGTH, strength).delay(delay).ease(Ease::quartIn);
}

void CameraShaker::fadeOut(double delay, double duration, bool autoDispose) {
    tween::to(*this, duration)
        .set(SHAKE_STRENGTH, 0)
        .delay(delay)
        .ease(Ease::quartOut)
        .then(this, autoDispose ? &CameraShaker::stop : &CameraShaker::dispose);
}

void CameraShaker::stop() {
    const Ref<CameraShaker> self = this;
    tween::killDelayedCallsOf(this);
    Globals::thread()->removeFromRunList(this);
    Core::getInstance()->removeNotificationListener(Notification::ACTIVATE_MODULE,
                                                    {this, &CameraShaker::dispose});
    if (_camera) _camera->setPosition(_rest);
}

void CameraShaker::dispose() {
    const Ref<CameraShaker> self = this;
    stop();
    // Not part of `stop`, so a fade of the strength runs on after a mere stop.
    tween::killTweensOf(this);
    _camera.reset();
}

void CameraShaker::run(double) {
    if (!_camera) return;
    const auto jitter = [this] { return framework::Rnd::real(-_strength, _strength); };
    // Added to the rest position, not to the current one, so the offsets never pile up and the
    // camera cannot drift.
    _camera->setPosition(_rest + Vec3{jitter(), jitter(), jitter()});
}

}  // namespace game
