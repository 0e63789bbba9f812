#pragma once

#include "platform/base/Ref.h"

namespace scene {

/// Something that goes to the GPU when it is first used, and can go there again.
class Resource : public virtual Object {
public:
    virtual void releaseGpuMemory() = 0;
};

}  // namespace scene
