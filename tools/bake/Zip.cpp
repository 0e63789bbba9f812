/*
 * Packs named byte blocks into a zip archive in memory, reads such an archive back, and compresses
 * single blocks with zlib. Nothing touches the disk: libzip works on buffer sources, whose
 * ownership passes to the archive once it has opened. A failure that is checked here becomes an
 * exception through one helper.
 */
#include "bake/Zip.h"

#include <zip.h>
#include <zlib.h>

#include <ctime>
#include <memory>
#include <stdexcept>

namespace bake {

namespace {

void require(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error("zip: cannot " + what);
}

/// Zip dates are local times, so this is the same date in every time zone.
std::time_t fixedDate() {
    // Years count from 1900 and the month is left at zero, so this is noon on 1 January 2000. The
    // -1 lets `mktime` work out daylight saving.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

}  // namespace

Bytes zip(const Files& files, bool compress) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer{
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free};
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    require(archive, "begin an archive");
    // The archive now owns one reference and drops it on closing. This second one keeps the buffer
    // alive to be read afterwards, and is released by `buffer`.
    zip_source_keep(buffer.get());

    for (const auto& [name, bytes] : files) {
        // The last 0 leaves the bytes with the caller. libzip does not read them until
        // `zip_close`, so `files` must stay unchanged until then.
        zip_source_t* content = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), content, ZIP_FL_ENC_UTF_8);
        require(index >= 0, "add " + name);
        zip_set_file_compression(archive, index, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 6);
        zip_file_set_mtime(archive, index, fixedDate(), 0);
    }
    // Closing does the real work of compressing and writing; only then can the buffer be opened
    // for reading.
    require(zip_close(archive) == 0 && zip_source_open(buffer.get()) == 0, "end an archive");

    zip_source_seek(buffer.get(), 0, SEEK_END);
    Bytes bytes(zip_source_tell(buffer.get()));
    zip_source_seek(buffer.get(), 0, SEEK_SET);
    zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    return bytes;
}

Files unzip(const Bytes& bytes) {
    zip_source_t* buffer = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive{
        zip_open_from_source(buffer, ZIP_RDONLY, nullptr), zip_discard};
    // A failed open leaves the source with the caller, while a successful one hands it to the
    // archive.
    if (!archive) zip_source_free(buffer);
    require(archive != nullptr, "open an archive");

    Files files;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        zip_stat_t entry;
        zip_stat_index(archive.get(), i, 0, &entry);
        Bytes& content = files[entry.name] = Bytes(entry.size);
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file{
            zip_fopen_index(archive.get(), i, 0), zip_fclose};
        // A short read counts as a failure too, so no entry comes back partly filled.
        require(file && zip_fread(file.get(), content.data(), entry.size) == std::ssize(content),
                std::string("read ") + entry.name);
    }
    return files;
}

Bytes deflate(const Bytes& bytes) {
    // `size` starts as the worst case, and `compress2` replaces it with the length really used.
    uLongf size = compressBound(bytes.size());
    Bytes packed(size);
    require(compress2(packed.data(), &size, bytes.data(), bytes.size(), Z_BEST_COMPRESSION) == Z_OK,
            "deflate");
    packed.resize(size);
    return packed;
}

}  // namespace bake
