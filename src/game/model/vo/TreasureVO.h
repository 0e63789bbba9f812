#pragma once

#include "game/model/vo/ExtraVO.h"

namespace game {

/// A scarab, coin, ruby or chest. What a pickup pays comes from `GameDataProxy::getItemScore`.
class TreasureVO final : public ExtraVO {
public:
    using ExtraVO::ExtraVO;

    double creditsMin = proto.creditsMin;
    double creditsMax = proto.creditsMax;
    double scoreMax = proto.scoreMax;
    double scoreMin = proto.scoreMin;
};

}  // namespace game
