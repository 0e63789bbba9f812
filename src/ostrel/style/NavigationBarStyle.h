/*
 * Constants for a navigation bar: the arrow's size, margins for arrow and sidebar icon, all in
 * units, and two arrow assets.
 */
#pragma once

namespace ostrel {

struct NavigationBarStyle {
    static constexpr double ARROW_WIDTH_UNITS = 0.25;
    static constexpr double ARROW_HEIGHT_UNITS = 0.5;
    static constexpr double ARROW_MARGIN_LEFT_UNITS = 0.25;
    static constexpr double SIDEBAR_ICON_MARGIN_RIGHT_UNITS = 0.25;

    static constexpr const char* ASSET_ARROWx1 = "widgets/back_arrow_x1";
    static constexpr const char* ASSET_ARROWx2 = "widgets/back_arrow_x2";
};

}  // namespace ostrel
