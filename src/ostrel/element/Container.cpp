#include "ostrel/element/Container.h"

#include "ostrel/element/Element.h"
#include "platform/display/Graphics.h"

namespace ostrel {

Container::Container(Element* master) : _master(master) {}

void Container::dispose() {
    _master.reset();
    removeAndDisposeChildren();
}

int Container::getWidth() const {
    return largest(&DisplayObject::width);
}

int Container::getHeight() const {
    return largest(&DisplayObject::height);
}

int Container::largest(double (DisplayObject::*side)() const) const {
    int most = 0;
    // Positions do not count: a child 50 wide at x = 100 gives 50, and no children give 0.
    for (const auto& child : children())
        most = std::max(most, toInt(std::invoke(side, *child)));
    return most;
}

void Container::removeAndDisposeChildren() {
    // Works on a copy, because a child may leave its parent while it is disposed, as a Drawer
    // does, which would upset a loop over the live list.
    for (const auto& child : std::vector(children().begin(), children().end())) {
        if (dynamic_cast<Element*>(child.get())) child->dispose();
    }
    removeChildren();
}

void Container::createPlaceholder(unsigned width, unsigned height) {
    removePlaceHolder();
    _placeholder = make<Sprite>();
    _placeholder->graphics().beginFill(0x000000, 0);
    _placeholder->graphics().drawRect(0, 0, width, height);
    addChild(_placeholder);
}

void Container::removePlaceHolder() {
    removeChild(std::exchange(_placeholder, nullptr));
}

}  // namespace ostrel
