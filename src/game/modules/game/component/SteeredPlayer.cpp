/*
 * Moves the player from tile to tile, on foot and through the air. On foot, followTile rounds his
 * position to a cell and reports a change through trigger. A flight begins with takeOff, which
 * takes away control, and its landing tile becomes current while he is still in the air. The
 * flight ends with land, which restores control, and then trigger, which reports the tile;
 * endTeleport calls both, while startJump calls neither.
 */
#include "game/modules/game/component/SteeredPlayer.h"

#include "game/Globals.h"
#include "game/model/LevelProxy.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/actiontile/BirdTrap.h"
#include "game/modules/game/component/BlobShadow.h"
#include "game/modules/game/component/FootSteps.h"
#include "game/modules/game/component/ParticleHelper.h"
#include "game/modules/game/component/RotationComponent.h"
#include "game/sound/Sound.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

constexpr double TELEPORT_TIME = 0.2;

int sign(int value) {
    return (value > 0) - (value < 0);
}

void sparkleOn(const ElementVO& tile) {
    ParticleHelper::showSparkle({tile.tileX, 0, tile.tileY});
}

}  // namespace

SteeredPlayer::SteeredPlayer(Ref<IControls> controls)
    : Player(std::move(controls)),
      _camera(&Globals::scene3D()->camera()),
      _minZoom(_camera->zoom()) {
    GameModule::instance()->addToKillables(this);
    _controls->onDirection().add({this, &SteeredPlayer::onDirection});
}

// Old and current tile become the same one, so no crossing is pending. The cell must hold a tile,
// because followTile and sufferHazards use the current one without a null check.
void SteeredPlayer::setPos(int x, int z) {
    _isJumping = false;
    _dirX = _dirY = 0;
    _moveDirX = _moveDirY = 0;
    _currentTile = _oldTile = _levelProxy->getTile(x, z);
    _component->setY(0);
    _jumpPivot->setY(0);
    _rotationPivot->setY(0);
    _mesh->setY(0);
    placeAt(x, z);
    _shadow->setVisible(true);
    playIdleAnimation();
}

// The wish is stored as well as applied, since land passes the stored value back in here.
// Disabling him in mid-flight therefore lasts beyond the landing.
void SteeredPlayer::setEnabled(bool enabled) {
    _enabledOnLanding = enabled;
    Player::setEnabled(enabled);
}

bool SteeredPlayer::inPlay() const {
    return !_isDead && _enabled && !Globals::isPaused();
}

void SteeredPlayer::followTile() {
    // Tiles are centred on whole coordinates: at x = 2.4 he is on column 2, at 2.6 on column 3.
    ElementVO* tile =
        _levelProxy->getTile(roundHalfUp(_component->x()), roundHalfUp(_component->z()));
    // Over a gap there is no tile, and the last one stays current.
    if (!tile || tile == _currentTile) return;
    // Worked out before setCurrentTile replaces the tile they are measured from. A step from (3,
    // 4) to (4, 4) gives (1, 0).
    _moveDirX = sign(tile->tileX - _currentTile->tileX);
    _moveDirY = sign(tile->tileY - _currentTile->tileY);
    setCurrentTile(*tile);
    trigger();
}

void SteeredPlayer::sufferHazards() {
    IActionTile* trap = _currentTile->actionTile;
    if (trap && trap->isKilling()) kill(trap);
    for (const auto& entry : _currentTile->gameObjects) {
        if (auto* bird = dynamic_cast<BirdTrap*>(entry.second.get())) return kill(bird);
    }
}

ElementVO* SteeredPlayer::startJump(int dirX, int dirY, int targetTileX, int targetTileY,
                                    double duration) {
    takeOff();
    playWalkAnimation();
    ElementVO* landing = _levelProxy->getTile(targetTileX, targetTileY);
    if (!landing) {
        fallTowards(targetTileX, targetTileY, duration, Ease::quartOut);
        return nullptr;
    }
    // A blocking target makes him land one cell short: aimed at (5, 3) along (1, 0), he gets (4,
    // 3).
    if (landing->blocking) landing = _levelProxy->getTile(targetTileX - dirX, targetTileY - dirY);
    if (!landing) {
        // No tile lies before the obstacle either, so he drops at its near edge, here x = 4.5, and
        // gets there in 0.7 of the time.
        fallTowards(targetTileX - 0.5 * dirX, targetTileY - 0.5 * dirY, 0.7 * duration,
                    Ease::bounceOut);
        return nullptr;
    }
    _targetTile = landing;
    setCurrentTile(*landing);
    // With x as the first argument the angle counts from +z: (0, 1) gives 0 degrees and (1, 0)
    // gives 90.
    _rotationComponent->rotateYDeg(toDegrees(std::atan2(dirX, dirY)), 0.25);
    return landing;
}

void SteeredPlayer::teleport(ElementVO& tile) {
    takeOff();
    _mesh->setY(0);
    _rotationPivot->setY(0);
    _shadow->setVisible(false);
    if (tile.blocking) {
        const double shortX = _currentTile->tileX < tile.tileX ? 0.5 : -0.5;
        const double shortZ = _currentTile->tileY < tile.tileY ? 0.5 : -0.5;
        return fallTowards(tile.tileX + shortX, tile.tileY + shortZ, 0.7 * TELEPORT_TIME,
                           Ease::bounceOut);
    }
    _mesh->setVisible(false);
    sparkleOn(*_currentTile);
    _targetTile = &tile;
    setCurrentTile(tile);
    // The flight takes 0.16 s after a wait of 0.3 s, with the model hidden throughout.
    tween::to(*_component, 0.8 * TELEPORT_TIME)
        .set(scene::X, tile.tileX)
        .set(scene::Z, tile.tileY)
        .delay(0.3)
        .ease(Ease::quartOut)
        .onStart(this, &SteeredPlayer::onTeleportFlight)
        .then(this, &SteeredPlayer::endTeleport);
}

void SteeredPlayer::endTeleport() {
    placeAt(_currentTile->tileX, _currentTile->tileY);
    _mesh->setVisible(true);
    _shadow->setVisible(true);
    Sound::play(Sound::TELEPORTER);
    sparkleOn(*_currentTile);
    // Landing has to come before trigger. The tile may start another flight, and land would then
    // end that one.
    land();
    trigger();
}

void SteeredPlayer::takeOff() {
    // In a chain of flights only the first take-off may save this. A later one would save the
    // false that was set below, and he would never regain control.
    if (!_isJumping) _enabledOnLanding = _enabled;
    _isJumping = true;
    Player::setEnabled(false);
    tween::killTweensOf(_component);
    tween::killTweensOf(_shadow);
    _footSteps->stop();
}

void SteeredPlayer::land() {
    _isJumping = false;
    setEnabled(_enabledOnLanding);
    onLanded();
}

void SteeredPlayer::trigger() {
    // Entering may start another flight, which changes both.
    ElementVO& left = *_oldTile;
    ElementVO& entered = *_currentTile;
    GameModule::instance()->tileLeft(left, this);
    GameModule::instance()->tileEntered(entered, *this);
}

void SteeredPlayer::setCurrentTile(ElementVO& tile) {
    _oldTile = _currentTile;
    _currentTile = &tile;
}

void SteeredPlayer::fallTowards(double x, double z, double duration, Ease ease) {
    falldown();
    // Clears the component's tweens before the drift starts, so that nothing else pulls at x and
    // z.
    tween::killTweensOf(_component);
    tween::to(*_component, duration).set(scene::X, x).set(scene::Z, z).ease(ease);
}

}  // namespace game
