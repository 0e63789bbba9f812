#pragma once

#include "levels/LevelSource.h"

#include <filesystem>

namespace levels {

struct CompiledLevel {
    nlohmann::json document;  ///< as the game reads it
    nlohmann::json strings;   ///< the tips, for the string table
    std::string chart;        ///< the board with its coordinates, for whoever writes a route
};

class Compiler {
public:
    enum class Mode {
        /// Centred on (0, 0), and held to every rule.
        Campaign,
        /// For tests: (0, 0) is the bottom left cell, a missing exit is put out of reach, and
        /// neither tips nor allotments are checked.
        Sketch,
    };

    /// Takes the chapters' looks and the tuning from the project's content/ folder.
    explicit Compiler(const std::filesystem::path& content);

    /// The level's id is "level" and the file's name. Throws a SourceError.
    CompiledLevel compile(std::string_view text, const std::filesystem::path& file,
                          Mode mode = Mode::Campaign) const;

private:
    nlohmann::json settingsOf(const LevelSource& source, Mode mode) const;

    nlohmann::json _chapters;
    nlohmann::json _powerUps;
};

/// The level document of the little island that stands for a level on the map.
nlohmann::json miniatureOf(const nlohmann::json& document);

}  // namespace levels
