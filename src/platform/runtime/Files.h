#pragma once

#include "platform/base/Bytes.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>

namespace runtime {

/// Nothing when the file is missing or unreadable.
std::optional<Bytes> readFile(const std::filesystem::path& path);

/// Writes a temporary file, flushes it to the disk and renames it, so that a crash or a full disk
/// leaves the previous content whole. A failure is reported on stderr and returns false. With
/// `intoRoom`, the temporary file is the room that `reserveRoom` set aside for this path, written
/// over in place, so the write needs no more of the disk than that room already holds; a write
/// into a room that fails keeps the room, for the next try.
bool writeFile(const std::filesystem::path& path, ByteView bytes, bool intoRoom = false);

/// Takes room on the disk for a later write of up to `size` bytes to `path`: a file beside it,
/// `NAME.room`, of that many bytes, flushed. Where the file system can, the room is allocated
/// space that it promises to the first write over it (fallocate), which a copy-on-write file
/// system needs; elsewhere it is written with zeros. Nothing else can take that room until the
/// write or `releaseRoom` gives it back. A room already there is reused. Says whether the disk had
/// it.
bool reserveRoom(const std::filesystem::path& path, std::size_t size);
void releaseRoom(const std::filesystem::path& path);
std::filesystem::path roomOf(const std::filesystem::path& path);
/// Removes what a kill during a write of `path` can leave beside it: its temporary file and its
/// room.
void removeLeftovers(const std::filesystem::path& path);

/// What tests put in the place of a failing disk: asked before each `writeFile` with the file
/// that it writes, and before each `reserveRoom` with the room, and with the bytes that this would
/// add to the disk, it fails them with `error` (ENOSPC as a full disk, EROFS, EIO) when it answers
/// true. Lasts for the run.
using DiskRefusal = std::function<bool(const std::filesystem::path& file, std::size_t adding)>;
void refuseWrites(DiskRefusal refusal, int error = ENOSPC);

bool isWebLocation(std::string_view location);

/// The file that a location such as "media//ui.png?17" or "/boot" names among the application's
/// own files. Nothing for a location that leads out of them.
std::optional<std::filesystem::path> appFile(std::string_view location);

}  // namespace runtime
