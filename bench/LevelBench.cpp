#include "framework/utils/TextCompress.h"
#include "game/model/LevelProxy.h"
#include "platform/runtime/PerRun.h"
#include "support/Tuning.h"

#include <benchmark/benchmark.h>

namespace {

using nlohmann::json;

/// 20 by 20 tiles. Of every ten, one is a trap, one triggers it, and one holds a treasure.
std::string levelText() {
    json tiles = json::array();
    for (int i = 0; i < 400; ++i) {
        json tile{{"id", "tile0"}, {"type", 0}, {"x", i % 20}, {"y", i / 20}};
        tile["links"] = json::array();
        if (i % 10 == 0) {
            tile["id"] = "tile22";
            tile["properties"] = {
                {"flipFlop", true}, {"triggerCount", 0}, {"triggerVisible", true}};
        }
        if (i % 10 == 3) tile["links"].push_back({{"x", i % 20 - 3}, {"y", i / 20}});
        if (i % 10 == 6) tile["extra"] = "treasure1";
        tiles.push_back(tile);
    }
    const json level{{"tiles", tiles}, {"settings", {{"powerups", json::object()}}}};
    return framework::TextCompress::compressToBase64(level.dump());
}

/// From the level text to the board and its collision map. Budget: 3 ms.
void parse400TileLevel(benchmark::State& state) {
    const auto cells = support::bakedCollisionCells();
    const auto gameData = support::makeGameData();
    const std::string text = levelText();
    for ([[maybe_unused]] auto _ : state) {
        const auto level = make<game::LevelProxy>("", text, false);
        level->parseLevel();
        level->buildCollisionMap(cells);
        level->dispose();
    }
    runtime::endRun();
}
BENCHMARK(parse400TileLevel)->Unit(benchmark::kMillisecond);

}  // namespace
