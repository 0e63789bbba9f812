/*
 * Runs a creature through three states: looking around at one end of its line, walking to the
 * other, and attacking while the player is in view. The next walk is chosen on entering the
 * look-around, so _dir already points along it while _look turns on its own. An attack can break
 * into either state and goes back to the interrupted one through _lastState. What enterAttack
 * switches on lasts until exitAttack, so the two must be changed together.
 */
#include "game/modules/game/component/creature/Anubis.h"

#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/model/AssetsProxy.h"
#include "game/model/vo/ElementVO.h"
#include "game/modules/game/BatchID.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/component/DangerMarker.h"
#include "game/modules/game/component/Player.h"
#include "game/modules/game/component/effect/Spots.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "platform/runtime/PerRun.h"
#include "platform/scene/MeshBatch.h"

namespace game {

using framework::Rnd;

namespace {

constexpr NPC::Clip CLIPS[]{{"run", 0, 36}, {"idle", 37, 77}, {"attack", 78, 114}};
// The first look counts too, so he turns four times before he walks.
constexpr int LOOKS_AT_EACH_END = 5;
constexpr std::uint32_t CURSED_TINT = 0xFDE173;
constexpr std::uint32_t NEUTRAL_TINT = 0x808080;

// Numbers the keys, so that each one adds and removes his own share of the countdown's drain.
runtime::PerRun<int> made;

}  // namespace

const NPC::State Anubis::STATE_WAIT_AT_WAYPOINT{"lookAround", &Anubis::enterLookAround,
                                                &Anubis::lookAround};
const NPC::State Anubis::STATE_WALK_TO_WAYPOINT{"walk", &Anubis::enterWalk, &Anubis::walk};
const NPC::State Anubis::STATE_ATTACK{"attack", &Anubis::enterAttack, &Anubis::attack,
                                      &Anubis::exitAttack};

// Up to half a second of chance is added to each wait, so that several with equal settings drift
// out of step. A wait1 of 2 gives 2000 to 2500 ms.
Anubis::Anubis(NPCVO& extra)
    : NPC(AssetsProxy::instance()->getAnubis(), CLIPS, &extra),
      _key("anubis" + std::to_string((*made)++)),
      _dangerMarker(
          make<DangerMarker>(*MeshBatchManager::instance()->getBatch(DangerMarker::NAME))),
      _glow(make<scene::Node>()),
      _wait1(extra.properties.wait1 * 1000 + Rnd::integer(0, 500)),
      _wait2(extra.properties.wait2 * 1000 + Rnd::integer(0, 500)) {
    _component->setFrameSpeed(0.5 * Globals::fpsFac());
    _dangerMarker->init(extra.properties.sight);
    _glow->setScale(3);
}

void Anubis::reset() {
    // First, so that a running attack is called off before the directions are set.
    changeState(STATE_WAIT_AT_WAYPOINT, true);
    appearAtHome();
    GameModule::instance()->addToKillables(this);
    _dangerMarker->hide();
    face({0, -1}, 0);
    _lookDir = _walkDir = _vo->properties.startDir;
    _look = direction(_lookDir);
    // The next chooseNextWalk reverses this, and so picks a walk along the start direction.
    _dir = -_look;
    _wait = 0;
}

void Anubis::dispose() {
    _dangerMarker->dispose();
    _glow->detach();
    NPC::dispose();
}

// Sight follows _look, which differs from the walking direction while he stands and turns.
bool Anubis::seesPlayer() const {
    if (_player->camouflageActive() || _player->protectionActive()) return false;
    return playerIsInLine(_look, _vo->properties.sight);
}

void Anubis::placeMarkers() {
    // The marker begins one cell ahead: at (3, 5) looking along (1, 0) it is placed at (4, 5).
    _dangerMarker->place(_tileX + _look.x, _tileY + _look.y, _look.x, _look.y);
}

void Anubis::enterLookAround() {
    // The first look lasts as long as those before the walk that led here.
    setDeadline(_wait);
    playClip("idle");
    _intervals = 0;
    _lookDir = _walkDir;
    chooseNextWalk();
}

void Anubis::chooseNextWalk() {
    _dir = -_dir;
    // He moves along one axis, so one part is 0 and the sum has the sign of the other.
    const bool forwards = _dir.x + _dir.y > 0;
    _wait = forwards ? _wait1 : _wait2;
    // Gives 0 for +z, 1 for +x, 2 for -z and 3 for -x. For (-1, 0) it is 2 + 1 = 3.
    _walkDir = (forwards ? 0 : 2) + (_dir.x != 0 ? 1 : 0);
    // Only a gap shortens his way: he walks through walls.
    int steps = 0;
    // Stops before the first missing tile. With 4 tiles allowed and a gap in the third cell, he
    // goes 2 steps; with a gap right ahead he goes none, and the target is his own cell.
    while (steps < _vo->properties.tiles && tileAhead(_dir, steps + 1))
        ++steps;
    _targetCell = Direction{_tileX, _tileY} + _dir * steps;
}

void Anubis::lookAround() {
    if (seesPlayer()) return changeState(STATE_ATTACK);
    if (!deadlinePassed()) return;
    if (++_intervals == LOOKS_AT_EACH_END) return changeState(STATE_WALK_TO_WAYPOINT);
    _lookDir = wrapDirection(_lookDir + _vo->properties.turnDir);
    _look = direction(_lookDir);
    face(_look, 0.3);
    setDeadline(_wait);
    placeMarkers();
}

void Anubis::enterWalk() {
    face(_dir, 0.3);
    playClip("run");
}

void Anubis::walk() {
    // The look-around left this at its last turn, and both the sight test and the marker depend on
    // it.
    _look = _dir;
    if (seesPlayer()) return changeState(STATE_ATTACK);
    const double wayLeft = wayTo(_targetCell);
    if (wayLeft <= ARRIVAL_DISTANCE) {
        changeState(STATE_WAIT_AT_WAYPOINT);
    } else {
        advance(wayLeft);
    }
    placeMarkers();
}

void Anubis::enterAttack() {
    // The damage goes in as a negative modifier and drains by itself until exitAttack removes it
    // by the same key. That leaves attack with only the sight to watch.
    GameModule::instance()->addCountDownMod(_key, -_vo->damage);
    playClip("attack", 0);
    face(_look, 0.2);
    placeMarkers();
    Sound::playAreaSound(Sound::ANUBIS_DETECT, *_component);
    _glow->setPosition(_component->x(), 3.2, _component->z());
    MeshBatchManager::instance()->getBatch(BatchID::ACTIVE)->addChild(_glow);
    _player->enableStealScoreFilter(CURSED_TINT);
    _player->shake(true);
    if (Spots* spots = Spots::instance()) spots->addRotationMod(this, 3);
}

void Anubis::attack() {
    if (!seesPlayer()) changeState(*_lastState);
}

// With a chosen walk along (1, 0), the flip gives (-1, 0), and chooseNextWalk turns it back to (1,
// 0). The look-around then starts over with its full number of looks.
void Anubis::exitAttack() {
    // Looking around begins by reversing the walk, and the one that was chosen is to stay.
    if (_lastState == &STATE_WAIT_AT_WAYPOINT) _dir = -_dir;
    _glow->detach();
    _player->shake(false);
    _player->enableStealScoreFilter(NEUTRAL_TINT);
    GameModule::instance()->removeCountDownMod(_key);
    if (Spots* spots = Spots::instance()) spots->removeRotationMod(this);
}

}  // namespace game
