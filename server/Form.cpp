/*
 * Splits a form-encoded body into decoded names and values, and gives them out one field at a
 * time, checked. The word and number readers both go through text, so a missing or repeated field
 * throws MALFORMED before its content is looked at.
 */
#include "server/Form.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace server {
namespace {

constexpr std::size_t LONGEST_WORD = 128;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string unescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool escaped = text[i] == '%' && i + 2 < text.size();
        const int high = escaped ? hexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(text[i + 2]) : -1;
        // Without two hex digits after it, low is -1 and the % is copied as it stands: "%41" gives
        // 4 * 16 + 1 = 65, an A, while "%4" stays "%4".
        if (low >= 0) {
            plain += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

}  // namespace

Form::Form(Fields fields) : _fields(std::move(fields)) {}

Form::Fields Form::decode(std::string_view body) {
    Fields fields;
    while (!body.empty()) {
        const std::size_t end = std::min(body.find('&'), body.size());
        const std::string_view pair = body.substr(0, end);
        body.remove_prefix(std::min(end + 1, body.size()));
        if (pair.empty()) continue;
        const std::size_t equals = std::min(pair.find('='), pair.size());
        const std::string_view value = pair.substr(std::min(equals + 1, pair.size()));
        // Unescaped only after the split, so that a %26 or %3D is text and never a separator. A
        // pair without an equals sign gets an empty value.
        fields.emplace(unescape(pair.substr(0, equals)), unescape(value));
    }
    return fields;
}

const std::string& Form::text(const std::string& name) const {
    if (_fields.count(name) != 1) throw Refusal{Error::MALFORMED};
    return _fields.find(name)->second;
}

const std::string& Form::word(const std::string& name) const {
    const std::string& value = text(name);
    const bool printable = std::ranges::all_of(value, [](char c) { return c >= ' ' && c <= '~'; });
    if (value.empty() || value.size() > LONGEST_WORD || !printable) throw Refusal{Error::MALFORMED};
    return value;
}

std::int64_t Form::number(const std::string& name, std::int64_t most) const {
    const std::string& digits = text(name);
    const char* last = digits.data() + digits.size();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // from_chars reads a minus sign and stops at the first character that is no digit, so "-5" and
    // "12x" need checks of their own; an empty text or a number beyond 64 bits sets error.
    if (error != std::errc{} || end != last || value < 0 || value > most) {
        throw Refusal{Error::MALFORMED};
    }
    return value;
}

}  // namespace server
