#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace server {

/// The secrets that the server shares with the game.
struct Settings {
    /// Reads them from the game's own settings file. Throws, without quoting the file, when it
    /// cannot be read or lacks one of them.
    static Settings read(const std::filesystem::path& file);

    std::string paymentSecret;
    std::uint32_t guardAddend = 0;
    std::uint32_t guardMultiplier = 1;
};

}  // namespace server
