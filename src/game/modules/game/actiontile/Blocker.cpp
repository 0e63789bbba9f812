/*
 * Raises and lowers a stone, and keeps the blocking flag and the collision map in line with it. A
 * press or release normally goes through SwitchedTile to applyState(). If postpone() finds the
 * tile occupied, run() polls it instead and makes the rise later. State changes end in
 * updatePassage(), which also drops a waiting rise.
 */
#include "game/modules/game/actiontile/Blocker.h"

#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/model/LevelProxy.h"
#include "game/sound/Sound.h"
#include "platform/display/BitmapData.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

using framework::Rnd;

constexpr double DOWN_Y = -0.75;
constexpr double UP_Y = -0.05;

void reopenCell(const ElementVO& tile) {
    if (!tile.collisionMask) return;
    LevelProxy::instance()->collisionMap()->copyPixels(
        *tile.collisionMask, tile.collisionMask->rect(), tile.collisionMaskPos);
}

}  // namespace

Blocker::Blocker(scene::MeshBatch& meshBatch, ElementVO& tile)
    : SwitchedTile(&meshBatch, tile), _pivot(addPart()) {
    _pivot->setScaleX(0.8);
    // A jump pad may be reset before this stone is, and looks at its neighbours then.
    setBlocking(tile.properties.activated);
    for (const auto [dx, dy] : LevelProxy::COLL_DEF) {
        ElementVO* neighbour = LevelProxy::instance()->getTile(tile.tileX + dx, tile.tileY + dy);
        if (neighbour && neighbour->type == ElementType::ACTION)
            _adjacentTiles.emplace_back(neighbour);
    }
}

void Blocker::dispose() {
    SwitchedTile::dispose();
    // A stone may be disposed while it waits, and would otherwise still be run.
    Globals::thread()->removeFromRunList(this);
}

void Blocker::reset() {
    SwitchedTile::reset();
    _killed = false;
    tween::killTweensOf(_pivot);
    _pivot->setY(_activated ? UP_Y : DOWN_Y);
    _pivot->setRotation(0, Rnd::integer(0, 3) * 90, 0);
    updatePassage();
}

void Blocker::kill(Object*) {
    if (_killed) return;
    _killed = true;
    // Bypasses switchTo(), and so the closing sound and the tween: the rubble is placed at once. A
    // stone that is down is broken too, and ignores its plates until reset().
    setActivated(false);
    tween::killTweensOf(_pivot);
    _pivot->setY(0.05);
    _pivot->setRotation(180, Rnd::integer(0, 4) * 90, 0);
    updatePassage();
}

void Blocker::triggerEnter(Visitor* character, ElementVO* triggerTile) {
    if (!_killed) SwitchedTile::triggerEnter(character, triggerTile);
}

void Blocker::triggerLeave(Visitor* character, ElementVO* triggerTile) {
    if (!_killed) SwitchedTile::triggerLeave(character, triggerTile);
}

void Blocker::run(double) {
    if (!_tile->gameObjects.empty()) return;
    // The press was not charged when it was postponed, so its count and overlay change only now. A
    // release costs nothing.
    if (_waitsAfter == Cause::Press) spendPress(_triggerTile);
    switchTo(true);
}

void Blocker::applyState() {
    Sound::playAreaSound(_activated ? Sound::STONEDOOR_OPEN : Sound::STONEDOOR_CLOSE, *_pivot);
    // With its random delay, an earlier move could otherwise start after this one.
    tween::killTweensOf(_pivot);
    tween::to(*_pivot, _activated ? 0.4 : 0.2)
        .set(scene::Y, (_activated ? UP_Y : DOWN_Y) + Rnd::real(-0.05, 0))
        .delay(Rnd::real(0, 0.1))
        .ease(Ease::bounceOut);
    updatePassage();
}

bool Blocker::postpone(Cause cause, ElementVO* triggerTile) {
    // Only a rise can wait. A stone that is up may sink whatever is on its tile.
    if (_activated || _tile->gameObjects.empty()) return false;
    _waitsAfter = cause;
    _triggerTile = triggerTile;
    Globals::thread()->addToRunList(this);
    return true;
}

void Blocker::updatePassage() {
    Globals::thread()->removeFromRunList(this);
    setBlocking(_activated);
    if (_activated) return closeCell();
    reopenCell(*_tile);
    // The margin painted by closeCell() reaches into these cells, so they are restored as well.
    // One that blocks on its own account must stay closed.
    for (const ElementVO* neighbour : _adjacentTiles) {
        if (!neighbour->blocking) reopenCell(*neighbour);
    }
}

}  // namespace game
