#pragma once

#include "framework/mvc/patterns/startup/StartupProxy.h"
#include "game/model/vo/AppSettings.h"
#include "ostrel/util/loader/LoadError.h"

namespace framework {
class JSONLoader;
}

namespace game {

/// The first start-up step: reads init.kfg. Until then every setting is empty.
class AppSettingsProxy final : public framework::StartupProxy {
public:
    static constexpr std::string_view NAME = "AppSettingsProxy";
    /// The environment variable that, when set, replaces the game server and the payment host.
    static constexpr const char* SERVER_VARIABLE = "TOMBSTEP_SERVER";

    AppSettingsProxy();
    void init() override;

    /// Tests that skip the start-up fill these in themselves.
    static AppSettings& settings();

    static const std::string& apiUrl() { return settings().apiUrl; }
    static const std::string& mediaUrl() { return settings().mediaUrl; }
    static const std::string& androidPackageUrl() { return settings().androidPackageUrl; }
    static const std::string& flurryIOS() { return settings().flurryIOS; }
    static const std::string& flurryAndroid() { return settings().flurryAndroid; }
    static const std::string& playStore() { return settings().playStore; }

private:
    void onLoaded();
    void onError(const ostrel::LoadError& error);

    Ref<framework::JSONLoader> _loader;
};

}  // namespace game
