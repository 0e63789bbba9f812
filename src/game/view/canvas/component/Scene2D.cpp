/*
 * Stacks the layers of the 2D interface and shakes the one that holds the panels. `init` has to
 * run before a shake, which moves the UI layer it makes. A shake is a chain of short tweens, where
 * the end of one starts the next through `jolt` until the count runs out.
 */
#include "game/view/canvas/component/Scene2D.h"

#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/view/ui/Vignette.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "ostrelui3d/element/Element.h"
#include "platform/tween/Tween.h"

namespace game {

using framework::Rnd;

void Scene2D::init() {
    _fogLayer = make<display::Sprite>();
    _touchControlArea = make<display::Image>(ostrelui3d::Ostrel2DUI::solidBackgroundTexture());
    _touchControlArea->setWidth(Globals::stageWidth());
    _touchControlArea->setHeight(Globals::stageHeight());
    _touchControlArea->setAlpha(0);
    _helpTextLayer = make<ostrelui3d::Element>();
    _uiLayer = make<ostrelui3d::Element>();
    _debugLayer = make<display::Sprite>();
    _alertLayer = make<ostrelui3d::Element>();

    // The order of these calls is the drawing order, from the bottom up.
    addChild(_fogLayer);
    addChild(_touchControlArea);
    if (!Globals::isConstrainedProfile()) addChild(make<Vignette>());
    addChild(_helpTextLayer);
    addChild(_uiLayer);
    addChild(_debugLayer);
    addChild(_alertLayer);
}

void Scene2D::shakeUI(double strength, int repeatCount) {
    stopShakeUI();
    jolt(strength, repeatCount);
}

void Scene2D::stopShakeUI() {
    // Killing the tween also drops its follow-up call, which ends the chain before `onShakeEnd`.
    tween::killTweensOf(_uiLayer);
    _uiLayer->setPosition(0, 0);
}

void Scene2D::jolt(double strength, int remaining) {
    // A count of 10 makes ten moves of 0.03 seconds, and the call with 0 left puts the layer back.
    // A count of 0 signals the end at once.
    if (remaining <= 0) {
        _uiLayer->setPosition(0, 0);
        return onShakeEnd.trigger();
    }
    const auto offset = [strength] {
        // Drawn in a statement of its own, because C++ leaves open which factor of a product is
        // evaluated first. A strength of 8 gives 1 to 8 pixels either way, so no jolt stands
        // still.
        const int sign = Rnd::sign();
        return sign * Rnd::real(1, strength);
    };
    tween::to(*_uiLayer, 0.03)
        .set(display::X, offset())
        .set(display::Y, offset())
        .then(this, [this, strength, remaining] { jolt(strength, remaining - 1); });
}

}  // namespace game
