/*
 * Turns a level document into a board of tiles that is looked up by cell. Construction registers
 * the level, keeps the document's tile entries and counts the goals from them. `parseLevel` then
 * uses the entries up: it creates the tiles, links them, and draws the collision map if asked to.
 * The level's tile list and the cell map refer to the same tiles, so removal and disposal have to
 * go through both.
 */
#include "game/model/LevelProxy.h"

#include "game/model/AssetsProxy.h"
#include "game/model/GameDataProxy.h"
#include "platform/base/Numbers.h"
#include "platform/display/BitmapData.h"
#include "platform/runtime/PerRun.h"

#include <climits>

namespace game {
namespace {

// "tile1" to "tile16" count as activators.
constexpr int LAST_ACTIVATOR = 16;
constexpr std::uint32_t WALL = 0xFF000000;

runtime::PerRun<Weak<LevelProxy>> current;

const GameDataProxy& gameData() {
    return *GameDataProxy::instance();
}

bool contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

// The id under which the game data keeps the text wins over `name` in an error.
LevelDocument decode(std::string_view name, std::string_view text) {
    const std::string_view id = gameData().getLevelID(text);
    return LevelDocument::decode(text, id.empty() ? name : id);
}

// The anchor is the corner with the smallest x and the largest y. A tile 2 wide and 2 high at (5,
// 7) covers (5, 7), (5, 6), (6, 7) and (6, 6).
template <class Visit>
void forEachCell(const ElementVO& tile, Cell anchor, Visit visit) {
    for (int dx = 0; dx < tile.width; ++dx) {
        for (int dy = 0; dy < tile.height; ++dy)
            visit(Cell{anchor.x + dx, anchor.y - dy});
    }
}

/// Eva appears in the middle of play, when meeting the GPU for the first time would stall a frame.
void warmUpEva(const TileEntry& entry) {
    AssetsProxy* assets = AssetsProxy::instance();
    if (!assets) return;
    assets->cache3DAsset("eva", assets->getEva(), true)->setPosition(entry.x, -2, entry.y);
    assets->cache3DAsset("evaBeam", assets->getEvaBeam(), true);
}

}  // namespace

// The text is decoded before the other constructor starts, so a FormatError comes before the new
// level is registered.
LevelProxy::LevelProxy(std::string_view name, std::string_view text, bool createMaps)
    : LevelProxy(decode(name, text), createMaps) {}

LevelProxy::LevelProxy(LevelDocument document, bool createMaps)
    : Proxy(NAME),
      _level(make<LevelVO>()),
      _entries(std::move(document.tiles)),
      _createMaps(createMaps) {
    core()->registerProxy(this);

    _level->id = std::move(document.id);
    _level->name = std::move(document.name);
    _level->settings = document.settings;
    for (const PowerUpType type : POWER_UP_LIST) {
        _level->count(type) = _level->defaultCount(type) = document.settings.powerups.count(type);
    }
    countGoals();
}

LevelProxy* LevelProxy::instance() {
    return *current;
}

void LevelProxy::onRegister() {
    *current = this;
}

// Works on the raw entries, because the totals are needed before there are tiles. One entry can
// count both as an activator and as a treasure.
void LevelProxy::countGoals() {
    for (const TileEntry& entry : _entries) {
        if (entry.type != ElementType::ACTION) continue;
        const int number = numberOfId(entry.id, "tile");
        if (number >= 1 && number <= LAST_ACTIVATOR) ++_activators;
        if (contains(entry.extra, "treasure")) ++_treasures;
    }
    // Rounded up: 5 treasures and a factor of 0.5 make a goal of 3.
    _treasuresGoal = toInt(std::ceil(_treasures * gameData().treasuresGoalFac()));
}

void LevelProxy::parseLevel() {
    if (_entries.empty()) throw FormatError(fmt::format("level {}: it has no tiles", _level->id));
    // Taking the entries out leaves the list empty, so a second call throws instead of building
    // the board twice.
    const std::vector<TileEntry> entries = std::exchange(_entries, {});
    // Reversed extremes, so that the first entry sets both bounds.
    _min = {INT_MAX, INT_MAX};
    _max = {INT_MIN, INT_MIN};
    _cells.reserve(entries.size());
    for (const TileEntry& entry : entries) {
        ElementVO* tile = addTile(_level->tiles.emplace_back(createTile(entry)));
        if (tile->data == "start") _startTile = tile;
        if (tile->data == "end") _endTile = tile;
        _min = {std::min(_min.x, entry.x), std::min(_min.y, entry.y)};
        _max = {std::max(_max.x, entry.x), std::max(_max.y, entry.y)};
    }
    // A second pass, since an entry may link to a tile that comes later in the list. Tile i was
    // made from entry i, so the tile list must keep its order and length until here.
    for (std::size_t i = 0; i < entries.size(); ++i)
        link(entries[i], *_level->tiles[i]);
    // Both ends count: anchors from x 2 to x 5 make a width of 4.
    _width = _max.x - _min.x + 1;
    _height = _max.y - _min.y + 1;
    if (_createMaps) buildCollisionMap(AssetsProxy::instance()->collisionCells());
}

Ref<ElementVO> LevelProxy::createTile(const TileEntry& entry) {
    Ref<ElementVO> tile = gameData().getBaseTileVO(entry.id);
    if (!tile) refuseEntry(_level->id, entry, "there is no such tile");
    tile->tileX = entry.x;
    tile->tileY = entry.y;
    tile->hasProperties = entry.properties.has_value();
    if (entry.properties) tile->properties = *entry.properties;
    tile->extra = createExtra(entry);
    return tile;
}

// An extra of none of these kinds, or an "npc" without properties, leaves the tile without an
// extra. An extra of a known kind that has no prototype refuses the level.
Ref<ExtraVO> LevelProxy::createExtra(const TileEntry& entry) const {
    Ref<ExtraVO> extra;
    if (contains(entry.extra, "treasure")) {
        extra = gameData().getTreasureVO(entry.extra);
    } else if (contains(entry.extra, "weight")) {
        extra = gameData().getWeightVO(entry.extra);
    } else if (contains(entry.extra, "npc") && entry.extraProperties) {
        extra = gameData().getNPCVO(entry.extra, *entry.extraProperties);
        if (entry.extra == "npc3") warmUpEva(entry);
    } else {
        return nullptr;
    }
    if (!extra) refuseEntry(_level->id, entry, fmt::format("there is no \"{}\"", entry.extra));
    return extra;
}

// Enters the link at both ends. The target may be named by any cell that it covers, not just by
// its anchor.
void LevelProxy::link(const TileEntry& entry, ElementVO& tile) const {
    for (const auto [x, y] : entry.links) {
        ElementVO* target = getTile(x, y);
        if (!target) {
            refuseEntry(_level->id, entry, fmt::format("it links to nothing at ({}, {})", x, y));
        }
        tile.links.emplace_back(target);
        target->linkedBy.emplace_back(&tile);
    }
}

void LevelProxy::requirePlayable() const {
    if (!_startTile) throw FormatError(fmt::format("level {}: it has no start", _level->id));
    if (!_endTile) throw FormatError(fmt::format("level {}: it has no exit", _level->id));
    for (const ElementVO* tile : _level->tiles) {
        // The entries are gone once the board is built, so the error gets one made from the tile.
        const TileEntry entry{.id = tile->id, .x = tile->tileX, .y = tile->tileY};
        if (tile->id == "tile16") refuseEntry(_level->id, entry, "it can never be pressed");
        if (tile->id == "tile17" && tile->properties.timePerTile <= 0) {
            refuseEntry(_level->id, entry, "timePerTile must be above 0");
        }
    }
}

// Starts as solid wall and copies in a cell for each action tile, so gaps and scenery stay wall.
// Needs the bounds and size that `parseLevel` has worked out.
void LevelProxy::buildCollisionMap(std::span<const Ref<display::BitmapData>> cells) {
    using collision::CELL_SIZE;
    _collisionMap = make<display::BitmapData>(_width * CELL_SIZE, _height * CELL_SIZE, false, WALL);
    for (const auto& [cell, tile] : _cells) {
        if (tile->type != ElementType::ACTION) continue;
        tile->collisionMask = cells[collisionCellOf(*tile)];
        // Flips y, as the largest y is the top row. With a smallest x of 2 and a largest y of 9,
        // the tile at (4, 7) lands 2 cells right and 2 down, at pixel (60, 60).
        tile->collisionMaskPos = glm::ivec2{tile->tileX - _min.x, _max.y - tile->tileY} * CELL_SIZE;
        _collisionMap->copyPixels(*tile->collisionMask, {0, 0, CELL_SIZE, CELL_SIZE},
                                  tile->collisionMaskPos);
    }
}

// Bit i is set when neighbour i of `COLL_DEF` has a tile that is not scenery: neighbours 0 and 2
// alone give 5. "tile34" is open whatever lies around it.
int LevelProxy::collisionCellOf(const ElementVO& tile) const {
    if (tile.id == "tile34") return collision::OPEN_CELL;
    collision::Neighbours floor = 0;
    for (std::size_t i = 0; i < COLL_DEF.size(); ++i) {
        const ElementVO* other = getTile(tile.tileX + COLL_DEF[i].dx, tile.tileY + COLL_DEF[i].dy);
        if (other && !other->scenery) floor |= 1U << i;
    }
    return collision::cellFor(floor);
}

// A null level marks the proxy as disposed, so a second call does nothing.
void LevelProxy::dispose() {
    if (!_level) return;
    // Keeps this object alive to the end of the method, as removing the proxy may drop the last
    // other reference.
    const Ref<LevelProxy> self{this};
    // The next level's proxy may have taken the name already.
    if (instance() == this) {
        core()->removeProxy(NAME);
        current->reset();
    }
    _collisionMap.reset();
    for (ElementVO* tile : _level->tiles)
        tile->dispose();
    // Reaches tiles that `addTile` entered without the level's list. The others get `dispose`
    // again, once for each cell they cover, so that call must bear repetition.
    for (const auto& [cell, tile] : _cells)
        tile->dispose();
    _cells.clear();
    _level.reset();
}

// 10 activators at 100 points with a factor of 0.5 need 1500. The level's own factor replaces the
// general one, even when it is 0.
double LevelProxy::minScoreToCompleteLevel() const {
    const double factor = _level->settings.baseScoreMod.value_or(gameData().baseValueFactor());
    return double(_activators) * gameData().getItemScore("activator") * (1 + factor);
}

std::array<double, 3> LevelProxy::getStarScores() const {
    // Asked for once, because the activator score is a fresh draw each time and the three scores
    // must rest on the same one.
    const double least = minScoreToCompleteLevel();
    return {least, least * (1 + gameData().score2StarsFac()),
            least * (1 + gameData().score3StarsFac())};
}

// Reaching a score exactly earns its star. With scores of 1000, 1500 and 2000, 1700 fails the
// third and stops at 2 stars.
int LevelProxy::getNumberOfStars(double score) const {
    const auto scores = getStarScores();
    int stars = 3;
    while (stars > 0 && score < scores[stars - 1])
        --stars;
    return stars;
}

ElementVO* LevelProxy::getTile(int x, int y) const {
    const auto entry = _cells.find({x, y});
    return entry == _cells.end() ? nullptr : entry->second.get();
}

// A cell that is already taken passes to the new tile. The level's tile list and the bounds are
// left alone; `parseLevel` sees to those itself.
ElementVO* LevelProxy::addTile(ElementVO* tile) {
    forEachCell(*tile, {tile->tileX, tile->tileY}, [&](Cell cell) { _cells[cell] = tile; });
    if (tile->type == ElementType::SCENERY) tile->blocking = true;
    return tile;
}

void LevelProxy::removeTile(int x, int y, bool removeLinks) {
    // Held here because the erasures below may drop the other references while the tile is still
    // being compared.
    const Ref<ElementVO> tile = getTile(x, y);
    if (!tile) return;
    const auto isIt = [&tile](const ElementVO* other) { return other == tile; };
    // Clears every cell the tile covers, whichever of them was named.
    std::erase_if(_cells, [&isIt](const auto& entry) { return isIt(entry.second); });
    std::erase_if(_level->tiles, isIt);
    if (!removeLinks) return;
    for (ElementVO* other : _level->tiles) {
        std::erase_if(other->links, isIt);
        std::erase_if(other->linkedBy, isIt);
    }
}

// Scenery needs all its cells empty, while another tile is stopped only by one of its own type. A
// tile already on the board counts as an occupant of its own cells.
bool LevelProxy::canTileBePlaced(int x, int y, const ElementVO& tile) const {
    bool fits = true;
    forEachCell(tile, {x, y}, [&](Cell cell) {
        const ElementVO* occupant = getTile(cell.x, cell.y);
        if (occupant && (tile.type == ElementType::SCENERY || occupant->type == tile.type)) {
            fits = false;
        }
    });
    return fits;
}

}  // namespace game
