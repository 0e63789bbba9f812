#pragma once

#include "framework/mvc/core/AdvancedCommand.h"
#include "framework/mvc/patterns/startup/StartupManager.h"

namespace game {

class AppManager;

/// The boot, from the first services to the start screen. Its order matters: the storage's key
/// comes from the device id, the proxies need the canvas, and the 2D layers need the textures.
class StartupCommand final : public framework::AdvancedCommand<> {
public:
    void execute(framework::NoBody, Object* sender) override;

private:
    void onCanvasReady();
    void onProxyReady(const std::optional<framework::ProxyClass>& finished);
    void onStartupComplete();
    void addModules();
    void fail(const std::string& cause);

    Ref<AppManager> _appManager;
};

}  // namespace game
