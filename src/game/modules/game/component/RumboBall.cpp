/*
 * Runs a ball from its resting place through a wind-up and a roll to a fall or a bounce. `trigger`
 * plans the whole roll as one tween to the first gap, and the update loop spins the ball, kills
 * what it touches and works the tiles it meets. A blocking tile cuts the tween short. Both ways
 * out set `_ended`, which stops the collisions, and lead to `end`, which hides the ball and tells
 * the listeners. `reset` makes it ready again.
 */
#include "game/modules/game/component/RumboBall.h"

#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/LevelProxy.h"
#include "game/modules/game/ActionTileID.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/actiontile/SpikeIntervalTrap.h"
#include "game/modules/game/component/FogGlow.h"
#include "game/modules/game/component/Player.h"
#include "game/sound/AreaSoundLoop.h"
#include "game/sound/Sound.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

using framework::Core;

constexpr double RADIUS = 0.5;
constexpr double SPIN = 15;
constexpr int LONGEST_ROLL = 49;  // cells
constexpr double WIND_UP = 0.1;   // seconds from the press to the roll
constexpr std::array LEVEL_ENDS{Notification::LEVEL_COMPLETED, Notification::PLAYER_DIED};

ElementVO* tileAt(double x, double z) {
    return LevelProxy::instance()->getTile(roundHalfUp(x), roundHalfUp(z));
}

}  // namespace

RumboBall::RumboBall(ElementVO& tile)
    : _tile(&tile),
      _sound(make<AreaSoundLoop>(Sound::ROLLING_STONE, *this)),
      _fogGlow(make<FogGlow>(this, Globals::stageWidth() * 0.15, 20)),
      _rotationSpeed(SPIN) {
    GameModule::instance()->addToGameObjects(this);
    for (const auto name : LEVEL_ENDS)
        Core::getInstance()->addNotificationListener(name, {this, &RumboBall::disarm});
}

void RumboBall::dispose() {
    // Keeps the ball alive to the last line, even if the lists it leaves held the last reference.
    const Ref<RumboBall> self = this;
    for (const auto name : LEVEL_ENDS)
        Core::getInstance()->removeNotificationListener(name, {this, &RumboBall::disarm});
    halt();
    _sound->dispose();
    onEnd.dispose();
    GameModule::instance()->removeFromGameObjects(this);
    Node::dispose();
}

void RumboBall::reset() {
    halt();
    _ended = _removed = false;
    setCurrentTile(_tile);
    // Rises from below and comes to rest sunk in the floor at -0.35, at reduced size until the
    // roll starts.
    setPosition(_tile->tileX, -2, _tile->tileY);
    setScale(0.65);
    setRotation(0, 0, 0);
    setVisible(true);
    tween::to(*this, 1).set(scene::Y, -0.35).ease(Ease::bounceOut);
}

void RumboBall::trigger(int direction, double timePerTile) {
    const auto [dx, dy] = Globals::getDirs(direction);
    _dirX = dx;
    _dirY = dy;
    _timePerTile = timePerTile;
    _rotationSpeed = SPIN * timePerTile;
    // Needs the direction set above.
    const int distance = distanceToGap();

    Sound::playAreaSound(Sound::TORCH_USE, *this);
    Sound::playAreaSound(Sound::TRAP_SPIKES_OUT, *this);
    // The hop: up towards 3 in 0.3 s, while the second tween takes over from 0.2 s and has the
    // ball down at 0.7 s, its centre one radius above the floor. The roll starts during the hop,
    // at 0.1 s.
    tween::to(*this, 0.3).set(scene::Y, 3).ease(Ease::quartOut);
    tween::to(*this, 0.5).set(scene::Y, RADIUS).delay(0.2).ease(Ease::bounceOut);
    _roll = tween::to(*this, (distance + 1) * timePerTile)
                .set(scene::X, _tile->tileX + distance * dx)
                .set(scene::Z, _tile->tileY + distance * dy)
                .delay(WIND_UP)
                .ease(Ease::linear)
                .onStart(this, &RumboBall::startRolling)
                .then(this, &RumboBall::fall);
    _sound->start();
    _fogGlow->show(true);
}

void RumboBall::spin(scene::Node& node, double dt) const {
    // Also turns the figure stuck to the ball, so both keep the same pace. The direction scales
    // the angle, so the spin dies away as `bounceBack` fades the direction to 0.
    const double degrees = _rotationSpeed * dt * Globals::fpsFac();
    node.rotateZ(-_dirX * degrees);
    node.rotateX(_dirY * degrees);
}

int RumboBall::distanceToGap() const {
    int distance = 1;
    // With tiles at 1, 2 and 3 and none at 4 the result is 4, so the roll ends over the gap
    // itself. Blocking tiles count as floor here. If there is no gap up to cell 48, the result is
    // 49 without that cell being looked at.
    while (distance < LONGEST_ROLL &&
           tileAt(_tile->tileX + distance * _dirX, _tile->tileY + distance * _dirY))
        ++distance;
    return distance;
}

void RumboBall::startRolling() {
    setScale(1);
    // Hooked up only now, so the ball hits nothing during the wind-up.
    Globals::scene3D()->onUpdate.add({this, &RumboBall::onUpdate});
}

void RumboBall::onUpdate() {
    if (Globals::isPaused()) return;
    spin(*this, Globals::thread()->currentDelta());
    ++_tick;
    // A falling or bouncing ball still spins but no longer kills or works tiles.
    if (_ended) return;
    if (_tick % 2 == 0) hitKillables();
    // Looks at the front edge, not the centre: rolling towards +x, the ball meets tile 4 at x =
    // 3.5 - 0.5 = 3, just as its edge touches that tile.
    if (ElementVO* leading = tileAt(x() + RADIUS * _dirX, z() + RADIUS * _dirY)) rollOnto(*leading);
}

void RumboBall::hitKillables() {
    const std::vector<Ref<IKillable>>& killables = GameModule::instance()->killables();
    // By index: a victim may leave the list.
    for (std::size_t i = 0; i < killables.size(); ++i) {
        // Holds the victim while `kill` runs, in case the list had the last reference.
        const Ref<IKillable> victim = killables[i];
        const auto* player = dynamic_cast<Player*>(victim.get());
        // `Player::kill` wards off only beams and spikes, so protection against the ball has to be
        // checked here.
        if (victim->isDead() || (player && player->protectionActive())) continue;
        if (Globals::radialCollision(*victim->component(), victim->radius(), *this, RADIUS))
            victim->kill(this);
    }
}

void RumboBall::rollOnto(ElementVO& tile) {
    // Linked tiles are triggered once on entry; spikes and obstacles are checked on every update.
    if (&tile != _currentTile) {
        setCurrentTile(&tile);
        for (const ElementVO* linked : tile.links) {
            if (linked->actionTile) linked->actionTile->triggerEnter(nullptr);
        }
    }
    if (auto* spikes = dynamic_cast<SpikeIntervalTrap*>(tile.actionTile.get())) spikes->kill();
    if (tile.blocking && tile.id != ActionTileID::RUMBO_BALLS) bounceBack();
}

void RumboBall::setCurrentTile(ElementVO* tile) {
    // The ball is listed on one tile at a time, and null takes it off the floor altogether.
    if (_currentTile) _currentTile->gameObjects.remove(this);
    _currentTile = tile;
    if (tile) tile->gameObjects.put(this, this);
}

void RumboBall::bounceBack() {
    _ended = true;
    _dirX = -_dirX;
    _dirY = -_dirY;
    // Otherwise the roll would carry on through the obstacle and end in `fall`.
    _roll->kill();
    setCurrentTile(nullptr);
    // The direction is already reversed: a ball that came along +x moves back 0.2 tile towards -x,
    // spinning backwards ever more slowly.
    tween::to(*this, 0.6)
        .by(scene::X, 0.2 * _dirX)
        .by(scene::Z, 0.2 * _dirY)
        .set(tween::field<&RumboBall::_dirX>, 0)
        .set(tween::field<&RumboBall::_dirY>, 0)
        .ease(Ease::quartOut)
        .then(this, &RumboBall::end);
}

void RumboBall::fall() {
    _ended = true;
    _fogGlow->show(false);
    Sound::playAreaSound(Sound::FALL_DOWN, *this);
    // The ball drifts one cell further as it drops only if that cell is empty too; otherwise it
    // drops straight down, clear of the floor beyond.
    if (!tileAt(x() + _dirX, z() + _dirY)) {
        tween::to(*this, 2 * _timePerTile)
            .by(scene::X, _dirX)
            .by(scene::Z, _dirY)
            .ease(Ease::sineOut);
    }
    tween::to(*this, 1).set(scene::Y, -10).ease(Ease::sineIn).then(this, &RumboBall::end);
}

void RumboBall::end() {
    halt();
    _removed = true;
    setVisible(false);
    // Comes last, so listeners find the ball already halted and hidden.
    onEnd.trigger(*this);
}

void RumboBall::halt() {
    // Also drops the pending calls to `startRolling`, `fall` and `end`, so none of them reaches a
    // ball that was reset or disposed of.
    tween::killTweensOf(this);
    Globals::scene3D()->onUpdate.remove({this, &RumboBall::onUpdate});
    _roll.reset();
    _sound->stop();
    _fogGlow->show(false);
    setCurrentTile(nullptr);
}

}  // namespace game
