/*
 * Puts a decoy on a tile, has it look about at random, and takes it away when its time is up. The
 * tile's `smallMummy` link ties the two together: `init` sets it, and both `clear` and `dispose`
 * drop it. Turning is paced by deadlines in the idle state, until `chat` switches to a state that
 * only shakes the head.
 */
#include "game/modules/game/component/creature/SmallMummy.h"

#include "framework/utils/Rnd.h"
#include "game/model/AssetsProxy.h"
#include "game/model/GameDataProxy.h"
#include "game/model/vo/ElementVO.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/component/BlobShadow.h"
#include "game/modules/game/component/ParticleHelper.h"
#include "game/sound/Sound.h"
#include "platform/tween/Tween.h"

#include <utility>

namespace game {

using framework::Rnd;

namespace {

constexpr NPC::Clip CLIPS[]{{"idle", 0, 42}, {"nono", 43, 143}};

}  // namespace

const NPC::State SmallMummy::STATE_IDLE{"idle", &SmallMummy::enterIdle, &SmallMummy::lookAround};
// With no loop, this state never turns the decoy again, and nothing in this class leads back to
// idle. A second admirer changes nothing, since the state is already current.
const NPC::State SmallMummy::STATE_CHAT{"chat", &SmallMummy::enterChat};

SmallMummy::SmallMummy() : NPC(AssetsProxy::instance()->getSmallMummy(), CLIPS, nullptr) {}

void SmallMummy::init(ElementVO& tile) {
    tile.smallMummy = this;
    GameModule::instance()->addToGameObjects(this);
    init(tile.tileX, tile.tileY);
    _shadow->setScaleX(0.5);
    appearAtHome();
    changeState(STATE_IDLE);
    tween::delayedCall(GameDataProxy::instance()->getSmallMummyDuration(),
                       {this, &SmallMummy::clear});
    sparkle();
    Sound::play(Sound::TELEPORTER);
}

void SmallMummy::chat(NPC&) {
    changeState(STATE_CHAT);
}

void SmallMummy::dispose() {
    // The member is emptied before the tile is touched, so a repeated call finds no tile and
    // leaves a newer decoy's link alone.
    if (const auto tile = std::exchange(_startTile, nullptr)) tile->smallMummy.reset();
    NPC::dispose();
}

void SmallMummy::enterIdle() {
    setDeadline(Rnd::integer(1000, 4000));
    turnAtRandom();
}

void SmallMummy::lookAround() {
    if (!deadlinePassed()) return;
    setDeadline(Rnd::integer(2000, 5000));
    turnAtRandom();
}

void SmallMummy::turnAtRandom() {
    face(direction(Rnd::integer(0, 4)), 0.5);
}

void SmallMummy::sparkle() const {
    ParticleHelper::show(AssetsProxy::instance()->getTeleporterParticles(), groundPosition(), 1,
                         0.7);
}

void SmallMummy::clear() {
    // Sparkle and sound both need the decoy's position, so they come before `dispose`.
    sparkle();
    // First, because a tile that bears a decoy does not release its links.
    _startTile->smallMummy.reset();
    if (!_startTile->links.empty()) GameModule::instance()->tileLeft(*_startTile, nullptr);
    Sound::playAreaSound(Sound::TELEPORTER, *_component);
    dispose();
}

}  // namespace game
