/*
 * Names the id of the one weight as a compile-time constant.
 */
#pragma once

#include <string_view>

namespace game {

struct WeightType {
    static constexpr std::string_view STANDARD = "weight0";
};

}  // namespace game
