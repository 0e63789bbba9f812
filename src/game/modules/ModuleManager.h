#pragma once

#include "framework/mvc/core/Mediator.h"
#include "framework/utils/AdvancedDictionary.h"
#include "game/Notification.h"
#include "game/modules/IModule.h"
#include <optional>

namespace game {

/// Switches screens on `ACTIVATE_MODULE`: the current one goes at once, and the next comes three
/// seconds later. The sender closes the curtain first, and the new screen opens it.
class ModuleManager final : public framework::Mediator {
public:
    static constexpr std::string_view NAME = "ModuleManager";

    ModuleManager();
    static ModuleManager* instance();

    void addModule(IModule* module);
    /// The module activated last: during a switch, still the one that was left.
    IModule* currentModule() const { return _current; }

private:
    void onActivateModule(const ModuleRequest& request);
    void activate(const ModuleRequest& request);
    void deactivateCurrent();

    framework::AdvancedDictionary<std::string, Ref<IModule>> _modules;
    Ref<IModule> _current;
    std::optional<ModuleRequest> _shown;  // none during a switch
};

}  // namespace game
