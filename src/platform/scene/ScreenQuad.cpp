/*
 * Builds a mesh of two triangles directly in clip space, and clones it by building another around
 * the same material.
 */
#include "platform/scene/ScreenQuad.h"

#include "platform/scene/Geometry.h"

namespace scene {

ScreenQuad::ScreenQuad(std::string name, Ref<Material> material)
    : Mesh(std::move(name), Role::ScreenQuad) {
    std::vector<Vertex> corners;
    // The uv (0, 0) lands at (-1, 1), the top left, and (1, 1) at (1, -1), so v runs downwards.
    for (const glm::vec2 uv : {glm::vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        corners.push_back({.position = {uv.x * 2 - 1, 1 - uv.y * 2, 0}, .uv = uv});
    addSurface({make<Geometry>(std::move(corners), std::vector<std::uint32_t>{0, 2, 1, 1, 2, 3}),
                std::move(material)});
}

Ref<Node> ScreenQuad::cloneSelf() const {
    return make<ScreenQuad>(name(), surfaces()[0].material);
}

}  // namespace scene
