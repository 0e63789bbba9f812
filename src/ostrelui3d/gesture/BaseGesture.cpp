/*
 * Turns the touch events of one target into start, gesture and stop signals. The first touch to
 * begin claims the gesture, and other touch ids are ignored until it ends. Subclasses hook into
 * the steps and decide in `check` whether to recognise anything. From begin to end the gesture is
 * listed in `Gestures`, which is where overlapping ones are looked up.
 */
#include "ostrelui3d/gesture/BaseGesture.h"

#include "ostrelui3d/gesture/Gestures.h"
#include "platform/display/Sprite.h"

namespace ostrelui3d {

using display::TouchEvent;
using display::TouchPhase;

BaseGesture::BaseGesture(display::DisplayObject* target) : _target(target) {
    // Virtual dispatch does not reach subclasses from a constructor, and the qualified call makes
    // that plain.
    BaseGesture::addEventListeners();
}

void BaseGesture::dispose() {
    // Needs `_target`, so it comes before the reset.
    removeEventListeners();
    Gestures::removeActive(*this);
    _target.reset();
    _touchId = NO_TOUCH;
    data.reset();
    onStart.dispose();
    onGesture.dispose();
    onStop.dispose();
}

void BaseGesture::setEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled) return;
    if (enabled) return addEventListeners();
    removeEventListeners();
    // A touch in progress is still watched for its end. Otherwise `_touchId` would stay taken, and
    // no new touch could begin after the gesture is enabled again.
    if (_target && _touchId != NO_TOUCH) {
        _target->onTouch.add({this, &BaseGesture::onTouchWhileDisabled});
    }
}

void BaseGesture::addEventListeners() {
    if (!_target) return;
    _target->onTouch.remove({this, &BaseGesture::onTouchWhileDisabled});
    _target->onTouch.add({this, &BaseGesture::onTouch});
}

void BaseGesture::removeEventListeners() {
    if (_target) _target->onTouch.removeAllOf(this);
}

void BaseGesture::onTouch(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) {
        if (_touchId == NO_TOUCH) begin(touch);
    } else if (touch.id == _touchId) {
        touch.phase == TouchPhase::Moved ? touchMoved(touch.global) : end(touch);
    }
}

void BaseGesture::onTouchWhileDisabled(const TouchEvent& touch) {
    if (touch.id != _touchId || touch.phase != TouchPhase::Ended) return;
    removeEventListeners();
    end(touch);
}

void BaseGesture::begin(const TouchEvent& touch) {
    _touchId = touch.id;
    _start = _end = touch.global;
    _startLocal = _endLocal = touch.location(*_target);
    updateGestureRect();
    touchBegan();
    Gestures::addActive(*this);
    onStart.trigger(this);
}

void BaseGesture::end(const TouchEvent& touch) {
    _touchId = NO_TOUCH;
    _end = touch.global;
    _endLocal = touch.location(*_target);
    // From (10, 10) to (40, 15) this is (30, 5), unless a subclass has moved `_start` on in the
    // meantime.
    _translation = _end - _start;
    touchEnded();
    if (_enabled) {
        check();
        onStop.trigger(this);
    }
    // Leaves the list only after `check`, so that the overlap query can still find this gesture.
    Gestures::removeActive(*this);
}

void BaseGesture::check() {
    triggerGestureSignal();
}

// A single refusal is enough to drop the recognition. The callback can also be asked with this
// gesture as both arguments, since the list usually includes it.
void BaseGesture::triggerGestureSignal() {
    if (checkOverlappingGesturesCallback) {
        for (const auto& other : Gestures::overlapping(*this)) {
            if (!checkOverlappingGesturesCallback(this, other)) return;
        }
    }
    onGesture.trigger(this);
}

void BaseGesture::updateGestureRect() {
    if (!_target) {
        _gestureRect = {0, 0, double(Gestures::stageWidth()), double(Gestures::stageHeight())};
        return;
    }
    // A position lies in the parent's space, so the parent converts it to the stage.
    Point corner{_target->x(), _target->y()};
    if (const display::Sprite* parent = _target->parent()) corner = parent->localToGlobal(corner);
    _gestureRect = {corner.x, corner.y, _target->width(), _target->height()};
}

}  // namespace ostrelui3d
