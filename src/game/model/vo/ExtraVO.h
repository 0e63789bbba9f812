#pragma once

#include "game/model/vo/Prototypes.h"
#include "platform/base/Ref.h"

namespace game {

class BaseExtra;

/// What stands on a tile, or what the player throws. `type` tells the subclass.
class ExtraVO : public virtual Object {
public:
    explicit ExtraVO(const ExtraPrototype& prototype = {})
        : proto(prototype), id(prototype.id), type(prototype.type) {}

    ExtraPrototype proto;
    std::string id;
    ElementType type;
    /// What the level has made of a treasure or a weight. The level owns it.
    Weak<BaseExtra> element;
};

}  // namespace game
