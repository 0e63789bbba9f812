#pragma once

#include <string>

namespace services {

/// Random, made once and kept as the file "device-id" in the data directory. Throws when it can
/// neither be read nor stored.
std::string deviceId();

/// 32 hexadecimal digits that nobody else will draw.
std::string randomId();

}  // namespace services
