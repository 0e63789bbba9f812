/*
 * Supplies what creatures share: a state machine, steps over the tile grid, a deadline, and the
 * ways into and out of the scene. `run` lets the current state work and then derives the tile from
 * the position, so a state sees the tile of the previous tick unless it calls `standOn`. `init`
 * has to come first, as it finds the home tile and makes the shadow that `moveTo` and `setVisible`
 * carry along. `appearAtHome` and `vanish` are counterparts, and a creature may pass through them
 * repeatedly.
 */
#include "game/modules/game/component/creature/NPC.h"

#include "game/Globals.h"
#include "game/model/GameDataProxy.h"
#include "game/model/LevelProxy.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/component/BlobShadow.h"
#include "game/modules/game/component/Player.h"
#include "game/modules/game/component/RotationComponent.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "platform/base/Numbers.h"
#include "platform/runtime/System.h"
#include "platform/scene/MeshBatch.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {
namespace {

// No step is longer than this, so that none can leave the tile which the probe has found.
constexpr double LONGEST_STEP = 0.49;

}  // namespace

// States are told apart by address, not by name. This one has no work, so a creature in it merely
// stands.
const NPC::State NPC::STATE_NIX{.name = "nix"};

NPC::NPC(Ref<scene::Node> model, std::span<const Clip> clips, NPCVO* vo)
    : _component(std::move(model)),
      _mesh(&_component->child<scene::Mesh>("mesh")),
      _rotationComponent(make<RotationComponent>(*_component)),
      _vo(vo),
      _levelProxy(LevelProxy::instance()),
      _player(Player::instance()) {
    for (const Clip& clip : clips)
        _component->addLabel(clip.label, clip.firstFrame, clip.lastFrame);
    if (!vo) return;
    _moveSpeed =
        GameDataProxy::instance()->playerMoveSpeed() * vo->moveSpeedFac * Globals::fpsFac();
}

void NPC::init(double x, double z, ExtraVO*) {
    _startTile = _levelProxy->getTile(toInt(x), toInt(z));
    addShadow();
    standOn(*_startTile);
    _component->upload();
}

void NPC::run(double dt) {
    ++_tick;
    execute(dt);
    _tileX = roundHalfUp(_component->x());
    _tileY = roundHalfUp(_component->z());
}

void NPC::dispose() {
    const Ref<NPC> self = this;
    vanish();
    _state = _lastState = &STATE_NIX;
    _rotationComponent->dispose();
    tween::killDelayedCallsOf(this);
    GameModule::instance()->removeFromNPCs(this);
    GameModule::instance()->removeFromKillables(this);
    GameModule::instance()->removeFromGameObjects(this);
}

// The old state's exit runs at once, even if its entry never did; the new entry waits for the next
// `execute` unless `forceExecute` is set. A change made by a loop in tick 10 is thus entered in
// tick 11 and looped from tick 12.
void NPC::changeState(const State& newState, bool forceChange, bool forceExecute) {
    if (_state == &newState && !forceChange) return;
    changeSubState(SUBSTATE_EXIT);
    execute(1);
    changeSubState(SUBSTATE_ENTER);
    _lastState = std::exchange(_state, &newState);
    if (forceExecute) execute(1);
}

void NPC::execute(double dt) {
    _dt = dt;
    switch (_subState) {
    // Moves on to the loop first, so that a state change made by the entry work is not
    // overwritten.
    case SUBSTATE_ENTER: changeSubState(SUBSTATE_LOOP); return perform(_state->enter);
    case SUBSTATE_LOOP: return perform(_state->loop);
    case SUBSTATE_EXIT: return perform(_state->exit);
    }
}

void NPC::perform(Work work) {
    if (work.function) (this->*work.function)();
}

void NPC::setDeadline(double milliseconds) {
    // One deadline serves all states, and a new one replaces the old. Set to 1500 at time 12000,
    // it has passed from 13501 on.
    _endTime = runtime::now() + toInt(milliseconds);
}

bool NPC::deadlinePassed() const {
    return runtime::now() > _endTime;
}

NPC::Direction NPC::direction(int index) {
    const auto [x, z] = Globals::getDirs(index);
    return {x, z};
}

void NPC::face(Direction towards, double seconds) {
    _rotationComponent->rotateY(towards.x, towards.y, seconds);
}

void NPC::playClip(std::string_view label, double blendFrames) {
    _component->gotoAndPlay(label, blendFrames);
}

void NPC::addShadow() {
    if (!_shadow) _shadow = make<BlobShadow>();
    MeshBatchManager::instance()->getBatch(BlobShadow::NAME)->addChild(_shadow);
    moveTo(_component->x(), _component->z());
}

void NPC::setVisible(bool visible) {
    _component->setVisible(visible);
    _shadow->setVisible(visible);
}

void NPC::appearAtHome() {
    tween::killTweensOf(_component);
    // `moveTo` keeps the height, so the depth of a fall has to be cleared here.
    _component->resetTransform();
    _mesh->resetTransform();
    // It may have died since it last stood here.
    if (!_component->parent()) GameModule::instance()->level()->addChild(_component);
    addShadow();
    standOn(*_startTile);
    setVisible(true);
    playClip("idle", 0);
    _isDead = false;
    Globals::thread()->addToRunList(this);
}

void NPC::vanish() {
    tween::killTweensOf(_component);
    _component->setVisible(false);
    _component->detach();
    if (_shadow) _shadow->detach();
    Globals::thread()->removeFromRunList(this);
}

void NPC::moveTo(double x, double z) {
    _component->setPosition(x, _component->y(), z);
    _shadow->setPosition(x, _shadow->y(), z);
}

void NPC::standOn(const ElementVO& tile) {
    _tileX = tile.tileX;
    _tileY = tile.tileY;
    moveTo(_tileX, _tileY);
}

double NPC::distanceTo(const ElementVO& tile) const {
    return std::hypot(tile.tileX - _component->x(), tile.tileY - _component->z());
}

double NPC::wayTo(glm::ivec2 cell) const {
    // Signed: from x 3.2 to cell 5 it is 1.8 when facing +x, and -1.8 when facing -x, with the
    // cell behind.
    return (cell.x - _component->x()) * _dir.x + (cell.y - _component->z()) * _dir.y;
}

void NPC::advance(double limit) {
    const double step = std::min({_moveSpeed * _dt, LONGEST_STEP, limit});
    moveTo(_component->x() + step * _dir.x, _component->z() + step * _dir.y);
}

// Looks half a tile beyond the next step. At speed 0.05 towards +x, x 4 gives 4.55 and so tile 5,
// while 3.9 gives 4.45 and still tile 4. The reach stays below 1, so no tile is skipped.
ElementVO* NPC::probe(double limit) const {
    // What lies beyond the end of the way is of no concern.
    const double reach = limit <= _moveSpeed ? 0 : std::min(_moveSpeed, LONGEST_STEP) + 0.5;
    return _levelProxy->getTile(roundHalfUp(_component->x() + reach * _dir.x),
                                roundHalfUp(_component->z() + reach * _dir.y));
}

ElementVO* NPC::tileAhead(Direction along, int steps) const {
    return _levelProxy->getTile(_tileX + steps * along.x, _tileY + steps * along.y);
}

bool NPC::playerIsOn(const ElementVO& tile) const {
    return _player->currentTile() == &tile;
}

bool NPC::playerIsInLine(Direction along, int reach) const {
    const ElementVO* tile = _player->currentTile();
    if (!tile) return false;
    const Direction offset{tile->tileX - _tileX, tile->tileY - _tileY};
    const int steps = offset.x * along.x + offset.y * along.y;
    // Along (0, 1), an offset of (0, 3) makes 3 steps and matches; (1, 3) also makes 3 but differs
    // from (0, 3) and fails. Walls in between are not considered.
    return steps >= 1 && steps <= reach && offset == along * steps;
}

bool NPC::catchPlayer() {
    Player& player = *_player;
    // Nor while it is out of sight, as in a teleport: no one is killed by what he cannot see.
    if (_isDead || !_component->visible() || player.isDead() || !player.enabled()) return false;
    if (player.camouflageActive() || player.protectionActive()) return false;
    if (!Globals::radialCollision(*player.component(), player.radius(), *_component, radius())) {
        return false;
    }
    // The result tells the caller to react; `FatMummy::run` starts its fight on it.
    player.kill(this);
    return true;
}

}  // namespace game
