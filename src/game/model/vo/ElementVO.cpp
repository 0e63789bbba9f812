/*
 * Builds a tile from its prototype, and on dispose cuts its ties to other tiles and to the objects
 * that play has put on it.
 */
#include "game/model/vo/ElementVO.h"

#include "game/modules/game/actiontile/TriggerOverlay.h"

namespace game {

// `scenery` comes from the id, not from `type`: an id such as "scenery_a" sets it. It reads the
// member `id`, which must stay declared before it.
ElementVO::ElementVO(const TilePrototype& prototype)
    : proto(prototype),
      type(prototype.type),
      id(prototype.id),
      width(prototype.width),
      height(prototype.height),
      data(prototype.data),
      scenery(id.find("scenery") != std::string::npos),
      blocking(prototype.blocking) {}

void ElementVO::dispose() {
    // Its action tile may hold the last reference to it.
    const Ref<ElementVO> self{this};
    links.clear();
    linkedBy.clear();
    gameObjects = {};
    npcs = {};
    torches = {};
    collisionMask.reset();
    pivot.reset();
    actionTile.reset();
    extra.reset();
    smallMummy.reset();
    // The member is cleared first, so a second dispose does not reach the overlay again.
    if (triggerOverlay) std::exchange(triggerOverlay, nullptr)->dispose();
}

std::string ElementVO::toString() const {
    return fmt::format("[ElementVO x:{} y:{}]", tileX, tileY);
}

}  // namespace game
