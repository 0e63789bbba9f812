#pragma once

#include "game/model/vo/ElementType.h"

#include <string>

namespace game {

/// A kind of tile, as the game data describes it.
struct TilePrototype {
    std::string id;
    ElementType type = ElementType::ACTION;
    int width = 0;
    int height = 0;
    std::string data;  ///< "start" or "end" on those two tiles
    bool blocking = false;
};

/// A kind of extra. Each class of record takes the fields that it has.
struct ExtraPrototype {
    std::string id;
    ElementType type = ElementType::ACTION;
    double creditsMin = 0;
    double creditsMax = 0;
    double scoreMin = 0;
    double scoreMax = 0;
    double damage = 0;
    double range = 0;
    double duration = 0;
    double moveSpeedFac = 0;
    double waitTimeBeforePursuit = 0;
    double waitTimeBeforeWalkBack = 0;
    double burnTime = 0;
};

/// The N of an id such as "tile12" or "scenery3"; 0 when the rest is not a number.
int numberOfId(std::string id, std::string_view word);

}  // namespace game
