#pragma once

#include "game/modules/game/controls/FloatingStick.h"

namespace game {

/// The four-way stick.
class VarnSupreme final : public FloatingStick {
public:
    /// A touch in progress goes on.
    void reset() override {}

    /// The last direction, 0 (up the screen) to 3.
    int currentDir() const { return _currentDir; }

private:
    StickDirection steer(double angle, int heading) override;

    int _currentDir = 0;
};

}  // namespace game
