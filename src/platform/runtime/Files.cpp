#include "platform/runtime/Files.h"

#include "platform/base/Complain.h"
#include "platform/runtime/System.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace runtime {

namespace fs = std::filesystem;

namespace {

bool writeAll(int file, ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes = bytes.subspan(written);
    }
    return true;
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

bool writeFile(const fs::path& path, ByteView bytes) {
    const fs::path temporary = fs::path(path) += ".tmp";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = file >= 0 && writeAll(file, bytes) && fsync(file) == 0;
    if (file >= 0) ok = close(file) == 0 && ok;
    if (ok && rename(temporary.c_str(), path.c_str()) == 0) {
        flushFolder(path.parent_path());
        return true;
    }
    complain("Cannot write {}: {}\n", path.string(), std::strerror(errno));
    unlink(temporary.c_str());
    return false;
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
