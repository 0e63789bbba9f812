/*
 * Patrols outward from a home tile and back: it waits, picks the next arm, walks out, waits and
 * returns, each stage a state that NPC executes once per tick. `_currentDir` names the arm whose
 * length and wait hold for the whole round, while `_dir` is the way it walks and is reversed at
 * the far end. A torch ahead interrupts either walk, which later resumes through `_lastState`.
 * Touching the player leads to the fight, a torch hit to burning and `die`, and `reset` brings it
 * home again.
 */
#include "game/modules/game/component/creature/FatMummy.h"

#include "framework/mvc/core/Core.h"
#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/AssetsProxy.h"
#include "game/model/LevelProxy.h"
#include "game/modules/game/component/ParticleHelper.h"
#include "game/modules/game/component/Player.h"
#include "game/sound/AreaSoundLoop.h"
#include "game/sound/Sound.h"
#include "platform/runtime/System.h"

namespace game {

using framework::Core;
using framework::Rnd;

namespace {

constexpr NPC::Clip CLIPS[]{
    {"run", 0, 33}, {"idle", 34, 124}, {"burn", 125, 133}, {"fight", 134, 174}};
/// What rounding may leave of a way that has been walked to its end.
constexpr double HAIR = 1e-4;

}  // namespace

const NPC::State FatMummy::STATE_WAIT_AT_STARTPOINT{"waitAtStart", &FatMummy::enterWaitAtStart,
                                                    &FatMummy::waitAtStart};
const NPC::State FatMummy::STATE_WALK_TO_WAYPOINT{"walkOut", &FatMummy::playRun,
                                                  &FatMummy::walkOut};
const NPC::State FatMummy::STATE_WAIT_AT_WAYPOINT{"waitAtWaypoint", &FatMummy::enterWaitAtWaypoint,
                                                  &FatMummy::waitAtWaypoint};
const NPC::State FatMummy::STATE_WALK_TO_STARTPOINT{"walkBack", &FatMummy::playRun,
                                                    &FatMummy::walkBack};
const NPC::State FatMummy::STATE_WAIT_AT_TORCH{"waitAtTorch", &FatMummy::playIdle,
                                               &FatMummy::waitAtTorch};
const NPC::State FatMummy::STATE_HIT_BY_TORCH{"burn", &FatMummy::enterBurning, &FatMummy::burn};
const NPC::State FatMummy::STATE_FIGHTING{"fight", &FatMummy::enterFight, &FatMummy::fight};

FatMummy::FatMummy(NPCVO& extra)
    : NPC(AssetsProxy::instance()->getFatMummy(), CLIPS, &extra),
      _blaze(*_component),
      _babble(make<AreaSoundLoop>(Sound::MUMMY_THICK_BABBLE, *_component)) {
    _component->setFrameSpeed(Globals::fpsFac());
    // The listener refers to `this`, so `dispose` has to take it off again.
    Core::getInstance()->addNotificationListener(Notification::PLAYER_DIED,
                                                 {this, &FatMummy::onPlayerDied});
}

void FatMummy::reset() {
    appearAtHome();
    _blaze.putOut();
    _babble->start();
    // One step back, so that the first arm it chooses is the starting one.
    _currentDir = wrapDirection(_vo->properties.startDir - _vo->properties.turnDir);
    // Forced, because it may already be waiting at home, and the entry work must run again to
    // choose an arm.
    changeState(STATE_WAIT_AT_STARTPOINT, true);
}

void FatMummy::run(double dt) {
    // Comes before `NPC::run`, which then executes `enterFight` within the same tick.
    if (catchPlayer()) changeState(STATE_FIGHTING);
    animateOnlyInView();
    NPC::run(dt);
}

void FatMummy::animateOnlyInView() {
    const bool inView = _mesh->inView();
    if (inView == _component->isPlaying()) return;
    if (inView) {
        _component->play();
    } else {
        _component->stop();
    }
}

void FatMummy::hitByTorch(const TorchVO&) {
    changeState(STATE_HIT_BY_TORCH);
}

void FatMummy::onPlayerDied() {
    _babble->stop();
    changeState(STATE_NIX);
}

void FatMummy::dispose() {
    const Ref<FatMummy> self = this;
    Core::getInstance()->removeNotificationListener(Notification::PLAYER_DIED,
                                                    {this, &FatMummy::onPlayerDied});
    die();
    _blaze.dispose();
    _babble->dispose();
    NPC::dispose();
}

// The patrol

void FatMummy::chooseNextArm() {
    // Passes over arms without length or without a tile next to home: from arm 0 with `turnDir` 1,
    // a zero length on arm 1 leads on to arm 2. If none will do, the wait goes ahead all the same,
    // and `walkOut` then finds no way or no tile and goes straight to the waypoint wait.
    for (int tries = 0; tries < 4; ++tries) {
        _currentDir = wrapDirection(_currentDir + _vo->properties.turnDir);
        if (arm().tiles == 0) continue;
        _dir = direction(_currentDir);
        if (tileAhead(_dir, 1)) return;
    }
}

void FatMummy::beginWait() {
    setDeadline(arm().wait * 1000);
    face(_dir);
    playIdle();
}

void FatMummy::enterWaitAtStart() {
    // Must come first, since `chooseNextArm` looks at the tiles around `_tileX` and `_tileY`. It
    // also takes the mummy home when the way back was shut.
    standOn(*_startTile);
    chooseNextArm();
    beginWait();
}

void FatMummy::waitAtStart() {
    if (deadlinePassed()) changeState(STATE_WALK_TO_WAYPOINT);
}

void FatMummy::walkOut() {
    // With 3 tiles to go and 2.98 walked, 0.02 is left, and `advance` steps no further than that.
    // Without the slack of `HAIR`, a rest too small to shift the position could hold it in this
    // state.
    const double wayLeft = arm().tiles - distanceTo(*_startTile);
    if (wayLeft <= HAIR) return changeState(STATE_WAIT_AT_WAYPOINT);
    walk(wayLeft, STATE_WAIT_AT_WAYPOINT);
}

void FatMummy::enterWaitAtWaypoint() {
    _dir = -_dir;
    beginWait();
}

void FatMummy::waitAtWaypoint() {
    if (deadlinePassed()) changeState(STATE_WALK_TO_STARTPOINT);
}

void FatMummy::walkBack() {
    if (hasArrivedAt(*_startTile)) return changeState(STATE_WAIT_AT_STARTPOINT);
    walk(distanceTo(*_startTile), STATE_WAIT_AT_STARTPOINT);
}

void FatMummy::walk(double wayLeft, const State& whenBlocked) {
    const ElementVO* tile = probe(wayLeft);
    if (!tile || tile->blocking) {
        changeState(whenBlocked);
    } else if (!tile->torches.empty()) {
        changeState(STATE_WAIT_AT_TORCH);
    } else {
        advance(wayLeft);
    }
}

void FatMummy::waitAtTorch() {
    if (!everyTicks(25)) return;
    const ElementVO* tile = probe();
    // `_lastState` is the walk that met the torch, so it goes on in the same direction.
    if (tile && tile->torches.empty()) changeState(*_lastState);
}

// Its own end, and its victim's

void FatMummy::enterBurning() {
    playClip("burn");
    _blaze.light(Rnd::real(0.5, 0.8));
    _blaze.flicker(0);
    setDeadline(Rnd::integer(800, 1000));
    _spin = Rnd::real(4, 8);
    _spin *= Rnd::sign();
    cry();
}

void FatMummy::burn() {
    _blaze.flicker(1.5);
    _component->rotateY(_spin);
    if (deadlinePassed()) {
        // Sound and burst take their place from the component, so they precede `die`, which
        // detaches it. The state stays as it is; leaving the run list is what ends the calls to
        // `burn`.
        Sound::playAreaSound(Sound::MUMMY_EXPLODE, *_component);
        ParticleHelper::showBurst(groundPosition());
        die();
    } else if (runtime::now() > _nextCry) {
        cry();
    }
}

void FatMummy::cry() {
    Sound::playAreaSound(Sound::MUMMY_THICK_BURN, *_component);
    // Needs a time of its own, since the shared deadline already measures the burning.
    _nextCry = runtime::now() + Rnd::integer(200, 400);
}

void FatMummy::die() {
    _isDead = true;
    _babble->stop();
    _blaze.putOut();
    vanish();
}

void FatMummy::enterFight() {
    _brawl.begin(*_component, *_player->component());
    // The component stays where it is; this brings the shadow to the same spot.
    moveTo(_component->x(), _component->z());
    Sound::play(Sound::MUMMY_THICK_BURN, 2);
}

}  // namespace game
