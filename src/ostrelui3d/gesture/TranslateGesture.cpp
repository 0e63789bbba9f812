/*
 * Breaks a drag into steps, each starting where the last one ended.
 */
#include "ostrelui3d/gesture/TranslateGesture.h"

#include "platform/base/Numbers.h"

namespace ostrelui3d {

void TranslateGesture::touchBegan() {
    _travel = 0;
}

void TranslateGesture::touchMoved(Point global) {
    step(global);
    check();
}

void TranslateGesture::step(Point global) {
    _start = std::exchange(_end, global);
    _translation = _end - _start;
    // Adds up distance, not displacement: 5 right and 5 back make 10.
    _travel = toInt(_travel + std::abs(_translation.x) + std::abs(_translation.y));
}

}  // namespace ostrelui3d
