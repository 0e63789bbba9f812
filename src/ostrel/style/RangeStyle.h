/*
 * Constants for a range control: a knob of 0.5 by 0.5 units, a grey track with a dark grey fill,
 * and asset names for both parts.
 */
#pragma once

#include "ostrel/style/Color.h"

namespace ostrel {

struct RangeStyle {
    static constexpr double KNOB_WIDTH_UNITS = 0.5;
    static constexpr double KNOB_HEIGHT_UNITS = 0.5;
    // A sixteenth of a unit, which is an eighth of the knob's height.
    static constexpr double BACKGROUND_HEIGHT_UNITS = 0.0625;
    static constexpr std::uint32_t COLOR_BACKGROUND = Color::GREY;
    static constexpr std::uint32_t COLOR_FILL = Color::DARK_GREY;

    static constexpr const char* ASSET_KNOBx1 = "widgets/range_knob_x1";
    static constexpr const char* ASSET_KNOBx2 = "widgets/range_knob_x2";
    static constexpr const char* ASSET_BACKGROUNDx1 = "widgets/range_track_x1";
    static constexpr const char* ASSET_BACKGROUNDx2 = "widgets/range_track_x2";
};

}  // namespace ostrel
