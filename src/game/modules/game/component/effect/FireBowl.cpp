/*
 * Gives a bowl scrolling flames, a trembling glow and a crackling loop. The constructor sets all
 * of it going, `run` moves it each frame, and `dispose` stops it.
 */
#include "game/modules/game/component/effect/FireBowl.h"

#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/model/AssetsProxy.h"
#include "game/modules/game/ActionTileID.h"
#include "game/modules/game/component/Torch.h"
#include "game/sound/AreaSoundLoop.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "platform/runtime/System.h"
#include "platform/scene/MeshBatch.h"

namespace game {

using framework::Rnd;

FireBowl::FireBowl(double dy) {
    // This leaves `_glow` empty, which is how `dispose` knows that nothing was started.
    if (Globals::isConstrainedProfile()) return;
    _glow = make<scene::Node>();
    _glow->setScaleX(0.4);
    _glow->setY(dy + 1.5);
    MeshBatchManager::instance()->getBatch(Torch::NAME)->addChild(_glow);
    const scene::Mesh& bowl = *AssetsProxy::instance()->getElement(ActionTileID::FIRE_BOWL);
    _flames = &bowl.material("fire").filter<scene::TextureFilter>(0);
    Globals::thread()->addToRunList(this);
    _crackle = make<AreaSoundLoop>(Sound::TORCH_BURN, *this, SoundDef{.c = 1, .v = 0.5, .r = 3});
    _crackle->start();
}

void FireBowl::run(double) {
    constexpr int RISE_MILLISECONDS = 700;
    // The offset climbs from 0 towards 1 and starts over: 350 milliseconds into a round it is 0.5.
    // Taking it from the clock, not adding to it, keeps the shared flames at one speed however
    // many bowls there are.
    _flames->offset.y = runtime::now() % RISE_MILLISECONDS / double{RISE_MILLISECONDS};
    // The tremble is measured from the bowl's present place, so it does not add up.
    _glow->setX(x() + Rnd::real(-0.05, 0.05));
    _glow->setZ(z() + Rnd::real(-0.05, 0.05));
}

void FireBowl::dispose() {
    if (!_glow) return;
    _glow->detach();
    _crackle->dispose();
    Globals::thread()->removeFromRunList(this);
}

}  // namespace game
