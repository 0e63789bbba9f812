#pragma once

#include "platform/base/Ref.h"

#include <any>

namespace ostrel {

/// Told when it comes into view and when it leaves: as a pop-up, a page, or part of a scrollable.
class IActivate : public virtual Object {
public:
    virtual void activate(const std::any& data = {}) = 0;
    virtual void deactivate(const std::any& data = {}) = 0;
    virtual void dispose() = 0;
};

}  // namespace ostrel
