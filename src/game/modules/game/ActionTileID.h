#pragma once

#include <string_view>

namespace game {

/// The ids of the tiles that do something. "tile2" to "tile15" are the directional activators.
struct ActionTileID {
    /// Plain floor. With links it is a trigger plate.
    static constexpr std::string_view NEUTRAL = "tile0";
    static constexpr std::string_view STANDARD_ACTIVATOR = "tile1";
    static constexpr std::string_view RUMBO_BALLS = "tile17";
    /// Only a model, that of a visible trigger plate; no level holds it.
    static constexpr std::string_view TRIGGER = "tile18";
    static constexpr std::string_view BIRD_TRAP = "tile20";
    static constexpr std::string_view BOARD_TRAP = "tile21";
    static constexpr std::string_view TRAP_DOOR = "tile22";
    static constexpr std::string_view SPIKE_TRAP_INTERVAL = "tile23";
    static constexpr std::string_view TELEPORTER = "tile26";
    static constexpr std::string_view BLOCKER = "tile27";
    static constexpr std::string_view START = "tile31";
    static constexpr std::string_view EXIT = "tile32";
    static constexpr std::string_view JUMP_PAD = "tile33";
    static constexpr std::string_view NEUTRAL_WITH_COLLISION = "tile34";
    static constexpr std::string_view TUTORIAL_TIP = "tile35";
    static constexpr std::string_view AREA_LIGHT = "tile36";
    static constexpr std::string_view FIRE_BOWL = "scenery2";
};

}  // namespace game
