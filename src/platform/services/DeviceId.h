#pragma once

#include <string>
#include <string_view>

namespace services {

/// Random, made once and kept as the file "device-id" in the data directory. Throws when it can
/// neither be read nor stored.
std::string deviceId();

/// 32 hexadecimal digits that nobody else will draw.
std::string randomId();
/// `length` characters, each drawn alike from `alphabet` by the system's random source, which no
/// seed of the game's can repeat.
std::string randomText(std::size_t length, std::string_view alphabet);

}  // namespace services
