#include "server/Form.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace server {
namespace {

constexpr std::size_t LONGEST_WORD = 128;

}  // namespace

Form::Form(Fields fields) : _fields(std::move(fields)) {}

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
    if (error != std::errc{} || end != last || value < 0 || value > most) {
        throw Refusal{Error::MALFORMED};
    }
    return value;
}

}  // namespace server
