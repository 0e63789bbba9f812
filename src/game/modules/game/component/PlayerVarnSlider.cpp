/*
 * Moves a player freely by analog stick. Stick events store a direction and an angle; each update
 * then lets the camera follow, applies hazards, and finally turns the figure and steps the walker.
 * The walker keeps a position of its own, which `move` copies to the figure. Code that moves the
 * figure by other means must therefore write the new place back to the walker.
 */
#include "game/modules/game/component/PlayerVarnSlider.h"

#include "game/Globals.h"
#include "game/model/LevelProxy.h"
#include "game/modules/game/BatchID.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/component/BlobShadow.h"
#include "game/modules/game/component/FootSteps.h"
#include "game/modules/game/component/ParticleHelper.h"
#include "game/modules/game/component/RotationComponent.h"
#include "game/modules/game/component/effect/Minerva.h"
#include "game/modules/game/controls/VarnSlider.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "platform/scene/Camera.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

// The camera's, for each update.
constexpr double FOLLOW_SHARE = 0.2;
// Growth and decay balance at a lag of 0.1 tile (0.00015 / 0.0015). A longer lag zooms out, a
// shorter one lets the zoom sink back. At a steady speed the lag settles at five times the
// distance covered in an update, since the camera makes up a fifth of it each time.
constexpr double ZOOM_PER_LAG = 0.0015;
constexpr double ZOOM_DECAY = 0.00015;
constexpr double MAX_ZOOM = 0.268;

constexpr double TURN_TIME = 0.3;
constexpr double JUMP_TIME = 0.6;

}  // namespace

PlayerVarnSlider::PlayerVarnSlider()
    : SteeredPlayer(make<controlsClass>()),
      _walker(*_levelProxy),
      _cameraPivot(GameModule::instance()->cameraPivot()),
      _zoom(_minZoom) {
    _controls->onBegin().add({this, &PlayerVarnSlider::onBegin});
    _controls->onEnd().add({this, &PlayerVarnSlider::onEnd});
    ParticleHelper::showSparkle(Vec3{0});
}

VarnSlider& PlayerVarnSlider::stick() const {
    // The cast holds because the constructor passes a `controlsClass` to the base.
    return static_cast<VarnSlider&>(*_controls);
}

void PlayerVarnSlider::setPos(int x, int z) {
    SteeredPlayer::setPos(x, z);
    // Without this the next `move` would put him back where the walker last stood.
    _walker.setPosition({x, z});
    _cameraPivot->setPosition(x, _cameraPivot->y(), z);
    _rotationComponent->setRotY(180);
}

void PlayerVarnSlider::onBegin() {
    if (_isDead) return;
    playWalkAnimation();
    _spins.begin(stick().currentDegrees());
}

void PlayerVarnSlider::onDirection(const StickDirection& direction) {
    _dirX = direction.dirX;
    _dirY = direction.dirY;
    _deg = direction.deg;
    if (_isDead) return;
    if (!isSteering()) return playIdleAnimation();
    if (_spins.follow(_deg)) launchMinerva();
}

void PlayerVarnSlider::onEnd() {
    _spins.end();
    _footSteps->stop();
    // `turnTowardsHeading` covers only part of the angle in each update, so on release a tween
    // finishes the turn.
    if (inPlay() && isSteering()) _rotationComponent->rotateYDeg(_deg, TURN_TIME);
}

void PlayerVarnSlider::onUpdate() {
    Player::onUpdate();
    followWithCamera();
    if (inPlay()) sufferHazards();
    // Asked again because the hazards may just have killed him.
    if (inPlay()) {
        move();
    } else if (!_enabled) {
        _footSteps->stop();
    }
}

void PlayerVarnSlider::followWithCamera() {
    Vec3 lag = _cameraPivot->position() - _component->position();
    // Only the lag on the ground counts, so the pivot keeps its own height.
    lag.y = 0;
    _cameraPivot->setPosition(_cameraPivot->position() - FOLLOW_SHARE * lag);
    _zoom = std::min(_zoom + ZOOM_PER_LAG * std::hypot(lag.x, lag.z), MAX_ZOOM);
    _zoom = std::max(_zoom - ZOOM_DECAY, _minZoom);
    _camera->setZoom(_zoom);
}

void PlayerVarnSlider::move() {
    if (isSteering()) {
        _footSteps->start();
        turnTowardsHeading();
    } else if (!_walker.isInWall()) {
        return;
    }
    _walker.step({_dirX, _dirY}, _speed);
    const Point position = _walker.position();
    placeAt(position.x, position.y);
    followTile();
}

// The first frame of a turn that begins anew in every frame. A tween would have to be allocated.
void PlayerVarnSlider::turnTowardsHeading() {
    // At 60 fps this is 1 / 18 of the turn, which quadOut eases to about 0.108. The cap keeps the
    // fraction within the tween's range when the frame rate drops below about 3.3.
    const double share =
        tween::apply(Ease::quadOut, std::min(1 / (TURN_TIME * Globals::fps()), 1.0));
    const double yaw = _rotationComponent->rotY();
    // The tween started by `onEnd` would otherwise compete for the same angle.
    _rotationComponent->stop();
    // The inner remainder picks the shorter way, the outer one keeps the yaw within -180 to 180.
    // From 179 to -161 the difference is 20, not -340; with a share of 0.108 the yaw becomes
    // 181.16, stored as -178.84.
    _rotationComponent->setRotY(std::remainder(yaw + share * std::remainder(_deg - yaw, 360), 360));
}

void PlayerVarnSlider::jumppad(int dirX, int dirY, int targetTileX, int targetTileY) {
    tween::killTweensOf(_jumpPivot);
    _jumpPivot->setY(1.5);
    const ElementVO* landing = startJump(dirX, dirY, targetTileX, targetTileY, JUMP_TIME);
    if (!landing) return;

    tween::delayedCall(0.2 * JUMP_TIME, {this, [] { Sound::play(Sound::JUMP); }});
    tween::to(*_jumpPivot, JUMP_TIME)
        .set(scene::Y, 0)
        .delay(0.35 * JUMP_TIME)
        .ease(Ease::bounceOut);
    // The flight across lasts 0.48 s, while the drop runs from 0.21 s to 0.81 s, so he is already
    // on the landing tile while the bounce plays out.
    tween::to(*_component, 0.8 * JUMP_TIME)
        .set(scene::X, landing->tileX)
        .set(scene::Z, landing->tileY)
        .ease(Ease::linear)
        .onUpdate(this, &PlayerVarnSlider::keepShadowBelow)
        .then(this, &PlayerVarnSlider::endJump);
}

void PlayerVarnSlider::endJump() {
    Sound::play(Sound::STEP1);
    // In this class only `onBegin` starts the walk animation, so idling with the stick still held
    // could leave him gliding in the idle pose.
    if (!stick().touched()) playIdleAnimation();
    land();
    trigger();
}

void PlayerVarnSlider::onTeleportFlight() {
    Sound::play(Sound::TELEPORTER_FLY);
}

void PlayerVarnSlider::onLanded() {
    // Jumps move the figure past the walker, so the walker has to catch up before the next step.
    _walker.setPosition({_component->x(), _component->z()});
}

void PlayerVarnSlider::launchMinerva() {
    const auto minerva = make<Minerva>();
    minerva->setPosition(_component->position() + Vec3{0, 1, 0});
    MeshBatchManager::instance()->getBatch(BatchID::MINERVA)->addChild(minerva);
    minerva->init();
}

}  // namespace game
