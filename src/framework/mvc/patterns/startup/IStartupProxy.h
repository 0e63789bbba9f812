#pragma once

#include "platform/base/Ref.h"

#include <string>

namespace framework {

/// One link of the start-up chain.
class IStartupProxy : public virtual Object {
public:
    /// Begins the work.
    virtual void init() = 0;
    /// Reports that it is done, and so starts the next proxy.
    virtual void proceed() = 0;
    virtual void sendLoadStatus(std::string info, int bytesLoaded = -1, int bytesTotal = -1,
                                int filesLoaded = 1, int filesTotal = 1) = 0;
};

}  // namespace framework
