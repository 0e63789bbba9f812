/*
 * Bobs a chest pickup between the floor and 0.2, starting after the base `reset`, which kills the
 * pivot's tweens.
 */
#pragma once

#include "game/modules/game/extra/BaseExtra.h"
#include "game/sound/Sound.h"

namespace game {

class ChestTreasure final : public BaseExtra {
public:
    ChestTreasure(scene::MeshBatch& meshBatch, ExtraVO& vo, ElementVO& tile)
        : BaseExtra(meshBatch, vo, tile, 0.7, Sound::PICKUP_TREASURE_CHEST) {}

    void reset() override {
        BaseExtra::reset();
        bob(0.2);
    }
};

}  // namespace game
