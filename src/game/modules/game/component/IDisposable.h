/*
 * Declares a lone `dispose` call over a virtual, hence shared, `Object` base.
 */
#pragma once

#include "platform/base/Ref.h"

namespace game {

class IDisposable : public virtual Object {
public:
    virtual void dispose() = 0;
};

}  // namespace game
