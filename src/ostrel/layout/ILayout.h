#pragma once

#include "platform/display/DisplayObject.h"

namespace ostrel {

class Element;

/// Places the children of an element, as the last pass of that element's draw.
class ILayout : public virtual Object {
public:
    virtual void draw(std::span<const Ref<display::DisplayObject>> elements, Element& master) = 0;
    virtual void dispose() = 0;
};

}  // namespace ostrel
