/*
 * Whole-number rectangles for the packer, with exclusive right and bottom edges: x 2 and width 3
 * cover 2 to 4, and right() is 5.
 */
#pragma once

namespace ostrelui3d {

struct IntegerRectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int id = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    // Shared edges count as inside, so two equal rectangles lie in each other.
    bool liesIn(const IntegerRectangle& other) const {
        return x >= other.x && y >= other.y && right() <= other.right() &&
               bottom() <= other.bottom();
    }
};

/// A rectangle that waits for its place.
struct SortableSize {
    int width = 0;
    int height = 0;
    int id = 0;
};

}  // namespace ostrelui3d
