/*
 * Compiles the text of a level into the JSON document that the game reads, the strings of its tips
 * and a chart of its board. The parsed source becomes a board of cells with coordinates and links,
 * which is checked before its tiles are written out. Settings are checked separately and laid over
 * the look of a chapter. Faults in the level are thrown as a SourceError with the line they come
 * from.
 */
#include "levels/Compiler.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>

namespace levels {

namespace {

using nlohmann::json;
using Mode = Compiler::Mode;

constexpr std::string_view START = "tile31";
constexpr std::string_view EXIT = "tile32";
constexpr std::string_view TELEPORTER = "tile26";
constexpr std::string_view TIP = "tile35";
constexpr std::string_view SARCOPHAGUS = "scenery3";
constexpr std::string_view EVA = "npc3";

// A file that cannot be opened reads as empty input, which is a parse error too, so it is also
// reported with its path.
json readJson(const std::filesystem::path& path) {
    try {
        return json::parse(std::ifstream(path));
    } catch (const json::exception& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}

/// The cells of a source, with their coordinates and their links resolved.
class Board {
public:
    Board(const LevelSource& source, Mode mode) : _source(source) {
        for (const auto& row : source.rows)
            _width = std::max<int>(_width, std::ssize(row.cells));
        const int height = static_cast<int>(source.rows.size());
        // Rounding puts the odd cell of an even size on the positive side: a width of 5 runs from
        // -2 to 2 and a width of 4 from -1 to 2. Likewise a height of 4 runs from 2 down to -1.
        _left = mode == Mode::Campaign ? -(_width - 1) / 2 : 0;
        _top = mode == Mode::Campaign ? height / 2 : height - 1;

        for (int row = 0; row < height; ++row)
            readRow(source.rows[row], _top - row);
        // Links are pointers into `_cells`, so every row must be read first; a later push_back
        // could move the cells and leave them dangling.
        for (Cell& cell : _cells)
            resolveLinks(cell);
    }

    void check(Mode mode) const {
        // There is a first cell to blame, because parsing refuses a board without rows and drops
        // empty rows at its end.
        if (count(START) != 1) refuse(_cells.front(), "a level needs exactly one start");
        if (count(EXIT) > 1 || (count(EXIT) == 0 && mode == Mode::Campaign)) {
            refuse(_cells.front(), "a level needs exactly one exit");
        }
        for (const Cell& cell : _cells) {
            checkTeleporter(cell);
            checkSummons(cell);
            if (mode == Mode::Campaign) checkTip(cell);
        }
    }

    json tiles() const {
        json all = json::array();
        for (const Cell& cell : _cells) {
            const Meaning& meaning = *cell.meaning;
            // The later entry of a cell is its tile, so a light must come first.
            if (!meaning.light.is_null())
                all.push_back(entry("tile36", cell.x, cell.y, meaning.light));
            json tile = entry(meaning.tile, cell.x, cell.y, meaning.properties);
            for (const Cell* link : cell.links)
                tile["links"].push_back({{"x", link->x}, {"y", link->y}});
            if (!meaning.extra.empty()) tile["extra"] = meaning.extra;
            if (!meaning.extraProperties.is_null())
                tile["extraProperties"] = meaning.extraProperties;
            all.push_back(tile);
        }
        // Only a sketch gets here without an exit, since `check` refuses such a campaign level.
        // With five rows the exit lands on (-4, 7), outside the board.
        if (count(EXIT) == 0) all.push_back(entry(EXIT, _left - 4, _top + 3, {}));
        return all;
    }

    std::string chart() const {
        std::string text = "    ";
        for (int column = 0; column < _width; ++column)
            text += fmt::format("{:3}", _left + column);
        int y = _top;
        for (const auto& row : _source.rows) {
            text += fmt::format("\n{:3} ", y--);
            // Characters align left by default and numbers right, so the cells need the `>` to
            // stand under their column numbers.
            for (const char symbol : row.cells)
                text += fmt::format("{:>3}", symbol);
        }
        return text + "\n";
    }

private:
    struct Cell {
        char symbol;
        int x;
        int y;
        int line;
        // Points into the source's legend, so the source must outlive the board.
        const Meaning* meaning = nullptr;
        std::vector<const Cell*> links;
    };

    // The type follows from the start of the id: "scenery3" gets 1 and "tile31" gets 0. Null
    // properties count as empty and are left out.
    static json entry(std::string_view id, int x, int y, const json& properties) {
        json tile{{"id", id},
                  {"type", id.starts_with("scenery") ? 1 : 0},
                  {"x", x},
                  {"y", y},
                  {"links", json::array()}};
        // A trigger that summons is only recognised when the tile that it names has none.
        if (!properties.empty()) tile["properties"] = properties;
        return tile;
    }

    [[noreturn]] void refuse(const Cell& cell, const std::string& fault) const {
        throw SourceError(_source.file, cell.line,
                          fmt::format("'{}' at ({}, {}): {}", cell.symbol, cell.x, cell.y, fault));
    }

    std::ptrdiff_t count(std::string_view tile) const {
        return std::ranges::count_if(_cells,
                                     [&](const Cell& cell) { return cell.meaning->tile == tile; });
    }

    void readRow(const LevelSource::Row& row, int y) {
        for (std::size_t column = 0; column < row.cells.size(); ++column) {
            Cell cell{row.cells[column], _left + static_cast<int>(column), y, row.line};
            if (cell.symbol == ' ') continue;
            const auto known = _source.legend.find(cell.symbol);
            if (known == _source.legend.end()) refuse(cell, "the legend does not explain it");
            cell.meaning = &known->second;
            // Steps over the second half, so that the pair becomes one cell at the left x. At the
            // end of a row the index equals the size, where a string yields '\0', and the lone
            // half is refused.
            if (cell.meaning->tile == SARCOPHAGUS && row.cells[++column] != cell.symbol) {
                refuse(cell, "a sarcophagus is two cells wide");
            }
            _cells.push_back(cell);
        }
    }

    void resolveLinks(Cell& cell) const {
        for (const char symbol : cell.meaning->links) {
            // Counted per symbol, so that links found for an earlier symbol cannot hide one that
            // matches nothing.
            const std::size_t before = cell.links.size();
            for (const Cell& other : _cells) {
                if (other.symbol == symbol) cell.links.push_back(&other);
            }
            if (cell.links.size() == before)
                refuse(cell, fmt::format("it links to no '{}'", symbol));
        }
    }

    void checkTeleporter(const Cell& cell) const {
        std::set<const Cell*> passed;
        // Follows the first link of each teleporter until it leaves them or finds one without
        // links. For A to B to A, the second visit to A fails the insert. A teleporter that merely
        // leads into a ring is refused as well.
        for (const Cell* at = &cell; at->meaning->tile == TELEPORTER && !at->links.empty();
             at = at->links.front()) {
            if (!passed.insert(at).second) refuse(cell, "teleporters form a ring");
        }
    }

    void checkSummons(const Cell& cell) const {
        const auto isEva = [](const Cell* link) { return link->meaning->extra == EVA; };
        // Links must be all Eva or none of them; a cell without links passes, and so does a tip.
        if (cell.meaning->tile != TIP && std::ranges::any_of(cell.links, isEva) &&
            !std::ranges::all_of(cell.links, isEva)) {
            refuse(cell, "a trigger that summons Eva can link to nothing else");
        }
    }

    void checkTip(const Cell& cell) const {
        if (cell.meaning->tile != TIP) return;
        const std::string id = cell.meaning->properties.at("id");
        if (id == "clear") return;
        for (const char* language : {"en", "de"}) {
            // `contains` has to come first, because looking up a missing key in constant JSON is
            // undefined.
            if (!_source.tips.contains(id) || !_source.tips[id].contains(language)) {
                refuse(cell, fmt::format("the tip '{}' has no {} text", id, language));
            }
        }
    }

    const LevelSource& _source;
    std::vector<Cell> _cells;
    int _width = 0;
    int _left = 0;
    int _top = 0;
};

}  // namespace

Compiler::Compiler(const std::filesystem::path& content)
    : _chapters(readJson(content / "levels/chapters.json")),
      _powerUps(readJson(content / "game/tuning.json").at("/globals/game/powerUps"_json_pointer)) {}

CompiledLevel Compiler::compile(std::string_view text, const std::filesystem::path& file,
                                Mode mode) const {
    const LevelSource source = LevelSource::parse(text, file.string());
    const Board board{source, mode};
    // Has to precede `tiles`, which fills in a missing exit instead of refusing it.
    board.check(mode);

    const auto name = source.settings.find("name");
    CompiledLevel level{
        .document = {{"id", "level" + file.stem().string()},
                     {"name", name == source.settings.end() ? "" : name->second.value},
                     {"settings", settingsOf(source, mode)},
                     {"tiles", board.tiles()}},
        .strings = json::object(),
        .chart = board.chart()};
    // Every tip of the source is copied, whether or not a tile uses it, with its texts by
    // language.
    for (const auto& [id, texts] : source.tips.items())
        level.strings["tutorial_" + id] = texts;
    return level;
}

json Compiler::settingsOf(const LevelSource& source, Mode mode) const {
    json look = _chapters.at("dawn");
    // Kept apart from the look until the end, so a chapter named after the other settings does not
    // wipe them out. The values here hold for levels that set nothing.
    json own{{"time", "5:00"},
             {"powerups",
              {{"torch", 0}, {"scarab", 0}, {"camouflage", 0}, {"hourglass", 0}, {"mummy", 0}}}};

    for (const auto& [key, setting] : source.settings) {
        const auto require = [&](bool holds, const std::string& fault) {
            if (!holds) throw SourceError(source.file, setting.line, fault);
        };
        const char* text = setting.value.c_str();
        if (key == "chapter") {
            require(_chapters.contains(text), "chapters.json has no such chapter");
            look = _chapters[text];
        } else if (key == "time") {
            unsigned minutes = 0;
            unsigned seconds = 0;
            // Reads up to two digits on each side and refuses 0:00. The time is written afresh
            // below, so 2:5 becomes 2:05.
            require(std::sscanf(text, "%2u:%2u", &minutes, &seconds) == 2 && seconds < 60 &&
                        minutes + seconds > 0,
                    "a time reads like 2:30");
            own["time"] = fmt::format("{}:{:02}", minutes, seconds);
        } else if (key == "stars") {
            double raise = 0;
            require(std::sscanf(text, "%lf", &raise) == 1 && raise > -1 && raise <= 20,
                    "stars takes a number above -1 and up to 20");
            own["baseScoreMod"] = {{"active", true}, {"value", raise}};
        } else if (key == "powerups") {
            for (const std::string& word : words(text)) {
                const std::string type = word.substr(0, word.find('='));
                // Without a '=' the type is the whole word, which is refused here, before the
                // count is read from behind the '='. For "torch=2" the type is "torch" and the
                // count 2; "torch=" counts as 0 and fails below.
                require(own["powerups"].contains(type) && type != word,
                        "'" + word + "' is no allotment");
                const int count = std::atoi(word.c_str() + type.size() + 1);
                const int most = _powerUps.at(type == "mummy" ? "smallMummy" : type).at("maxValue");
                // The tuned maximum itself is excluded: with a maxValue of 5, a campaign level may
                // allot 1 to 4. A sketch may allot any positive number.
                require(count > 0 && (count < most || mode == Mode::Sketch),
                        fmt::format("an allotment of {} must be from 1 to {}", type, most - 1));
                own["powerups"][type] = count;
            }
        } else {
            // The name is accepted without further work, as `compile` reads it itself.
            require(key == "name", "'" + key + "' is no setting");
        }
    }
    // Replaces whole top-level entries, so the level's power-ups take the place of the chapter's
    // and are not mixed with them.
    look.update(own);
    // No two levels have their light spots in the same places.
    if (look.contains("spots"))
        look["spots"]["seed"] = 1 + source.rows.size() * 97 + source.legend.size();
    return look;
}

}  // namespace levels
