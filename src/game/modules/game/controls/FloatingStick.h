#pragma once

#include "framework/utils/IRunnable.h"
#include "game/modules/game/controls/IControls.h"
#include "platform/base/Geometry.h"

#include <optional>

namespace display {
class DisplayObject;
struct TouchEvent;
}  // namespace display

namespace game {

/// An invisible stick whose centre is wherever the finger comes down, and creeps after a finger
/// that strays far. A subclass says what a drag means.
class FloatingStick : public IControls, public framework::IRunnable {
public:
    Signal<const StickDirection&>& onDirection() final { return _onDirection; }
    Signal<>* onPath() final { return nullptr; }
    Signal<>& onEnd() final { return _onEnd; }
    Signal<>& onBegin() final { return _onBegin; }
    Signal<>& onJump() final { return _onJump; }

    void init() final {}
    void enable(bool on) final;
    void dispose() final;
    void run(double dt) final;

    /// Whether a finger is steering.
    bool touched() const { return _moveTouchId.has_value(); }
    /// In stage pixels.
    Point origin() const { return _origin; }

protected:
    FloatingStick();

    /// The angle, in radians from the screen's x axis, that a drag at this angle counts as.
    virtual double snap(double angle) const { return angle; }
    /// A drag has left the dead zone, at that snapped angle and that exact heading.
    virtual StickDirection steer(double angle, int heading) = 0;

    void release();

private:
    void onTouch(const display::TouchEvent& event);
    void dragTo(Point finger);

    Signal<const StickDirection&> _onDirection;
    Signal<> _onBegin;
    Signal<> _onEnd;
    Signal<> _onJump;

    Weak<display::DisplayObject> _touchControlArea;
    std::optional<int> _moveTouchId;
    Point _origin{0};
    Point _finger{0};
    double _rad = 0;
};

}  // namespace game
