#pragma once

namespace ostrelui3d {

/// FACTOR places the element at `xPosFactor` of its parent's width.
enum class HAlign { NONE, CENTER, LEFT, RIGHT, FACTOR };
/// FACTOR places the element at `yPosFactor` of its parent's height.
enum class VAlign { NONE, CENTER, TOP, BOTTOM, FACTOR };

/// Only RELATIVE_TO_PARENT is computed; the others keep the size as it was set.
enum class SizeMode {
    ABSOLUTE,
    RELATIVE_TO_PARENT,
    RELATIVE_TO_CHILDREN,
    REMAINING_WIDTH,
    REMAINING_HEIGHT,
};

}  // namespace ostrelui3d
