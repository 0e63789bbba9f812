/*
 * Fetches a scene bundle on activation, passes the parsed root to the subclass's show, and on
 * deactivation cancels a fetch still under way, has takeDown remove the scene and then frees 3D
 * memory.
 */
#include "game/modules/SceneModule.h"

#include "game/Globals.h"
#include "game/model/AppSettingsProxy.h"
#include "platform/runtime/Request.h"
#include "platform/runtime/System.h"
#include "platform/scene/Bundle.h"
#include "platform/scene/Scene.h"

#include <fmt/format.h>

#include <utility>

namespace game {

SceneModule::SceneModule(std::string_view name, std::string bundleName)
    : Mediator(name), _bundleName(std::move(bundleName)) {
    core()->registerMediator(this);
}

void SceneModule::activate(LevelProxy*) {
    _request = runtime::Request::get(fmt::format("{}/{}_{}.qmx", AppSettingsProxy::mediaUrl(),
                                                 _bundleName, Globals::platformName()),
                                     {this, &SceneModule::onLoaded});
}

void SceneModule::deactivate() {
    // The field is emptied before the abort, so a second deactivate finds null here and goes
    // straight on to takeDown.
    if (const auto request = std::exchange(_request, nullptr)) request->abort();
    takeDown();
    Globals::scene3D()->freeMemory();
}

void SceneModule::onLoaded(runtime::Response& response) {
    // The response is the request's.
    const auto request = std::exchange(_request, nullptr);
    const auto giveUp = [&response](std::string_view cause) {
        runtime::fatal(fmt::format("Cannot load {}: {}", response.location, cause));
    };
    if (!response.ok()) return giveUp(response.error);
    try {
        show(*scene::readBundle(response.body, "the bundle"));
    } catch (const FormatError& error) {
        // Reached from readBundle as well as from show, whichever throws the FormatError.
        giveUp(error.what());
    }
}

}  // namespace game
