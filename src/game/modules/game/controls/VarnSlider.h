#pragma once

#include "game/modules/game/controls/FloatingStick.h"

namespace game {

/// The analog stick. Its direction is snapped to steps of about 16 degrees; its heading is not.
class VarnSlider final : public FloatingStick {
public:
    VarnSlider();

    void reset() override { release(); }

    /// The heading of the last drag, which outlasts its touch.
    int currentDegrees() const { return _currentDegrees; }

private:
    double snap(double angle) const override;
    StickDirection steer(double angle, int heading) override;

    double _angleStep;
    int _currentDegrees = 0;
};

}  // namespace game
