/*
 * Packs text into a zlib stream and unpacks it again, with Base64 as a wrapper around the byte
 * form. Packing sizes its buffer for the worst case up front, while unpacking, which is not told
 * the final length, collects the text chunk by chunk.
 */
#include "framework/utils/TextCompress.h"

#include "framework/utils/Base64.h"

#include <zlib.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace framework {

std::string TextCompress::compressToBase64(std::string_view text) {
    return Base64::encode(compressToByteArray(text));
}

std::vector<std::uint8_t> TextCompress::compressToByteArray(std::string_view text) {
    uLongf size = compressBound(text.size());
    std::vector<std::uint8_t> bytes(size);
    const auto* source = reinterpret_cast<const Bytef*>(text.data());
    if (compress2(bytes.data(), &size, source, text.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("The text could not be compressed.");
    }
    // `compress2` has replaced the bound in `size` with the length really written.
    bytes.resize(size);
    return bytes;
}

std::size_t TextCompress::longestCompressed(std::size_t length) {
    return compressBound(length);
}

std::string TextCompress::uncompressFromBase64(std::string_view packed) {
    std::vector<std::uint8_t> bytes = Base64::decode(packed);
    return uncompressFromByteArray(bytes);
}

std::string TextCompress::uncompressFromByteArray(std::vector<std::uint8_t>& bytes) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
    // Frees the inflate state on the throw below as well.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanup(&stream, &inflateEnd);
    stream.next_in = bytes.data();
    stream.avail_in = static_cast<uInt>(bytes.size());

    std::string text;
    std::array<char, 16384> chunk{};
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        // 40000 bytes of text come out as 16384, 16384 and 7232. Input that ends early leaves a
        // call without progress, which returns an error and not `Z_OK`.
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            throw std::runtime_error("The data is not a complete zlib stream.");
        }
        text.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    // Only now, since the stream was reading from `bytes`; a failed unpacking leaves them as they
    // were.
    bytes.assign(text.begin(), text.end());
    return text;
}

}  // namespace framework
