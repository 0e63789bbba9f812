/*
 * Makes a fog light for a node only if the feature is on, and adds it to or takes it from the
 * overlay on demand.
 */
#include "game/modules/game/component/FogGlow.h"

#include "game/Globals.h"
#include "game/view/canvas/component/FogOverlay.h"

namespace game {

FogGlow::FogGlow(scene::Node* node, double radius, double offsetY) {
    if (!Globals::features().hasDynamicFogOverlayMultipleLights) return;
    _light = make<FogLight>();
    _light->reference = node;
    _light->offsetY = offsetY;
    _light->setRadius(radius);
}

void FogGlow::show(bool visible) {
    // With the feature off, the constructor returned before making a light.
    if (!_light) return;
    if (visible) {
        FogOverlay::instance()->addLight(_light);
    } else {
        FogOverlay::instance()->removeLight(_light);
    }
}

}  // namespace game
