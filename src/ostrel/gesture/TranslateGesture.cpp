/*
 * Turns moves and wheel steps into translations, and adds their lengths to the distance of the
 * press.
 */
#include "ostrel/gesture/TranslateGesture.h"

namespace ostrel {

namespace {

constexpr double PIXELS_PER_WHEEL_STEP = 5;

}  // namespace

void TranslateGesture::onMove(Point position) {
    follow(position);
    check();
}

void TranslateGesture::onMouseWheel(int delta) {
    _translation = {0, delta * PIXELS_PER_WHEEL_STEP};
    addTravel(_translation);
    check();
}

void TranslateGesture::follow(Point position) {
    // The old end becomes the start, so the translation covers the latest move alone.
    _start = std::exchange(_end, position);
    _translation = _end - _start;
    addTravel(_translation);
}

void TranslateGesture::addTravel(Point step) {
    // A step of (3, -4) adds 7.
    _translateDistance = toInt(_translateDistance + std::abs(step.x) + std::abs(step.y));
}

}  // namespace ostrel
