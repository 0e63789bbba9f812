/*
 * Throws visitors in the direction it faces, and on each turn looks for the next way that is not
 * blocked. Presses without a visitor go to TurningTile, which starts the turning.
 */
#include "game/modules/game/actiontile/JumpPad.h"

#include "game/Globals.h"
#include "game/model/LevelProxy.h"
#include "game/sound/Sound.h"
#include "platform/tween/Tween.h"

namespace game {

JumpPad::JumpPad(scene::MeshBatch& meshBatch, ElementVO& tile) : TurningTile(meshBatch, tile) {
    setActivated(true);
}

void JumpPad::reset() {
    setActivated(!hasTriggerTiles());
    _pivot->setY(0);
    TurningTile::reset();
}

void JumpPad::triggerEnter(Visitor* character, ElementVO* triggerTile) {
    if (character) return launch(*character);
    TurningTile::triggerEnter(nullptr, triggerTile);
}

void JumpPad::turn(int direction) {
    // Scheduled before the search, so that a walled-in pad tries again after the next interval.
    scheduleNextTurn();
    std::optional<int> skipped;
    for (int tries = 0; isBlocked(direction); ++tries) {
        if (tries == 3) return;  // walled in: it stands still until a way opens
        skipped = std::exchange(direction, directionAfter(direction));
    }
    // The pad jumps to the last blocked way, so that the visible swing is still a quarter turn.
    // With `turnDir` 1 and ways 1 and 2 blocked, it snaps to 2 and swings to 3.
    if (skipped) {
        _currentDir = *skipped;
        faceAtOnce();
    }
    _currentDir = direction;
    Sound::playAreaSound("jumppad_turn", *_pivot);
    swingRound();
}

bool JumpPad::isBlocked(int direction) const {
    const auto [dx, dy] = Globals::getDirs(direction);
    const ElementVO* next = LevelProxy::instance()->getTile(_tile->tileX + dx, _tile->tileY + dy);
    // A missing neighbour does not count as blocked, so the pad may face a gap.
    return next && (next->blocking || (next->actionTile && next->actionTile->isBlocking()));
}

void JumpPad::launch(Visitor& visitor) {
    const auto [dx, dy] = Globals::getDirs(_currentDir);
    visitor.jumppad(dx, dy, _tile->tileX + 2 * dx, _tile->tileY + 2 * dy);
    Sound::play(Sound::TRAMPOLIN);
    _pivot->setY(0);
    tween::to(*_pivot, 0.4).set(scene::Y, 0.4).ease(Ease::bounceOut);
    tween::to(*_pivot, 0.1).set(scene::Y, 0).delay(0.4).ease(Ease::sineOut);
}

}  // namespace game
