#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

inline namespace base {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline Bytes toBytes(std::string_view text) {
    return {text.begin(), text.end()};
}
inline std::string toText(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

/// Thrown by every reader for data that is cut off or corrupt. The message names the file.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace base
