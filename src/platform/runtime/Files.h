#pragma once

#include "platform/base/Bytes.h"

#include <filesystem>
#include <optional>

namespace runtime {

/// Nothing when the file is missing or unreadable.
std::optional<Bytes> readFile(const std::filesystem::path& path);

/// Writes a temporary file, flushes it to the disk and renames it, so that a crash or a full disk
/// leaves the previous content whole. A failure is reported on stderr and returns false.
bool writeFile(const std::filesystem::path& path, ByteView bytes);

bool isWebLocation(std::string_view location);

/// The file that a location such as "media//ui.png?17" or "/boot" names among the application's
/// own files. Nothing for a location that leads out of them.
std::optional<std::filesystem::path> appFile(std::string_view location);

}  // namespace runtime
