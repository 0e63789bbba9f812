/*
 * Stacks visible children in a row from either edge, carrying a running whole-pixel position from
 * one to the next.
 */
#include "ostrelui3d/layout/HorizontalLayout.h"

#include "ostrelui3d/element/Element.h"
#include "platform/base/Numbers.h"

namespace ostrelui3d {

void HorizontalLayout::draw(Elements elements, Element& master) {
    const bool rightwards = _direction == LEFT_TO_RIGHT;
    int position = rightwards ? _margin : toInt(master.width() - _margin);
    for (const auto& child : elements) {
        if (!child->visible()) continue;
        auto* element = dynamic_cast<Element*>(child.get());
        if (element && _elementsVAlign != VAlign::NONE) element->setAlignV(_elementsVAlign);
        const int margins = element ? element->marginLeft() + element->marginRight() : 0;
        const double width = child->width();
        // With a child 20 wide, margins of 3 and a spacing of 5, a row from 0 puts it at 3 and
        // goes on at 28; leftwards from 100 it lands at 77 and goes on at 72.
        child->setX(position + (rightwards ? margins : -margins - width));
        const double taken = width + _spacing + margins;
        position = toInt(position + (rightwards ? taken : -taken));
    }
}

}  // namespace ostrelui3d
