#pragma once

#include "platform/base/Ref.h"

namespace game {

/// Anything that the running level resets and disposes. Derive with `public virtual`.
class IGameObject : public virtual Object {
public:
    /// The level is being left.
    virtual void dispose() = 0;
    /// The board is complete: take the starting state. What was made during play disposes itself.
    virtual void reset() = 0;
    /// `data` is the killer: an action tile, a ball or a creature.
    virtual void kill(Object* data = nullptr) = 0;
};

}  // namespace game
