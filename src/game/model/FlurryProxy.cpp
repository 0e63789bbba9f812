/*
 * Forwards the session, the user id, events and errors to the analytics service. Construction
 * registers the proxy with the core and makes it available through `instance()`.
 */
#include "game/model/FlurryProxy.h"

#include "game/Globals.h"
#include "game/model/AppSettingsProxy.h"
#include "platform/runtime/PerRun.h"

namespace game {
namespace {

runtime::PerRun<Weak<FlurryProxy>> current;

}  // namespace

FlurryProxy::FlurryProxy() : Proxy(NAME) {
    core()->registerProxy(this);
    *current = this;
}

FlurryProxy* FlurryProxy::instance() {
    return *current;
}

// The settings must be loaded before this, since the key for the platform comes from them.
void FlurryProxy::start() {
    const AppSettings& settings = AppSettingsProxy::settings();
    services::analytics().startSession(
        Globals::isIOS() ? settings.flurryIOS : settings.flurryAndroid, VERSION);
}

void FlurryProxy::stop() {
    services::analytics().stopSession();
}

void FlurryProxy::setUserId(const std::string& id) {
    services::analytics().setUserId(id);
}

void FlurryProxy::logEvent(const std::string& name, const Params& params) {
    services::analytics().logEvent(name, params);
}

// An exception saying "bad level" is logged with the message "Uncaught Error: bad level".
void FlurryProxy::logError(const std::exception& error) {
    logEvent("error", {{"message", fmt::format("Uncaught Error: {}", error.what())}});
}

void FlurryProxy::dispose() {
    core()->removeProxy(NAME);
}

}  // namespace game
