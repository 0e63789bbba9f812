#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

/// A short golden flash over a button, a counter or a panel. Whoever makes it disposes it.
class ButtonFlash final : public display::Image {
public:
    explicit ButtonFlash(display::Sprite* reference);
    void dispose() override;

    /// `repeat` counts further halves of the fade: with 2 it fades out, in and out.
    void show(bool autoDispose = false, double delay = 0, int repeat = 0);
    void hide();

    double maxAlpha = 1;
    double scaleFac = 1.7;  ///< its size, relative to the reference's

private:
    void flash(int repeat);

    Weak<display::Sprite> _reference;
    bool _autoDispose = false;
};

}  // namespace game
