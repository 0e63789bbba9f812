#pragma once

#include "framework/mvc/core/Proxy.h"
#include "game/model/CollisionCells.h"
#include "game/model/vo/LevelDocument.h"
#include "game/model/vo/LevelVO.h"

#include <span>
#include <unordered_map>

namespace game {

/// One level. What the level info panel shows is known from construction; the board exists after
/// `parseLevel`. Needs the `GameDataProxy`.
class LevelProxy final : public framework::Proxy {
public:
    static constexpr std::string_view NAME = "LevelProxy";
    static constexpr auto COLL_DEF = collision::COLL_DEF;

    /// From a level text of the game data. Throws a FormatError that names the level, leaving the
    /// current level as it was. `name` is used only in that error, for a text from elsewhere.
    LevelProxy(std::string_view name, std::string_view text, bool createMaps = true);
    /// From a document: `make<LevelProxy>(LevelDocument::parse(json))`.
    explicit LevelProxy(LevelDocument document, bool createMaps = true);

    /// The one made last, until it is disposed.
    static LevelProxy* instance();

    /// Builds the board, once. Throws a FormatError that names level and entry for an unknown id
    /// or a link to nothing.
    void parseLevel();
    /// Throws a FormatError for a parsed board that could never be won: one without a start or an
    /// exit, with a "tile16", or with a ball that has no speed.
    void requirePlayable() const;
    /// `parseLevel` does this, with the catalogue's cells, unless `createMaps` was false.
    void buildCollisionMap(std::span<const Ref<display::BitmapData>> cells);
    /// The level registered last is the `instance`.
    void onRegister() override;
    void dispose() override;

    /// Null once disposed.
    LevelVO* currentLevel() const { return _level; }
    int activators() const { return _activators; }
    int treasures() const { return _treasures; }
    /// How many treasures earn the time bonus.
    int treasuresGoal() const { return _treasuresGoal; }

    /// The score for one star.
    double minScoreToCompleteLevel() const;
    /// The scores for one, two and three stars.
    std::array<double, 3> getStarScores() const;
    int getNumberOfStars(double score) const;

    /// The tile that covers a cell, or null.
    ElementVO* getTile(int x, int y) const;
    ElementVO* startTile() const { return _startTile; }
    ElementVO* endTile() const { return _endTile; }

    /// The bounds of the tiles' anchor cells.
    int minX() const { return _min.x; }
    int maxX() const { return _max.x; }
    int minY() const { return _min.y; }
    int maxY() const { return _max.y; }
    int width() const { return _width; }
    int height() const { return _height; }

    /// 30 pixels a cell, the largest y at the top. Black is wall, white is floor.
    display::BitmapData* collisionMap() const { return _collisionMap; }

    /// Enters a tile under every cell that it covers. Scenery becomes blocking.
    ElementVO* addTile(ElementVO* tile);
    void removeTile(int x, int y, bool removeLinks = true);
    bool canTileBePlaced(int x, int y, const ElementVO& tile) const;

    /// The level's place in the campaign, from 0. Whoever makes the proxy sets it.
    int index = 0;

private:
    struct CellHash {
        std::size_t operator()(Cell cell) const { return unsigned(cell.x) * 1021U + cell.y; }
    };

    void countGoals();
    Ref<ElementVO> createTile(const TileEntry& entry);
    Ref<ExtraVO> createExtra(const TileEntry& entry) const;
    void link(const TileEntry& entry, ElementVO& tile) const;
    int collisionCellOf(const ElementVO& tile) const;

    Ref<LevelVO> _level;
    std::vector<TileEntry> _entries;  // until the board is built
    std::unordered_map<Cell, Ref<ElementVO>, CellHash> _cells;
    Weak<ElementVO> _startTile;
    Weak<ElementVO> _endTile;
    Ref<display::BitmapData> _collisionMap;
    Cell _min;
    Cell _max;
    int _width = 0;
    int _height = 0;
    int _activators = 0;
    int _treasures = 0;
    int _treasuresGoal = 0;
    bool _createMaps;
};

}  // namespace game
