/*
 * Runs a search and pursuit over the tile grid as states, with hooks where subclasses differ. A
 * sighting sets `_targetTile` and `_dir`; after a wait the hunter runs along `_dir` until it
 * arrives, is blocked, breaks off or has spent its budget of tiles. Lingering leads back to a
 * pursuit or into a teleport, whose outcome the subclass decides. `startAtHome` renews the budget,
 * and `falldown` and `kill` set `_isDead` before they change the state, which `exitTeleport`
 * relies on.
 */
#include "game/modules/game/component/creature/Hunter.h"

#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/model/LevelProxy.h"
#include "game/modules/game/ActionTileID.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/actiontile/IActionTile.h"
#include "game/modules/game/component/BlobShadow.h"
#include "game/modules/game/component/FootSteps.h"
#include "game/modules/game/component/ParticleHelper.h"
#include "game/modules/game/component/Player.h"
#include "game/modules/game/component/RotationComponent.h"
#include "game/sound/Sound.h"
#include "platform/tween/Tween.h"

#include <glm/common.hpp>

namespace game {

using framework::Rnd;

namespace {

constexpr double SPEED_FACTOR = 0.6;
constexpr int STEP_SOUND_GAP = 500;

}  // namespace

const NPC::State Hunter::STATE_WAIT{"wait", &Hunter::enterWait, &Hunter::lookAround};
const NPC::State Hunter::STATE_WAIT_BEFORE_PURSUIT{
    "waitBeforePursuit", &Hunter::enterWaitBeforePursuit, &Hunter::waitBeforePursuit};
const NPC::State Hunter::STATE_WALK_TO_TARGETPOINT{"pursue", &Hunter::enterPursuit, &Hunter::pursue,
                                                   &Hunter::exitPursuit};
const NPC::State Hunter::STATE_WAIT_AT_BLOCKER{"waitAtBlocker", &Hunter::standIdle,
                                               &Hunter::waitAtBlocker};
const NPC::State Hunter::STATE_WAIT_BEFORE_WALK_BACK{"linger", &Hunter::enterLingering,
                                                     &Hunter::linger, &Hunter::onDoneLingering};
const NPC::State Hunter::STATE_TELEPORT_BACK{"teleport", &Hunter::enterTeleport, &Hunter::teleport,
                                             &Hunter::exitTeleport};
const NPC::State Hunter::STATE_FALLDOWN{.name = "dead"};

Hunter::Hunter(Ref<scene::Node> model, std::span<const Clip> clips, NPCVO& vo,
               std::vector<std::string_view> stepSounds)
    : NPC(std::move(model), clips, &vo),
      _footSteps(make<FootSteps>(std::move(stepSounds), STEP_SOUND_GAP, _component)) {
    _moveSpeed *= SPEED_FACTOR;
}

void Hunter::init(double x, double z, ExtraVO* extra) {
    NPC::init(x, z, extra);
    _targetTile = _startTile;
}

void Hunter::startAtHome() {
    appearAtHome();
    GameModule::instance()->addToKillables(this);
    occupy(_startTile);
    // `enterWait` stands it on `_targetTile`, so an old target would pull it away from home.
    _targetTile = _startTile;
    _tilesWalked = 0;
    face({0, -1}, 0);
    _dir = direction(Rnd::integer(0, 4));
    // Comes last, because the old state's exit runs at once: a teleport cut short then ends with
    // the hunter already home and alive.
    changeState(STATE_WAIT, true);
}

void Hunter::run(double dt) {
    NPC::run(dt);
    if (everyTicks(5) && !_isDead) testFloor();
}

void Hunter::testFloor() {
    const ElementVO* tile = _levelProxy->getTile(_tileX, _tileY);
    if (!tile || !tile->actionTile) return;
    if (tile->actionTile->isFalldown()) {
        onFloorGone();
    } else if (tile->id == ActionTileID::SPIKE_TRAP_INTERVAL && tile->actionTile->activated()) {
        onSpikes();
    }
}

void Hunter::occupy(ElementVO* tile) {
    if (_currentTile) _currentTile->gameObjects.remove(this);
    _currentTile = tile;
    if (_currentTile) _currentTile->gameObjects.put(this, this);
}

// Searching

ElementVO* Hunter::goalFor(ElementVO& tile, Direction, int) {
    return playerIsOn(tile) && !_player->camouflageActive() ? &tile : nullptr;
}

std::optional<Hunter::Sighting> Hunter::searchPlayer() {
    for (int index = 0; index < 4; ++index) {
        const Direction along = direction(index);
        // Its own tile is left out, and a wall ends the line: with `attackTiles` 5 and a blocking
        // tile three steps off, only steps 1 and 2 are tried. The first direction with a goal
        // wins, even if another holds a nearer one.
        for (int steps = 1; steps <= _vo->properties.attackTiles; ++steps) {
            ElementVO* tile = tileAhead(along, steps);
            if (!tile || tile->blocking) break;
            if (ElementVO* goal = goalFor(*tile, along, steps)) return Sighting{goal, along};
        }
    }
    return std::nullopt;
}

bool Hunter::spot() {
    // False may also mean that this was no tick for searching; target and direction then stay as
    // they were.
    const auto sighting = everyTicks(3) ? searchPlayer() : std::nullopt;
    if (!sighting) return false;
    _targetTile = sighting->tile;
    _dir = sighting->direction;
    return true;
}

void Hunter::enterWait() {
    standOn(*_targetTile);
    standIdle();
    turnTo(_dir);
}

void Hunter::lookAround() {
    // Turning does not narrow the search: `spot` looks along all four lines, whichever way it
    // faces.
    if (deadlinePassed()) turnTo(direction(Rnd::integer(0, 4)));
    if (spot()) changeState(STATE_WAIT_BEFORE_PURSUIT);
}

void Hunter::turnTo(Direction towards) {
    _dir = towards;
    face(_dir);
    setDeadline(Rnd::integer(2000, 4000));
    onLook();
}

void Hunter::standIdle() {
    playClip("idle", BLEND_FRAMES * Globals::fpsFac());
}

void Hunter::enterWaitBeforePursuit() {
    setDeadline(_vo->waitTimeBeforePursuit * 1000);
    face(_dir);
    standIdle();
    onLook();
    onSpotted();
}

void Hunter::waitBeforePursuit() {
    if (breakOff()) return;
    if (deadlinePassed()) {
        changeState(STATE_WALK_TO_TARGETPOINT);
    } else {
        // The result does not matter: prey that moves shifts the target, while prey lost from
        // sight leaves the last target to run to.
        spot();
    }
}

// Pursuing

void Hunter::enterPursuit() {
    // The prey may have changed lines during the wait.
    face(_dir);
    playClip("run", BLEND_FRAMES * Globals::fpsFac());
    _footSteps->start();
}

void Hunter::pursue() {
    // `_tileX` and `_tileY` date from the end of the last tick. With `pursuitTiles` 6, the run
    // ends on entering the sixth new tile, before arrival is even tested.
    if (ElementVO* tile = _levelProxy->getTile(_tileX, _tileY); tile != _currentTile) {
        occupy(tile);
        ++_tilesWalked;
        if (!hasBudget()) return changeState(STATE_WAIT_BEFORE_WALK_BACK);
    }
    if (breakOff()) return;
    if (hasReachedTarget()) {
        standOn(*_targetTile);
        return onArrived();
    }
    // Has to precede the test for blockers and the step, since a new target changes the direction
    // and the way left.
    lookAhead();
    if (isBlocked()) return changeState(STATE_WAIT_AT_BLOCKER);
    advance(wayLeft());
    onLook();
}

void Hunter::exitPursuit() {
    _nextTile.reset();
    _footSteps->stop();
}

bool Hunter::hasReachedTarget() const {
    if (hasArrivedAt(*_targetTile)) return true;
    // A goal chosen on the way, such as the tile before a decoy, may be the one that it is
    // already half across.
    const bool isUnderIt = _targetTile->tileX == _tileX && _targetTile->tileY == _tileY;
    // With the target at x 5 and the hunter at 5.2 running towards +x, it rounds to tile 5 while
    // `wayTo` gives -0.2. That counts as reached, and `pursue` sets it back to 5.
    return isUnderIt && wayTo({_tileX, _tileY}) < 0;
}

double Hunter::wayLeft() const {
    // With its target behind it, it runs on until its budget is spent or the way is shut.
    const double way = wayTo({_targetTile->tileX, _targetTile->tileY});
    return way < 0 ? UNLIMITED : way;
}

bool Hunter::isBlocked() const {
    const ElementVO* tile = probe(wayLeft());
    return !tile || tile->blocking;
}

void Hunter::headFor(ElementVO& tile) {
    _targetTile = &tile;
    // From (4, 7) to (4, 3), the offset (0, -4) becomes (0, -1). A tile off its lines would give a
    // diagonal, and its own tile gives zero, which keeps the old direction.
    const Direction towards = glm::sign(Direction{tile.tileX - _tileX, tile.tileY - _tileY});
    if (towards == Direction{0}) return;
    _dir = towards;
    face(_dir);
}

void Hunter::waitAtBlocker() {
    if (everyTicks(25) && !isBlocked()) changeState(STATE_WALK_TO_TARGETPOINT);
}

// Giving up

void Hunter::enterLingering() {
    setDeadline(4000);
    onLingering();
}

void Hunter::linger() {
    // The budget is asked before `spot`, which would already alter target and direction. Once
    // spent, it leaves only the teleport.
    if (deadlinePassed()) {
        changeState(STATE_TELEPORT_BACK);
    } else if (hasBudget() && spot()) {
        changeState(STATE_WAIT_BEFORE_PURSUIT);
    }
}

void Hunter::enterTeleport() {
    ParticleHelper::showSparkle(groundPosition());
    Sound::playAreaSound(Sound::TELEPORTER, *_component);
    setVisible(false);
    setDeadline(300);
    onTeleporting();
}

void Hunter::teleport() {
    // Called again on every tick until `onTeleported` changes the state or takes it off the run
    // list.
    if (deadlinePassed()) onTeleported();
}

void Hunter::exitTeleport() {
    if (_isDead) return;
    // Whatever cuts a teleport short must not leave it unseen.
    setVisible(true);
    ParticleHelper::showSparkle(groundPosition());
}

// Dying

void Hunter::falldown(Callback onDrop) {
    GameModule::instance()->removeFromKillables(this);
    // Dead from the start of the fall, which keeps `testFloor` from beginning another, though it
    // stays in its tile's registry until `die` runs after about 0.7 seconds.
    _isDead = true;
    _shadow->setVisible(false);
    _component->gotoAndPlay("falldown", 10 * Globals::fpsFac(), scene::PlayMode::Once);
    tween::to(*_component, 0.2).set(scene::X, _tileX).set(scene::Z, _tileY);
    tween::to(*_component, 0.5)
        .delay(0.2)
        .set(scene::Y, -10)
        .ease(Ease::quartIn)
        .onStart(std::move(onDrop))
        .then(this, [this] { die(); });
    // This state has no work, so no step competes with the tweens. The change also runs the old
    // state's exit, which stops the footsteps of a pursuit.
    changeState(STATE_FALLDOWN);
}

void Hunter::spiked() {
    GameModule::instance()->removeFromKillables(this);
    kill();
}

void Hunter::kill(Object*) {
    if (_isDead) return;
    const Ref<Hunter> self = this;
    die(true);
    changeState(STATE_FALLDOWN);
}

void Hunter::die(bool showParticles) {
    if (showParticles) ParticleHelper::showBurst(groundPosition());
    _isDead = true;
    occupy(nullptr);
    vanish();
}

void Hunter::dispose() {
    const Ref<Hunter> self = this;
    die();
    // `NPC::dispose` sets the state without running an exit, so `exitPursuit` will not stop these.
    _footSteps->dispose();
    NPC::dispose();
}

}  // namespace game
