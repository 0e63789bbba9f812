/*
 * Stacks children in a column from the top or bottom edge, counting in scaled pixels and dividing
 * back for each child.
 */
#include "ostrelui3d/layout/VerticalLayout.h"

#include "ostrelui3d/Ostrel2DUI.h"
#include "ostrelui3d/element/Element.h"
#include "platform/base/Numbers.h"

namespace ostrelui3d {

void VerticalLayout::draw(Elements elements, Element& master) {
    const double scale = Ostrel2DUI::scaleFactor();
    const bool down = _direction == TOP_TO_BOTTOM;
    double position = down ? _margin : master.height() * scale - _margin;
    for (const auto& child : elements) {
        auto* element = dynamic_cast<Element*>(child.get());
        if (element && _elementsHAlign != HAlign::NONE) element->setAlignH(_elementsHAlign);
        const int margins = element ? element->marginTop() + element->marginBottom() : 0;
        const double height = child->height();
        // Whole scaled pixels are taken before dividing. At a scale of 2 and a spacing of 5, a
        // first child 20 high without margins takes 45, so the next lies at 22.5.
        child->setY(toInt(position) / scale + (down ? margins : -height - margins));
        const double taken = height * scale + _spacing + margins;
        position += down ? taken : -taken;
    }
}

}  // namespace ostrelui3d
