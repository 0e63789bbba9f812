/*
 * Constants for a toggle: a track that is green when checked and grey when not, a knob, the time
 * of the knob's transition, and asset names for both parts.
 */
#pragma once

#include "ostrel/style/Color.h"

namespace ostrel {

struct ToggleStyle {
    static constexpr double BACKGROUND_WIDTH_UNIT = 2;
    static constexpr double BACKGROUND_HEIGHT_UNIT = 1;
    // Half the track's width, which leaves 2 - 1 = 1 unit for the knob to travel.
    static constexpr double KNOB_WIDTH_UNIT = 1;
    static constexpr double KNOB_HEIGHT_UNIT = 1;
    static constexpr std::uint32_t COLOR_CHECKED = Color::GREEN;
    static constexpr std::uint32_t COLOR_UNCHECKED = Color::GREY;
    static constexpr double KNOB_TRANSITION_TIME = 0.15;

    static constexpr const char* ASSET_BACKGROUNDx1 = "widgets/toggle_track_x1";
    static constexpr const char* ASSET_BACKGROUNDx2 = "widgets/toggle_track_x2";
    static constexpr const char* ASSET_KNOBx1 = "widgets/toggle_knob_x1";
    static constexpr const char* ASSET_KNOBx2 = "widgets/toggle_knob_x2";
};

}  // namespace ostrel
