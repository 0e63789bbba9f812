/*
 * Tints the screen with one colour and strength, through a vignette quad that multiplies the 3D
 * scene and, in the dynamic mode, through a sheet of fog as well. `setColor` changes the four
 * values at once or by a tween, and `applyColor` passes them on to both. The sheet is redrawn
 * every frame: `drawFog` fills a texture with the colour and lets the lights erase their holes.
 * The lights are not children, so they show only through that texture.
 */
#include "game/view/canvas/component/FogOverlay.h"

#include "framework/utils/ArrayUtilities.h"
#include "game/Globals.h"
#include "game/model/AssetsProxy.h"
#include "platform/display/RenderTexture.h"
#include "platform/gpu/Texture.h"
#include "platform/runtime/PerRun.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using framework::ArrayUtilities;

runtime::PerRun<Weak<FogOverlay>> theOverlay;

Ref<gpu::Texture> vignetteTexture() {
    const display::BitmapData& pixels = *AssetsProxy::instance()->getVignetteBitmapData();
    // The picture is so soft that smoothing it shows no difference, and it covers every pixel.
    return make<gpu::Texture>(pixels.width(), pixels.height(), pixels.premultiplied().data(),
                              gpu::TextureOptions{.smooth = false});
}

}  // namespace

FogOverlay::FogOverlay()
    : _rim(make<scene::TextureFilter>(vignetteTexture())), _tint(make<scene::ColorFilter>()) {
    *theOverlay = this;
    setTouchable(false);

    _tint->blend = scene::FilterBlend::Normal;  // the picture only says how much
    const auto material =
        make<scene::Material>("vignette", std::vector<Ref<scene::Filter>>{_rim, _tint}, false);
    material->blend = gpu::Blend::Multiply;
    material->fog = false;
    material->depthWrite = false;
    material->build();
    // No margins, so the quad covers the whole viewport. The defaults of its constructor would
    // leave 100 pixels free on the right and at the bottom.
    _vignetteQuad = make<FogOverlayVignette>("vignetteQuad", 0, 0, 0, 0, material);
    _vignetteQuad->setLayer(VIGNETTE_LAYER);

    if (Globals::features().hasDynamicFogOverlay) {
        _fog = make<display::RenderTexture>(Globals::stageWidth(), Globals::stageHeight());
        addChild(make<display::Image>(_fog));
        // The sheet multiplies what is below it, so white fog changes nothing and darker colours
        // darken.
        setBlendMode(display::BlendMode::Multiply);
        onEnterFrame.add({this, &FogOverlay::drawFog});
    }
    // Comes last, since it writes to the filters and to the fog texture's sprite made above.
    setColor(255, 255, 255, 1);
}

FogOverlay* FogOverlay::instance() {
    return *theOverlay;
}

void FogOverlay::setColor(double r, double g, double b, double a, double tweenDuration) {
    // A tween still running would go on overwriting the values set here.
    tween::killTweensOf(this);
    if (tweenDuration > 0) {
        // Starts from the present values, so a change in the middle of a fade goes on without a
        // jump.
        tween::to(*this, tweenDuration)
            .set(tween::field<&FogOverlay::_red>, r)
            .set(tween::field<&FogOverlay::_green>, g)
            .set(tween::field<&FogOverlay::_blue>, b)
            .set(tween::field<&FogOverlay::_strength>, a)
            .onUpdate(this, &FogOverlay::applyColor);
        return;
    }
    _red = r;
    _green = g;
    _blue = b;
    _strength = a;
    applyColor();
}

std::uint32_t FogOverlay::color() const {
    return packColor(toInt(_red), toInt(_green), toInt(_blue));
}

void FogOverlay::removeAllLights() {
    clear();
    _vignetteQuad->detach();
}

Ref<FogLight> FogOverlay::addLight(Ref<FogLight> light) {
    // A light listed twice would be erased twice a frame, which deepens a half-transparent hole.
    if (!ArrayUtilities::contains(_lights, light)) _lights.push_back(light);
    return light;
}

Ref<FogLight> FogOverlay::removeLight(Ref<FogLight> light) {
    ArrayUtilities::removeValueFromArray(_lights, light);
    return light;
}

void FogOverlay::setPositionFromReference(FogLight& light, const scene::Node& reference) {
    const Point centre = Globals::scene3D()->camera().project(reference.worldPosition());
    // A light's position is its top left corner. With the node seen at (400, 300), half sizes of
    // 100 and 50 and an `offsetY` of 20, it goes to (300, 230).
    light.setPosition(centre.x - light.halfWidth(), centre.y - light.halfHeight() - light.offsetY);
}

void FogOverlay::applyColor() {
    _tint->color = color();
    // Strength acts as opacity: at 0 neither the vignette nor the sheet tints anything.
    _rim->alpha = _strength;
    if (_fog) setAlpha(_strength);
}

void FogOverlay::drawFog() {
    // Opaque at first, whatever the strength, which the sprite's own alpha applies later. It also
    // wipes the holes of the last frame.
    _fog->clear(color(), 1);
    _fog->drawBundled([this] {
        for (const Ref<FogLight>& light : _lights) {
            // The reference is weak: when the node is gone, the light stays where it was last put.
            if (light->reference) setPositionFromReference(*light, *light->reference);
            // Replaces any alpha set from outside, on every frame.
            if (light->flicker) light->setAlpha(framework::Rnd::real(0.8, 1));
            _fog->draw(*light);
        }
    });
}

}  // namespace game
