#pragma once

#include "game/model/vo/ExtraVO.h"

namespace game {

/// A stone that the player can carry to a trigger plate.
class WeightVO final : public ExtraVO {
public:
    using ExtraVO::ExtraVO;
};

}  // namespace game
