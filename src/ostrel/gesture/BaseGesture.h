#pragma once

#include "ostrel/util/Signal.h"
#include "platform/display/DisplayObject.h"

#include <any>

namespace ostrel {

/// Turns the presses of one finger, or of the mouse, on a display object into signals. A press
/// bubbles, so nested gestures start together. The target does not hold it: keep a Ref.
class BaseGesture : public virtual Object {
public:
    /// Without a target it covers the whole stage.
    explicit BaseGesture(display::DisplayObject* target = nullptr);
    virtual void dispose();

    bool enabled() const { return _enabled; }
    /// Switching it off drops a press that is under way, without a signal.
    virtual void setEnabled(bool enabled);
    bool isPressed() const { return _touchId.has_value(); }

    display::DisplayObject* target() const { return _target; }
    /// The target's area on the stage when it was pressed.
    const Rect& gestureRect() const { return _gestureRect; }

    // In stage pixels.
    double translateX() const { return _translation.x; }
    double translateY() const { return _translation.y; }
    double startTouchX() const { return _start.x; }
    double startTouchY() const { return _start.y; }
    double endTouchX() const { return _end.x; }
    double endTouchY() const { return _end.y; }
    // In the space of the object that was pressed. Moves do not change these.
    double startTouchLocalX() const { return _startLocal.x; }
    double startTouchLocalY() const { return _startLocal.y; }
    double endTouchLocalX() const { return _endLocal.x; }
    double endTouchLocalY() const { return _endLocal.y; }

    Signal<BaseGesture*> onStart;
    Signal<BaseGesture*> onGesture;
    Signal<BaseGesture*> onStop;
    /// Asked with this gesture and each that is pressed at the same point, itself included. One
    /// answer of false holds `onGesture` back.
    Delegate<bool(BaseGesture*, BaseGesture*)> checkOverlappingGesturesCallback;
    /// Free for whoever uses the gesture.
    std::any data;

protected:
    virtual void addEventListeners();
    virtual void removeEventListeners();
    virtual void triggerGestureSignal();
    /// Decides whether what has happened so far is the gesture.
    virtual void check() { triggerGestureSignal(); }

    // The events of a press, for a gesture that tells the finger from the mouse.
    virtual void onTouchBegin(const display::TouchEvent& touch);
    virtual void onTouchMove(const display::TouchEvent& touch) { onMove(touch.global); }
    virtual void onTouchEnd(const display::TouchEvent& touch);
    virtual void onMouseDown(const display::MouseEvent& event);
    virtual void onMouseMove(const display::MouseEvent& event) { onMove(event.global); }
    virtual void onMouseUp(const display::MouseEvent& event) { release(event.global); }

    // The steps that they lead to, by touch and by mouse alike.
    virtual void onPress() {}
    virtual void onMove(Point /*position*/) {}
    virtual void onRelease(Point /*position*/) {}
    virtual void onMouseWheel(int /*delta*/) {}

    Rect targetArea() const;

    Point _start{0};
    Point _end{0};
    Point _translation{0};

private:
    void onTargetTouch(const display::TouchEvent& touch);
    void onTargetMouse(const display::MouseEvent& event);
    void onStageTouch(const display::TouchEvent& touch);
    void onStageMouse(const display::MouseEvent& event);
    void press(int touchId, Point position, display::DisplayObject& pressed);
    void release(Point position);
    void stopTracking();

    Weak<display::Stage> _stage;
    Weak<display::DisplayObject> _target;
    Weak<display::DisplayObject> _pressed;
    std::optional<int> _touchId;
    Point _startLocal{0};
    Point _endLocal{0};
    Rect _gestureRect;
    bool _enabled = true;
};

}  // namespace ostrel
