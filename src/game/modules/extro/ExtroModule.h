#pragma once

#include "game/Notification.h"
#include "game/modules/SceneModule.h"

namespace game {

class ExtroComponent;

/// The scene after the last level. It returns to the map by itself.
class ExtroModule final : public SceneModule {
public:
    static constexpr std::string_view NAME = ModuleName::EXTRO;

    ExtroModule();

private:
    void show(scene::Node& bundle) override;
    void takeDown() override;

    Ref<ExtroComponent> _component;
};

}  // namespace game
