/*
 * Carries a pickup through its life on a tile, with its shadow, glow and rotation. `layDown` shows
 * it, `take` marks it collected, and `end` stops its motion and detaches it. `collect` joins the
 * last two with a short rise, and `reset` goes through `end` and `layDown` again. Subclasses start
 * `bob` or `spin` after `reset`, since `end` stops both.
 */
#include "game/modules/game/extra/BaseExtra.h"

#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/modules/game/component/BlobShadow.h"
#include "game/modules/game/component/FogGlow.h"
#include "game/modules/game/component/RotationComponent.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "platform/tween/Tween.h"

namespace game {

using framework::Rnd;

BaseExtra::BaseExtra(scene::MeshBatch& meshBatch, ExtraVO& vo, ElementVO& tile, double shadowScale,
                     std::string_view sound)
    : _extraVO(&vo),
      _tile(&tile),
      _pivot(make<scene::Node>()),
      _sound(sound),
      _meshBatch(&meshBatch),
      _shadow(make<BlobShadow>()),
      _fogGlow(make<FogGlow>(_pivot, Globals::stageWidth() * 0.1, 15)),
      _rotation(make<RotationComponent>(*_pivot)) {
    _shadow->setY(Rnd::real(0.1, 0.15));
    _shadow->setScale(shadowScale);
    MeshBatchManager::instance()->getBatch(BlobShadow::NAME)->addChild(_shadow);
    layDown();
}

void BaseExtra::dispose() {
    end();
    _rotation->dispose();
    // Only here does the shadow leave its batch; `take` just hides it, so `layDown` can show it
    // again.
    _shadow->detach();
    _fogGlow->show(false);
}

void BaseExtra::reset() {
    end();
    // `spin` runs to 360, so it needs a start at 0 for a whole turn; from 90 it would cover only
    // 270.
    _rotation->setRotY(0);
    layDown();
}

void BaseExtra::collect() {
    take();
    // An endless bob would fight the rise over the same height. A spin is tweened on `_rotation`,
    // so this doesn't touch it.
    tween::killTweensOf(_pivot);
    tween::to(*_pivot, Rnd::real(0.3, 0.4))
        .set(scene::Y, 3)
        .ease(Ease::quartOut)
        .then(this, &BaseExtra::end);
}

void BaseExtra::layDown() {
    _collected = false;
    // Height 0 also undoes a bob or the rise to 3.
    _pivot->setPosition(_tile->tileX, 0, _tile->tileY);
    _meshBatch->addChild(_pivot);
    _shadow->setPosition(_tile->tileX, _shadow->y(), _tile->tileY);
    _shadow->setVisible(true);
    _fogGlow->show(true);
}

void BaseExtra::take() {
    _collected = true;
    _shadow->setVisible(false);
    _fogGlow->show(false);
    Sound::play(_sound);
}

// May run twice in a row, as when `reset` follows a finished `collect`.
void BaseExtra::end() {
    tween::killTweensOf(_pivot);
    _rotation->stop();
    _pivot->detach();
}

void BaseExtra::bob(double height) {
    tween::to(*_pivot, Rnd::real(0.3, 0.5))
        .set(scene::Y, height)
        .ease(Ease::sineInOut)
        .yoyo()
        .repeat(tween::FOREVER);
}

void BaseExtra::spin(double period) {
    tween::to(*_rotation, period).set(ROT_Y, 360).ease(Ease::linear).repeat(tween::FOREVER);
}

}  // namespace game
