#pragma once

#include "framework/mvc/core/Mediator.h"
#include "game/Notification.h"
#include "game/modules/IModule.h"

namespace game {

class MapComponent;

/// The screen on which levels are chosen. Activated with a level, it offers that level again.
class MapModule final : public framework::Mediator, public IModule {
public:
    static constexpr std::string_view NAME = ModuleName::MAP;

    MapModule();

    void activate(LevelProxy* data) override;
    void deactivate() override;

    /// Null while another screen shows.
    MapComponent* component() const { return _component; }

    /// Whether the level started last was the newest one open; true before any. While it is, a
    /// plain visit begins with the fog drawing back.
    static bool lastPlayedLevelIsNew();
    static void setLastPlayedLevelIsNew(bool isNew);
    /// Whether that reveal ends by selecting the level that it uncovers.
    static bool playNextLevel();
    static void setPlayNextLevel(bool play);

private:
    void allowTouches();

    Ref<MapComponent> _component;
};

}  // namespace game
