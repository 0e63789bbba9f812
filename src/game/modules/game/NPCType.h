#pragma once

#include <string_view>

namespace game {

struct NPCType {
    static constexpr std::string_view FAT_MUMMY = "npc0";
    static constexpr std::string_view THIN_MUMMY = "npc1";
    static constexpr std::string_view ANUBIS = "npc2";
    /// Not placed with the board: a trigger plate summons her.
    static constexpr std::string_view EVA = "npc3";
};

}  // namespace game
