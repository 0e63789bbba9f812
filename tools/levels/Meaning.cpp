// The words of a legend line: the kinds of tile and extra, and the properties that each takes.
#include "levels/LevelSource.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <span>

namespace levels {

namespace {

using nlohmann::json;
using Words = std::span<const std::string>;

// A clause may use the name or the id. The defaults go through value() like the words of a legend
// line, so they have to keep the same limits.
struct Kind {
    std::string_view name;
    std::string_view id;
    std::string_view defaults;  // also names every property that it takes
};

// The ids tile2 to tile15 can't be written directly. They are reached through the enter= of a
// plate, which readTile() turns into an id.
constexpr Kind TILES[] = {
    {"floor", "tile0", ""},
    {"plate", "tile1", ""},
    {"ball", "tile17", "dir=up timePerTile=0.2 triggerVisible=true"},
    {"bird", "tile20",
     "startDir=up turnDir=0 interval=0 fireDelay=0 fireRange=3 flipFlop=false triggerVisible=true"},
    {"planks", "tile21", ""},
    {"trapdoor", "tile22", "activated=false flipFlop=false triggerCount=0 triggerVisible=true"},
    {"spikes", "tile23", "activated=false inDuration=1.6 outDuration=1"},
    {"teleporter", "tile26", ""},
    {"blocker", "tile27", "activated=false flipFlop=false triggerCount=0 triggerVisible=true"},
    {"start", "tile31", ""},
    {"exit", "tile32", ""},
    {"jumppad", "tile33", "startDir=up turnDir=0 interval=0 flipFlop=false triggerVisible=true"},
    {"island", "tile34", ""},
    {"tip", "tile35", "id= uiMarker= triggerCount=1"},
    {"rubble", "scenery0", ""},
    {"urns", "scenery1", ""},
    {"fire", "scenery2", ""},
    {"sarcophagus", "scenery3", ""},
    {"obelisk", "scenery4", ""},
    {"sphinx", "scenery5", ""},
    {"palm", "scenery6", ""},
    {"column", "scenery7", ""},
    {"wall", "scenery8", ""},
    {"pyramid", "scenery9", ""},
};

constexpr Kind EXTRAS[] = {
    {"scarab", "treasure0", ""},
    {"coin", "treasure1", ""},
    {"ruby", "treasure2", ""},
    {"chest", "treasure3", ""},
    {"weight", "weight0", ""},
    {"fat", "npc0", "up=0 right=0 down=0 left=0 startDir=up turnDir=1"},
    {"thin", "npc1", "attackTiles=4 pursuitTiles=6"},
    {"anubis", "npc2", "sight=3 tiles=0 wait1=1.5 wait2=1.5 startDir=down turnDir=1"},
    {"eva", "npc3", "sight=3 attackTiles=5 pursuitTiles=6 triggerCount=0 triggerVisible=true"},
    {"light", "tile36", "color=FFB060 alpha=0.2 radius=5 blendMode=0"},
};

enum class Form { Flag, Whole, Number, Direction, Arm, Color, Text };

struct Property {
    std::string_view name;
    Form form;
    double least = 0;
    double most = 0;
};

// Every name in the defaults above needs a row here, since value() looks it up without checking
// that it was found. Kinds that share a name share its form and limits.
constexpr Property PROPERTIES[] = {
    {"activated", Form::Flag},
    {"flipFlop", Form::Flag},
    {"triggerVisible", Form::Flag},
    {"triggerCount", Form::Whole, 0, 99},
    {"dir", Form::Direction},
    {"startDir", Form::Direction},
    {"turnDir", Form::Whole, -1, 1},
    {"interval", Form::Number, 0, 60},
    {"fireDelay", Form::Number, 0, 60},
    {"fireRange", Form::Whole, 0, 30},
    {"inDuration", Form::Number, 0, 600},
    {"outDuration", Form::Number, 0, 600},
    {"timePerTile", Form::Number, 0.05, 5},
    {"id", Form::Text},
    {"uiMarker", Form::Text},
    {"up", Form::Arm},
    {"right", Form::Arm},
    {"down", Form::Arm},
    {"left", Form::Arm},
    {"attackTiles", Form::Whole, 0, 30},
    {"pursuitTiles", Form::Whole, 0, 99},
    {"sight", Form::Whole, 0, 30},
    {"tiles", Form::Whole, 0, 30},
    {"wait1", Form::Number, 0, 60},
    {"wait2", Form::Number, 0, 60},
    {"color", Form::Color},
    {"alpha", Form::Number, 0, 1},
    {"radius", Form::Number, 0.5, 30},
    {"blendMode", Form::Whole, 0, 2},
};

// The position is the number that the JSON gets, and also the bit that readTile() sets, so
// reordering these would change both.
constexpr std::array<std::string_view, 4> DIRECTIONS{"up", "right", "down", "left"};

// The plate that accepts a set of walking directions, with a bit for each: up is 1, left is 8.
constexpr std::array<int, 16> PLATES{0, 5, 2, 6, 4, 14, 7, 11, 3, 9, 15, 12, 8, 10, 13, 1};

template <class... Args>
[[noreturn]] void refuse(fmt::format_string<Args...> fault, Args&&... args) {
    throw std::invalid_argument(fmt::format(fault, std::forward<Args>(args)...));
}

// Cuts at the first separator. A missing separator differs from an empty second half: "id=" gives
// "", a bare "id" gives the fallback. Both halves are views, so the text has to outlive them.
std::pair<std::string_view, std::string_view> split(std::string_view text, char separator,
                                                    std::string_view otherwise) {
    const auto at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? otherwise : text.substr(at + 1)};
}

template <class Number, class... Base>
Number number(std::string_view text, double least, double most, Base... base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base...);
    // The whole text has to be used up, so 4x is refused, as is a value too large for the type.
    // The range test is a negation because NaN, which from_chars accepts for a double, fails both
    // comparisons and is refused too.
    if (error != std::errc{} || end != text.end() || !(value >= least && value <= most)) {
        refuse("'{}' is not a {}number from {} to {}", text, std::integral<Number> ? "whole " : "",
               least, most);
    }
    return value;
}

json value(std::string_view name, std::string_view text) {
    const Property& property = *std::ranges::find(PROPERTIES, name, &Property::name);
    switch (property.form) {
    case Form::Flag:
        if (text != "true" && text != "false") refuse("'{}' is not true or false", text);
        return text == "true";
    case Form::Whole: return number<int>(text, property.least, property.most);
    case Form::Number: return number<double>(text, property.least, property.most);
    case Form::Direction: return directionOf(text);
    case Form::Arm: {
        // The wait is optional: 4,2.5 gives 4 tiles and 2.5, and 4 alone gives a wait of 1.
        const auto [tiles, wait] = split(text, ',', "1");
        return {{"tiles", number<int>(tiles, 0, 30)}, {"wait", number<double>(wait, 0, 60)}};
    }
    case Form::Color: {
        // Hex digits without a prefix: FFB060 becomes r 255, g 176, b 96.
        const int rgb = number<int>(text, 0, 0xFFFFFF, 16);
        return {{"r", rgb >> 16}, {"g", rgb >> 8 & 0xFF}, {"b", rgb & 0xFF}};
    }
    case Form::Text: break;
    }
    return text;
}

// Fills in the defaults first, so the result holds the full set of names and can serve as the list
// of what is allowed. The given words then overwrite them, and of a repeated name the last one
// counts.
json properties(const Kind& kind, Words given) {
    json result = json::object();
    for (const std::string& word : words(kind.defaults)) {
        const auto [name, text] = split(word, '=', "");
        result[name] = value(name, text);
    }
    for (const std::string& word : given) {
        // A bare word reads as true, so activated means activated=true. A bare sight is refused,
        // because true is not a number.
        const auto [name, text] = split(word, '=', "true");
        if (!result.contains(name)) refuse("{} has no property '{}'", kind.name, name);
        result[name] = value(name, text);
    }
    return result;
}

const Kind& kindOf(std::span<const Kind> kinds, Words clause) {
    if (clause.empty()) refuse("a kind is missing");
    if (clause[0] == "tile16") refuse("tile16 counts as a plate but can never be pressed");
    const auto found = std::ranges::find_if(
        kinds, [&](const Kind& kind) { return kind.name == clause[0] || kind.id == clause[0]; });
    if (found == kinds.end()) refuse("'{}' is unknown here", clause[0]);
    return *found;
}

void readTile(Meaning& meaning, Words clause) {
    const Kind& kind = kindOf(TILES, clause);
    // Taken when enter= is the one word after the kind. Other words go on to properties(), which
    // refuses them, as a plate has no defaults.
    if (kind.name == "plate" && clause.size() == 2 && clause[1].starts_with("enter=")) {
        int accepted = 0;
        for (std::string_view rest = split(clause[1], '=', "").second; !rest.empty();) {
            const auto [first, others] = split(rest, ',', "");
            // enter=up,down sets bits 1 and 4, and PLATES[5] makes it tile14. All four directions
            // give 15 and so tile1, the same as a bare plate. A repeated direction changes
            // nothing.
            accepted |= 1 << directionOf(first);
            rest = others;
        }
        if (accepted == 0) refuse("a plate must accept some direction");
        meaning.tile = fmt::format("tile{}", PLATES[accepted]);
        return;
    }
    meaning.tile = kind.id;
    meaning.properties = properties(kind, clause.subspan(1));
}

// The tile has to be read before this, for the scenery test looks at its id. A light returns ahead
// of the tests, so it may share a cell with an extra and may lie on scenery.
void readExtra(Meaning& meaning, Words clause) {
    const Kind& kind = kindOf(EXTRAS, clause);
    const json given = properties(kind, clause.subspan(1));
    if (kind.name == "light") {
        meaning.light = given;
        return;
    }
    if (!meaning.extra.empty()) refuse("a tile holds only one thing");
    if (meaning.tile.starts_with("scenery")) refuse("nothing can stand on scenery");
    meaning.extra = kind.id;
    if (!given.empty()) meaning.extraProperties = given;
}

}  // namespace

int directionOf(std::string_view text) {
    const auto* found = std::ranges::find(DIRECTIONS, text);
    if (found == DIRECTIONS.end()) refuse("'{}' is not up, right, down or left", text);
    return static_cast<int>(found - DIRECTIONS.begin());
}

// Cuts the line into a tile, extras that each follow a +, and links after the arrow. For example,
// spikes activated + scarab -> b c gives tile23 with activated true, the extra treasure0 and the
// links bc. The line number stays 0 here.
Meaning parseMeaning(std::string_view text) {
    const std::vector<std::string> all = words(text);
    const auto arrow = std::ranges::find(all, "->");
    Meaning meaning;
    // The first test covers a line without an arrow. The second steps past the arrow, and then
    // from link to link. An arrow with nothing behind it gives no links.
    for (auto link = arrow; link != all.end() && ++link != all.end();) {
        if (link->size() != 1) refuse("a link is one symbol, not '{}'", *link);
        meaning.links += *link;
    }

    auto end = std::find(all.begin(), arrow, "+");
    readTile(meaning, {all.begin(), end});
    while (end != arrow) {
        const auto begin = end + 1;
        // A + with nothing behind it makes an empty clause, which kindOf() refuses.
        end = std::find(begin, arrow, "+");
        readExtra(meaning, {begin, end});
    }
    return meaning;
}

}  // namespace levels
