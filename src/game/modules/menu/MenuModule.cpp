/*
 * Brings up the start screen with its music, a fade and a camera shake that dies down, and takes
 * it all away again.
 */
#include "game/modules/menu/MenuModule.h"

#include "game/Globals.h"
#include "game/modules/menu/component/MenuComponent.h"
#include "game/sound/Music.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/component/CameraShaker.h"
#include "game/view/ui/Fader.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"

#include <utility>

namespace game {

MenuModule::MenuModule() : SceneModule(NAME, "startscene") {}

void MenuModule::show(scene::Node& bundle) {
    _component = make<MenuComponent>(bundle);
    Sound::mainTheme()->play();
    Fader::instance()->fadeOut(0.5, 2);
    _shaker = make<CameraShaker>(Globals::scene3D()->camera());
    _shaker->start(0.04);
    _shaker->fadeOut(5, 1, true);
}

void MenuModule::takeDown() {
    // Without a shown screen there is nothing to do. The members are emptied below, so a second
    // call also ends here.
    if (!_component) return;
    std::exchange(_shaker, nullptr)->dispose();
    std::exchange(_component, nullptr)->dispose();
    Sound::mainTheme()->fadeOut(1);
}

}  // namespace game
