#pragma once

#include "game/model/vo/ExtraVO.h"
#include "game/model/vo/TileProperties.h"

namespace game {

/// A creature: "npc0" the fat mummy, "npc1" the thin one, "npc2" Anubis, "npc3" Eva.
class NPCVO final : public ExtraVO {
public:
    static constexpr double DEFAULT_BURN_TIME = 8;

    using ExtraVO::ExtraVO;

    CreatureProperties properties;
    double moveSpeedFac = proto.moveSpeedFac;  ///< on the player's speed
    double damage = proto.damage;              ///< points for Eva, seconds for Anubis

    // Seconds.
    double waitTimeBeforePursuit = proto.waitTimeBeforePursuit;
    double waitTimeBeforeWalkBack = proto.waitTimeBeforeWalkBack;
    double burnTime = proto.burnTime != 0 ? proto.burnTime : DEFAULT_BURN_TIME;
};

}  // namespace game
