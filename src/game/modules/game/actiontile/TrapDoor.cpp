/*
 * Swings a flap to match `activated`; the fall takes effect as the swing starts, not when it ends.
 */
#include "game/modules/game/actiontile/TrapDoor.h"

#include "platform/tween/Tween.h"

namespace game {

TrapDoor::TrapDoor(scene::MeshBatch& meshBatch, ElementVO& tile)
    : SwitchedTile(&meshBatch, tile), _pivot(addPart({-0.39, 0.05, 0})) {
    TrapDoor::reset();
}

void TrapDoor::reset() {
    SwitchedTile::reset();
    _falldown = _activated;
    // The tween's target is the tile itself, not `_pivot`, because it animates `rotZ`.
    tween::killTweensOf(this);
    setRotZ(restingAngle());
}

void TrapDoor::setRotZ(double degrees) {
    _rotZ = degrees;
    _pivot->setRotation(0, 0, degrees);
}

void TrapDoor::applyState() {
    _falldown = _activated;
    tween::to(*this, 0.2)
        .set(tween::property<&TrapDoor::rotZ, &TrapDoor::setRotZ>, restingAngle())
        .ease(Ease::bounceOut);
}

}  // namespace game
