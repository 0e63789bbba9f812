/*
 * Sends the hen up and sideways in a random hop, then bursts it where it lands. Three tweens share
 * the flight, and the last one calls `burst`, which ends in `dispose`. A change of module calls
 * `dispose` directly, so the hop may be cut short without a burst.
 */
#include "game/modules/game/component/effect/Minerva.h"

#include "framework/mvc/core/Core.h"
#include "framework/utils/Rnd.h"
#include "game/Notification.h"
#include "game/modules/game/component/ParticleHelper.h"
#include "game/sound/Sound.h"
#include "platform/tween/Tween.h"

namespace game {

using framework::Core;
using framework::Rnd;

Minerva::Minerva() {
    Core::getInstance()->addNotificationListener(Notification::ACTIVATE_MODULE,
                                                 {this, &Minerva::dispose});
}

void Minerva::init() {
    const auto stray = [] {
        // One to two tiles either way, so it never drops straight back to where it began.
        const double tiles = Rnd::real(1, 2);
        return tiles * Rnd::sign();
    };
    const Vec3 tilt{Rnd::real(-5, 5), Rnd::real(0, 359), Rnd::real(-5, 5)};
    setRotation(tilt.x, tilt.y, tilt.z);
    // With 0.4, the hen rises for 0.4 seconds, falls for 0.4, and drifts sideways for the whole
    // 0.8.
    const double half = Rnd::real(0.3, 0.5);
    tween::to(*this, 2 * half).by(scene::X, stray()).by(scene::Z, stray()).ease(Ease::sineOut);
    tween::to(*this, half).by(scene::Y, Rnd::real(2, 3)).ease(Ease::sineOut);
    tween::to(*this, half)
        .delay(half)
        .set(scene::Y, 0.2)
        .ease(Ease::sineIn)
        .then(this, &Minerva::burst);
    Sound::play("chicken");
}

void Minerva::burst() {
    ParticleHelper::showBurst(position());
    Sound::play(Sound::MUMMY_EXPLODE);
    dispose();
}

void Minerva::dispose() {
    // Detaching may release the last other reference, and the lines below still need the object.
    const Ref<Minerva> self = this;
    detach();
    tween::killTweensOf(this);
    Core::getInstance()->removeNotificationListener(Notification::ACTIVATE_MODULE,
                                                    {this, &Minerva::dispose});
}

}  // namespace game
