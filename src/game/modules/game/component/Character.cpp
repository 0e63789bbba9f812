/*
 * Moves, animates and ends a figure made of a model, its mesh, a rotation pivot and a shadow. The
 * shadow sits in a shared batch and not under the model, so each placement must move both. Falling
 * and being killed both mark the figure dead at once, animate the mesh, and reach `onDie` through
 * `die` only when that tween ends.
 */
#include "game/modules/game/component/Character.h"

#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/model/LevelProxy.h"
#include "game/modules/game/component/BlobShadow.h"
#include "game/modules/game/component/RotationComponent.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace game {

Character::Character(Ref<scene::Node> model)
    : _component(std::move(model)),
      _mesh(&_component->child<scene::Mesh>("mesh")),
      _rotationPivot(&_component->child("rotation")),
      _rotationComponent(make<RotationComponent>(*_rotationPivot)),
      _levelProxy(LevelProxy::instance()) {
    addShadow();
    Globals::scene3D()->onUpdate.add({this, &Character::onUpdate});
}

void Character::dispose() {
    // Update and death listeners go before the parts are taken down, so neither is called on a
    // half-disposed figure.
    Globals::scene3D()->onUpdate.removeAllOf(this);
    onDie.dispose();
    stopMotion();
    _rotationComponent->dispose();
    _shadow->detach();
    _component->detach();
    _currentTile.reset();
    _targetTile.reset();
}

void Character::teleport(ElementVO& targetTile) {
    _currentTile = _targetTile = &targetTile;
    _dirX = _dirY = 0;
    placeAt(targetTile.tileX, targetTile.tileY);
}

void Character::playAnimation(std::string_view name, scene::PlayMode mode, double delay) {
    // A delayed clip becomes the current one only when it starts, so until then a request for the
    // clip now playing is still ignored.
    if (name == _currentAnimationName) return;
    if (delay <= 0) return startAnimation(name, mode);
    // The name is copied because the view may not outlive the delay. The call belongs to this
    // object, so `stopMotion` cancels it.
    tween::delayedCall(
        delay, {this, [this, clip = std::string(name), mode] { startAnimation(clip, mode); }});
}

void Character::falldown() {
    // The model slides to the middle of its tile in 0.2 seconds while the mesh drops for a full
    // second; they are separate nodes, so the two motions add up.
    startFalling();
    tween::to(*_mesh, 1)
        .set(scene::Y, -24)
        .ease(Ease::quartIn)
        .keepOthers()
        .then(this, &Character::die);
}

void Character::kill(Object*) {
    _isDead = true;
    _shadow->setVisible(false);
    tween::to(*_mesh, 0.8)
        .set(scene::Y, 7)
        .ease(Ease::expoOut)
        .keepOthers()
        .then(this, &Character::die);
    // Five full turns, 1800 degrees, in the same 0.8 seconds as the rise.
    tween::to(*_rotationComponent, 0.8).set(ROT_Y, 5 * 360).ease(Ease::expoOut);
}

void Character::die() {
    onDie.trigger(*this);
}

void Character::placeAt(double x, double z) {
    _component->setPosition(x, _component->y(), z);
    _shadow->setPosition(x, _shadow->y(), z);
}

void Character::startFalling() {
    _isDead = true;
    _shadow->setVisible(false);
    // Needs a current tile, so the figure must have been put on one before it falls.
    tween::to(*_component, 0.2)
        .set(scene::X, _currentTile->tileX)
        .set(scene::Z, _currentTile->tileY)
        .ease(Ease::quartOut);
}

void Character::stopMotion() {
    tween::killDelayedCallsOf(this);
    tween::killTweensOf(_component);
    tween::killTweensOf(_mesh);
    tween::killTweensOf(_rotationPivot);
    tween::killTweensOf(_shadow);
    _rotationComponent->stop();
}

void Character::addShadow() {
    _shadow = make<BlobShadow>();
    _shadow->setPosition(_component->x(), framework::Rnd::real(0.1, 0.15), _component->z());
    // The shadow batch must exist before a character is made.
    MeshBatchManager::instance()->getBatch(BlobShadow::NAME)->addChild(_shadow);
}

void Character::startAnimation(std::string_view name, scene::PlayMode mode) {
    constexpr double blendFrames = 7;
    _mesh->gotoAndPlay(name, blendFrames, mode);
    _currentAnimationName = name;
}

}  // namespace game
