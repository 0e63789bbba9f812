/*
 * Constants for a badge: a small white label in the bold face on a red background of 0.75 by 0.75
 * units.
 */
#pragma once

#include "ostrel/style/Color.h"
#include "ostrel/style/Font.h"

namespace ostrel {

struct BadgeStyle {
    static constexpr double BACKGROUND_WIDTH_UNITS = 0.75;
    static constexpr double BACKGROUND_HEIGHT_UNITS = 0.75;
    static constexpr std::uint32_t BACKGROUND_COLOR = 0xDD0000;
    static constexpr const char* LABEL_FONT_TYPE = Font::TYPE_BOLD;
    // Tied to the font's small size, now 0.35 units, so a change there reaches the badge.
    static constexpr double LABEL_FONT_SIZE_UNIT = Font::SIZE_SMALL_UNIT;
    static constexpr std::uint32_t LABEL_COLOR = Color::WHITE;

    static constexpr const char* ASSET_BACKGROUNDx1 = "widgets/badge_x1";
    static constexpr const char* ASSET_BACKGROUNDx2 = "widgets/badge_x2";
};

}  // namespace ostrel
