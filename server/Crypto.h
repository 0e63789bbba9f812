#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

/// Digests and random texts, all as lowercase hexadecimal digits.
std::string md5(std::string_view text);
std::string sha256(std::string_view text);
std::string randomHex(std::size_t bytes);

/// Compares in a time that does not tell where the texts differ.
bool sameSecret(std::string_view a, std::string_view b);

}  // namespace server
