/*
 * Adds to the hunt of `Hunter` what sets this mummy apart: burning, falling for a decoy and
 * brawling with its victim. `run` first settles what has changed since the last frame, the
 * player's touch and the decoy's end, and then lets the base class tick the state. `goalFor`
 * records a decoy in `_smallMummyTile`, which `lookAhead`, `onArrived` and the love state then go
 * by. Frame speed, flames and hearts outlive a single clip, so whatever switches them on has a
 * counterpart that switches them off.
 */
#include "game/modules/game/component/creature/ThinMummy.h"

#include "framework/mvc/core/Core.h"
#include "framework/utils/Rnd.h"
#include "game/Notification.h"
#include "game/model/AssetsProxy.h"
#include "game/model/vo/ElementVO.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/component/Player.h"
#include "game/modules/game/component/creature/SmallMummy.h"
#include "game/sound/Sound.h"
#include "platform/runtime/System.h"

#include <utility>

namespace game {

using framework::Core;
using framework::Rnd;

namespace {

constexpr NPC::Clip CLIPS[]{{"run", 0, 30},     {"idle", 31, 161},      {"scratch", 162, 282},
                            {"burn", 283, 343}, {"falldown", 344, 345}, {"love", 346, 376},
                            {"fight", 377, 417}};
// The hectic rate is twice the calm one. It is set on the component, so burning and scratching
// must each put the calm rate back when they end.
constexpr double CALM_FRAME_SPEED = 0.5;
constexpr double HECTIC_FRAME_SPEED = 1;
constexpr double GLOW_HEIGHT = 1.8;

}  // namespace

const NPC::State ThinMummy::STATE_BURNING{"burn", &ThinMummy::enterBurning, &ThinMummy::burn,
                                          &ThinMummy::exitBurning};
const NPC::State ThinMummy::STATE_SMALL_MUMMY{"love", &ThinMummy::enterLove, &ThinMummy::adore,
                                              &ThinMummy::exitLove};
// There is no exit work, so whatever `enterFight` begins is not undone by a change of state.
const NPC::State ThinMummy::STATE_FIGHTING{"fight", &ThinMummy::enterFight, &ThinMummy::fight};

ThinMummy::ThinMummy(NPCVO& extra)
    : Hunter(AssetsProxy::instance()->getThinMummy(), CLIPS, extra,
             {Sound::MUMMY_STEP1, Sound::MUMMY_STEP2}),
      _blaze(*_component) {
    _component->setFrameSpeed(CALM_FRAME_SPEED);
    // `dispose` must name the same notification and the same method to take this listener off
    // again.
    Core::getInstance()->addNotificationListener(Notification::PLAYER_DIED,
                                                 {this, &ThinMummy::onPlayerDied});
}

void ThinMummy::reset() {
    // A decoy remembered from before would otherwise keep `lookAhead` from searching after the
    // restart.
    _smallMummyTile.reset();
    startAtHome();
}

void ThinMummy::run(double dt) {
    // This comes before the base class's tick, so the fight is already the current state when that
    // runs.
    if (catchPlayer()) changeState(STATE_FIGHTING);
    // A decoy that has gone is forgotten here, before the tick, which is how `adore` learns in the
    // same frame that the love is over.
    if (_smallMummyTile && !_smallMummyTile->smallMummy) _smallMummyTile.reset();
    Hunter::run(dt);
}

void ThinMummy::hitByTorch(const TorchVO&) {
    // A second torch during the burning does not extend it, because a change to the current state
    // is ignored. Coming from love, `exitLove` runs first and takes the hearts away.
    changeState(STATE_BURNING);
}

void ThinMummy::dispose() {
    Core::getInstance()->removeNotificationListener(Notification::PLAYER_DIED,
                                                    {this, &ThinMummy::onPlayerDied});
    _blaze.dispose();
    // The hearts hang on the level and not on the mummy, so they would stay behind if it were
    // disposed of while in love.
    removeHearts();
    Hunter::dispose();
}

void ThinMummy::say(std::string_view sound) const {
    Sound::playAreaSound(sound, *_component);
}

// The hunt

ElementVO* ThinMummy::goalFor(ElementVO& tile, Direction along, int steps) {
    // A decoy comes before anything the base class looks for. The goal is the tile just short of
    // it: with the decoy 3 steps off, the mummy walks 2, and with `steps` at 1 it gets the tile at
    // distance 0.
    if (tile.smallMummy) {
        _smallMummyTile = &tile;
        return tileAhead(along, steps - 1);
    }
    ElementVO* goal = Hunter::goalFor(tile, along, steps);
    // Only a real goal makes it forget the decoy; a search that finds nothing leaves the link as
    // it was.
    if (goal) _smallMummyTile.reset();
    return goal;
}

void ThinMummy::onSpotted() {
    say(Sound::MUMMY_THIN_QUESTION);
}

void ThinMummy::lookAhead() {
    // A mummy already drawn to a decoy looks for nothing else. The others look on every third
    // tick.
    if (_smallMummyTile || !everyTicks(3)) return;
    // Unlike the search, this sees through blocking tiles.
    for (int steps = 1; steps <= _vo->properties.attackTiles; ++steps) {
        ElementVO* tile = tileAhead(_dir, steps);
        // A gap ends the view, however far `attackTiles` would reach.
        if (!tile) return;
        ElementVO* goal = goalFor(*tile, _dir, steps);
        if (!goal) continue;
        // The link was empty on entry, so if it is set now, `goalFor` has just found a decoy. That
        // redirects the walk at once and drops any waiting goal, whereas another goal waits in
        // `_nextTile` until the present walk is done.
        if (_smallMummyTile) {
            _targetTile = goal;
            _nextTile.reset();
        } else {
            _nextTile = goal;
        }
        return;
    }
}

void ThinMummy::onArrived() {
    // The waiting goal is taken out before it is used, so it serves for one walk only. It goes
    // before the decoy, and with neither left the mummy gives up and waits before going home.
    if (const auto next = std::exchange(_nextTile, nullptr)) {
        headFor(*next);
    } else if (_smallMummyTile) {
        changeState(STATE_SMALL_MUMMY);
    } else {
        say(Sound::MUMMY_THIN_DETECT);
        changeState(STATE_WAIT_BEFORE_WALK_BACK);
    }
}

void ThinMummy::onLingering() {
    _component->gotoAndPlay("scratch", BLEND_FRAMES, scene::PlayMode::PingPong);
    _component->setFrameSpeed(HECTIC_FRAME_SPEED);
    say(Sound::SCRATCHING);
}

void ThinMummy::onDoneLingering() {
    _component->setFrameSpeed(CALM_FRAME_SPEED);
}

// Burning

void ThinMummy::enterBurning() {
    playClip("burn");
    _component->setFrameSpeed(HECTIC_FRAME_SPEED);
    _blaze.light(Rnd::real(0.5, 1));
    _blaze.flicker(GLOW_HEIGHT);
    // `burnTime` is in seconds and the deadline in milliseconds, so 3 becomes 3000.
    setDeadline(_vo->burnTime * 1000);
    // Zero lies behind the clock, so the first tick of `burn` cries out without delay.
    _nextCry = 0;
    say(Sound::MUMMY_THIN_LAUGH);
}

void ThinMummy::burn() {
    _blaze.flicker(GLOW_HEIGHT);
    if (runtime::now() > _nextCry) {
        say(Sound::MUMMY_THIN_BURN);
        if (Rnd::boolean(0.4)) say(Sound::MUMMY_THIN_LAUGH);
        // The gap is drawn anew after each cry, 300 to 400 milliseconds, so that the cries do not
        // fall into a beat.
        _nextCry = runtime::now() + Rnd::integer(300, 400);
    }
    // It always goes on in the walking state, whatever it was doing when the torch struck.
    if (deadlinePassed()) changeState(STATE_WALK_TO_TARGETPOINT);
}

void ThinMummy::exitBurning() {
    _blaze.putOut();
    _component->setFrameSpeed(CALM_FRAME_SPEED);
}

// In love

void ThinMummy::enterLove() {
    playClip("love");
    // The decoy may have gone since the last frame.
    if (!_smallMummyTile) return;
    _smallMummyTile->smallMummy->chat(*this);
    _hearts = AssetsProxy::instance()->getHeartsParticles();
    // The hearts are placed once, at height 1, and do not follow the mummy.
    _hearts->setPosition(_component->x(), 1, _component->z());
    GameModule::instance()->level()->addChild(_hearts);
    say(Sound::MUMMY_THIN_LAUGH);
}

void ThinMummy::adore() {
    if (!_smallMummyTile) changeState(STATE_WAIT_BEFORE_WALK_BACK);
}

void ThinMummy::exitLove() {
    // If the state is left before `enterLove` has had its tick, there are no hearts yet, and the
    // call does nothing.
    removeHearts();
    say(Sound::MUMMY_THIN_QUESTION);
}

void ThinMummy::removeHearts() {
    if (const auto hearts = std::exchange(_hearts, nullptr)) hearts->detach();
}

// Its victim's end, and its own

void ThinMummy::enterFight() {
    _brawl.begin(*_component, *_player->component());
    moveTo(_component->x(), _component->z());
    Sound::play(Sound::MUMMY_THIN_DIE, 2);
}

void ThinMummy::onFloorGone() {
    say(Sound::MUMMY_THICK_BURN);
    // The cry sounds now, while the sound of the fall is handed to `falldown` to be played in its
    // course.
    falldown({this, [this] { say(Sound::FALL_DOWN); }});
}

void ThinMummy::onSpikes() {
    say(Sound::MUMMY_THIN_LAUGH);
    say(Sound::TRAP_SPIKES_HIT_PLAYER);
    spiked();
}

void ThinMummy::die(bool showParticles) {
    // Without particles it dies without the bang, too.
    if (showParticles) say(Sound::MUMMY_EXPLODE);
    Hunter::die(showParticles);
}

}  // namespace game
