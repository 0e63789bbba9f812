#pragma once

#include "platform/base/Ref.h"

#include <any>

namespace ostrelui3d {

/// Told when it enters and leaves the view of a Scrollable.
class IActivate : public virtual Object {
public:
    virtual void activate(const std::any& data = {}) = 0;
    virtual void deactivate(const std::any& data = {}) = 0;
    virtual void dispose() = 0;
};

}  // namespace ostrelui3d
