#pragma once

#include "platform/scene/MeshBatch.h"

namespace game {

/// A flock of bats above a level or the map, drawn as one batch. The bats are its children.
class BatsManager final : public scene::MeshBatch {
public:
    explicit BatsManager(std::uint32_t color = 0x1F1F1F);

    /// One more, circling the area from (x, z) to (ex, ez).
    void addBat(double x, double z, double ex, double ez);
    void dispose() override;
};

}  // namespace game
