#pragma once

#include "playtest/Game.h"

#include <filesystem>
#include <iosfwd>

namespace playtest {

/// Runs the commands of docs/playtest.md, one a line, from wherever the game stands. Throws a
/// Failure that names `file` and the line. `state` prints to `out`.
void runScript(Game& game, std::string_view script, const std::filesystem::path& file,
               std::ostream& out);
void runScriptFile(Game& game, const std::filesystem::path& file, std::ostream& out);

}  // namespace playtest
