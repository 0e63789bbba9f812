/*
 * Turns the touches on one area into begin, direction, jump and end signals. The first finger sets
 * the origin and joins the run list; its moves go through `dragTo`, which asks the subclass to
 * snap and steer, while `run` lets the origin creep. Lifting that finger ends in `release`, which
 * leaves the run list.
 */
#include "game/modules/game/controls/FloatingStick.h"

#include "game/Globals.h"
#include "game/view/canvas/component/Scene2D.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "platform/display/Image.h"

namespace game {

namespace {

// In pixels.
constexpr double DEAD_ZONE = 20;
constexpr int LEASH = 50;
constexpr double CREEP = 1.5;

}  // namespace

FloatingStick::FloatingStick() : _touchControlArea(Globals::scene2D()->touchControlArea()) {
    _touchControlArea->setTouchable(true);
    _touchControlArea->onTouch.add({this, &FloatingStick::onTouch});
}

void FloatingStick::enable(bool on) {
    if (_touchControlArea) _touchControlArea->setTouchable(on);
    // `_onEnd` is left alone, so the end of a touch can still be reported.
    _onBegin.setEnabled(on);
    _onDirection.setEnabled(on);
    _onJump.setEnabled(on);
}

void FloatingStick::dispose() {
    if (_touchControlArea) _touchControlArea->onTouch.removeAllOf(this);
    _touchControlArea.reset();
    _onDirection.dispose();
    _onBegin.dispose();
    _onEnd.dispose();
    _onJump.dispose();
    release();
}

void FloatingStick::run(double) {
    const Point reach = _finger - _origin;
    // With the finger 60 pixels from the origin in the direction of `_rad`, seven calls bring it
    // to 49.5, inside the leash. The step is per call, whatever the time passed.
    if (toInt(reach.x * reach.x + reach.y * reach.y) > LEASH * LEASH)
        _origin += CREEP * Point{std::cos(_rad), std::sin(_rad)};
}

void FloatingStick::release() {
    _moveTouchId.reset();
    _onEnd.trigger();
    _onDirection.trigger({});
    Globals::thread()->removeFromRunList(this);
}

void FloatingStick::onTouch(const display::TouchEvent& event) {
    const Point finger = event.global * ostrelui3d::Ostrel2DUI::scaleFactor();
    if (event.phase == display::TouchPhase::Began) {
        // While one finger steers, another only jumps; origin and touch id stay with the first.
        if (touched()) return _onJump.trigger();
        _moveTouchId = event.id;
        _origin = _finger = finger;
        Globals::thread()->addToRunList(this);
        return _onBegin.trigger();
    }
    // With no touch held the id is empty and matches nothing, so stray moves and ends stop here.
    if (event.id != _moveTouchId) return;
    if (event.phase == display::TouchPhase::Moved) return dragTo(finger);
    release();
}

void FloatingStick::dragTo(Point finger) {
    _finger = finger;
    const Point drag = finger - _origin;
    // The zone is a square: (14, 14) is ignored, (20, 0) counts. Coming back inside it sends
    // nothing, so the last direction stands.
    if (std::abs(drag.x) < DEAD_ZONE && std::abs(drag.y) < DEAD_ZONE) return;
    const double angle = std::atan2(drag.y, drag.x);
    _rad = snap(angle);
    // Up is -90 degrees and gives 0. Up and left is -135, then -45, which the added 360 turns into
    // 315.
    _onDirection.trigger(steer(_rad, (toInt(toDegrees(angle) + 90) + 360) % 360));
}

}  // namespace game
