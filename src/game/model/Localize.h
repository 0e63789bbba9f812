#pragma once

#include <map>
#include <string>
#include <string_view>

namespace game {

/// The game's texts in the system's language, or else in English.
class Localize {
public:
    /// Lower-case key, then language code.
    using Strings = std::map<std::string, std::map<std::string, std::string>>;

    Localize() = delete;

    /// Keeps the table, and reads the system's language once and for all.
    static void init(Strings strings);

    /// Never fails: a gap in the table shows as "@key", or as "@@key" when English is missing too.
    static std::string apply(std::string_view key, bool toUpperCase = false);
    static bool has(std::string_view key);

    static const std::string& locale();
};

}  // namespace game
