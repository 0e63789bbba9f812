/*
 * Loads the game data during start-up and answers lookups in it afterwards. `init` asks the
 * backend, `onLoaded` parses the reply and stores it through `setGameData`, then hands texts,
 * sounds and render presets to their users before it calls `proceed`. A failed reply, a format
 * error or an empty preset list goes to `refuse` instead, and `proceed` is not reached.
 */
#include "game/model/GameDataProxy.h"

#include "framework/utils/Console.h"
#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/model/backend/Backend.h"
#include "game/sound/AreaSoundLoop.h"
#include "game/sound/Sound.h"
#include "platform/base/Numbers.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"

namespace game {
namespace {

using framework::Console;
using framework::Rnd;

runtime::PerRun<Weak<GameDataProxy>> current;

// The pointer leads into the table itself, so it must not be kept across a `setGameData`.
template <class T>
const T* find(const ById<T>& table, std::string_view id) {
    const auto entry = table.find(id);
    return entry == table.end() ? nullptr : &entry->second;
}

// Each call builds a new record, so `getNPCVO` can set `properties` without touching the
// prototype. An unknown id gives null.
template <class Record, class Prototype>
Ref<Record> makeFrom(const ById<Prototype>& prototypes, std::string_view id) {
    const Prototype* prototype = find(prototypes, id);
    return prototype ? make<Record>(*prototype) : nullptr;
}

void refuse(std::string_view cause) {
    Console::getInstance()->addMessage("Gamedatas error.");
    runtime::fatal(fmt::format("Cannot read the game data, boot: {}", cause));
}

}  // namespace

GameDataProxy::GameDataProxy() : StartupProxy(NAME) {
    *current = this;
}

GameDataProxy* GameDataProxy::instance() {
    return *current;
}

void GameDataProxy::init() {
    Backend::instance()->getInitMessage({this, &GameDataProxy::onLoaded});
}

void GameDataProxy::onLoaded(const Reply<JsonView>& reply) {
    if (!reply.ok()) return refuse(reply.cause);
    try {
        setGameData(GameData::read(reply.payload));
    } catch (const FormatError& error) {
        return refuse(error.what());
    }
    if (renderFeatures().empty()) return refuse("its list of render presets is empty");

    Console::getInstance()->addMessage("Gamedatas loaded.");
    // The texts are moved out, so `_data.strings` must not be relied on from here on.
    Localize::init(std::move(_data.strings));
    Sound::init(globals().sounds);
    AreaSoundLoop::init(globals().sounds);
    Globals::setRenderFeatures(renderFeatures());
    proceed();
}

void GameDataProxy::setGameData(GameData gameData) {
    _data = std::move(gameData);
    // Without clearing, a second call would leave tiles of the earlier data in the indexes.
    _actionTiles.clear();
    _sceneryTiles.clear();
    for (const auto& [key, tile] : _data.tiles) {
        if (tile.type == ElementType::ACTION) _actionTiles[numberOfId(tile.id, "tile")] = tile;
        if (tile.type == ElementType::SCENERY) _sceneryTiles[numberOfId(tile.id, "scenery")] = tile;
    }
}

int GameDataProxy::numActionTiles() const {
    // One more than the highest number, not the count of tiles: numbers 0, 1 and 5 give 6. Gaps
    // are therefore included.
    return _actionTiles.empty() ? 0 : toInt(_actionTiles.rbegin()->first + 1.0);
}

Ref<ElementVO> GameDataProxy::getBaseTileVO(std::string_view tileId) const {
    return makeFrom<ElementVO>(_data.tiles, tileId);
}

Ref<TreasureVO> GameDataProxy::getTreasureVO(std::string_view id) const {
    return makeFrom<TreasureVO>(extras(), id);
}

Ref<WeightVO> GameDataProxy::getWeightVO(std::string_view id) const {
    return makeFrom<WeightVO>(extras(), id);
}

Ref<TorchVO> GameDataProxy::getTorchVO(std::string_view id) const {
    return makeFrom<TorchVO>(extras(), id);
}

Ref<NPCVO> GameDataProxy::getNPCVO(std::string_view id, const CreatureProperties& props) const {
    Ref<NPCVO> creature = makeFrom<NPCVO>(extras(), id);
    if (creature) creature->properties = props;
    return creature;
}

// The span refers to `_data` and is valid only until the data is replaced. An index outside the
// maps gives an empty span.
std::span<const std::string> GameDataProxy::getLevelIDs(int mapIndex) const {
    if (mapIndex < 0 || mapIndex >= std::ssize(_data.maps)) return {};
    return _data.maps[mapIndex].levels;
}

std::span<const std::string> GameDataProxy::getLevelIDsByName(std::string_view mapName) const {
    const auto map = std::ranges::find(_data.maps, mapName, &GameData::Map::name);
    if (map == _data.maps.end()) return {};
    return map->levels;
}

std::string_view GameDataProxy::levelIdAt(int index, int mapIndex) const {
    const auto ids = getLevelIDs(mapIndex);
    if (index < 0 || index >= std::ssize(ids)) return {};
    return ids[index];
}

std::string_view GameDataProxy::getLevelDataString(std::string_view id) const {
    const std::string* text = find(_data.levels, id);
    return text ? *text : std::string_view{};
}

std::string_view GameDataProxy::getLevelDataByIndex(int index, int mapIndex) const {
    return getLevelDataString(levelIdAt(index, mapIndex));
}

LevelDocument GameDataProxy::getLevelObject(std::string_view id) const {
    return LevelDocument::decode(getLevelDataString(id), id, LevelDocument::Use::MINIATURE);
}

LevelDocument GameDataProxy::getLevelObjectByIndex(int index, int mapIndex) const {
    return getLevelObject(levelIdAt(index, mapIndex));
}

// Searches backwards from the complete level text to its id, comparing every entry in turn. If two
// levels have the same text, the first in table order is returned.
std::string_view GameDataProxy::getLevelID(std::string_view text) const {
    for (const auto& [id, stored] : _data.levels) {
        if (stored == text) return id;
    }
    return {};
}

// Grows by a fixed step for each slot beyond the initial ones. With 5 initial slots, 7 owned, a
// start price of 100 and a raise of 50, the next costs 100 + 2 * 50 = 200.
int GameDataProxy::getNextSlotGoldPrice() const {
    const double bought = double(PlayerInfoProxy::instance()->progression().slots) - initialSlots();
    return toInt(slotsStartPrice() + bought * slotsPriceRaise());
}

const std::string* GameDataProxy::getTutorialInfo(std::string_view id) const {
    return find(rules().tutorial, id);
}

// Times above `bonusTimeCount` share its entry: with a count of 60, 75 seconds looks up "60". A
// time without an entry earns 0.
int GameDataProxy::getTimeBonusPoints(int seconds) const {
    const TuningTree::Scores& scores = globals().scores;
    const int* points =
        find(scores.bonusTime, std::to_string(std::min(seconds, scores.bonusTimeCount)));
    return points ? *points : 0;
}

// Draws anew on each call, so a caller that needs the same score twice must keep it. The draw is
// rounded down to a multiple of ten: 47 becomes 40, which may lie below `valueMin`.
int GameDataProxy::getItemScore(std::string_view id) const {
    const TuningTree::Item* item = find(globals().scores.items, id);
    return item ? toInt(std::floor(Rnd::integer(item->valueMin, item->valueMax) / 10.0) * 10) : 0;
}

// Unlike the score, the drawn credits are not rounded.
int GameDataProxy::getItemCredits(std::string_view id) const {
    const TuningTree::Item* item = find(globals().scores.items, id);
    return item ? Rnd::integer(item->creditsMin, item->creditsMax) : 0;
}

}  // namespace game
