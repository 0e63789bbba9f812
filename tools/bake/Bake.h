#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Bytes = std::vector<std::uint8_t>;
using Files = std::map<std::string, Bytes>;

inline Bytes toBytes(std::string_view text) {
    return {text.begin(), text.end()};
}
inline std::string toText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

/// Throws, naming the file, when it cannot be read.
Bytes readFile(const std::filesystem::path& path);
/// Creates the folders, and replaces the file in one move.
void writeFile(const std::filesystem::path& path, const Bytes& bytes);

/// What a running step reads and writes.
struct Job {
    std::filesystem::path source;  ///< the root of the project
    std::filesystem::path out;     ///< app/; only a step that is not `cached` may look into it
    Files inputs;                  ///< the parts of other steps that `needs` asked for
    Files files;                   ///< to be written below app/
    Files parts;                   ///< for later steps only
    Files sheets;                  ///< contact sheets; make them only when `wantsSheets`
    bool wantsSheets = false;

    /// A file of the project, such as "content/music/title.abc". List it in the step's `sources`.
    Bytes read(const std::string& path) const { return readFile(source / path); }
    std::string readText(const std::string& path) const { return toText(read(path)); }
    /// The sorted project paths of the files directly in a folder that end in `extension`.
    std::vector<std::string> list(const std::string& folder, std::string_view extension) const;
};

/// One unit of baking. Steps run in parallel, each only when something that it names has changed.
/// A step reports a broken source by throwing, with the file and the reason in the message.
struct Step {
    /// Unique, and a path: "source/player", "music/title".
    std::string name;
    /// Every project file or folder that shapes the result, the recipe and its kit among them.
    /// Absolute paths, such as `__FILE__` or a system font, are fine.
    std::vector<std::string> sources;
    /// Prefixes of step names. Those steps run first, and their parts become `Job::inputs`.
    std::vector<std::string> needs;
    std::function<void(Job&)> run;
    /// False for a step whose result must differ between build trees.
    bool cached = true;
};

/// Adds a step to the bake: `const bake::Recipe title{{.name = ..., .run = ...}};`
struct Recipe {
    explicit Recipe(Step step);
};

/// Every step that a Recipe has added.
std::vector<Step>& recipes();

struct Options {
    std::filesystem::path source;
    std::filesystem::path out;
    std::filesystem::path cache;   ///< results by the hash of their sources
    std::filesystem::path sheets;  ///< when set, the chosen steps run anew and leave sheets here
    std::string only;              ///< a prefix of step names; what they need is baked too
    /// Code edited after this moment is not the code that runs, so its results are not cached.
    std::filesystem::file_time_type builtAt = std::filesystem::file_time_type::max();
    bool verbose = false;
};

/// Runs the steps. Throws for the first that fails, naming it.
void run(const std::vector<Step>& steps, const Options& options);

}  // namespace bake
