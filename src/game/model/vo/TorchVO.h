#pragma once

#include "game/model/vo/ExtraVO.h"

namespace game {

class TorchVO final : public ExtraVO {
public:
    using ExtraVO::ExtraVO;

    double damage = proto.damage;
    double range = proto.range;        ///< cells that it can be thrown
    double duration = proto.duration;  ///< seconds that it burns
};

}  // namespace game
