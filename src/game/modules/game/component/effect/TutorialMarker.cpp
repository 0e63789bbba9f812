/*
 * Builds the arrow on a tile and starts two tweens: an endless bob on the inner mesh and a single
 * elastic pop-up on the whole marker. `dispose` unlinks it from scene and tile, then kills both.
 */
#include "game/modules/game/component/effect/TutorialMarker.h"

#include "framework/sound/SoundFX.h"
#include "framework/utils/Rnd.h"
#include "game/model/AssetsProxy.h"
#include "game/model/vo/ElementVO.h"
#include "platform/tween/Tween.h"

namespace game {

using framework::Rnd;

TutorialMarker::TutorialMarker(ElementVO& tile, double delay) : _tile(&tile) {
    const Ref<scene::Node> model = AssetsProxy::instance()->getTutorialMarker();
    _arrow = &model->child("mesh");
    _arrow->setLayer(5);
    model->child("active").setY(Rnd::real(0.08, 0.175));
    model->setY(0.15);
    const double skew = Rnd::real(3, 6);
    model->rotateY(skew * Rnd::sign());
    addChild(model);
    tile.tutorialMarker = this;

    tween::to(*_arrow, Rnd::real(0.5, 0.8))
        .set(scene::Y, 0.3)
        .ease(Ease::sineInOut)
        .repeat(tween::FOREVER)
        .yoyo();
    // Keeps the marker all but invisible until `delay` has passed; the sound waits in `onStart`
    // for the same moment.
    setScale(0.001);
    tween::to(*this, Rnd::real(0.8, 1))
        .set(scene::SCALE_X, 1)
        .set(scene::SCALE_Y, 1)
        .set(scene::SCALE_Z, 1)
        .ease(Ease::elasticOut)
        .delay(delay)
        .onStart([] { framework::SoundFX::play("sound_trampolin4", 0.45); });
}

void TutorialMarker::dispose() {
    // Detaching and clearing the tile's link may drop the last references, so this one lasts until
    // the end of the method.
    const Ref<TutorialMarker> self = this;
    detach();
    // Another marker may have taken the tile's place since; its link must stay.
    if (_tile && _tile->tutorialMarker == this) _tile->tutorialMarker.reset();
    _tile.reset();
    tween::killTweensOf(this);
    tween::killTweensOf(_arrow);
}

}  // namespace game
