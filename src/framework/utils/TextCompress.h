#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// UTF-8 text as a zlib stream, optionally in Base64: the form in which levels are stored.
/// Unpacking anything but a whole zlib stream throws `std::runtime_error`.
class TextCompress {
public:
    TextCompress() = delete;

    static std::string compressToBase64(std::string_view text);
    static std::vector<std::uint8_t> compressToByteArray(std::string_view text);
    /// The most bytes that `compressToByteArray` makes of a text of that length.
    static std::size_t longestCompressed(std::size_t length);

    static std::string uncompressFromBase64(std::string_view packed);
    /// Also replaces `bytes` with their inflated form.
    static std::string uncompressFromByteArray(std::vector<std::uint8_t>& bytes);
};

}  // namespace framework
