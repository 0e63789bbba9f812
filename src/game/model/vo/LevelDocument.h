#pragma once

#include "game/model/vo/ElementType.h"
#include "game/model/vo/TileProperties.h"

#include <string_view>
#include <vector>

namespace game {

struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

/// One tile as the level's author wrote it.
struct TileEntry {
    std::string id;
    ElementType type = ElementType::ACTION;
    int x = 0;
    int y = 0;
    std::optional<TileProperties> properties;
    std::vector<Cell> links;
    std::string extra;  ///< empty for none
    std::optional<CreatureProperties> extraProperties;
};

/// A level as it is stored; docs/file-formats.md describes it.
struct LevelDocument {
    /// A miniature is only looked at, so it may leave out the settings and the links.
    enum class Use { PLAY, MINIATURE };

    /// No cell lies farther from (0, 0), and nothing reaches farther.
    static constexpr int MAX_CELLS = 100;

    /// From JSON text. Throws a FormatError that names the level and the entry at fault. `name`
    /// stands in for the level's own id until that has been read.
    static LevelDocument parse(std::string_view json, std::string_view name = "?",
                               Use use = Use::PLAY);
    /// The same from a level text of the game data: Base64 of zlib of JSON.
    static LevelDocument decode(std::string_view text, std::string_view name, Use use = Use::PLAY);

    std::string id;
    std::string name;
    LevelSettings settings;
    std::vector<TileEntry> tiles;
};

/// Throws the FormatError for a fault of one entry.
[[noreturn]] void refuseEntry(std::string_view levelId, const TileEntry& entry,
                              std::string_view fault);

}  // namespace game
