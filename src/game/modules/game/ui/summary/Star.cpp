/*
 * Draws a star as a faint, multiplied picture until win gives it normal blending and full opacity.
 * It then shrinks from 1.5 times its size with a bounce.
 */
#include "game/modules/game/ui/summary/Star.h"

#include "game/view/canvas/component/Flare.h"
#include "game/view/ui/Widgets.h"
#include "platform/tween/Tween.h"

namespace game {

Star::Star() : WrappedImage(ui::texture("bonus_star")) {
    setBlendMode(display::BlendMode::Multiply);
    setAlpha(0.4);
    ui::pivotContentOnCentre(*this);
    _flare = make<Flare>(*this, 1, 3, 0.4);
    _flare->setScale(1.5);
    // Prepared here but kept still until startFlare.
    _flare->stop();
}

void Star::dispose() {
    // The tweens from win write to this object, so they must end before it is disposed.
    tween::killTweensOf(this);
    WrappedImage::dispose();
}

void Star::win() {
    startFlare();
    setBlendMode(display::BlendMode::Normal);
    setScale(1.5);
    tween::to(*this, 0.3).set(display::SCALE_X, 1).set(display::SCALE_Y, 1).ease(Ease::bounceOut);
    tween::to(*this, 0.1).set(display::ALPHA, 1).ease(Ease::quartOut);
}

void Star::startFlare() {
    _flare->start();
}

}  // namespace game
