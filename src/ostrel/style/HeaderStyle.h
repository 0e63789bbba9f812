/*
 * Constants for a header: a black background 0.5 units high, and a white label in the regular face
 * at the small size.
 */
#pragma once

#include "ostrel/style/Color.h"
#include "ostrel/style/Font.h"

namespace ostrel {

struct HeaderStyle {
    static constexpr std::uint32_t BACKGROUND_COLOR = Color::BLACK;
    static constexpr double HEIGHT_UNITS = 0.5;
    static constexpr std::uint32_t LABEL_COLOR = Color::WHITE;
    static constexpr const char* LABEL_FONT_TYPE = Font::TYPE_REGULAR;
    static constexpr double LABEL_FONT_SIZE_UNIT = Font::SIZE_SMALL_UNIT;
};

}  // namespace ostrel
