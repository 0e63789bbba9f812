/*
 * Projects a beam of bullets, one a cell, from the statue along its current direction, and lists
 * the trap in the `gameObjects` of the tiles beneath. Before fire() lays a beam it calls
 * clearBeam(), which ends bullets, listings, marker and sound together. With an `interval`, turn()
 * drives the cycle; without one, fire() and endPulse() call each other by delay.
 */
#include "game/modules/game/actiontile/BirdTrap.h"

#include "game/Globals.h"
#include "game/model/LevelProxy.h"
#include "game/modules/game/BatchID.h"
#include "game/modules/game/component/BirdBullet.h"
#include "game/modules/game/component/DangerMarker.h"
#include "game/modules/game/component/RotationComponent.h"
#include "game/sound/AreaSoundLoop.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "platform/tween/Tween.h"

namespace game {

BirdTrap::BirdTrap(scene::MeshBatch& meshBatch, ElementVO& tile)
    : TurningTile(meshBatch, tile),
      _dangerMarker(
          make<DangerMarker>(*MeshBatchManager::instance()->getBatch(BatchID::DANGER_MARKER))),
      _sound(make<AreaSoundLoop>(Sound::TRAP_BIRD, *_pivot)) {
    _dangerMarker->init(toInt(tile.properties.fireRange));
    setBlocking(true);
    closeCell();
}

void BirdTrap::dispose() {
    clearBeam();
    _dangerMarker->dispose();
    _sound->dispose();
    TurningTile::dispose();
}

void BirdTrap::reset() {
    clearBeam();
    _kill = true;
    TurningTile::reset();
    // This must follow TurningTile::reset(), which restores the direction and cancels delayed
    // calls, a pulse's end included.
    if (hasTriggerTiles()) fire();
}

void BirdTrap::turn(int direction) {
    _currentDir = direction;
    swingRound();
    clearBeam();
    // The swing is given 0.25 seconds, so the beam returns once the statue has settled;
    // addSegment() copies its angle.
    tween::delayedCall(0.3, {this, &BirdTrap::fire});
    scheduleNextTurn();
}

void BirdTrap::fire() {
    clearBeam();
    const TileProperties& settings = _tile->properties;
    const auto [dx, dy] = Globals::getDirs(_currentDir);
    _dangerMarker->place(_tile->tileX + dx, _tile->tileY + dy, dx, dy);
    for (int distance = 1; distance <= toInt(settings.fireRange); ++distance) {
        const int x = _tile->tileX + distance * dx;
        const int y = _tile->tileY + distance * dy;
        addSegment(LevelProxy::instance()->getTile(x, y), {x - 0.2 * dx, y - 0.2 * dy});
    }
    _sound->start();
    // One setting times both halves: with a `fireDelay` of 2, the beam is on for 2 seconds and off
    // for 2.
    if (settings.interval == 0 && settings.fireDelay > 0)
        tween::delayedCall(settings.fireDelay, {this, &BirdTrap::endPulse});
}

void BirdTrap::addSegment(ElementVO* tile, Point position) {
    // Over a gap there is no tile to list the trap in, but the bullet is still made.
    if (tile) {
        if (tile->actionTile) tile->actionTile->kill(this);
        tile->gameObjects.put(this, this);
    }
    const auto bullet = make<BirdBullet>(tile);
    bullet->setX(position.x);
    bullet->setZ(position.y);
    bullet->setRotation(0, _rotation->rotY(), 0);
    MeshBatchManager::instance()->getBatch(BirdBullet::NAME)->addChild(bullet);
    _bullets.push_back(bullet);
}

void BirdTrap::endPulse() {
    clearBeam();
    tween::delayedCall(_tile->properties.fireDelay, {this, &BirdTrap::fire});
}

void BirdTrap::clearBeam() {
    for (const Ref<BirdBullet>& bullet : _bullets) {
        if (bullet->tile) bullet->tile->gameObjects.remove(this);
        bullet->dispose();
    }
    _bullets.clear();
    _dangerMarker->hide();
    _sound->stop();
}

}  // namespace game
