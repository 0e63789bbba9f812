#include "game/modules/ModuleManager.h"

#include "platform/base/Complain.h"
#include "platform/runtime/PerRun.h"
#include "platform/tween/Tween.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr double HAND_OVER_SECONDS = 3;

runtime::PerRun<Weak<ModuleManager>> theManager;

}  // namespace

ModuleManager::ModuleManager() : Mediator(NAME) {
    *theManager = this;
    core()->registerMediator(this);
    addNotificationListener(Notification::ACTIVATE_MODULE,
                            {this, &ModuleManager::onActivateModule});
}

ModuleManager* ModuleManager::instance() {
    return *theManager;
}

void ModuleManager::addModule(IModule* module) {
    _modules.put(module->name(), module);
}

void ModuleManager::onActivateModule(const ModuleRequest& request) {
    if (!_modules.hasKey(request.module)) {
        complain("There is no module named \"{}\".\n", request.module);
        return;
    }
    if (_current) deactivateCurrent();
    tween::delayedCall(_current ? HAND_OVER_SECONDS : 0,
                       {this, [this, request] { activate(request); }});
}

void ModuleManager::activate(const ModuleRequest& request) {
    // Of two requests within one wait, the first has put up its screen by now. A level that was
    // asked for twice stays, because taking it down would use it up.
    const bool sameLevel =
        _shown && request.data && _shown->data == request.data && _shown->module == request.module;
    if (_shown && !sameLevel) deactivateCurrent();
    _shown = request;
    _current = _modules.get(request.module);
    _current->activate(request.data);
}

void ModuleManager::deactivateCurrent() {
    _shown.reset();
    _current->deactivate();
    sendNotification(Notification::MODULE_DEACTIVATED, _current);
}

}  // namespace game
