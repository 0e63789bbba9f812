/*
 * Follows one press from the target to its release and reports it through signals. The target's
 * events only start a press; from then on the gesture listens to the stage, so it also follows a
 * pointer that has left the target. Touch and mouse meet in press and release, which call the
 * steps that subclasses override. During the press the gesture is listed in Gestures, where
 * overlapping gestures find each other.
 */
#include "ostrel/gesture/BaseGesture.h"

#include "ostrel/OstrelUI.h"
#include "ostrel/gesture/Gestures.h"
#include "platform/display/Stage.h"

#include <fmt/format.h>

namespace ostrel {

using display::TouchPhase;
using MouseType = display::MouseEvent::Type;

BaseGesture::BaseGesture(display::DisplayObject* target)
    : _stage(Gestures::stage()), _target(target ? target : Gestures::stage()) {
    // Virtual calls in a constructor do not reach subclasses, so an override of this does not run
    // here.
    BaseGesture::addEventListeners();
}

void BaseGesture::dispose() {
    // Has to come first, because removing the listeners needs the stage and the target.
    setEnabled(false);
    _stage.reset();
    _target.reset();
    data.reset();
}

void BaseGesture::setEnabled(bool enabled) {
    _enabled = enabled;
    if (enabled) return addEventListeners();
    removeEventListeners();
    Gestures::removeGestureRect(*this);
}

void BaseGesture::addEventListeners() {
    if (!_target) return;
    if (Gestures::isMobile()) {
        _target->onTouch.add({this, &BaseGesture::onTargetTouch});
    } else {
        _target->onMouse.add({this, &BaseGesture::onTargetMouse});
    }
}

void BaseGesture::removeEventListeners() {
    // Comes before the check of the target, since the stage listeners must go even when the target
    // no longer exists.
    stopTracking();
    if (!_target) return;
    _target->onTouch.removeAllOf(this);
    _target->onMouse.removeAllOf(this);
}

void BaseGesture::triggerGestureSignal() {
    if (checkOverlappingGesturesCallback) {
        // The list holds strong references, so a gesture in it stays alive while the callback
        // runs. The first refusal ends the search.
        for (const auto& other : Gestures::getOverlappingGestures(*this)) {
            if (!checkOverlappingGesturesCallback(this, other)) return;
        }
    }
    onGesture.trigger(this);
}

Rect BaseGesture::targetArea() const {
    if (!_target || _target == _stage.get())
        return Rect(0, 0, Gestures::stageWidth(), Gestures::stageHeight());
    Point corner{_target->x(), _target->y()};
    // x and y are in the parent's space, so it is the parent that converts them to the stage.
    if (const auto* parent = _target->displayParent()) corner = parent->localToGlobal(corner);
    return {corner.x, corner.y, _target->width(), _target->height()};
}

void BaseGesture::onTargetTouch(const display::TouchEvent& touch) {
    // A second finger is ignored until the first is lifted.
    if (touch.phase == TouchPhase::Began && !isPressed()) onTouchBegin(touch);
}

void BaseGesture::onTargetMouse(const display::MouseEvent& event) {
    if (event.type == MouseType::Wheel) onMouseWheel(event.delta);
    if (event.type == MouseType::Down) onMouseDown(event);
}

void BaseGesture::onStageTouch(const display::TouchEvent& touch) {
    if (touch.id != _touchId) return;
    if (touch.phase == TouchPhase::Moved) onTouchMove(touch);
    if (touch.phase == TouchPhase::Ended) onTouchEnd(touch);
}

void BaseGesture::onStageMouse(const display::MouseEvent& event) {
    if (event.type == MouseType::Move) onMouseMove(event);
    // A button let go outside the window must end the press too, or the gesture would stay
    // pressed.
    if (event.type == MouseType::Up || event.type == MouseType::ReleaseOutside) onMouseUp(event);
}

void BaseGesture::onTouchBegin(const display::TouchEvent& touch) {
    ostrel_internal::trace(fmt::format("touchBegin {} {}", fmt::ptr(this), fmt::ptr(target())));
    _stage->onTouch.add({this, &BaseGesture::onStageTouch});
    press(touch.id, touch.global, *touch.target);
}

void BaseGesture::onTouchEnd(const display::TouchEvent& touch) {
    release(touch.global);
    ostrel_internal::trace("touchEnd");
}

void BaseGesture::onMouseDown(const display::MouseEvent& event) {
    _stage->onMouse.add({this, &BaseGesture::onStageMouse});
    // The mouse has no touch id, so a constant fills that place and isPressed works for both.
    press(runtime::PointerEvent::MOUSE, event.global, *event.target);
}

void BaseGesture::press(int touchId, Point position, display::DisplayObject& pressed) {
    _touchId = touchId;
    // This may be a descendant of the target, as the event bubbles up from it.
    _pressed = &pressed;
    _start = _end = position;
    _startLocal = _endLocal = pressed.globalToLocal(position);
    _gestureRect = targetArea();
    // Area and listing are ready before onPress and onStart, whose receivers may ask for them.
    Gestures::addGestureRect(*this);
    onPress();
    onStart.trigger(this);
}

void BaseGesture::release(Point position) {
    // From here on isPressed is false, also for onRelease, which runs before the end point is
    // updated.
    stopTracking();
    onRelease(position);
    _end = position;
    // The pressed object may be gone by now; the stage position then serves as the local one.
    _endLocal = _pressed ? _pressed->globalToLocal(position) : position;
    // Pressed at (100, 50) and released at (130, 40), this is (30, -10).
    _translation = _end - _start;
    // The gesture must still be listed here, or it would be missing from its own overlaps.
    check();
    onStop.trigger(this);
    Gestures::removeGestureRect(*this);
}

void BaseGesture::stopTracking() {
    _touchId.reset();
    if (!_stage) return;
    _stage->onTouch.remove({this, &BaseGesture::onStageTouch});
    _stage->onMouse.remove({this, &BaseGesture::onStageMouse});
}

}  // namespace ostrel
