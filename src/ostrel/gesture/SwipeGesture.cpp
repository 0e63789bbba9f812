/*
 * Tries a press against the four edges of the target in turn. The first edge whose conditions all
 * hold sets the direction, and does so before the signal goes out.
 */
#include "ostrel/gesture/SwipeGesture.h"

namespace ostrel {

void SwipeGesture::check() {
    struct Rule {
        glm::ivec2 direction;
        double edge;
        double depth;  // of the press, from that edge
    };
    const Rect area = targetArea();
    const Rule rules[] = {
        {{0, 1}, _swipeRect.y, _start.y - area.y},
        {{0, -1}, _swipeRect.height, area.bottom() - _start.y},
        {{1, 0}, _swipeRect.x, _start.x - area.x},
        {{-1, 0}, _swipeRect.width, area.right() - _start.x},
    };
    for (const auto& [direction, edge, depth] : rules) {
        // For the left edge, a translation of (50, 10) gives 50 along and 10 across; for the right
        // edge, along is -50 and fails.
        const double along = glm::dot(_translation, Point{direction});
        const double across = std::abs(direction.x == 0 ? _translation.x : _translation.y);
        if (edge == -1 || depth <= 0 || depth >= _touchArea) continue;
        if (along <= 0 || along < _minDistance || across >= _tolerance) continue;
        _direction = direction;
        return triggerGestureSignal();
    }
}

}  // namespace ostrel
