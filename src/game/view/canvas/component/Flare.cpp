/*
 * Shows a sparkle on its parent by fading it in, turning it once and fading it out at a random
 * place and scale. Each flash schedules the next, so the chain runs until `stop` breaks it, and a
 * later `start` takes it up again. `dispose` also drops the parent, which turns `start` into a
 * no-op.
 */
#include "game/view/canvas/component/Flare.h"

#include "framework/utils/Rnd.h"
#include "game/model/AssetsProxy.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace game {

using framework::Rnd;

Flare::Flare(display::Sprite& ref, double pauseMin, double pauseMax, double borderFac)
    : Image(AssetsProxy::instance()->getUITexture("flare")),
      _ref(&ref),
      _pauseMin(pauseMin),
      _pauseMax(pauseMax),
      _borderFac(borderFac) {
    centerPivot();
    setBlendMode(display::BlendMode::Add);
    setColor(0xFFFFAE);
    setTouchable(false);
    setAlpha(0);
    ref.addChild(this);
    scheduleFlash();
}

void Flare::start() {
    if (!_ref) return;
    // The turn below is tweened to an absolute angle, so it has to begin at 0 to be one full turn.
    setRotation(0);
    const int borderX = toInt(width() * _borderFac);
    const int borderY = toInt(height() * _borderFac);

    // Without a size of its own meanwhile, or it would widen the bounds that it is placed in.
    const double scale = Rnd::real(0.5 * _maxScale, _maxScale);
    // Calls the base class, because the overrides here would store 0 as the largest scale and
    // leave later flashes without a size.
    Image::setScaleX(0);
    Image::setScaleY(0);
    setX(Rnd::integer(borderX, _ref->width() - borderX));
    setY(Rnd::integer(borderY, _ref->height() - borderY));
    Image::setScaleX(scale);
    Image::setScaleY(scale);

    const double duration = Rnd::real(0.7, 1);
    tween::to(*this, 0.3).set(display::ALPHA, Rnd::real(0.9, 1));
    tween::to(*this, duration)
        .set(display::ROTATION, toRadians(360) * Rnd::sign())
        .ease(Ease::linear);
    // With a duration of 0.8 the fade-out runs from 0.5 to 0.8. Even the shortest, 0.7, starts it
    // at 0.4, after the fade-in has ended at 0.3.
    tween::to(*this, 0.3).set(display::ALPHA, 0).delay(duration - 0.3);
    scheduleFlash();
}

void Flare::stop() {
    const Ref<Flare> self = this;
    tween::killDelayedCallsOf(this);
    tween::killTweensOf(this);
    setAlpha(0);
}

void Flare::dispose() {
    const Ref<Flare> self = this;
    stop();
    _ref.reset();
    removeFromParent();
    Image::dispose();
}

void Flare::setScaleX(double scale) {
    _maxScale = scale;
    Image::setScaleX(scale);
}

void Flare::setScaleY(double scale) {
    _maxScale = scale;
    Image::setScaleY(scale);
}

void Flare::scheduleFlash() {
    // A `start` from outside may come while a flash is pending. Without this, two chains would go
    // on side by side.
    tween::killDelayedCallsOf(this);
    tween::delayedCall(Rnd::real(_pauseMin, _pauseMax), {this, &Flare::start});
}

}  // namespace game
