#pragma once

#include "framework/utils/TextCompress.h"
#include "game/model/CollisionSheet.h"
#include "game/model/GameDataProxy.h"
#include "platform/runtime/Files.h"

#include <nlohmann/json.hpp>

namespace support {

inline std::filesystem::path bakedApp() {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "app";
}

inline nlohmann::json bakedGameData() {
    Bytes file = runtime::readFile(bakedApp() / "boot").value();
    return nlohmann::json::parse(framework::TextCompress::uncompressFromByteArray(file));
}

inline std::vector<Ref<display::BitmapData>> bakedCollisionCells() {
    const Bytes sheet = runtime::readFile(bakedApp() / "media/collisions1_2.png").value();
    return game::cutCollisionCells(*display::BitmapData::decode(sheet, "the collision sheet"));
}

/// A game-data document with the game's own prototypes and tuning, and no levels or texts.
/// `globals` is merged into the tuning, so that a test can pin the values that it counts on.
inline nlohmann::json gameDataDocument(const nlohmann::json& globals = nlohmann::json::object()) {
    nlohmann::json tuning = bakedGameData().at("gamedata");
    tuning["globals"].merge_patch(globals);
    return {{"gamedata", tuning}};
}

/// All that a `LevelProxy` needs, without a start-up. It is the instance while it is held.
inline Ref<game::GameDataProxy> makeGameData(const nlohmann::json& document = gameDataDocument()) {
    auto proxy = make<game::GameDataProxy>();
    proxy->setGameData(game::GameData::read(document));
    return proxy;
}

}  // namespace support
