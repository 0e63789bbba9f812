/*
 * Measures all children first, then places them down the master with one shared gap.
 */
#include "ostrelui3d/layout/VerticalEvenDistributionLayout.h"

#include "ostrelui3d/element/Element.h"
#include "platform/base/Numbers.h"

namespace ostrelui3d {

void VerticalEvenDistributionLayout::draw(Elements elements, Element& master) {
    // Also keeps the division by the number of children from meeting zero.
    if (elements.empty()) return;
    int used = 0;
    for (const auto& child : elements) {
        const auto* element = dynamic_cast<Element*>(child.get());
        used = toInt(used + child->height() + (element ? element->marginTop() : 0));
    }
    const double free = toInt(master.height()) - _marginBottom - _marginTop - used;
    // Two children of 20 without margins in a height of 100 leave 60, so the gap is 30 and they
    // land at 0 and 50. Hidden children count too.
    const int gap = roundHalfUp(free / double(elements.size()));

    double position = _marginTop;
    for (const auto& child : elements) {
        auto* element = dynamic_cast<Element*>(child.get());
        if (element && _elementsHAlign != HAlign::NONE) element->setAlignH(_elementsHAlign);
        const int margins = element ? element->marginTop() + element->marginBottom() : 0;
        child->setY(position + margins);
        position += child->height() + gap + margins;
    }
}

}  // namespace ostrelui3d
