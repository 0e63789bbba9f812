#pragma once

namespace ostrelui3d {

/// The steps of an element's draw, as bits.
struct InvalidationFlag {
    static constexpr unsigned CHILDS = 1;
    static constexpr unsigned LAYOUT = 2;
    static constexpr unsigned ALIGN = 4;
    static constexpr unsigned SIZE = 8;
    static constexpr unsigned CONTENT_SCALE = 16;
    static constexpr unsigned BACKGROUND = 32;
    static constexpr unsigned BLOCKER = 64;
    static constexpr unsigned ALL = 127;
};

}  // namespace ostrelui3d
