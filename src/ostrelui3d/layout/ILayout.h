#pragma once

#include "platform/display/DisplayObject.h"

#include <span>

namespace ostrelui3d {

class Element;

/// Places an element's children along one axis, once they know their sizes.
class ILayout : public virtual Object {
public:
    using Elements = std::span<const Ref<display::DisplayObject>>;

    virtual void draw(Elements elements, Element& master) = 0;
    virtual void dispose() {}
};

}  // namespace ostrelui3d
