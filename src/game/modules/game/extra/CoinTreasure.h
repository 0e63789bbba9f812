/*
 * Turns a coin pickup once every two seconds after each `reset`; under the constrained profile it
 * lies still and saves the tween.
 */
#pragma once

#include "game/Globals.h"
#include "game/modules/game/extra/BaseExtra.h"
#include "game/sound/Sound.h"

namespace game {

class CoinTreasure final : public BaseExtra {
public:
    CoinTreasure(scene::MeshBatch& meshBatch, ExtraVO& vo, ElementVO& tile)
        : BaseExtra(meshBatch, vo, tile, 0.4, Sound::PICKUP_COIN) {}

    void reset() override {
        BaseExtra::reset();
        if (!Globals::isConstrainedProfile()) spin(2);
    }
};

}  // namespace game
