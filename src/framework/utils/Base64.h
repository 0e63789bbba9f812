#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// The standard alphabet of RFC 4648, padded, without line breaks.
class Base64 {
public:
    Base64() = delete;

    static std::string encode(std::span<const std::uint8_t> data);
    /// Never fails: it stops at the first character outside the alphabet and returns what it has.
    static std::vector<std::uint8_t> decode(std::string_view text);
};

}  // namespace framework
