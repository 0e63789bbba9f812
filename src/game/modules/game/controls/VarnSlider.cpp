/*
 * Rounds the drag's angle to a multiple of `_angleStep` and sends a unit vector along it, while
 * `deg` and `_currentDegrees` keep the unsnapped heading.
 */
#include "game/modules/game/controls/VarnSlider.h"

#include "game/Globals.h"
#include "platform/base/Numbers.h"

namespace game {

VarnSlider::VarnSlider() : _angleStep(toDegrees(Globals::tuning().steps) / 1000) {}

double VarnSlider::snap(double angle) const {
    return roundHalfUp(angle / _angleStep) * _angleStep;
}

StickDirection VarnSlider::steer(double angle, int heading) {
    _currentDegrees = heading;
    return {.dirX = std::cos(angle), .dirY = std::sin(angle), .deg = double(heading)};
}

}  // namespace game
