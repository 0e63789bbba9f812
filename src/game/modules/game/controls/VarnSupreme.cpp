/*
 * Reduces a heading to the nearest of four directions, and to the nearest of eight for the second
 * pair.
 */
#include "game/modules/game/controls/VarnSupreme.h"

#include "game/Globals.h"
#include "platform/base/Numbers.h"

namespace game {

namespace {

constexpr std::array<std::array<int, 2>, 8> EIGHT_WAYS{
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

}  // namespace

StickDirection VarnSupreme::steer(double, int heading) {
    // The remainder closes the circle: 320 gives 365 / 90 = 4, hence 0.
    _currentDir = (heading + 45) / 90 % 4;
    const auto [dirX, dirY] = Globals::getDirs(_currentDir);
    const auto [dirX2, dirY2] = EIGHT_WAYS[roundHalfUp(heading / 45.0) % 8];
    return {double(dirX), double(dirY), dirX2, dirY2, double(heading)};
}

}  // namespace game
