#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

/// The compiler of level files; docs/making-a-level.md describes them.
namespace levels {

/// Its message begins with the file, the line and, where one is at fault, the cell.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, int line, const std::string& fault);
};

/// What one symbol of the board stands for.
struct Meaning {
    std::string tile;  ///< the prototype's id
    nlohmann::json properties = nlohmann::json::object();
    std::string extra;
    nlohmann::json extraProperties;
    nlohmann::json light;  ///< the properties of an area light on the same cell, or null
    std::string links;     ///< symbols
    int line = 0;
};

/// Reads the part of a legend line that follows the symbol. Throws std::invalid_argument.
Meaning parseMeaning(std::string_view text);

/// "up", "right", "down" or "left" as 0 to 3. Throws std::invalid_argument.
int directionOf(std::string_view text);

/// A level file, read but not yet checked as a whole.
struct LevelSource {
    struct Row {
        std::string cells;  ///< one symbol a cell, a blank for none
        int line;
    };
    struct Setting {
        std::string value;
        int line;
    };

    static LevelSource parse(std::string_view text, const std::string& file);

    std::string file;
    std::map<std::string, Setting> settings;
    std::vector<Row> rows;  ///< from the top of the screen down
    std::map<char, Meaning> legend;
    nlohmann::json tips = nlohmann::json::object();  ///< id, then language, then text
};

/// The blank-separated words of a text.
std::vector<std::string> words(std::string_view text);

}  // namespace levels
