/*
 * Keeps a piece turning by a chain of delayed calls: setRunning() makes the first turn(), the
 * subclass calls scheduleNextTurn() from there, and nextTurn() calls turn() again. The subclass
 * must store the new `_currentDir`, from which the next step is counted.
 */
#include "game/modules/game/actiontile/TurningTile.h"

#include "game/modules/game/component/RotationComponent.h"
#include "platform/tween/Tween.h"

namespace game {

TurningTile::TurningTile(scene::MeshBatch& meshBatch, ElementVO& tile)
    : BaseActionTile(&meshBatch, tile),
      _pivot(addPart()),
      _rotation(make<RotationComponent>(*_pivot)),
      _currentDir(tile.properties.startDir) {}

void TurningTile::dispose() {
    _rotation->dispose();
    BaseActionTile::dispose();
}

void TurningTile::reset() {
    BaseActionTile::reset();
    tween::killTweensOf(_pivot);
    _currentDir = _tile->properties.startDir;
    faceAtOnce();
    setRunning(!hasTriggerTiles());
}

void TurningTile::triggerEnter(Visitor* character, ElementVO* triggerTile) {
    if (!character && !_running && acceptPress(triggerTile)) setRunning(true);
}

void TurningTile::triggerLeave(Visitor* character, ElementVO* triggerTile) {
    if (character || !_flipFlop) return;
    setOverlay(triggerTile, false);
    setRunning(false);
}

int TurningTile::directionAfter(int direction) const {
    // Adding 4 keeps the result from going negative: from 0 with `turnDir` -1, it is 3.
    return (direction + _tile->properties.turnDir + 4) % 4;
}

void TurningTile::faceAtOnce() {
    _rotation->stop();
    _rotation->setRotY(_currentDir * 90);
}

void TurningTile::swingRound() {
    _rotation->rotateYDeg(_currentDir * 90, 0.25);
}

void TurningTile::scheduleNextTurn() {
    const double interval = _tile->properties.interval;
    // An `interval` of 0 ends the chain after the first turn.
    if (interval > 0) tween::delayedCall(interval, {this, &TurningTile::nextTurn});
}

void TurningTile::setRunning(bool running) {
    _running = running;
    // Must precede turn(), or it would cancel the calls that turn() has just scheduled.
    tween::killDelayedCallsOf(this);
    onRunningChanged(running);
    if (running) turn(_currentDir);
}

void TurningTile::nextTurn() {
    turn(directionAfter(_currentDir));
}

}  // namespace game
