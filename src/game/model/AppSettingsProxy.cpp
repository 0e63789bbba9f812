/*
 * Loads one JSON file and keeps its values where the static getters find them. init starts the
 * loader, onLoaded checks and stores the document and lets the start-up proceed, and onError ends
 * the game. The values live outside the proxy, so reading them needs no instance.
 */
#include "game/model/AppSettingsProxy.h"

#include "framework/loader/JSONLoader.h"
#include "framework/utils/Console.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"

#include <cstdlib>

namespace game {
namespace {

constexpr const char* KEY = "data";
constexpr const char* FILE_NAME = "init.kfg";

runtime::PerRun<AppSettings> current;

}  // namespace

AppSettingsProxy::AppSettingsProxy() : StartupProxy(NAME), _loader(make<framework::JSONLoader>()) {
    _loader->addLoadElement(KEY, FILE_NAME);
    _loader->onComplete.add({this, &AppSettingsProxy::onLoaded});
    _loader->onIoError.add({this, &AppSettingsProxy::onError});
}

void AppSettingsProxy::init() {
    _loader->load();
}

AppSettings& AppSettingsProxy::settings() {
    return *current;
}

void AppSettingsProxy::onLoaded() {
    const JsonView document{*_loader->getObject(KEY)};
    // A file that parses but lacks this object ends like one that cannot be read, and proceed is
    // not called.
    if (!document["flurry"].isObject()) {
        onError({FILE_NAME, "it has no \"flurry\" object"});
        return;
    }
    settings() = AppSettings::read(document);
    // Runs after the read, which would otherwise overwrite it. A variable that is set but empty
    // counts as unset.
    if (const char* server = std::getenv(SERVER_VARIABLE); server && *server) {
        settings().apiUrl = settings().paymentHost = server;
    }
    framework::Console::getInstance()->addMessage("App settings loaded.");
    proceed();
}

void AppSettingsProxy::onError(const ostrel::LoadError& error) {
    framework::Console::getInstance()->addMessage("App settings error.");
    runtime::fatal(fmt::format("Cannot read {}: {}", error.url, error.cause));
}

}  // namespace game
