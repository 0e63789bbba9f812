/*
 * Quiets the game when the stage is deactivated and wakes it on activation, listening for both,
 * and for new GPU contexts, from its construction on. During a purchase the sound, the pending
 * requests and the storage are left alone, but the hold and the frame rate change either way.
 */
#include "game/AppManager.h"

#include "game/Globals.h"
#include "game/model/DuvantaPayment.h"
#include "game/model/FlurryProxy.h"
#include "game/model/LocalStorageProxy.h"
#include "platform/audio/Channel.h"
#include "platform/gpu/Context.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/System.h"

#include <utility>

namespace game {

AppManager::AppManager() : Mediator(NAME) {
    core()->registerMediator(this);
    Globals::stage()->onDeactivate.add({this, &AppManager::toBackground});
    Globals::stage()->onActivate.add({this, &AppManager::toForeground});
    gpu::context().onCreated.add({this, &AppManager::onContextCreated});
}

void AppManager::toBackground() {
    const bool buying = Globals::purchaseActive();
    if (!buying && FlurryProxy::instance()) FlurryProxy::instance()->stop();
    _hold = _holder();
    if (!buying) {
        audio::setGlobalVolume(0);
        DuvantaPayment::savePendingRequests();
        if (LocalStorageProxy::instance()) LocalStorageProxy::instance()->flush();
    }
    // One frame a second until `toForeground` sets the game's own rate again.
    Globals::stage()->setFrameRate(1);
}

void AppManager::toForeground() {
    const bool buying = Globals::purchaseActive();
    if (!buying && FlurryProxy::instance()) FlurryProxy::instance()->start();
    _hold.reset();
    if (!buying) {
        audio::setGlobalVolume(1);
        DuvantaPayment::loadPendingRequests();
    }
    Globals::stage()->setFrameRate(Globals::fps());
}

void AppManager::onContextCreated() {
    // A second context means that the first was lost, and with it everything on the GPU.
    if (++_contextCount > 1) runtime::exit();
}

}  // namespace game
