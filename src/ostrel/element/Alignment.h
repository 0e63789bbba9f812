#pragma once

namespace ostrel {

/// CENTER ignores the margins.
enum class HAlign { NONE, CENTER, LEFT, RIGHT };
enum class VAlign { NONE, CENTER, TOP, BOTTOM };

/// The two REMAINING modes reach from the element's position to the far margin of its parent. On
/// the other axis they are ABSOLUTE.
enum class SizeMode {
    ABSOLUTE,
    RELATIVE_TO_PARENT,
    RELATIVE_TO_CHILDREN,
    REMAINING_WIDTH,
    REMAINING_HEIGHT,
};

/// How the content is scaled to the element. An element is not aligned on an axis that it fits.
enum class ScaleMode { NONE, FIT_HORIZONTAL, FIT_VERTICAL, FIT_BOTH, FIT_GREATER_SIDE };

}  // namespace ostrel
