/*
 * Places one corner picture four times, mirrored so that each copy reaches inwards from its
 * corner, on a sprite that takes no touches.
 */
#include "game/view/ui/Vignette.h"

#include "game/model/AssetsProxy.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "platform/display/Image.h"

namespace game {

Vignette::Vignette() {
    using ostrelui3d::Ostrel2DUI;
    setTouchable(false);
    for (const bool bottom : {false, true}) {
        for (const bool right : {false, true}) {
            const auto corner =
                make<display::Image>(AssetsProxy::instance()->getUITexture("vignette"));
            // A negative scale flips the picture about its origin: at x = stageWidth with a scale
            // of -2 it extends to the left.
            corner->setScaleX(right ? -2 : 2);
            corner->setScaleY(bottom ? -2 : 2);
            corner->setPosition(right ? Ostrel2DUI::stageWidth() : 0,
                                bottom ? Ostrel2DUI::stageHeight() : 0);
            addChild(corner);
        }
    }
}

}  // namespace game
