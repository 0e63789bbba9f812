#pragma once

#include "game/model/vo/TileProperties.h"
#include "game/modules/game/IGameObject.h"
#include "platform/scene/Node.h"

namespace scene {
class Mesh;
class TextureFilter;
}  // namespace scene

namespace game {

/// A pool of coloured light that hangs over the board. Its owner sets x and z.
class AreaLight final : public scene::Node, public virtual IGameObject {
public:
    explicit AreaLight(const scene::Mesh& asset);

    /// Reads `color`, `alpha`, `radius` and `blendMode`.
    void init(const TileProperties& settings);
    void dispose() override;
    void reset() override {}
    void kill(Object* = nullptr) override {}

    /// Its alpha is the light's strength.
    scene::TextureFilter& textureFilter() const;

private:
    Ref<scene::Mesh> _mesh;
    Ref<scene::Material> _material;
};

}  // namespace game
