#pragma once

#include "platform/display/Image.h"

namespace game {

/// A sparkle that flashes now and then at a random spot of a button, a panel or an icon.
class Flare final : public display::Image {
public:
    /// Adds itself to `ref`, and flashes for ever. The pauses are in seconds.
    explicit Flare(display::Sprite& ref, double pauseMin = 2, double pauseMax = 6,
                   double borderFac = 0.25);

    /// Flashes now, and goes on flashing.
    void start();
    void stop();
    /// Also leaves its parent.
    void dispose() override;

    /// These set the largest scale of a flash too.
    void setScaleX(double scale) override;
    void setScaleY(double scale) override;

    /// How far flashes keep from the edges, as a share of their own size.
    double borderFac() const { return _borderFac; }
    void setBorderFac(double borderFac) { _borderFac = borderFac; }

private:
    void scheduleFlash();

    Weak<display::Sprite> _ref;
    double _pauseMin;
    double _pauseMax;
    double _borderFac;
    double _maxScale = 1;
};

}  // namespace game
