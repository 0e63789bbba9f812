/*
 * Constants for a button of 2.5 by 1 units: dark grey, or green when selected, both at full alpha,
 * and the names of two background assets.
 */
#pragma once

#include "ostrel/style/Color.h"

namespace ostrel {

struct ButtonStyle {
    static constexpr double WIDTH_UNITS = 2.5;
    static constexpr double HEIGHT_UNITS = 1;
    static constexpr std::uint32_t BACKGROUND_COLOR = Color::DARK_GREY;
    static constexpr double BACKGROUND_ALPHA = 1;
    static constexpr std::uint32_t SELECTED_BACKGROUND_COLOR = Color::GREEN;
    static constexpr double SELECTED_BACKGROUND_ALPHA = 1;

    static constexpr const char* ASSET_BACKGROUNDx1 = "widgets/button_x1";
    static constexpr const char* ASSET_BACKGROUNDx2 = "widgets/button_x2";
};

}  // namespace ostrel
