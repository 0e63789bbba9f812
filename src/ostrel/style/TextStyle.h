#pragma once

#include "ostrel/style/Color.h"
#include "ostrel/style/Font.h"

namespace ostrel {

/// What a new text starts with.
struct TextStyle {
    static constexpr std::uint32_t COLOR = Color::WHITE;
    static constexpr const char* FONT_TYPE = Font::TYPE_LIGHT;
    static constexpr double FONT_SIZE_UNIT = Font::SIZE_SMALL_UNIT;
};

}  // namespace ostrel
