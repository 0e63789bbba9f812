#pragma once

#include "platform/display/DisplayObject.h"

#include <any>

namespace ostrelui3d {

/// Follows one touch at a time on one display object, and recognises its release.
/// The target does not own its gestures: keep a Ref for as long as one should work.
class BaseGesture : public virtual Object {
public:
    explicit BaseGesture(display::DisplayObject* target = nullptr);

    virtual void dispose();

    display::DisplayObject* target() const { return _target; }
    bool enabled() const { return _enabled; }
    /// A touch that ends while the gesture is disabled is forgotten.
    void setEnabled(bool enabled);

    double translateX() const { return _translation.x; }
    double translateY() const { return _translation.y; }
    // In stage pixels.
    double startTouchX() const { return _start.x; }
    double startTouchY() const { return _start.y; }
    double endTouchX() const { return _end.x; }
    double endTouchY() const { return _end.y; }
    // In the target's space.
    double startTouchLocalX() const { return _startLocal.x; }
    double startTouchLocalY() const { return _startLocal.y; }
    double endTouchLocalX() const { return _endLocal.x; }
    double endTouchLocalY() const { return _endLocal.y; }
    /// Where the target lay on the stage when the touch began.
    const Rect& gestureRect() const { return _gestureRect; }

    Signal<BaseGesture*> onStart;
    Signal<BaseGesture*> onGesture;
    Signal<BaseGesture*> onStop;
    /// Asked with this gesture and each one that overlaps it. False forbids the recognition.
    Delegate<bool(BaseGesture*, BaseGesture*)> checkOverlappingGesturesCallback;
    /// Free for whoever uses the gesture.
    std::any data;

protected:
    virtual void addEventListeners();
    virtual void removeEventListeners();
    virtual void triggerGestureSignal();
    virtual void check();
    virtual void updateGestureRect();
    virtual void onTouch(const display::TouchEvent& touch);

    // Steps of the tracked touch, each before anything is signalled for it.
    virtual void touchBegan() {}
    virtual void touchMoved(Point /*global*/) {}
    virtual void touchEnded() {}

    Point _start{0};
    Point _end{0};
    Point _translation{0};

private:
    static constexpr int NO_TOUCH = -1;

    void begin(const display::TouchEvent& touch);
    void end(const display::TouchEvent& touch);
    void onTouchWhileDisabled(const display::TouchEvent& touch);

    Weak<display::DisplayObject> _target;
    int _touchId = NO_TOUCH;
    Point _startLocal{0};
    Point _endLocal{0};
    Rect _gestureRect;
    bool _enabled = true;
};

}  // namespace ostrelui3d
