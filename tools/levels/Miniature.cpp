// A miniature keeps the outline of its board, and a few of the things that make the level itself.
#include "levels/Compiler.h"

#include <algorithm>
#include <limits>
#include <set>

namespace levels {

namespace {

using nlohmann::json;
using Spot = std::pair<int, int>;

// Small enough that its neighbours are in view as well.
constexpr int COLUMNS = 5;
constexpr int ROWS = 4;
/// Besides these, there is plain floor for the eye to rest on.
constexpr int MOST_FEATURES = 6;
constexpr int MOST_SCENERY = 3;

struct Feature {
    std::string_view prefix;  // of a tile's id, or of its extra
    int most;                 // of each id
};

// Those that come first get their spot first.
constexpr Feature FEATURES[] = {
    {"npc", 1},    {"tile17", 1},   {"tile20", 1},   {"tile33", 1},  {"tile26", 1},
    {"tile27", 1}, {"tile22", 1},   {"tile23", 2},   {"tile21", 2},  {"weight", 1},
    {"tile1", 1},  {"treasure", 1}, {"scenery2", 1}, {"scenery", 1},
};

/// What a miniature would show of a tile. The map has one model for all plates.
std::string featureOf(const json& tile) {
    if (tile.contains("extra")) return tile["extra"];
    const std::string id = tile["id"];
    if (id == "scenery3") return "scenery1";
    const int number = id.starts_with("tile") ? std::stoi(id.substr(4)) : 0;
    return number >= 1 && number <= 15 ? "tile1" : id;
}

/// Shrinks one axis of a board to a few cells around 0. Of an even number more lie beyond 0, clear
/// of the level's tag.
class Axis {
public:
    Axis(const json& tiles, const char* key, int most) : _key(key) {
        for (const json& tile : tiles) {
            _first = std::min<int>(_first, tile[key]);
            _last = std::max<int>(_last, tile[key]);
        }
        _cells = std::min(most, _last - _first + 1);
    }

    int spotOf(const json& tile) const { return spotOf(tile[_key].get<int>()); }

    /// How many of the board's cells a spot stands for.
    int span(int spot) const {
        int count = 0;
        for (int cell = _first; cell <= _last; ++cell)
            count += spotOf(cell) == spot ? 1 : 0;
        return count;
    }

private:
    int spotOf(int cell) const {
        return (2 * (cell - _first) + 1) * _cells / (2 * (_last - _first + 1)) - (_cells - 1) / 2;
    }

    const char* _key;
    int _first = std::numeric_limits<int>::max();
    int _last = std::numeric_limits<int>::min();
    int _cells = 0;
};

json floorAt(Spot spot) {
    return {{"id", "tile0"},
            {"type", 0},
            {"x", spot.first},
            {"y", spot.second},
            {"links", json::array()}};
}

}  // namespace

json miniatureOf(const json& document) {
    const json& tiles = document["tiles"];
    const Axis across{tiles, "x", COLUMNS};
    const Axis along{tiles, "y", ROWS};
    const auto spotOf = [&](const json& tile) {
        return Spot{across.spotOf(tile), along.spotOf(tile)};
    };

    json shown = json::array();
    std::map<Spot, int> covered;
    for (const json& tile : tiles) {
        if (tile["id"] != "tile36") {
            ++covered[spotOf(tile)];
        } else if (shown.empty()) {
            json light = floorAt({0, -1});
            light.update({{"id", "tile36"}, {"properties", tile["properties"]}});
            // As strong as in the level, it would wash out so small an island.
            light["properties"].update({{"alpha", 0.1}, {"radius", 5}});
            shown.push_back(light);
        }
    }

    // In the order of the file, every feature would come from the last row.
    std::multimap<int, const json*> scattered;
    for (const json& tile : tiles)
        scattered.emplace((tile["x"].get<int>() * 5 + tile["y"].get<int>() * 11) & 15, &tile);

    std::set<Spot> taken;
    std::map<std::string, int> uses;
    int featuresLeft = MOST_FEATURES;
    int sceneryLeft = MOST_SCENERY;
    for (const Feature& feature : FEATURES) {
        const bool isScenery = feature.prefix.starts_with("scenery");
        int& left = isScenery ? sceneryLeft : featuresLeft;
        for (const auto& [order, candidate] : scattered) {
            const json& tile = *candidate;
            const std::string id = featureOf(tile);
            const bool matches =
                id.starts_with("tile") ? id == feature.prefix : id.starts_with(feature.prefix);
            // In the front rows, scenery would hide the rest.
            const bool hides = isScenery && spotOf(tile).second <= 0;
            if (!matches || hides || left == 0 || uses[id] >= feature.most) continue;
            if (!taken.insert(spotOf(tile)).second) continue;
            --left;
            ++uses[id];
            json entry = floorAt(spotOf(tile));
            entry[tile.contains("extra") ? "extra" : "id"] = id;
            if (isScenery) entry["type"] = 1;
            shown.push_back(entry);
        }
    }

    for (const auto& [spot, count] : covered) {
        const int area = across.span(spot.first) * along.span(spot.second);
        if (!taken.contains(spot) && count * 5 >= area * 2) shown.push_back(floorAt(spot));
    }
    return {{"id", document["id"].get<std::string>() + "_thumb"},
            {"name", document["name"]},
            {"tiles", shown}};
}

}  // namespace levels
