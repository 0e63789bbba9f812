#pragma once

namespace ostrel {

/// The toolkit's three faces of Open Sans, and text sizes in units.
struct Font {
    static constexpr double SIZE_TINY_UNIT = 0.25;
    static constexpr double SIZE_SMALL_UNIT = 0.35;
    static constexpr double SIZE_NORMAL_UNIT = 0.5;
    static constexpr double SIZE_LARGE_UNIT = 0.6;
    static constexpr double SIZE_EXTRA_LARGE_UNIT = 0.8;

    static constexpr const char* TYPE_LIGHT = "fontLight";
    static constexpr const char* TYPE_BOLD = "fontBold";
    static constexpr const char* TYPE_REGULAR = "fontRegular";

    /// There is nothing to prepare: the platform finds the font files by their names.
    static void init() {}
};

}  // namespace ostrel
