/*
 * Named colours for the style structs, each a plain number with eight bits per channel and no
 * alpha, which is why the styles keep alpha in constants of their own.
 */
#pragma once

#include <cstdint>

namespace ostrel {

/// The toolkit's palette, as 0xRRGGBB.
struct Color {
    // Signed, and outside the range of the 24-bit colours. Converted to std::uint32_t it becomes
    // 0xFFFFFFFF.
    static constexpr int NONE = -1;

    static constexpr std::uint32_t LIGHT_GREY = 0xE1E1E1;
    // Equal channels make a grey: here each is 127 of 255.
    static constexpr std::uint32_t GREY = 0x7F7F7F;
    static constexpr std::uint32_t DARK_GREY = 0x1B1B1B;
    static constexpr std::uint32_t BLUE = 0x0080FF;
    static constexpr std::uint32_t RED = 0xB70000;
    static constexpr std::uint32_t YELLOW = 0xF4F400;
    static constexpr std::uint32_t GREEN = 0x6AD500;
    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr std::uint32_t BLACK = 0x000000;
    static constexpr std::uint32_t CYAN = 0x00FFFF;

    static constexpr std::uint32_t LIGHT = 0x0FFFFF;
    static constexpr std::uint32_t STABLE = 0xF8F8F8;
    static constexpr std::uint32_t POSITIVE = 0x4A87EE;
    static constexpr std::uint32_t CALM = 0x43CEE6;
    static constexpr std::uint32_t ASSERTIVE = 0xEF4E3A;
    static constexpr std::uint32_t BALANCED = 0x498F24;
    static constexpr std::uint32_t ENERGIZED = 0xF0B840;
    static constexpr std::uint32_t ROYAL = 0x8A6DE9;
    // Red 255, green 128, blue 0.
    static constexpr std::uint32_t WARNING = 0xFF8000;
    static constexpr std::uint32_t DANGER = 0x800000;
    static constexpr std::uint32_t DISABLED = 0x4F4F4F;
};

}  // namespace ostrel
