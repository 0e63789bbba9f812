#pragma once

#include "platform/runtime/Runtime.h"

namespace CLI {
class App;
}

namespace runtime {

/// Adds --size, --app-dir and --data-dir, which fill in `options`, and has a mistake print the
/// usage.
void addOptions(CLI::App& app, Options& options);

/// $XDG_DATA_HOME/name, or ~/.local/share/name.
std::filesystem::path userDataDir(const std::string& name);

}  // namespace runtime
