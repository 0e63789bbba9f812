/*
 * Wraps a particle node in a helper node that hangs in the level and takes itself out again.
 * Whichever comes first, the delayed call from `init` or the module's deactivation, leads to
 * `dispose`, which undoes the other.
 */
#include "game/modules/game/component/ParticleHelper.h"

#include "framework/mvc/core/Core.h"
#include "game/Notification.h"
#include "game/model/AssetsProxy.h"
#include "game/modules/game/GameModule.h"
#include "platform/tween/Tween.h"

namespace game {

using framework::Core;

ParticleHelper::ParticleHelper() {
    Core::getInstance()->addNotificationListener(Notification::MODULE_DEACTIVATED,
                                                 {this, &ParticleHelper::dispose});
}

Ref<ParticleHelper> ParticleHelper::show(Ref<scene::Node> particles, Vec3 position, double duration,
                                         double scale) {
    auto helper = make<ParticleHelper>();
    helper->init(std::move(particles), duration);
    helper->setPosition(position);
    helper->setScale(scale);
    GameModule::instance()->level()->addChild(helper);
    return helper;
}

void ParticleHelper::showBurst(Vec3 position) {
    show(AssetsProxy::instance()->getMummyDie(), position, 1);
}

void ParticleHelper::showSparkle(Vec3 position) {
    show(AssetsProxy::instance()->getTeleporterParticles(), position, 0.6);
}

void ParticleHelper::init(Ref<scene::Node> particles, double duration) {
    // Place and scale belong to the helper, so whatever transform the effect still carries must
    // not add to them.
    particles->resetTransform();
    addChild(std::move(particles));
    if (duration > 0) tween::delayedCall(duration, {this, &ParticleHelper::dispose});
}

void ParticleHelper::dispose() {
    // Detaching may drop the last reference to this node, and the lines after it still use it.
    const Ref<ParticleHelper> self = this;
    detach();
    stop();
    // When disposed early, the timed call is still pending and must not come later.
    tween::killDelayedCallsOf(this);
    Core::getInstance()->removeNotificationListener(Notification::MODULE_DEACTIVATED,
                                                    {this, &ParticleHelper::dispose});
}

}  // namespace game
