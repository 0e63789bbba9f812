/*
 * Packs rectangles by keeping a list of free areas that may overlap. Each waiting size gets the
 * top left corner of a free area, and the space it uses is then cut out of every free area it
 * touches. What remains is gathered in _strips, thinned of strips that lie within others, and
 * moved back to the free list, so _strips is empty again between placements.
 */
#include "ostrelui3d/util/packer/RectanglePacker.h"

#include <algorithm>

namespace ostrelui3d {

namespace {

// Takes constant time but changes the order. Callers walk from the back, so the element moved into
// the gap has already been visited.
void replaceWithLast(std::vector<IntegerRectangle>& list, std::size_t index) {
    list[index] = list.back();
    list.pop_back();
}

}  // namespace

RectanglePacker::RectanglePacker(int width, int height, int padding) {
    reset(width, height, padding);
}

void RectanglePacker::reset(int width, int height, int padding) {
    _width = width;
    _padding = padding;
    _packedWidth = _packedHeight = 0;
    _pending.clear();
    _placed.clear();
    _free = {{0, 0, width, height}};
}

void RectanglePacker::insertRectangle(int width, int height, int id) {
    _pending.push_back({width, height, id});
}

int RectanglePacker::packRectangles(bool sort) {
    // Ascending, because the loop below takes from the back. Equal widths come in no promised
    // order.
    if (sort) std::ranges::sort(_pending, {}, &SortableSize::width);
    // The pop is the loop's step, so `continue` reaches it too: a size that fits nowhere is
    // dropped, not kept for the next call.
    for (; !_pending.empty(); _pending.pop_back()) {
        const SortableSize& size = _pending.back();
        const auto area = findFreeArea(size);
        if (!area) continue;
        const IntegerRectangle placed{area->x, area->y, size.width, size.height, size.id};
        carveOut(placed);
        _placed.push_back(placed);
        _packedWidth = std::max(_packedWidth, placed.right());
        _packedHeight = std::max(_packedHeight, placed.bottom());
    }
    return rectangleCount();
}

Rect RectanglePacker::getRectangle(int index) const {
    const IntegerRectangle& placed = _placed.at(index);
    return {double(placed.x), double(placed.y), double(placed.width), double(placed.height)};
}

std::optional<IntegerRectangle> RectanglePacker::findFreeArea(const SortableSize& size) const {
    std::optional<IntegerRectangle> best;
    for (auto area = _free.rbegin(); area != _free.rend(); ++area) {
        // An area at or beyond both packed extents needs no room for padding. Thus a first
        // rectangle 100 wide still fits a packer 100 wide with padding 2.
        const int padding = area->x < _packedWidth || area->y < _packedHeight ? _padding : 0;
        const int width = size.width + padding;
        const int height = size.height + padding;
        if ((best && area->x >= best->x) || width > area->width || height > area->height) continue;

        best = *area;
        // A fit that is exact in one direction can end the search at once, without looking at the
        // areas that are left.
        const bool fillsColumn =
            width == area->width && area->height >= area->width && area->right() < _width;
        const bool fillsRow = height == area->height && area->width >= area->height;
        if (fillsColumn || fillsRow) break;
    }
    return best;
}

void RectanglePacker::carveOut(const IntegerRectangle& placed) {
    const IntegerRectangle divider{placed.x, placed.y, placed.width + _padding,
                                   placed.height + _padding};
    for (std::size_t i = _free.size(); i-- > 0;) {
        const IntegerRectangle area = _free[i];
        // The >= also catches an area that merely abuts the divider's right or lower edge. With
        // the divider ending at 10 and an area from 10 to 30, split returns that area whole, so
        // that it can swallow smaller new strips.
        const bool touched = divider.x < area.right() && divider.right() >= area.x &&
                             divider.y < area.bottom() && divider.bottom() >= area.y;
        if (!touched) continue;
        split(area, divider);
        replaceWithLast(_free, i);
    }
    dropEnclosedStrips();
    _free.insert(_free.end(), _strips.rbegin(), _strips.rend());
    _strips.clear();
}

// The strips run the full height or width of the area and so overlap. Cutting 30 by 20 from the
// corner of a 100 by 100 area leaves 70 by 100 on the right and 100 by 80 below; the other two are
// empty and skipped.
void RectanglePacker::split(const IntegerRectangle& area, const IntegerRectangle& divider) {
    const IntegerRectangle strips[] = {
        {divider.right(), area.y, area.right() - divider.right(), area.height},
        {area.x, area.y, divider.x - area.x, area.height},
        {area.x, divider.bottom(), area.width, area.bottom() - divider.bottom()},
        {area.x, area.y, area.width, divider.y - area.y},
    };
    for (const IntegerRectangle& strip : strips) {
        if (strip.width > 0 && strip.height > 0) _strips.push_back(strip);
    }
}

void RectanglePacker::dropEnclosedStrips() {
    for (std::size_t i = _strips.size(); i-- > 0;) {
        const IntegerRectangle& strip = _strips[i];
        // The address check keeps a strip from enclosing itself. Of two equal strips one goes, and
        // the other then has no twin left.
        const auto encloses = [&](const auto& other) {
            return &other != &strip && strip.liesIn(other);
        };
        if (std::ranges::any_of(_strips, encloses)) replaceWithLast(_strips, i);
    }
}

}  // namespace ostrelui3d
