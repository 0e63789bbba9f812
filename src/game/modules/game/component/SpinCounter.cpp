#include "game/modules/game/component/SpinCounter.h"

#include "platform/runtime/System.h"

#include <utility>

namespace game {

namespace {

constexpr int TURNS_NEEDED = 10;
constexpr int TIME_ALLOWED = 5000;

}  // namespace

void SpinCounter::begin(double heading) {
    end();
    _startRotation = heading;
    _deadline = runtime::now() + TIME_ALLOWED;
}

void SpinCounter::end() {
    _sense = _turns = 0;
    _wonOver = false;
}

bool SpinCounter::follow(double heading) {
    const double last = std::exchange(_lastHeading, heading);
    if (_sense == 0) {
        _sense = heading > _startRotation ? 1 : -1;
        return false;
    }
    const auto isShort = [this](double angle) { return _sense * (angle - _startRotation) < 0; };
    if (!isShort(last) || isShort(heading)) return false;
    if (++_turns >= TURNS_NEEDED && runtime::now() < _deadline) _wonOver = true;
    return _wonOver;
}

}  // namespace game
