/*
 * Owns one ball and uses it again for each launch: a press triggers it, and its `onEnd` calls
 * reset(), which readies the tile for another.
 */
#include "game/modules/game/actiontile/RumboBallSpawner.h"

#include "game/modules/game/component/RumboBall.h"

namespace game {

RumboBallSpawner::RumboBallSpawner(scene::MeshBatch& meshBatch, ElementVO& tile)
    : BaseActionTile(&meshBatch, tile), _ball(make<RumboBall>(tile)) {
    _ball->onEnd.add({this, &RumboBallSpawner::reset});
    meshBatch.addChild(_ball);
    setBlocking(true);
    closeCell();
}

void RumboBallSpawner::reset() {
    _ball->reset();
    _activated = false;
}

void RumboBallSpawner::triggerEnter(Visitor* character, ElementVO*) {
    // Visitors do not launch the ball, and a press while it is out is dropped, not queued.
    if (character || _activated) return;
    _activated = true;
    _ball->trigger(_tile->properties.dir, _tile->properties.timePerTile);
}

}  // namespace game
