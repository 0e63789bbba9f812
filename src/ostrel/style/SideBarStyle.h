/*
 * Constants for a side bar with an opaque white background, and for its default icon of 0.5 by 0.5
 * units.
 */
#pragma once

#include "ostrel/style/Color.h"

namespace ostrel {

struct SideBarStyle {
    static constexpr std::uint32_t DEFAULT_ICON_COLOR = Color::WHITE;
    static constexpr double DEFAULT_ICON_WIDTH_UNITS = 0.5;
    static constexpr double DEFAULT_ICON_HEIGHT_UNITS = 0.5;
    static constexpr std::uint32_t BACKGROUND_COLOR = Color::WHITE;
    static constexpr double BACKGROUND_ALPHA = 1;
    // A share, not a number of units: 0.85 of 400 pixels is 340.
    static constexpr double WIDTH_RELATIVE = 0.85;
    static constexpr double HEIGHT_RELATIVE = 1;

    static constexpr const char* ASSET_DEFAULT_ICONx1 = "widgets/side_bar_x1";
    static constexpr const char* ASSET_DEFAULT_ICONx2 = "widgets/side_bar_x2";
};

}  // namespace ostrel
