#pragma once

#include "game/view/canvas/component/FogLight.h"
#include "game/view/canvas/component/FogOverlayVignette.h"
#include "platform/display/Sprite.h"

namespace display {
class RenderTexture;
}

namespace game {

/// Darkens the edges of a level or the map in the colour of its fog, through the vignette quad.
///
/// With `hasDynamicFogOverlay` it is also a sheet of fog with holes for its lights, which a level
/// adds to the 2D scene's fog layer in place of the quad.
class FogOverlay final : public display::Sprite {
public:
    static constexpr int VIGNETTE_LAYER = 50;

    FogOverlay();
    static FogOverlay* instance();

    /// Channels from 0 to 255, and the strength `a` from 0 to 1. It outlasts the screen.
    void setColor(double r, double g, double b, double a, double tweenDuration = 0);
    std::uint32_t color() const;
    glm::dvec4 colorVector() const { return {_red, _green, _blue, _strength}; }

    /// Each screen adds it to the 3D scene itself.
    FogOverlayVignette* vignetteQuad() const { return _vignetteQuad; }
    /// For leaving a screen: also takes the vignette quad out of the scene.
    void removeAllLights();

    Ref<FogLight> addLight(Ref<FogLight> light);
    Ref<FogLight> removeLight(Ref<FogLight> light);
    std::size_t numLights() const { return _lights.size(); }
    void clear() { _lights.clear(); }
    /// Centres the light over the node as the camera sees it.
    static void setPositionFromReference(FogLight& light, const scene::Node& reference);

private:
    void applyColor();
    void drawFog();

    double _red = 0;
    double _green = 0;
    double _blue = 0;
    double _strength = 0;
    Ref<scene::TextureFilter> _rim;
    Ref<scene::ColorFilter> _tint;
    Ref<FogOverlayVignette> _vignetteQuad;
    std::vector<Ref<FogLight>> _lights;
    Ref<display::RenderTexture> _fog;  // in the dynamic mode only
};

}  // namespace game
