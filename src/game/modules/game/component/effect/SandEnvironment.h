#pragma once

#include "platform/scene/Node.h"

#include <cstdint>

namespace game {

/// Dunes scattered around a board, the same for the same seed.
class SandEnvironment final : public scene::Node {
public:
    struct Settings {
        int amount = 0;
        int seed = 0;
        /// Tiles beyond the board.
        int borderX = 0;
        int borderZ = 0;
        double y = 0;
        double minScaleY = 1;
        double maxScaleY = 1;
        double minScaleXZ = 1;
        double maxScaleXZ = 1;
    };

    /// `meshes` holds the props "mesh1" and "mesh2", and their material "mat".
    explicit SandEnvironment(scene::Node& meshes);

    void init(const Settings& settings, int minX, int maxX, int minZ, int maxZ);
    void enableLights(bool value);
    /// The dunes take the scene's fog as it is.
    void setFogColor(std::uint32_t) {}
    void removeProps() { removeChildren(); }
    void dispose() override;

private:
    Ref<scene::Node> _meshes;
    Ref<scene::Material> _material;
};

}  // namespace game
