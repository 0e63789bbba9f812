#include "framework/utils/Base64.h"

#include <array>

namespace framework {
namespace {

constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t NO_DIGIT = 0xFF;

constexpr auto DIGITS = [] {
    std::array<std::uint8_t, 256> digits{};
    digits.fill(NO_DIGIT);
    for (std::uint8_t value = 0; const char character : ALPHABET) {
        digits[static_cast<std::uint8_t>(character)] = value++;
    }
    return digits;
}();

}  // namespace

std::string Base64::encode(std::span<const std::uint8_t> data) {
    std::string text;
    text.reserve((data.size() + 2) / 3 * 4);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : data) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
            text += ALPHABET[bits >> (bitCount - 6) & 0x3F];
        }
    }
    if (bitCount > 0) text += ALPHABET[bits << (6 - bitCount) & 0x3F];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::vector<std::uint8_t> Base64::decode(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const std::uint8_t digit = DIGITS[static_cast<std::uint8_t>(character)];
        if (digit == NO_DIGIT) break;
        bits = bits << 6 | digit;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

}  // namespace framework
