#pragma once

#include "game/model/vo/ElementVO.h"
#include "game/model/vo/LevelSettings.h"

namespace game {

/// A level as it is being played. The counts that it inherits (`torch`, `count(type)`) are the
/// power-ups usable now: the free allotment, and what the player has added from the stock.
class LevelVO final : public virtual Object, public PowerUpCounts {
public:
    /// The time limit, in seconds.
    int time() const { return settings.time; }

    /// The free allotment that is still unspent. It goes below 0 as the stock is drawn on.
    int& defaultCount(PowerUpType type) {
        constexpr std::array fields{&LevelVO::torchDefault, &LevelVO::camouflageDefault,
                                    &LevelVO::smallMummyDefault, &LevelVO::scarabDefault,
                                    &LevelVO::hourglassDefault};
        return this->*fields[static_cast<std::size_t>(type)];
    }

    std::string id;
    std::string name;
    int version = 0;
    LevelSettings settings;
    /// In the document's order. Empty until `LevelProxy::parseLevel`.
    std::vector<Ref<ElementVO>> tiles;

    int torchDefault = 0;
    int camouflageDefault = 0;
    int smallMummyDefault = 0;
    int scarabDefault = 0;
    int hourglassDefault = 0;
};

}  // namespace game
