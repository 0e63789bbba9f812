#pragma once

#include "platform/display/Image.h"

namespace scene {
class Node;
}

namespace game {

/// A hole that the dynamic fog overlay cuts into its fog.
class FogLight final : public display::Image {
public:
    explicit FogLight(int textureId = 1);

    /// With the same texture, radius, alpha and reference.
    Ref<FogLight> clone() const;

    /// In pixels, across. The hole is squashed as the ground is.
    double radius() const { return _radius; }
    void setRadius(double radius);
    int halfWidth() const { return toInt(width() / 2); }
    int halfHeight() const { return toInt(height() / 2); }

    /// The node that it follows.
    Weak<scene::Node> reference;
    /// Pixels above that node.
    double offsetY = 0;
    bool flicker = false;

private:
    int _textureId;
    double _radius = 0;
};

inline constexpr auto FOG_LIGHT_RADIUS = tween::property<&FogLight::radius, &FogLight::setRadius>;

}  // namespace game
