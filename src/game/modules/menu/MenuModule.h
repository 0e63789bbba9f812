#pragma once

#include "game/Notification.h"
#include "game/modules/SceneModule.h"

namespace game {

class CameraShaker;
class MenuComponent;

/// The start screen, shown once a run.
class MenuModule final : public SceneModule {
public:
    static constexpr std::string_view NAME = ModuleName::MENU;

    MenuModule();

private:
    void show(scene::Node& bundle) override;
    void takeDown() override;

    Ref<MenuComponent> _component;
    Ref<CameraShaker> _shaker;
};

}  // namespace game
