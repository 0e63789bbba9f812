/*
 * Floats a pickup at 0.6, turning once in three seconds; the base `reset` comes first because it
 * returns the height to 0.
 */
#pragma once

#include "game/modules/game/extra/BaseExtra.h"
#include "game/sound/Sound.h"

namespace game {

class RubyTreasure final : public BaseExtra {
public:
    RubyTreasure(scene::MeshBatch& meshBatch, ExtraVO& vo, ElementVO& tile)
        : BaseExtra(meshBatch, vo, tile, 0.6, Sound::PICKUP_DIAMOND) {}

    void reset() override {
        BaseExtra::reset();
        _pivot->setY(0.6);
        spin(3);
    }
};

}  // namespace game
