#pragma once

#include "game/model/vo/ExtraVO.h"
#include "game/model/vo/TileProperties.h"
#include "platform/base/KeyedMap.h"

namespace display {
class BitmapData;
}
namespace scene {
class Node;
}

namespace game {

class IActionTile;
class IGameObject;
class NPC;
class SmallMummy;
class Torch;
class TriggerOverlay;
class TutorialMarker;

/// One tile of the board, with whatever level play hangs on it. The level owns its tiles.
class ElementVO final : public virtual Object {
public:
    /// Who is on a tile: `tile.torches.put(this, this)`. They must take themselves off again.
    template <class T>
    using Registry = KeyedMap<T*, Weak<T>>;

    explicit ElementVO(const TilePrototype& prototype = {});

    /// Lets go of everything, and disposes only the trigger overlay.
    void dispose();
    std::string toString() const;

    /// The extra if it is of that class, else null: `tile.extraAs<WeightVO>()`.
    template <class T>
    T* extraAs() const {
        return dynamic_cast<T*>(extra.get());
    }

    TilePrototype proto;
    ElementType type;
    std::string id;
    /// It covers `width` cells from its anchor towards +x, and `height` cells towards -y.
    int width;
    int height;
    std::string data;
    bool scenery;
    /// The anchor cell, which lies at x = tileX, z = tileY.
    int tileX = 0;
    int tileY = 0;

    TileProperties properties;
    bool hasProperties = false;  ///< whether the level's entry has any `properties` at all
    /// The tiles that this one triggers, in the level's order, and those that trigger this one.
    std::vector<Weak<ElementVO>> links;
    std::vector<Weak<ElementVO>> linkedBy;
    Ref<ExtraVO> extra;

    bool activated = false;
    bool blocking;
    /// Its cell of the collision map, shared with other tiles, and where that lies in pixels.
    Ref<display::BitmapData> collisionMask;
    glm::ivec2 collisionMaskPos{0};

    Ref<scene::Node> pivot;
    Ref<IActionTile> actionTile;
    Ref<TriggerOverlay> triggerOverlay;
    Weak<TutorialMarker> tutorialMarker;
    Weak<SmallMummy> smallMummy;
    Registry<IGameObject> gameObjects;
    Registry<NPC> npcs;
    Registry<Torch> torches;
};

}  // namespace game
