#pragma once

#include "ostrelui3d/util/packer/IntegerRectangle.h"
#include "platform/base/Geometry.h"

#include <optional>
#include <vector>

namespace ostrelui3d {

/// Places rectangles in a fixed area, widest first, each in the leftmost free area that holds it.
/// One that fits nowhere is left out. Its lists keep their memory, so once warm it allocates none.
class RectanglePacker {
public:
    static constexpr const char* VERSION = "1.3.0";

    /// The padding stays empty to the right of and below each rectangle.
    RectanglePacker(int width, int height, int padding = 0);

    /// Also forgets what was inserted and not yet packed.
    void reset(int width, int height, int padding = 0);
    void insertRectangle(int width, int height, int id);
    /// Adds to what is placed already, and returns `rectangleCount`. Unsorted, the last inserted
    /// comes first.
    int packRectangles(bool sort = true);

    int rectangleCount() const { return static_cast<int>(_placed.size()); }
    // In the order of placement.
    Rect getRectangle(int index) const;
    int getRectangleId(int index) const { return _placed.at(index).id; }

    int packedWidth() const { return _packedWidth; }
    int packedHeight() const { return _packedHeight; }
    int padding() const { return _padding; }

private:
    std::optional<IntegerRectangle> findFreeArea(const SortableSize& size) const;
    void carveOut(const IntegerRectangle& placed);
    void split(const IntegerRectangle& area, const IntegerRectangle& divider);
    void dropEnclosedStrips();

    int _width = 0;
    int _padding = 0;
    int _packedWidth = 0;
    int _packedHeight = 0;
    std::vector<SortableSize> _pending;
    std::vector<IntegerRectangle> _placed;
    std::vector<IntegerRectangle> _free;  // these may overlap
    std::vector<IntegerRectangle> _strips;
};

}  // namespace ostrelui3d
