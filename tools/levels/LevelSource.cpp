/*
 * Reads a level's text into settings, board rows, a legend and tips. Each line goes to the section
 * whose heading came last, and lines before the first heading are settings. The legend starts out
 * with the common symbols, which the level may redefine. Once all lines are in, the rows are
 * closed up, because their common indentation is only known then.
 */
#include "levels/LevelSource.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace levels {

namespace {

// Symbols that every level knows. A level's own legend may give them another meaning.
constexpr std::pair<char, std::string_view> COMMON_LEGEND[] = {
    {'.', "floor"},
    {'S', "start"},
    {'E', "exit"},
    {'o', "plate"},
    {'>', "plate enter=right"},
    {'<', "plate enter=left"},
    {'^', "plate enter=up"},
    {'v', "plate enter=down"},
    {'|', "plate enter=up,down"},
    {'-', "plate enter=left,right"},
    {'=', "planks"},
    {'*', "spikes"},
    {'s', "floor + scarab"},
    {'c', "floor + coin"},
    {'r', "floor + ruby"},
    {'$', "floor + chest"},
    {'w', "floor + weight"},
    {'#', "wall"},
    {'%', "rubble"},
    {'U', "urns"},
    {'F', "fire"},
    {'Z', "sarcophagus"},
    {'I', "obelisk"},
    {'X', "sphinx"},
    {'P', "palm"},
    {'C', "column"},
    {'A', "pyramid"},
};

// The '\r' covers files with Windows line ends, since getline removes only the '\n'. Tabs are
// kept.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \r");
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \r") - first + 1));
}

/// Splits off the first word.
std::pair<std::string, std::string> head(const std::string& text, char separator = ' ') {
    // Only the first separator splits, so "time: 2:30" gives "time" and "2:30". Without one, the
    // second part is empty.
    const auto end = text.find(separator);
    if (end == text.npos) return {text, ""};
    return {text.substr(0, end), trimmed(text.substr(end + 1))};
}

/// Takes the common indentation and the blank between neighbouring cells out of the rows.
void closeUp(LevelSource& source) {
    std::size_t indent = std::string::npos;
    // An empty row yields npos, the largest value, and so has no say in the indentation.
    for (const auto& row : source.rows)
        indent = std::min(indent, row.cells.find_first_not_of(' '));
    for (auto& row : source.rows) {
        std::string cells;
        for (std::size_t column = indent; column < row.cells.size(); ++column) {
            // Cells stand at even distances from the indentation: "  S . E" has an indent of 2,
            // keeps columns 2, 4 and 6 and becomes "S.E". A blank at an even distance stays as a
            // gap in the board.
            if ((column - indent) % 2 == 0) {
                cells += row.cells[column];
            } else if (row.cells[column] != ' ') {
                throw SourceError(source.file, row.line,
                                  fmt::format("'{}' stands between two cells", row.cells[column]));
            }
        }
        row.cells = cells;
    }
    // Blank lines before the next heading were read as rows. Those between rows stay, as they
    // count towards the coordinates.
    while (!source.rows.empty() && source.rows.back().cells.empty())
        source.rows.pop_back();
}

void readLine(LevelSource& source, std::string& section, const std::string& raw, int line) {
    const std::string text = trimmed(raw.substr(0, raw.find("//")));
    if (text == "board:" || text == "legend:" || text == "tips:") {
        section = text;
    } else if (section == "board:") {
        // A line with only a comment is skipped, while a blank one becomes an empty row once the
        // board has begun. Rows keep their indentation for `closeUp` to measure.
        const bool comment = text.empty() && !trimmed(raw).empty();
        if (comment || (text.empty() && source.rows.empty())) return;
        source.rows.push_back({text.empty() ? "" : raw.substr(0, raw.find(text)) + text, line});
    } else if (text.empty()) {
        return;
    } else if (section == "legend:") {
        const auto [symbol, meaning] = head(text);
        if (symbol.size() != 1) throw std::invalid_argument("a symbol is one character");
        // Lines count from 1, and the number stored below marks a symbol as explained by the level
        // itself. A common symbol can thus be redefined once, but not twice.
        if (const auto old = source.legend.find(symbol[0]);
            old != source.legend.end() && old->second.line > 0) {
            throw std::invalid_argument("'" + symbol + "' is explained twice");
        }
        (source.legend[symbol[0]] = parseMeaning(meaning)).line = line;
    } else if (section == "tips:") {
        // "intro en Walk on" splits into the id, the language and the rest. A repeated id and
        // language replaces the earlier text.
        const auto [id, rest] = head(text);
        const auto [language, tip] = head(rest);
        if (tip.empty()) throw std::invalid_argument("a tip is an id, a language and a text");
        source.tips[id][language] = tip;
    } else {
        const auto [key, value] = head(text, ':');
        // Keys are not checked here; the line is kept so that the compiler can point to a bad one.
        // A repeated key keeps its last value.
        source.settings[key] = {value, line};
    }
}

}  // namespace

SourceError::SourceError(const std::string& file, int line, const std::string& fault)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, fault)) {}

std::vector<std::string> words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

LevelSource LevelSource::parse(std::string_view text, const std::string& file) {
    LevelSource source{.file = file};
    for (const auto& [symbol, meaning] : COMMON_LEGEND)
        source.legend[symbol] = parseMeaning(meaning);

    std::istringstream lines{std::string(text)};
    std::string section;
    int line = 0;
    for (std::string raw; std::getline(lines, raw);) {
        try {
            // Faults thrown here as invalid_argument know no position, so the handler adds the
            // file and line.
            readLine(source, section, raw, ++line);
        } catch (const std::invalid_argument& fault) {
            throw SourceError(file, line, fault.what());
        }
    }
    // Must come before the test for rows, as it may drop some.
    closeUp(source);
    if (source.rows.empty()) throw SourceError(file, line, "there is no board");
    return source;
}

}  // namespace levels
