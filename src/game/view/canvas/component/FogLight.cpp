/*
 * Sizes an image as a flattened ellipse and blends it to erase what lies beneath.
 */
#include "game/view/canvas/component/FogLight.h"

#include "game/model/AssetsProxy.h"
#include "game/model/GameDataProxy.h"

namespace game {

FogLight::FogLight(int textureId)
    : Image(AssetsProxy::instance()->getFogLightTexture(textureId)), _textureId(textureId) {
    setBlendMode(display::BlendMode::Erase);
    setRadius(300);
}

Ref<FogLight> FogLight::clone() const {
    // `offsetY` and `flicker` are not carried over and keep their defaults.
    auto copy = make<FogLight>(_textureId);
    copy->setRadius(_radius);
    copy->setAlpha(alpha());
    copy->reference = reference;
    return copy;
}

void FogLight::setRadius(double radius) {
    _radius = radius;
    setWidth(2 * radius);
    // A radius of 300 makes it 600 wide, and 300 high if the factor is 0.5.
    setHeight(2 * radius * GameDataProxy::instance()->globals().game.fogLightHeightFac);
}

}  // namespace game
