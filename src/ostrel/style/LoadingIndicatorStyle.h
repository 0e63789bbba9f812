/*
 * Constants for a loading indicator: 0.5 by 0.5 units, grey at an alpha of 0.8, and the names of
 * two assets.
 */
#pragma once

#include "ostrel/style/Color.h"

namespace ostrel {

struct LoadingIndicatorStyle {
    static constexpr double WIDTH_UNITS = 0.5;
    static constexpr double HEIGHT_UNITS = 0.5;
    static constexpr std::uint32_t COLOR = Color::GREY;
    static constexpr double ALPHA = 0.8;

    static constexpr const char* ASSETx1 = "widgets/loading_indicator_x1";
    static constexpr const char* ASSETx2 = "widgets/loading_indicator_x2";
};

}  // namespace ostrel
