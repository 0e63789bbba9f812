/*
 * Decodes UTF-8 one character at a time, so that case can be changed and UTF-16 units summed
 * without a wide string in between. takeCharacter cuts the next character off the front of a view,
 * and append writes one back as UTF-8. mapCase joins the two, while sumOfCodeUnits needs only the
 * first.
 */
#include "game/model/Utf8.h"

#include <bit>
#include <clocale>
#include <cwctype>

namespace game::utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t FIRST_OF_TWO_UNITS = 0x10000;

// `text` must not be empty. At least one byte is taken, so the loops that call this come to an
// end. The leading one bits of the first byte give the length: E2 82 AC has 3, and builds up 2,
// 0x82, 0x20AC.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in `text` and starts the next character: E2 41
        // gives U+FFFD, then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

void append(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int more = 1 + int{character >= 0x800} + int{character >= FIRST_OF_TWO_UNITS};
    // The low byte of the shifted constant is the lead mark: C0, E0 or F0 for 1, 2 or 3 more
    // bytes. U+00E9 becomes C3 A9.
    text += static_cast<char>(0xFF80 >> more | character >> 6 * more);
    for (int i = more - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

/// Unicode's own case rules, whatever the player's locale is.
std::string mapCase(std::string_view text, const char* rule) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    const wctrans_t mapping = unicode ? wctrans_l(rule, unicode) : std::wctrans(rule);
    std::string mapped;
    while (!text.empty()) {
        const char32_t c = takeCharacter(text);
        append(mapped, unicode ? towctrans_l(c, mapping, unicode) : std::towctrans(c, mapping));
    }
    return mapped;
}

}  // namespace

std::string toUpper(std::string_view text) {
    constexpr std::string_view sharpS = "ß";
    std::string upper = mapCase(text, "toupper");
    // The mapping gives one character for one, so "ß" comes through it unchanged and is spelled
    // out here.
    for (auto at = upper.find(sharpS); at != std::string::npos; at = upper.find(sharpS, at)) {
        upper.replace(at, sharpS.size(), "SS");
    }
    return upper;
}

std::string toLower(std::string_view text) {
    return mapCase(text, "tolower");
}

std::int64_t sumOfCodeUnits(std::string_view text) {
    std::int64_t sum = 0;
    while (!text.empty()) {
        const char32_t c = takeCharacter(text);
        const char32_t rest = c - FIRST_OF_TWO_UNITS;
        // From U+10000 on, a character counts as its two surrogates: U+1F600 adds 0xD83D and
        // 0xDE00.
        sum += c < FIRST_OF_TWO_UNITS ? c : 0xD800 + (rest >> 10) + 0xDC00 + (rest & 0x3FF);
    }
    return sum;
}

}  // namespace game::utf8
