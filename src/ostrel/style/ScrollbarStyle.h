/*
 * Constants for a scrollbar: 0.05 units wide, white at an alpha of 0.5, with separate pairs of
 * asset names for the vertical and the horizontal bar.
 */
#pragma once

#include "ostrel/style/Color.h"

namespace ostrel {

struct ScrollbarStyle {
    static constexpr double WIDTH_UNITS = 0.05;
    static constexpr std::uint32_t COLOR = Color::WHITE;
    static constexpr double ALPHA = 0.5;

    static constexpr const char* ASSET_VERTICALx1 = "widgets/scrollbar_vertical_x1";
    static constexpr const char* ASSET_VERTICALx2 = "widgets/scrollbar_vertical_x2";
    static constexpr const char* ASSET_HORIZONTALx1 = "widgets/scrollbar_horizontal_x1";
    static constexpr const char* ASSET_HORIZONTALx2 = "widgets/scrollbar_horizontal_x2";
};

}  // namespace ostrel
