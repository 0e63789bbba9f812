/*
 * Turns the game data document into the typed tables that the game works with: tiles, extras,
 * tuning, maps, levels and texts. GameData::read hands each section to a reader of its own, and
 * readTable and readList apply such a reader to each member of an object or entry of an array. The
 * readers share no state, so their order does not matter. A document without globals or a tile of
 * impossible size ends the whole read with a FormatError.
 */
#include "game/model/vo/GameData.h"

#include "platform/base/Bytes.h"
#include "platform/base/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace game {
namespace {

constexpr int LARGEST_TILE = 16;  // cells a side

// Keeps the keys of the object and takes the value type from what `read` returns. std::invoke lets
// `read` be a function, a lambda or a member function such as &JsonView::text.
template <class Read>
auto readTable(JsonView object, Read read) {
    ById<std::invoke_result_t<Read, JsonView>> table;
    for (const auto& [key, value] : object.members())
        table.emplace(key, std::invoke(read, value));
    return table;
}

// Entries keep the order of the array, and none is left out, so positions in the list match those
// in the data.
template <class Read>
auto readList(JsonView array, Read read) {
    std::vector<std::invoke_result_t<Read, JsonView>> list;
    for (const JsonView value : array.items())
        list.push_back(std::invoke(read, value));
    return list;
}

TilePrototype readTile(JsonView json) {
    // The number in the data is taken as the enum's value, so a `type` of 2 becomes TREASURE.
    TilePrototype tile{.id = json["id"].text(),
                       .type = ElementType{json["type"].whole()},
                       .width = json["width"].whole(),
                       .height = json["height"].whole(),
                       .data = json["data"].text(),
                       .blocking = json["blocking"].flag()};
    // The smaller side is tested against 0 and the larger against the limit, which covers both
    // sides: 0 by 16 passes, while 1 by 17 throws.
    if (std::min(tile.width, tile.height) < 0 || std::max(tile.width, tile.height) > LARGEST_TILE) {
        // Nothing here catches this, so one bad tile stops the load. The id in the message tells
        // which entry to mend.
        throw FormatError(fmt::format("\"{}\" has an impossible size", tile.id));
    }
    return tile;
}

// All kinds of extra pass through this one reader, and `type` tells them apart afterwards.
ExtraPrototype readExtra(JsonView json) {
    return {.id = json["id"].text(),
            .type = ElementType{json["type"].whole()},
            .creditsMin = json["creditsMin"].number(),
            .creditsMax = json["creditsMax"].number(),
            .scoreMin = json["scoreMin"].number(),
            .scoreMax = json["scoreMax"].number(),
            .damage = json["damage"].number(),
            .range = json["range"].number(),
            .duration = json["duration"].number(),
            .moveSpeedFac = json["moveSpeedFac"].number(),
            .waitTimeBeforePursuit = json["waitTimeBeforePursuit"].number(),
            .waitTimeBeforeWalkBack = json["waitTimeBeforeWalkBack"].number(),
            .burnTime = json["burnTime"].number()};
}

// Only `gold` is read as a whole number; the other values, `maxLifes` among them, are kept as they
// are, fractions included.
TuningTree::Player readPlayer(JsonView json) {
    return {.maxLifes = json["maxLifes"].number(),
            .refillLifeTime = json["refillLifeTime"].number(),
            .moveDuration = json["moveDuration"].number(),
            .moveDurationWeightFac = json["moveDurationWeightFac"].number(),
            .varnMoveSpeed = json["varnMoveSpeed"].number(),
            .varnRotationSteps = json["varnRotationSteps"].number(),
            .varnTileTriggerRadius = json["varnTileTriggerRadius"].number(),
            .gold = json["gold"].whole()};
}

TuningTree::Game readGame(JsonView json) {
    const JsonView slots = json["slots"];
    // The `tutorial` object is read twice: `timePerChar` by itself as a number, then all of its
    // members into a table, where that key turns up again beside the others.
    TuningTree::Game game{.player = readPlayer(json["player"]),
                          .slots = {.initialValue = toInt(slots["initialValue"].number()),
                                    .startPrice = toInt(slots["startPrice"].number()),
                                    .priceRaise = toInt(slots["priceRaise"].number())},
                          .initialGold = json["initialGold"].whole(),
                          .goldBonus3Stars = json["goldBonus3Stars"].whole(),
                          .tellAFriendLifesBonus = json["tellAFriendLifesBonus"].whole(),
                          .gemsGoalFac = json["gemsGoalFac"].number(),
                          .maxCamRotate = json["maxCamRotate"].number(),
                          .fogLightHeightFac = json["fogLightHeightFac"].number(),
                          .tutorialTimePerChar = json["tutorial"]["timePerChar"].number(),
                          .tutorial = readTable(json["tutorial"], &JsonView::written)};
    const std::vector<JsonView> camPos = json["camPos"].items();
    // Copies only as many numbers as both sides have. With two numbers in the data, camPos[0] and
    // camPos[1] change and the rest keep their initial values; surplus numbers are ignored.
    for (std::size_t i = 0; i < std::min(camPos.size(), game.camPos.size()); ++i) {
        game.camPos[i] = camPos[i].number();
    }
    // Goes through the known types rather than the keys in the data, so an unknown key is ignored.
    // The enum's value is the index into `powerUps`, so a new type needs a place in that array and
    // an entry in POWER_UP_LIST.
    for (const PowerUpType type : POWER_UP_LIST) {
        const JsonView powerUp = json["powerUps"][keyOf(type)];
        game.powerUps[static_cast<std::size_t>(type)] = {.gold = powerUp["gold"].whole(),
                                                         .maxValue = powerUp["maxValue"].whole(),
                                                         .duration = powerUp["duration"].number(),
                                                         .cooldown = powerUp["cooldown"].number()};
    }
    return game;
}

TuningTree::Item readItem(JsonView json) {
    return {.valueMin = json["valueMin"].number(),
            .valueMax = json["valueMax"].number(),
            .creditsMin = json["creditsMin"].number(),
            .creditsMax = json["creditsMax"].number()};
}

TuningTree::Scores readScores(JsonView json) {
    // As with the tutorial, `bonusTime` is read both ways: its `count` becomes bonusTimeCount, and
    // the table made from the whole object has a `count` entry too. Code that walks the table must
    // expect it.
    return {.factorBaseValue = json["stars"]["factorBaseValue"].number(),
            .factor2stars = json["stars"]["factor2stars"].number(),
            .factor3stars = json["stars"]["factor3stars"].number(),
            .bonusPointsPerSecond = json["bonusPointsPerSecond"].number(),
            .bonusTimeCount = toInt(json["bonusTime"]["count"].number()),
            .bonusTime = readTable(json["bonusTime"], &JsonView::whole),
            .items = readTable(json["items"], readItem)};
}

// The device names stand beside the `preset` object and the switches inside it. Designated
// initializers have to follow the order in which the struct declares its fields, so a new switch
// goes in the same place in both.
RenderPreset readPreset(JsonView entry) {
    const JsonView json = entry["preset"];
    return {.devices = readList(entry["devices"], &JsonView::text),
            .preset = {.hasDynamicFogOverlay = json["hasDynamicFogOverlay"].flag(),
                       .hasDynamicFogOverlayMultipleLights =
                           json["hasDynamicFogOverlayMultipleLights"].flag(),
                       .hasPointLight = json["hasPointLight"].flag(),
                       .hasNormalMaps = json["hasNormalMaps"].flag(),
                       .hasGroundFog = json["hasGroundFog"].flag(),
                       .hasStandardParticles = json["hasStandardParticles"].flag(),
                       .hasInstancedParticles = json["hasInstancedParticles"].flag(),
                       .hasPrettyPillars = json["hasPrettyPillars"].flag(),
                       .hasSpots = json["hasSpots"].flag(),
                       .hasSpotsRotation = json["hasSpotsRotation"].flag(),
                       .hasAreaLights = json["hasAreaLights"].flag(),
                       .hasMapAreaLights = json["hasMapAreaLights"].flag(),
                       .hasMapAnimations = json["hasMapAnimations"].flag(),
                       .hasMapRotations = json["hasMapRotations"].flag(),
                       .hasMapNPCs = json["hasMapNPCs"].flag(),
                       .hasSandDunes = json["hasSandDunes"].flag(),
                       .mapMaxThumbDimension = toInt(json["mapMaxThumbDimension"].number()),
                       .hasBats = json["hasBats"].flag(),
                       .maxBats = toInt(json["maxBats"].number()),
                       .qualityType = json["qualityType"].text(),
                       .fps = json["fps"].number()}};
}

SoundDef readSound(JsonView json) {
    // `c` becomes an int, while `v` and `r` keep their fractions.
    return {.c = toInt(json["c"].number()), .v = json["v"].number(), .r = json["r"].number()};
}

TuningTree readTuning(JsonView json) {
    // A product is flattened to its value: {"a": {"value": 5}} becomes an entry "a" with 5. The
    // map settings and the package URL are likewise lifted out of the objects around them.
    return {.game = readGame(json["game"]),
            .scores = readScores(json["scores"]),
            .products =
                readTable(json["products"], [](JsonView entry) { return entry["value"].whole(); }),
            .renderFeatures = readList(json["renderFeatures"], readPreset),
            .sounds = readTable(json["sounds"], readSound),
            .mapSettings = readList(json["map"]["settings"], &JsonView::written),
            .androidPackageURL = json["stuff"]["androidPackageURL"].text()};
}

GameData::Map readMap(JsonView json) {
    // The data may give the order as a number or as text. Both end up as text, so that
    // GameData::read can compare any two maps.
    const JsonView order = json["orderId"];
    return {.name = json["name"].text(),
            .orderId = order.isNumber() ? fmt::format("{}", order.number()) : order.text(),
            .levels = readList(json["levels"], &JsonView::text)};
}

Localize::Strings readStrings(JsonView json) {
    Localize::Strings strings;
    for (const auto& [key, languages] : json.members()) {
        // The entry is made before its languages are looked at, so a key without a single usable
        // text is still there, with no languages in it.
        auto& entry = strings[key];
        for (const auto& [language, text] : languages.members()) {
            // Anything but text is left out instead of being stored as an empty string: {"en":
            // "Yes", "de": null} gives an entry with "en" alone.
            if (text.isText()) entry[language] = text.text();
        }
    }
    return strings;
}

}  // namespace

GameData GameData::read(JsonView document) {
    const JsonView gamedata = document["gamedata"];
    // Tested before any table is read, so a document of another kind is turned away by a clear
    // message. The other sections have no such test.
    if (!gamedata["globals"].isObject()) throw FormatError("it has no gamedata.globals");
    // The levels are stored as text under their ids, and nothing in this function looks inside
    // them.
    GameData data{.tiles = readTable(gamedata["tiles"], readTile),
                  .extras = readTable(gamedata["extras"], readExtra),
                  .globals = readTuning(gamedata["globals"]),
                  .maps = readList(document["maps"], readMap),
                  .levels = readTable(document["levels"], &JsonView::text),
                  .strings = readStrings(document["strings"])};
    // Sorts by orderId as text, whatever order the document has. Maps with equal ids may come out
    // either way round, since this sort is not stable.
    std::ranges::sort(data.maps, {}, &Map::orderId);
    return data;
}

}  // namespace game
