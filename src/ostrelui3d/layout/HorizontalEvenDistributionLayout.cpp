/*
 * Spaces visible children evenly across the master's width, and can also spread objects down a
 * given range.
 */
#include "ostrelui3d/layout/HorizontalEvenDistributionLayout.h"

#include "ostrelui3d/element/Element.h"
#include "platform/base/Numbers.h"

namespace ostrelui3d {

void HorizontalEvenDistributionLayout::draw(Elements elements, Element& master) {
    int used = 0;
    // There is one gap more than there are children, so the division is never by zero. Children of
    // 50 and 60 in a width of 200 leave 90 / 3 = 30, which puts them at 30 and 110.
    int gaps = 1;
    for (const auto& child : elements) {
        if (!child->visible()) continue;
        used = toInt(used + child->width());
        ++gaps;
    }
    _currentSpacing = double(toInt(master.width()) - used) / gaps;

    double position = _currentSpacing;
    for (const auto& child : elements) {
        if (!child->visible()) continue;
        // Only the placed value is made whole; `position` keeps its fraction, so errors do not add
        // up.
        child->setX(toInt(position));
        position += child->width() + _currentSpacing;
    }
}

void HorizontalEvenDistributionLayout::distributeDisplayObjects(Elements objects, double minY,
                                                                double maxY) {
    if (objects.empty()) return;
    double free = maxY - minY;
    for (const auto& object : objects)
        free -= object->height();
    // Three objects of 20 between 0 and 100 leave 40, a gap of 13, and land at 0, 33 and 66.
    const int gap = toInt(free / double(objects.size()));

    double position = minY;
    for (const auto& object : objects) {
        object->setY(position);
        position += object->height() + gap;
    }
}

}  // namespace ostrelui3d
