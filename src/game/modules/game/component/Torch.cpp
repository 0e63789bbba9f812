/*
 * Takes a torch from the hand through its throw and its burning to its removal. Once light has put
 * it on the run list, run moves flames and glow every frame and, while a tile is set, calls check
 * on every third. A throw or a jump pad sets the tile first and lets land follow by a delayed
 * call, which starts the burning time. Both ways out of play, falldown and end, go through
 * leavePlay, which clears the tile and cancels a pending landing. After end the torch stays hidden
 * for 3 s before dispose takes it apart.
 */
#include "game/modules/game/component/Torch.h"

#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/model/AssetsProxy.h"
#include "game/model/LevelProxy.h"
#include "game/modules/game/ActionTileID.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/actiontile/IActionTile.h"
#include "game/modules/game/component/BoneController.h"
#include "game/modules/game/component/ParticleHelper.h"
#include "game/modules/game/component/creature/NPC.h"
#include "game/sound/AreaSoundLoop.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "platform/base/Numbers.h"
#include "platform/runtime/System.h"
#include "platform/scene/MeshBatch.h"
#include "platform/tween/Tween.h"

namespace game {

using framework::Rnd;

namespace {

constexpr double RADIUS = 0.5;
constexpr double JUMP_TIME = 0.45;

Vec3 centreOf(const ElementVO& tile) {
    return {tile.tileX, 0, tile.tileY};
}

}  // namespace

Torch::Torch(TorchVO& vo, scene::Mesh& refMesh, std::string_view boneName)
    : _vo(&vo),
      _boneController(make<BoneController>(refMesh, boneName)),
      _component(AssetsProxy::instance()->getTorch()),
      _flamePoint(&_component->child("ref")),
      _particles(AssetsProxy::instance()->getTorchParticles()),
      _glow(make<scene::Node>()),
      _crackle(make<AreaSoundLoop>(Sound::TORCH_BURN, *_component)) {
    _component->addComponent(_boneController);
    GameModule::instance()->level()->addChild(_component);
    GameModule::instance()->addToGameObjects(this);
    tween::delayedCall(0.1, {this, &Torch::light});
}

// Random anew at each call, so a caller gets its flicker by asking every frame. The height stays
// between 0.29 and 0.35 above the base.
Vec3 Torch::flickerOver(Vec3 base) {
    return base + Vec3{Rnd::real(-0.1, 0.1), Rnd::real(0.29, 0.35), Rnd::real(-0.1, 0.1)};
}

void Torch::light() {
    GameModule::instance()->level()->addChild(_particles);
    MeshBatchManager::instance()->getBatch(NAME)->addChild(_glow);
    _crackle->start();
    Globals::thread()->addToRunList(this);
}

void Torch::run(double) {
    _particles->setPosition(_flamePoint->worldPosition());
    _glow->setPosition(flickerOver(_component->position()));
    // In the hand there is no tile, so a carried torch neither hits a creature nor burns out.
    if (++_tick % 3 == 0 && _tile) check();
}

void Torch::check() {
    // No end time exists before the first landing, so the clock cannot stop a torch on its first
    // flight. The other branch must stay an alternative, because end clears the tile that it
    // reads.
    if (hitCreature() || (_endTime && runtime::now() > *_endTime)) {
        end();
    } else if (_tile->actionTile && _tile->actionTile->isFalldown()) {
        falldown();
    }
}

// The first living creature in reach takes the hit and the search stops, so one torch strikes one
// creature.
bool Torch::hitCreature() {
    for (NPC* npc : GameModule::instance()->npcs()) {
        if (npc->isDead()) continue;
        if (!Globals::radialCollision(*npc->component(), npc->radius(), *_component, RADIUS)) {
            continue;
        }
        npc->hitByTorch(*_vo);
        return true;
    }
    return false;
}

void Torch::throwTo(Vec3 position) {
    // The aim snaps to the centre of a cell: x = 2.3 becomes 2. It is set before the tile is
    // looked up, because a fall without a tile slides there too.
    _target = {roundHalfUp(position.x), 0, roundHalfUp(position.z)};
    // Let go of the bone before the tweens below take over the position.
    _component->removeComponent(_boneController);
    _component->setRotation(90, Rnd::real(0, 360), 0);
    Sound::play(Sound::TORCH_USE);
    setTile(LevelProxy::instance()->getTile(toInt(_target.x), toInt(_target.z)));
    if (!_tile) return falldown();

    tween::to(*_component, 0.1).by(scene::Y, 1).ease(Ease::linear);
    tween::to(*_component, 0.4).delay(0.1).set(scene::Y, 0).ease(Ease::bounceOut);
    slideNearTarget();
    // The landing counts after 0.3 s, although bounce and slide run until 0.5 s. This is why
    // teleport has to deal with a slide in progress.
    tween::delayedCall(0.3, {this, &Torch::land});
}

void Torch::slideNearTarget() {
    _slide = tween::to(*_component, 0.5)
                 .set(scene::X, _target.x + Rnd::real(-0.15, 0.15))
                 .set(scene::Z, _target.z + Rnd::real(-0.15, 0.15))
                 .ease(Ease::quartOut);
}

void Torch::land() {
    // Each landing starts the time afresh, also one after a jump pad. A duration of 5 gives 5000
    // ms.
    _endTime = runtime::now() + toInt(_vo->duration * 1000);
    // The pad sends it on, so it is not entered in this tile's registry.
    if (_tile->id == ActionTileID::JUMP_PAD) return _tile->actionTile->triggerEnter(this);
    if (_tile->id == ActionTileID::TELEPORTER && !_tile->links.empty()) {
        teleport(*_tile->links.front());
    } else {
        Sound::playId(Sound::TORCH_HIT_GROUND, 4);
    }
    // After a teleport this is already the destination, so the torch is registered where it really
    // lies.
    _tile->torches.put(this, this);
}

void Torch::teleport(ElementVO& destination) {
    ParticleHelper::showSparkle(centreOf(*_tile));
    setTile(&destination);
    // The slide would drag it back to the tile it came from. The bounce only concerns the height
    // and may go on, hence the unchanged y below.
    _slide->kill();
    _component->setPosition(destination.tileX, _component->y(), destination.tileY);
    ParticleHelper::showSparkle(centreOf(destination));
}

void Torch::jumppad(int, int, int targetTileX, int targetTileY) {
    ElementVO* target = LevelProxy::instance()->getTile(targetTileX, targetTileY);
    tween::killTweensOf(_component);
    _component->setY(1);
    if (!target || target->blocking) return falldown();

    setTile(target);
    tween::to(*_component, JUMP_TIME).set(scene::Y, 0).ease(Ease::bounceOut);
    _slide = tween::to(*_component, 0.8 * JUMP_TIME)
                 .set(scene::X, target->tileX)
                 .set(scene::Z, target->tileY)
                 .ease(Ease::quartOut);
    // Lands after 0.18 s, half-way through the slide of 0.36 s.
    tween::delayedCall(0.4 * JUMP_TIME, {this, &Torch::land});
}

void Torch::falldown() {
    // Into the hole that has opened, wherever a pad or a teleporter has brought it.
    if (_tile && _tile->actionTile && _tile->actionTile->isFalldown()) _target = centreOf(*_tile);
    // Has to follow the look at the tile above, which it clears, and to precede the tweens below,
    // which it would kill.
    leavePlay();
    tween::to(*_component, 0.2).by(scene::Y, 1).ease(Ease::linear);
    tween::to(*_component, 0.6)
        .delay(0.2)
        .set(scene::Y, -7)
        .ease(Ease::sineIn)
        .then(this, &Torch::end);
    slideNearTarget();
}

void Torch::setTile(ElementVO* tile) {
    if (_tile) _tile->torches.remove(this);
    _tile = tile;
}

void Torch::leavePlay() {
    setTile(nullptr);
    tween::killTweensOf(_component);
    tween::killDelayedCallsTo({this, &Torch::land});
}

void Torch::end() {
    leavePlay();
    // Flames and glow follow it out of sight.
    _component->setVisible(false);
    _component->setY(-1000);
    _crackle->stop();
    // Until then it remains on the run list, which keeps flames and glow at the hidden place.
    tween::delayedCall(3, {this, &Torch::dispose});
}

void Torch::dispose() {
    // Holds the torch alive while the lists below let go of it.
    const Ref<Torch> self = this;
    leavePlay();
    // Also cancels a light still to come, which would put a disposed torch back on the run list.
    tween::killDelayedCallsOf(this);
    _slide.reset();
    Globals::thread()->removeFromRunList(this);
    _component->removeComponent(_boneController);
    _component->detach();
    _particles->detach();
    _glow->detach();
    _crackle->dispose();
    GameModule::instance()->removeFromGameObjects(this);
}

}  // namespace game
