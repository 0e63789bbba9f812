#pragma once

#include "game/modules/game/IGameObject.h"
#include "game/modules/game/component/Visitor.h"

namespace game {

class ElementVO;

/// What a tile does.
///
/// With a `character`, a trigger is that visitor arriving or leaving. Without one it is a press or
/// a release: from the linked `triggerTile`, or from a rolling ball when that is null too.
class IActionTile : public virtual IGameObject {
public:
    virtual void triggerEnter(Visitor* character, ElementVO* triggerTile = nullptr) = 0;
    virtual void triggerLeave(Visitor* character, ElementVO* triggerTile = nullptr) = 0;
    /// A press that came through a link.
    virtual void triggerByTile(Visitor* character, ElementVO* triggerTile = nullptr) = 0;

    virtual bool isBlocking() const = 0;
    /// Whoever enters falls.
    virtual bool isFalldown() const = 0;
    /// Whoever enters or stays dies.
    virtual bool isKilling() const = 0;
    /// A plate pressed, spikes out, a stone up.
    virtual bool activated() const = 0;
};

}  // namespace game
