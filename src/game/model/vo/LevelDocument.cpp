/*
 * Turns the text of a level into a `LevelDocument` and refuses values that the game could not use.
 * `decode` unpacks the text and hands the JSON to `parse`, which reads the settings first and then
 * the tiles in their order. The small readers below check one value or object and throw a `Fault`
 * that says only what is wrong. `parse` catches it and adds the level, and for a tile also its id
 * and cell, to make the `FormatError` that callers see.
 */
#include "game/model/vo/LevelDocument.h"

#include "framework/utils/TextCompress.h"
#include "game/model/JsonView.h"
#include "platform/base/Bytes.h"
#include "platform/base/Numbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace game {
namespace {

constexpr int MAX_CELLS = LevelDocument::MAX_CELLS;
// In seconds, so one hour. It bounds what is read through `seconds`.
constexpr double LONGEST_DELAY = 3600;
constexpr int MOST_SPOTS = 10000;

/// What is wrong with a value. Whoever knows where the value stands makes a FormatError of it.
struct Fault {
    std::string text;
};

// An absent key returns 0 before the range is looked at, so a range passed here should include 0,
// as those below do. A value that is present but no number, or out of range, throws: a `turnDir`
// of 2 fails against -1 to 1.
double numberIn(JsonView object, std::string_view key, double least, double most) {
    const JsonView value = object[key];
    if (!value.exists()) return 0;
    if (!value.isNumber() || value.number() < least || value.number() > most) {
        throw Fault{fmt::format("{} must be a number from {} to {}", key, least, most)};
    }
    return value.number();
}

// The range is checked before the conversion, so what reaches `toInt` fits an int.
int wholeIn(JsonView object, std::string_view key, int least, int most) {
    return toInt(numberIn(object, key, least, most));
}

double seconds(JsonView object, std::string_view key) {
    return numberIn(object, key, 0, LONGEST_DELAY);
}

int cells(JsonView object, std::string_view key) {
    return wholeIn(object, key, 0, MAX_CELLS);
}

Rgb readColor(JsonView color) {
    return {wholeIn(color, "r", 0, 255), wholeIn(color, "g", 0, 255), wholeIn(color, "b", 0, 255)};
}

// The stored number is the position in `LightBlend`, so 1 is MULTIPLY. The bound of 2 keeps the
// cast on a named value and has to grow with the enum.
LightBlend readLightBlend(JsonView light) {
    return LightBlend{wholeIn(light, "blendMode", 0, 2)};
}

Cell readCell(JsonView cell) {
    // `wholeIn` alone would let a fraction through and read an absent coordinate as 0, which is a
    // real cell.
    if (!cell["x"].isWhole() || !cell["y"].isWhole()) throw Fault{"x and y must be whole numbers"};
    return {wholeIn(cell, "x", -MAX_CELLS, MAX_CELLS), wholeIn(cell, "y", -MAX_CELLS, MAX_CELLS)};
}

// Minutes and seconds are both required: "2:30" gives 2 * 60 + 30 = 150, while "90" and "2:" fail
// on their empty second part. Seconds may exceed 59, so "1:90" is 150 too.
int readTime(std::string_view text) {
    const auto part = [](std::string_view digits) {
        // Being unsigned, it makes `from_chars` refuse a minus sign, and 16 bits keep minutes
        // times 60 well inside an int.
        std::uint16_t value = 0;
        const char* last = digits.data() + digits.size();
        const auto [end, error] = std::from_chars(digits.data(), last, value);
        // Comparing `end` with `last` refuses trailing characters, as in "2:30s".
        if (error != std::errc{} || end != last) throw Fault{"time must be like 2:30"};
        return int{value};
    };
    const std::size_t colon = text.find(':');
    return part(text.substr(0, colon)) * 60 +
           part(colon == std::string_view::npos ? "" : text.substr(colon + 1));
}

// Amount, texture, border, blend mode and colour are held to ranges; the seed, heights, scales,
// alpha and rotation are taken as they come.
SpotSettings readSpots(JsonView spots) {
    return {.amount = wholeIn(spots, "amount", 0, MOST_SPOTS),
            .seed = toInt(spots["seed"].number()),
            .color = readColor(spots["color"]),
            .blendMode = readLightBlend(spots),
            .texture = wholeIn(spots, "texture", 0, 2),
            .minY = spots["minY"].number(),
            .maxY = spots["maxY"].number(),
            .minScale = spots["minScale"].number(),
            .maxScale = spots["maxScale"].number(),
            .alpha = spots["alpha"].number(),
            .border = wholeIn(spots, "border", -MAX_CELLS, MAX_CELLS),
            .rotation = spots["rotation"].number()};
}

LevelSettings readSettings(JsonView json) {
    const JsonView powerups = json["powerups"];
    const JsonView fog = json["fog"];
    const JsonView fogTop = json["fogTop"];
    // The level calls one power-up "mummy" where `keyOf` says "smallMummy", so these keys are
    // spelled out. The fallback of 1 for the player's light matches the defaults in `FogTop`.
    LevelSettings settings{
        .powerups = {.torch = powerups["torch"].whole(),
                     .camouflage = powerups["camouflage"].whole(),
                     .smallMummy = powerups["mummy"].whole(),
                     .scarab = powerups["scarab"].whole(),
                     .hourglass = powerups["hourglass"].whole()},
        .fog = {fog["near"].number(), fog["far"].number(), readColor(fog["color"])},
        .fogTop = {readColor(fogTop["color"]), fogTop["alpha"].number(),
                   fogTop["playerLightRadius"].number(1), fogTop["playerLightAlpha"].number(1)},
        .ambient = readColor(json["ambient"])};
    // Without a text here the limit stays at the default of 60 seconds.
    if (json["time"].isText()) settings.time = readTime(json["time"].text());
    if (const JsonView mod = json["baseScoreMod"]; mod["active"].flag()) {
        settings.baseScoreMod = mod["value"].number();
    }
    // Left empty when the level has no such object, which keeps "no pillars" distinct from a black
    // tint. The same goes for the spots.
    if (const JsonView pillars = json["pillars"]; pillars.isObject()) {
        settings.pillars = {readColor(pillars["color"]),
                            PillarBlend{wholeIn(pillars, "blendMode", 0, 3)}};
    }
    if (json["spots"].isObject()) settings.spots = readSpots(json["spots"]);
    return settings;
}

// An `id` may be stored as a number or a text and ends up as text either way. `infiniteTriggers`
// is not read from the level.
TileProperties readTileProperties(JsonView json) {
    return {.triggerVisible = json["triggerVisible"].flag(),
            .flipFlop = json["flipFlop"].flag(),
            .activated = json["activated"].flag(),
            .triggerCount = wholeIn(json, "triggerCount", 0, INT32_MAX),
            .startDir = wholeIn(json, "startDir", 0, 3),
            .turnDir = wholeIn(json, "turnDir", -1, 1),
            .interval = seconds(json, "interval"),
            .fireDelay = seconds(json, "fireDelay"),
            .fireRange = numberIn(json, "fireRange", 0, MAX_CELLS),
            .inDuration = seconds(json, "inDuration"),
            .outDuration = seconds(json, "outDuration"),
            .startOut = json["startOut"].flag(),
            .dir = wholeIn(json, "dir", 0, 3),
            .timePerTile = seconds(json, "timePerTile"),
            .id = json["id"].isNumber() ? json["id"].written() : json["id"].text(),
            .uiMarker = json["uiMarker"].text(),
            .color = readColor(json["color"]),
            .alpha = json["alpha"].number(),
            .radius = numberIn(json, "radius", 0, MAX_CELLS),
            .blendMode = readLightBlend(json)};
}

// The arms must stay in the order of the directions 0 to 3. `pursuitTiles` is the one length here
// that is not held to `MAX_CELLS`.
CreatureProperties readCreatureProperties(JsonView json) {
    const auto arm = [json](std::string_view key) {
        return CreatureProperties::Arm{cells(json[key], "tiles"), seconds(json[key], "wait")};
    };
    return {.startDir = wholeIn(json, "startDir", 0, 3),
            .turnDir = wholeIn(json, "turnDir", -1, 1),
            .arms = {arm("up"), arm("right"), arm("down"), arm("left")},
            .attackTiles = cells(json, "attackTiles"),
            .pursuitTiles = wholeIn(json, "pursuitTiles", 0, INT32_MAX),
            .sight = cells(json, "sight"),
            .tiles = cells(json, "tiles"),
            .wait1 = seconds(json, "wait1"),
            .wait2 = seconds(json, "wait2"),
            .triggerVisible = json["triggerVisible"].flag(),
            .triggerCount = wholeIn(json, "triggerCount", 0, INT32_MAX)};
}

/// Fills the entry as far as it gets, so that a fault can be reported with its cell.
void readEntry(JsonView json, LevelDocument::Use use, TileEntry& entry) {
    entry.id = json["id"].text();
    entry.x = json["x"].whole();
    entry.y = json["y"].whole();
    // Called only for its checks. The id and the raw coordinates are stored before it, so that a
    // refusal can already name them.
    readCell(json);
    entry.type = ElementType{wholeIn(json, "type", 0, 1)};
    if (const JsonView properties = json["properties"]; properties.isObject()) {
        entry.properties = readTileProperties(properties);
    }
    entry.extra = json["extra"].text();
    if (const JsonView properties = json["extraProperties"]; properties.isObject()) {
        entry.extraProperties = readCreatureProperties(properties);
    }
    for (const JsonView link : json["links"].items())
        entry.links.push_back(readCell(link));
    // An absent list merely yields no links above, so playing needs this extra check. An empty
    // array passes.
    if (use == LevelDocument::Use::PLAY && !json["links"].isArray()) throw Fault{"it has no links"};
}

}  // namespace

LevelDocument LevelDocument::parse(std::string_view json, std::string_view name, Use use) {
    const nlohmann::json parsed = parseJson(json, fmt::format("level {}", name));
    const JsonView root{parsed};
    LevelDocument level{.id = root["id"].text(), .name = root["name"].text()};
    // This view may point into `level.id`, which therefore must not change below.
    const std::string_view id = level.id.empty() ? name : level.id;
    try {
        if (!root["tiles"].isArray()) throw Fault{"it has no tiles"};
        // A miniature skips this check, but settings that it does have are still held to their
        // ranges.
        if (use == Use::PLAY && !root["settings"]["powerups"].isObject()) {
            throw Fault{"its settings have no powerups"};
        }
        level.settings = readSettings(root["settings"]);
    } catch (const Fault& fault) {
        throw FormatError(fmt::format("level {}: {}", id, fault.text));
    }

    const std::vector<JsonView> entries = root["tiles"].items();
    level.tiles.reserve(entries.size());
    try {
        // The entry is added to the list before it is read, so when `readEntry` throws,
        // `tiles.back()` is the one at fault. With no entries nothing can throw a `Fault`, so
        // `back()` is not reached on an empty list.
        for (const JsonView entry : entries)
            readEntry(entry, use, level.tiles.emplace_back());
    } catch (const Fault& fault) {
        refuseEntry(id, level.tiles.back(), fault.text);
    }
    return level;
}

// Only the unpacking stands inside the try, so a `FormatError` from `parse` keeps its own text. A
// failure to unpack is reported under `name`, since the level's id is still packed.
LevelDocument LevelDocument::decode(std::string_view text, std::string_view name, Use use) {
    std::string json;
    try {
        json = framework::TextCompress::uncompressFromBase64(text);
    } catch (const std::runtime_error& error) {
        throw FormatError(fmt::format("level {}: {}", name, error.what()));
    }
    return parse(json, name, use);
}

// Gives, for example: level 7: "tile3" at (4, 5): it has no links.
void refuseEntry(std::string_view levelId, const TileEntry& entry, std::string_view fault) {
    throw FormatError(fmt::format("level {}: \"{}\" at ({}, {}): {}", levelId, entry.id, entry.x,
                                  entry.y, fault));
}

}  // namespace game
