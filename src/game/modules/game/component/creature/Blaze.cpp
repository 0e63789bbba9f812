/*
 * Sets a victim alight and puts it out again. The flames are its child and move with it, whereas
 * the glow hangs in a shared batch and has to be moved after it by flicker.
 */
#include "game/modules/game/component/creature/Blaze.h"

#include "game/model/AssetsProxy.h"
#include "game/modules/game/component/Torch.h"
#include "game/sound/AreaSoundLoop.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "platform/scene/MeshBatch.h"

namespace game {

Blaze::Blaze(scene::Node& victim)
    : _victim(victim),
      _fire(AssetsProxy::instance()->getMummyBurn()),
      _glow(make<scene::Node>()),
      _crackle(make<AreaSoundLoop>(Sound::TORCH_BURN, victim)) {}

void Blaze::light(double flameHeight) {
    _fire->setY(flameHeight);
    _fire->play();
    _victim.addChild(_fire);
    MeshBatchManager::instance()->getBatch(Torch::NAME)->addChild(_glow);
    _crackle->start();
}

void Blaze::flicker(double glowHeight) {
    _glow->setPosition(Torch::flickerOver(_victim.position() + Vec3{0, glowHeight, 0}));
}

// Nodes and sound are only taken out of use, so light can start them again; dispose gives up the
// sound for good.
void Blaze::putOut() {
    _fire->detach();
    _glow->detach();
    _crackle->stop();
}

void Blaze::dispose() {
    putOut();
    _crackle->dispose();
}

}  // namespace game
