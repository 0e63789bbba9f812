#include "game/modules/game/component/SpinCounter.h"

#include "platform/runtime/System.h"

#include <cmath>
#include <utility>

namespace game {

namespace {

constexpr int TURNS_NEEDED = 10;
constexpr int TIME_ALLOWED = 5000;

/// Degrees from one heading to the next the shorter way round, from -180 up to 180.
double turnBetween(double from, double to) {
    const double turn = std::fmod(to - from, 360.0);
    if (turn < -180) return turn + 360;
    if (turn >= 180) return turn - 360;
    return turn;
}

/// Degrees from 0 up to 360.
double wrapped(double angle) {
    const double rest = std::fmod(angle, 360.0);
    return rest < 0 ? rest + 360 : rest;
}

}  // namespace

void SpinCounter::begin(double heading) {
    end();
    _startRotation = _lastHeading = heading;
    _deadline = runtime::now() + TIME_ALLOWED;
}

void SpinCounter::end() {
    _sense = _turns = 0;
    _wonOver = false;
}

bool SpinCounter::follow(double heading) {
    const double last = std::exchange(_lastHeading, heading);
    const double turn = turnBetween(last, heading);
    if (_sense == 0) {
        if (turn != 0) _sense = turn > 0 ? 1 : -1;
        return false;
    }
    // A turn is complete each time the stick comes round to where the touch began.
    const double onward = _sense * turn;
    if (onward <= 0 || wrapped(_sense * (last - _startRotation)) + onward < 360) return false;
    if (++_turns >= TURNS_NEEDED && runtime::now() < _deadline) _wonOver = true;
    return _wonOver;
}

}  // namespace game
