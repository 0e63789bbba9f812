/*
 * Hunts the player and drains the score with a beam while he stands in her line of sight. The
 * walking comes from Hunter, and breakOff interrupts it for a torch on her way or for an attack.
 * An attack winds up first; from then on a set _beamOrigin means that the beam is burning, and
 * stopBeam clears it. Model and beam go into the asset cache on dispose and are taken from there
 * by the next Eva, so an instance must not touch them after that.
 */
#include "game/modules/game/component/creature/Eva.h"

#include "framework/mvc/core/Core.h"
#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/AssetsProxy.h"
#include "game/model/vo/ElementVO.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/ObjectLayer.h"
#include "game/modules/game/component/DangerMarker.h"
#include "game/modules/game/component/ParticleHelper.h"
#include "game/modules/game/component/Player.h"
#include "game/modules/game/component/RotationComponent.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "platform/audio/Channel.h"
#include "platform/audio/Sound.h"
#include "platform/base/Numbers.h"
#include "platform/runtime/PerRun.h"
#include "platform/scene/MeshBatch.h"
#include "platform/tween/Tween.h"

#include <glm/geometric.hpp>

#include <utility>

namespace game {

using framework::Core;
using framework::Rnd;

namespace {

constexpr NPC::Clip CLIPS[]{{"run", 0, 40}, {"idle", 41, 171}, {"attack", 172, 208}};
constexpr const char* MODEL_KEY = "eva";
constexpr const char* BEAM_KEY = "evaBeam";
constexpr int WIND_UP_TIME = 300;
constexpr int DRAIN_INTERVAL = 500;

// Used as a flag: 1 from init until dispose, otherwise 0.
runtime::PerRun<int> summoned;

Ref<scene::Node> takeModel() {
    const auto cached = AssetsProxy::instance()->get3DAssetFromCache(MODEL_KEY);
    return cached ? cached : AssetsProxy::instance()->getEva();
}

Ref<scene::Node> takeBeam() {
    const auto cached = AssetsProxy::instance()->get3DAssetFromCache(BEAM_KEY);
    return cached ? cached.get() : AssetsProxy::instance()->getEvaBeam();
}

}  // namespace

const NPC::State Eva::STATE_ATTACK{"attack", &Eva::enterAttack, &Eva::attack, &Eva::exitAttack};
const NPC::State Eva::STATE_WAIT_AT_TORCH{"waitAtTorch", &Eva::enterWaitAtTorch, &Eva::waitAtTorch};

Eva::Eva(NPCVO& extra)
    : Hunter(takeModel(), CLIPS, extra, {Sound::EVA_STEP1, Sound::EVA_STEP2}),
      _dangerMarker(
          make<DangerMarker>(*MeshBatchManager::instance()->getBatch(DangerMarker::NAME))),
      _beam(takeBeam()),
      _gemPivot(&_component->child("gem_pivot")) {
    _component->setFrameSpeed(0.8 * Globals::fpsFac());
    scene::Node& rotationPivot = _component->child("rotation");
    // A model from the cache may still be turned as its last user left it.
    rotationPivot.setRotation(0, 0, 0);
    _rotationComponent = make<RotationComponent>(rotationPivot);
    _beam->child("mesh").setLayer(ObjectLayer::EVA_BEAM);
    // Stays out of the scene until startBeam adds it.
    _beam->detach();
    _dangerMarker->init(extra.properties.sight);
}

int Eva::count() {
    return *summoned;
}

void Eva::init(double x, double z, ExtraVO* extra) {
    Hunter::init(x, z, extra);
    *summoned = 1;
    init2();
}

void Eva::init2() {
    startAtHome();
    updateMarker(_dir);
    ParticleHelper::showSparkle(groundPosition());
    Sound::playAreaSound(Sound::TELEPORTER, *_component);
    tween::delayedCall(0.3, {this, &Eva::laugh});
}

void Eva::laugh() {
    Sound::playAreaSound(Sound::FEMALE_LAUGH, *_component);
}

void Eva::die(bool showParticles) {
    _dangerMarker->hide();
    Hunter::die(showParticles);
}

void Eva::reset() {
    // The level goes on, so the player and the score counter must hear that her beam has ended.
    if (_state == &STATE_ATTACK) changeState(STATE_NIX);
    // This stops the beam but sends no notification, so it cannot stand in for the change of state
    // above.
    dispose();
}

void Eva::dispose() {
    // By a second call, the model may be the next Eva's.
    if (!_beam) return;
    // Keeps her alive while the base class and the registries let go of her.
    const Ref<Eva> self = this;
    *summoned = 0;
    stopBeam();
    _dangerMarker->dispose();
    Hunter::dispose();
    AssetsProxy::instance()->cache3DAsset(MODEL_KEY, _component);
    // Emptying _beam is what marks her as disposed, for the test at the top.
    AssetsProxy::instance()->cache3DAsset(BEAM_KEY, std::exchange(_beam, nullptr));
}

// The hunt

void Eva::updateMarker(Direction along) {
    _dangerMarker->place(_tileX + along.x, _tileY + along.y, along.x, along.y);
}

bool Eva::checkIfPlayerIsInSight(Direction along) const {
    // Once the level is won or lost the score stands, and her beam must not hum under the panel.
    if (!GameModule::instance()->isPlaying()) return false;
    // Only camouflage hides him from her; protection is not asked about here.
    return !_player->camouflageActive() && playerIsInLine(along, _vo->properties.sight);
}

// True means that the state has changed. The torch is looked at first: on a tile with a torch she
// stops even with the player in line, and waitAtTorch then finds him.
bool Eva::breakOff() {
    if (_state == &STATE_WALK_TO_TARGETPOINT && !_currentTile->torches.empty()) {
        changeState(STATE_WAIT_AT_TORCH);
        return true;
    }
    if (!checkIfPlayerIsInSight(_dir)) return false;
    changeState(STATE_ATTACK);
    return true;
}

void Eva::waitAtTorch() {
    if (checkIfPlayerIsInSight(_dir)) return changeState(STATE_ATTACK);
    // The player is looked for at every call, the torch only every 25 ticks. Where probe finds no
    // tile she goes on waiting.
    if (!everyTicks(25)) return;
    const ElementVO* tile = probe();
    if (tile && tile->torches.empty()) changeState(STATE_WALK_TO_TARGETPOINT);
}

void Eva::onLingering() {
    _component->gotoAndPlay("idle", BLEND_FRAMES, scene::PlayMode::PingPong);
}

void Eva::onTeleporting() {
    Sound::playAreaSound(Sound::EVA_OUCH, *_component);
}

// The beam

void Eva::enterAttack() {
    playClip("attack");
    face(_dir, 0.1);
    setDeadline(WIND_UP_TIME);
}

// The wind-up's deadline has passed when the beam starts, so the first drain comes in the same
// call. With a damage of 5, a score of 100 falls to 95 at once and to 90 half a second later.
void Eva::attack() {
    if (!_beamOrigin) {
        if (!deadlinePassed()) return;
        startBeam();
    }
    aimBeam();
    if (!checkIfPlayerIsInSight(_dir)) {
        // Leaving the state runs exitAttack, which ends beam and sound.
        changeState(*_lastState);
    } else if (deadlinePassed()) {
        setDeadline(DRAIN_INTERVAL);
        GameModule& game = *GameModule::instance();
        game.setScore(toInt(game.score() - _vo->damage));
    }
}

void Eva::exitAttack() {
    stopBeam();
    // Sent even when the player got away during the wind-up, so a false may arrive without a true
    // before it.
    Core::getInstance()->sendNotification(Notification::STEAL_SCORE, false, this);
}

void Eva::startBeam() {
    GameModule::instance()->level()->addChild(_beam);
    // Taken once, so the beam keeps this origin while the gem moves on with the animation.
    _beamOrigin = _gemPivot->worldPosition();
    _stealScoreSound = Sound::play(Sound::STEAL_SCORE, audio::ENDLESS);
    updateMarker(_dir);
    Core::getInstance()->sendNotification(Notification::STEAL_SCORE, true, this);
}

// Origin and target are joined anew at each call, with a jitter of up to 0.02 on each axis. The
// length gets 3 percent extra, so a distance of 4 gives a scale of 4.12 and the tip reaches into
// the body.
void Eva::aimBeam() {
    const auto tremble = [] { return Rnd::real(-0.02, 0.02); };
    const Vec3 from = *_beamOrigin + Vec3{tremble(), tremble(), tremble()};
    const Vec3 chest = _player->component()->position() + Vec3{0, 1, 0};
    _beam->setPosition(from);
    _beam->lookAt(chest);
    // The model is one unit long.
    _beam->setScaleZ(glm::distance(from, chest) * 1.03);
}

// Can be called repeatedly, as by exitAttack and then dispose: the sound is taken out of its field
// before it is stopped, so a second call finds none.
void Eva::stopBeam() {
    if (const auto sound = std::exchange(_stealScoreSound, nullptr)) sound->stop();
    _beamOrigin.reset();
    _beam->detach();
}

}  // namespace game
