#pragma once

#include "game/Globals.h"
#include "game/model/GameDataProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/modules/ModuleManager.h"
#include "game/modules/map/MapModule.h"
#include "game/modules/map/component/LevelThumb3D.h"
#include "game/modules/map/component/Map3D.h"
#include "game/modules/map/component/MapComponent.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "playtest/Game.h"

namespace support {

/// The whole game at its start screen, one tap away from the map. For a server, make a GameServer
/// first.
class MapGame : public playtest::Game {
public:
    static constexpr int ALL_LEVELS = 1000;
    /// From the curtain's rising until the fog has drawn back and all tags take taps.
    static constexpr double REVEAL_SECONDS = 6;

    /// The first `completed` levels are given a result of 1.500 points and two stars.
    explicit MapGame(int completed = 0, runtime::Options options = runtime::Options::forTests())
        : Game(std::move(options)) {
        awaitStartScreen();
        const auto ids = game::GameDataProxy::instance()->getLevelIDs();
        for (const std::string& id : ids.first(std::min<std::size_t>(completed, ids.size())))
            game::PlayerInfoProxy::instance()->updateLevel(id, 1000, 500, 2, 25, 30);
    }

    void openMap(double secondsAfterCurtain = REVEAL_SECONDS) {
        tap("start_button");
        awaitModule(game::ModuleName::MAP);
        wait(secondsAfterCurtain);
    }

    /// Taps something that closes a panel, and waits until that has gone.
    void closeWith(const std::string& name, int nth = 0) {
        tap(name, nth);
        wait(1);
    }

    void see(const std::string& name) {
        waitFor(name, [&] { return shows(name); });
    }

    /// Taps the middle of an island, counting from 0, and gives its panel time to open.
    void tapIsland(int index) {
        tap(thumb(index).getScreenCoords());
        wait(2.5);
    }

    static game::PlayerProgressionVO& progression() {
        return game::PlayerInfoProxy::instance()->progression();
    }

    /// Null unless the map is the current screen.
    static game::Map3D* map() {
        const auto* module =
            dynamic_cast<game::MapModule*>(game::ModuleManager::instance()->currentModule());
        return module && module->component() ? module->component()->map() : nullptr;
    }

    static game::LevelThumb3D& thumb(int index) { return *map()->thumbs()[index]; }
    static double cameraX() { return game::Globals::scene3D()->camera().parent()->x(); }
};

}  // namespace support
