#include "game/modules/ModuleManager.h"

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
        fmt::print(stderr, "There is no module named \"{}\".\n", request.module);
        return;
    }
    if (_current) {
        _current->deactivate();
        sendNotification(Notification::MODULE_DEACTIVATED, _current);
    }
    tween::delayedCall(_current ? HAND_OVER_SECONDS : 0,
                       {this, [this, request] { activate(request); }});
}

void ModuleManager::activate(const ModuleRequest& request) {
    _current = _modules.get(request.module);
    _current->activate(request.data);
}

}  // namespace game
