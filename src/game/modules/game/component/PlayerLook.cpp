/*
 * Switches the filters, lights and blending of one material, and controls the light around the
 * figure. The three texture filters exclude one another, while tint and protection lie over them
 * with switches of their own. Filter and blend changes in the guises are followed by a build of
 * the material. The surrounding dark is either a fog light or the overlay's vignette, and whether
 * `_fogLight` is set decides between them.
 */
#include "game/modules/game/component/PlayerLook.h"

#include "game/Globals.h"
#include "game/view/canvas/component/FogOverlay.h"
#include "platform/tween/Tween.h"

namespace game {

PlayerLook::PlayerLook(scene::Node& figure, const LevelSettings::FogTop& fogTop)
    : _material(&figure.material("mat")), _fogTop(fogTop) {
    if (Globals::features().hasDynamicFogOverlay) {
        _fogLight = FogOverlay::instance()->addLight(make<FogLight>());
        _fogLight->reference = &figure;
        _fogLight->offsetY = 30;
    }
    reset();
}

void PlayerLook::dispose() {
    // The material is shared with the figures of later levels and of the scenes.
    reset();
    if (_fogLight) FogOverlay::instance()->removeLight(_fogLight);
}

void PlayerLook::reset() {
    showTexture(BASE);
    filter(TINT).enabled = true;
    setTint(NO_TINT);
    // Comes after the filter changes because it also restores the normal blending and builds the
    // material.
    setProtection(false);

    FogOverlayVignette* vignette = FogOverlay::instance()->vignetteQuad();
    // A five-second tween from `closeIn` may still be running and would overwrite the values
    // restored here.
    tween::killTweensOf(vignette);
    if (!_fogLight) return vignette->setScale(_fogTop.playerLightRadius);
    tween::killTweensOf(_fogLight);
    // The setting is a share of the stage width: 0.2 on a stage 1000 wide gives 200. The vignette
    // takes the same number unscaled.
    _fogLight->setRadius(_fogTop.playerLightRadius * Globals::stageWidth());
    _fogLight->setAlpha(_fogTop.playerLightAlpha);
}

void PlayerLook::burn() {
    showTexture(BURN);
    setGlowing(true);
    _material->build();
}

void PlayerLook::setCamouflage(bool on) {
    showTexture(on ? CAMOUFLAGE : BASE);
    filter(PROTECTION).enabled = false;
    _material->build();
}

void PlayerLook::setProtection(bool on) {
    // Protection replaces the camouflage or burn texture. Switching it off leaves the texture
    // alone, so `reset` picks the base one itself.
    if (on) showTexture(BASE);
    filter(PROTECTION).enabled = on;
    setGlowing(on);
    _material->build();
}

void PlayerLook::setTint(std::uint32_t color) {
    _material->filter<scene::ColorFilter>(TINT).color = color;
}

void PlayerLook::closeIn() {
    if (_fogLight) {
        tween::to(*_fogLight, 5)
            .set(FOG_LIGHT_RADIUS, 0.5 * Globals::stageWidth())
            .set(display::ALPHA, 1)
            .ease(Ease::elasticOut);
    } else {
        tween::to(*FogOverlay::instance()->vignetteQuad(), 5)
            .set(VIGNETTE_SCALE, 0.5)
            .ease(Ease::elasticOut);
    }
    FogOverlay::instance()->setColor(115, 31, 255, 0.8, 2);
}

void PlayerLook::showTexture(Slot shown) {
    for (const Slot slot : {BASE, BURN, CAMOUFLAGE})
        filter(slot).enabled = slot == shown;
}

void PlayerLook::setGlowing(bool glowing) {
    _material->lights = !glowing;
    _material->blend = glowing ? gpu::Blend::Additive : gpu::Blend::Opaque;
}

}  // namespace game
