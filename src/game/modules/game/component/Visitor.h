#pragma once

#include "platform/base/Ref.h"

namespace game {

/// Whatever can arrive on an action tile in person: a character, or a thrown torch.
class Visitor : public virtual Object {
public:
    /// A jump pad throws it along (dirX, dirY), at a cell that may hold no tile.
    virtual void jumppad(int dirX, int dirY, int targetTileX, int targetTileY) = 0;
};

}  // namespace game
