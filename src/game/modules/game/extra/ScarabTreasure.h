/*
 * Bobs a pickup up to 0.5 and back; started any earlier, the motion would be ended by the base
 * `reset`.
 */
#pragma once

#include "game/modules/game/extra/BaseExtra.h"
#include "game/sound/Sound.h"

namespace game {

class ScarabTreasure final : public BaseExtra {
public:
    ScarabTreasure(scene::MeshBatch& meshBatch, ExtraVO& vo, ElementVO& tile)
        : BaseExtra(meshBatch, vo, tile, 0.7, Sound::PICKUP_SCARAB) {}

    void reset() override {
        BaseExtra::reset();
        bob(0.5);
    }
};

}  // namespace game
