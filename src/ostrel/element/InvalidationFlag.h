#pragma once

namespace ostrel {

/// The passes of an element's draw, as bits.
struct InvalidationFlag {
    static constexpr unsigned CHILDS = 1;
    static constexpr unsigned LAYOUT = 2;
    static constexpr unsigned ALIGN = 4;
    static constexpr unsigned SIZE = 8;
    static constexpr unsigned CONTENT_SCALE = 16;
    static constexpr unsigned ALL = 31;
};

}  // namespace ostrel
