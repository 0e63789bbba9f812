#pragma once

#include "platform/display/Sprite.h"

namespace ostrel {

class Element;

/// Holds an element's children, so that they can be scaled, scrolled and pushed aside together.
class Container final : public display::Sprite {
public:
    explicit Container(Element* master);
    void dispose() override;

    Element* master() const { return _master; }

    /// Of the widest and of the tallest child, in whole pixels.
    int getWidth() const;
    int getHeight() const;

    /// Only elements are disposed.
    void removeAndDisposeChildren();

    /// An unseen rectangle, which gives it bounds without content.
    void createPlaceholder(unsigned width, unsigned height);
    void removePlaceHolder();

private:
    int largest(double (DisplayObject::*side)() const) const;

    Weak<Element> _master;
    Ref<Sprite> _placeholder;
};

}  // namespace ostrel
