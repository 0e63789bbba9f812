#pragma once

#include "ostrel/element/IActivate.h"

#include <string>

namespace display {
class DisplayObject;
}

namespace ostrel {

class SideBar;

/// One screen of a composition. At each change to it, it is prepared and, 0.1 s later, activated;
/// it is deactivated when the next change is complete.
class IPage : public IActivate {
public:
    /// What is shown for it: often an element.
    virtual display::DisplayObject* component() = 0;
    virtual std::string title() const = 0;
    /// May be null.
    virtual SideBar* sideBar() const = 0;
    virtual bool hasNavigationBar() const = 0;
    virtual void preparePage(const std::any& data = {}) = 0;
};

}  // namespace ostrel
