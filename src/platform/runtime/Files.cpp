#include "platform/runtime/Files.h"

#include "platform/base/Complain.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace runtime {

namespace fs = std::filesystem;

namespace {

struct Refusal {
    DiskRefusal refuses;
    int error = ENOSPC;
};
PerRun<Refusal> refusal;

/// The bytes that the file holds on the disk now, which a write over them in place reuses.
std::size_t heldBy(int file) {
    struct stat facts{};
    return fstat(file, &facts) == 0 ? static_cast<std::size_t>(facts.st_size) : 0;
}

bool diskTakes(const fs::path& file, std::size_t size, std::size_t held) {
    const std::size_t adding = size > held ? size - held : 0;
    if (refusal->refuses && refusal->refuses(file, adding)) {
        errno = refusal->error;
        return false;
    }
    return true;
}

bool writeAll(int file, ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes = bytes.subspan(written);
    }
    return true;
}

/// Space for `size` bytes from the start of the file. Allocated space is what a copy-on-write file
/// system promises to the first write over it; zeros written there would be written over by new
/// blocks, which a full disk has not.
bool allocate(int file, std::size_t size) {
    // fallocate refuses an empty length, which needs no room anyway.
    if (size == 0) return true;
    int result = 0;
    do {
        result = fallocate(file, 0, 0, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    if (result == 0) return true;
    if (errno != EOPNOTSUPP && errno != ENOSYS) return false;
    return writeAll(file, Bytes(size));
}

/// Makes a rename in this folder last through a power cut.
void flushFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

std::optional<Bytes> readFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return {};
    Bytes bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return {};
    return bytes;
}

bool writeFile(const fs::path& path, ByteView bytes, bool intoRoom) {
    const fs::path temporary = intoRoom ? roomOf(path) : fs::path(path) += ".tmp";
    // A room is written over, not cut to nothing first, or its pages would go back to the disk.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (intoRoom ? 0 : O_TRUNC);
    const int file = open(temporary.c_str(), flags, 0600);
    bool ok = file >= 0 && diskTakes(path, bytes.size(), heldBy(file)) && writeAll(file, bytes) &&
              ftruncate(file, std::ssize(bytes)) == 0 && fsync(file) == 0;
    if (file >= 0) ok = close(file) == 0 && ok;
    if (ok && rename(temporary.c_str(), path.c_str()) == 0) {
        flushFolder(path.parent_path());
        return true;
    }
    complain("Cannot write {}: {}\n", path.string(), std::strerror(errno));
    // A room given back would have to be found again, on a disk that may have none left.
    if (!intoRoom) unlink(temporary.c_str());
    return false;
}

fs::path roomOf(const fs::path& path) {
    return fs::path(path) += ".room";
}

bool reserveRoom(const fs::path& path, std::size_t size) {
    const fs::path room = roomOf(path);
    const int file = open(room.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    bool ok = file >= 0 && diskTakes(room, size, heldBy(file)) && allocate(file, size) &&
              ftruncate(file, static_cast<off_t>(size)) == 0 && fsync(file) == 0;
    if (file >= 0) ok = close(file) == 0 && ok;
    if (ok) return true;
    const int cause = errno;
    unlink(room.c_str());
    errno = cause;
    return false;
}

void releaseRoom(const fs::path& path) {
    unlink(roomOf(path).c_str());
}

void removeLeftovers(const fs::path& path) {
    releaseRoom(path);
    unlink((fs::path(path) += ".tmp").c_str());
}

void refuseWrites(DiskRefusal refuse, int error) {
    *refusal = {std::move(refuse), error};
}

bool isWebLocation(std::string_view location) {
    return location.starts_with("http://") || location.starts_with("https://");
}

std::optional<fs::path> appFile(std::string_view location) {
    const fs::path path = fs::path(location.substr(0, location.find('?')));
    const fs::path inside = path.relative_path().lexically_normal();
    if (inside.empty() || *inside.begin() == "..") return {};
    return appDir() / inside;
}

}  // namespace runtime
