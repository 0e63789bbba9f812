#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Bytes that are not UTF-8 count as U+FFFD.
namespace game::utf8 {

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// The sum of the text's UTF-16 code units.
std::int64_t sumOfCodeUnits(std::string_view text);

}  // namespace game::utf8
