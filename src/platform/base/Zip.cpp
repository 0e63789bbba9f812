#include "platform/base/Zip.h"

#include <fmt/format.h>
#include <zip.h>

#include <memory>

inline namespace base {

namespace {

// Far more than any of our archives holds; a corrupt size must not exhaust the memory.
constexpr std::uint64_t MOST_UNPACKED_BYTES = 256u << 20;

}  // namespace

std::map<std::string, Bytes, std::less<>> unzip(ByteView bytes, std::string_view name) {
    zip_source_t* buffer = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive{
        buffer ? zip_open_from_source(buffer, ZIP_RDONLY, nullptr) : nullptr, zip_discard};
    if (!archive) zip_source_free(buffer);
    if (!archive || bytes.empty()) throw FormatError(fmt::format("{}: not a zip archive", name));

    std::map<std::string, Bytes, std::less<>> entries;
    std::uint64_t room = MOST_UNPACKED_BYTES;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), i, 0, &entry) != 0 || entry.size > room) {
            throw FormatError(fmt::format("{}: entry {} is corrupt", name, i));
        }
        room -= entry.size;

        // Asking for one byte more reads on to the end, where the checksum is tested.
        Bytes content(entry.size + 1);
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file{
            zip_fopen_index(archive.get(), i, 0), zip_fclose};
        if (!file ||
            zip_fread(file.get(), content.data(), content.size()) + 1 != std::ssize(content) ||
            zip_fread(file.get(), &content.back(), 1) != 0) {
            throw FormatError(fmt::format("{}: {} is corrupt", name, entry.name));
        }
        content.pop_back();
        entries[entry.name] = std::move(content);
    }
    return entries;
}

}  // namespace base
