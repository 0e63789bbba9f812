/*
 * Names the ids of the four treasures as compile-time string views.
 */
#pragma once

#include <string_view>

namespace game {

struct TreasureType {
    static constexpr std::string_view SCARAB = "treasure0";
    static constexpr std::string_view COIN = "treasure1";
    static constexpr std::string_view RUBY = "treasure2";
    static constexpr std::string_view CHEST = "treasure3";
};

}  // namespace game
