/*
 * Builds the end scene's script from the loaded bundle and lifts the curtain, then disposes of the
 * script on leaving.
 */
#include "game/modules/extro/ExtroModule.h"

#include "game/modules/extro/component/ExtroComponent.h"
#include "game/view/ui/Fader.h"

#include <utility>

namespace game {

ExtroModule::ExtroModule() : SceneModule(NAME, "endscene") {}

void ExtroModule::show(scene::Node& bundle) {
    _component = make<ExtroComponent>(bundle);
    Fader::instance()->fadeOut();
}

void ExtroModule::takeDown() {
    // Null before show, and again after the first call.
    if (const auto component = std::exchange(_component, nullptr)) component->dispose();
}

}  // namespace game
