#pragma once

#include "platform/base/Ref.h"

namespace framework {

/// Something that takes a step every frame while it is on a `Thread`'s run list.
class IRunnable : public virtual Object {
public:
    /// `dt` counts frames of the preset rate: 1 at that rate, 2 at half of it, never above 3.
    virtual void run(double dt) = 0;
};

}  // namespace framework
