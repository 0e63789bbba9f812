/*
 * Places the beam at height 0.04 and, where map NPCs are enabled, pulses its width between 0.2 and
 * 1; elsewhere the width stays at 0.5.
 */
#include "game/modules/game/component/effect/TeleporterBeams.h"

#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "platform/tween/Tween.h"

namespace game {

using framework::Rnd;

TeleporterBeams::TeleporterBeams() : rot(Rnd::real(2, 3)) {
    setY(0.04);
    if (!Globals::features().hasMapNPCs) {
        setScaleX(0.5);
        return;
    }
    setScaleX(0.2);
    tween::to(*this, Rnd::real(1, 1.2))
        .set(scene::SCALE_X, 1)
        .ease(Ease::sineInOut)
        .delay(Rnd::real(0, 0.2))
        .repeat(tween::FOREVER)
        .yoyo();
}

void TeleporterBeams::dispose() {
    // The pulse repeats forever, so nothing else here would end it.
    tween::killTweensOf(this);
}

}  // namespace game
