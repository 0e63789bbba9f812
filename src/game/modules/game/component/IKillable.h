#pragma once

#include "game/modules/game/IGameObject.h"

namespace scene {
class Node;
}

namespace game {

/// What a rolling ball can run over, once it is among `GameModule::killables`.
class IKillable : public virtual IGameObject {
public:
    /// True from the first moment of dying or falling.
    virtual bool isDead() const = 0;
    /// Its root node, whose x and z are its place on the board.
    virtual scene::Node* component() const = 0;
    virtual double radius() const = 0;
};

}  // namespace game
