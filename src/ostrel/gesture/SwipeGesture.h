#pragma once

#include "ostrel/gesture/BaseGesture.h"

namespace ostrel {

/// A press that begins near an edge of the target and is released further away from that edge.
class SwipeGesture : public BaseGesture {
public:
    /// The rectangle's x, y, width and height stand for the left, top, right and bottom edge: a
    /// value of -1 switches the swipes from that edge off.
    explicit SwipeGesture(display::DisplayObject* target = nullptr, const Rect& swipeRect = {})
        : BaseGesture(target), _swipeRect(swipeRect) {}

    /// The direction of the last swipe: each -1, 0 or 1.
    int dirX() const { return _direction.x; }
    int dirY() const { return _direction.y; }

    /// It must stray sideways by fewer pixels than this.
    int tolerance() const { return _tolerance; }
    void setTolerance(int pixels) { _tolerance = pixels; }
    int minDistance() const { return _minDistance; }
    void setMinDistance(int pixels) { _minDistance = pixels; }
    /// The depth of the band along each edge in which a swipe may begin.
    int touchArea() const { return _touchArea; }
    void setTouchArea(int pixels) { _touchArea = pixels; }

protected:
    void check() override;

private:
    Rect _swipeRect;
    glm::ivec2 _direction{0};
    int _tolerance = 200;
    int _minDistance = 20;
    int _touchArea = 300;
};

}  // namespace ostrel
