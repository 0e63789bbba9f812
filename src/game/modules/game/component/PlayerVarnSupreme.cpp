/*
 * Moves a player tile by tile as a chain of tweens. A new stick direction starts `moveTo`, which
 * tweens to the neighbouring tile and calls itself again at the end, until the direction is
 * cleared or the way is closed and `standStill` ends the chain. Meanwhile each update checks the
 * tile under him and the hazards, so things can happen in the middle of a step.
 */
#include "game/modules/game/component/PlayerVarnSupreme.h"

#include "game/model/LevelProxy.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/component/RotationComponent.h"
#include "game/modules/game/controls/VarnSupreme.h"
#include "platform/scene/Camera.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

constexpr double MAX_ZOOM = 0.275;
constexpr double JUMP_TIME = 0.8;

}  // namespace

PlayerVarnSupreme::PlayerVarnSupreme() : SteeredPlayer(make<controlsClass>()) {
    _component->addChild(GameModule::instance()->cameraPivot());
}

void PlayerVarnSupreme::dispose() {
    // The camera is not his own, and a zoom lasting up to 20 steps' time can outlive him.
    tween::killTweensOf(_camera);
    SteeredPlayer::dispose();
}

void PlayerVarnSupreme::onUpdate() {
    Player::onUpdate();
    if (inPlay()) followTile();
    // `inPlay` is asked anew because following the tile may have changed the answer.
    if (inPlay()) sufferHazards();
}

void PlayerVarnSupreme::onDirection(const StickDirection& direction) {
    if (direction.dirX == 0 && direction.dirY == 0) {
        // At its end `moveTo` finds no neighbour for (0, 0) and stands him still.
        _dirX = _dirY = 0;  // the step under way is finished
        return;
    }
    if (!inPlay()) return;
    // He turns even towards a tile that he cannot enter.
    _rotationComponent->rotateYDeg(direction.deg, 0.5);
    // The chain already goes on this way; starting `moveTo` again would cut the present step
    // short.
    if (direction.dirX == _dirX && direction.dirY == _dirY) return;
    if (!openNeighbour(direction.dirX, direction.dirY)) return;
    _dirX = direction.dirX;
    _dirY = direction.dirY;
    moveTo();
}

const ElementVO* PlayerVarnSupreme::openNeighbour(double dirX, double dirY) const {
    if (dirX == 0 && dirY == 0) return nullptr;
    // Counted from where he is now, even between tiles: heading +1, x = 3.4 leads to tile 4 and x
    // = 3.6 to tile 5.
    const ElementVO* tile = _levelProxy->getTile(roundHalfUp(_component->x() + dirX),
                                                 roundHalfUp(_component->z() + dirY));
    return tile && !tile->blocking && (tile->npcs.empty() || protectionActive()) ? tile : nullptr;
}

void PlayerVarnSupreme::moveTo() {
    if (_isDead) return;
    const ElementVO* next = _enabled ? openNeighbour(_dirX, _dirY) : nullptr;
    if (!next) return standStill();
    playWalkAnimation();
    zoomOut();
    // After a change of direction in mid-step, the old tween must not reach its end and call
    // `moveTo` a second time.
    tween::killTweensOf(_component);
    tween::to(*_component, _moveDuration)
        .set(scene::X, next->tileX)
        .set(scene::Z, next->tileY)
        .ease(currentWeight() ? Ease::sineIn : Ease::linear)
        .onUpdate(this, &PlayerVarnSupreme::keepShadowBelow)
        .then(this, &PlayerVarnSupreme::moveTo);
}

void PlayerVarnSupreme::standStill() {
    // Cleared so that pushing the same direction again counts as new in `onDirection`.
    _dirX = _dirY = 0;
    zoomIn();
    playIdleAnimation();
}

void PlayerVarnSupreme::jumppad(int dirX, int dirY, int targetTileX, int targetTileY) {
    tween::killTweensOf(_rotationPivot);
    _rotationPivot->setY(1);
    const ElementVO* landing = startJump(dirX, dirY, targetTileX, targetTileY, JUMP_TIME);
    if (!landing) return;

    zoomOut(0.1);
    tween::to(*_rotationPivot, JUMP_TIME).set(scene::Y, 0).ease(Ease::bounceOut);
    // Triggers 0.32 s into the jump, half-way through the 0.64 s flight across. He may have died
    // by then.
    tween::delayedCall(0.4 * JUMP_TIME, {this, [this] {
                                             if (!_isDead) trigger();
                                         }});
    tween::to(*_component, 0.8 * JUMP_TIME)
        .set(scene::X, landing->tileX)
        .set(scene::Z, landing->tileY)
        .ease(Ease::quartOut)
        .onUpdate(this, &PlayerVarnSupreme::keepShadowBelow)
        .then(this, &PlayerVarnSupreme::land);
}

void PlayerVarnSupreme::zoomOut(double fac) {
    tween::to(*_camera, _moveDuration * fac).set(scene::ZOOM, MAX_ZOOM).ease(Ease::sineIn);
}

void PlayerVarnSupreme::zoomIn(double fac) {
    tween::to(*_camera, _moveDuration * fac).set(scene::ZOOM, _minZoom).ease(Ease::sineOut);
}

}  // namespace game
