/*
 * Hangs a tinted copy of a light mesh over the board, stretched to the radius that its settings
 * give.
 */
#include "game/modules/game/component/effect/AreaLight.h"

#include "game/modules/game/ObjectLayer.h"
#include "game/modules/game/component/effect/LightTint.h"
#include "platform/runtime/PerRun.h"
#include "platform/scene/Mesh.h"

namespace game {
namespace {

// Each light hangs a little above the one before.
runtime::PerRun<int> stacked;

}  // namespace

// Mesh and material are both copied, so switching off depth writing and setting the layer leave
// the asset as it was.
AreaLight::AreaLight(const scene::Mesh& asset)
    : _mesh(asset.cloneMesh()), _material(asset.material("mat").clone()) {
    // Otherwise the transparent pool could hide things drawn after it that lie below.
    _material->depthWrite = false;
    _mesh->setMaterial(_material);
    _mesh->setLayer(ObjectLayer::AREA_LIGHT);
    addChild(_mesh);
    // The first light hangs at 5, the second at 5.01, so overlapping pools do not share a plane.
    setY(5 + 0.01 * (*stacked)++);
}

void AreaLight::init(const TileProperties& settings) {
    _mesh->setScale(settings.radius, 1, settings.radius);
    tintLight(*_material, settings.color, settings.alpha, settings.blendMode);
}

void AreaLight::dispose() {
    *stacked = 0;
    detach();
}

scene::TextureFilter& AreaLight::textureFilter() const {
    return _material->filter<scene::TextureFilter>(0);
}

}  // namespace game
