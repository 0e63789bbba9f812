/*
 * Turns text into JSON and back, and reads JSON through views that hold only a pointer into the
 * parsed value. Text enters through `parseJson`, which throws on a bad document before there is a
 * view of it. After that the readers give a default instead of throwing, because each tests the
 * type first, and those tests also cover a view of nothing.
 */
#include "game/model/JsonView.h"

#include "platform/base/Bytes.h"
#include "platform/base/Numbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

using nlohmann::json;

/// Copying and writing a value recurse, so a hostile document could overflow the stack.
constexpr int DEEPEST_NESTING = 64;

// Counts brackets without parsing: 64 open levels pass and the 65th is refused. Malformed text may
// get either answer here, since the parser judges it next.
bool isNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // An escaped quote must not end the quoted text, or the brackets after it would be
            // counted.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > DEEPEST_NESTING) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

json parseJson(std::string_view text, std::string_view name) {
    if (isNestedTooDeeply(text)) throw FormatError(fmt::format("{}: nested too deeply", name));
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded()) throw FormatError(fmt::format("{}: not JSON", name));
    return value;
}

std::string writeJson(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// 3.0 becomes the integer 3, while 2.5 stays a double, as does a value of 2^53 or more.
json jsonNumber(double value) {
    constexpr double largestExact = 9007199254740992.0;
    if (std::abs(value) < largestExact && value == std::floor(value)) return std::llrint(value);
    return value;
}

// A missing key gives an empty view, whose own look-ups are empty again, so a chain of keys needs
// no checks in between.
JsonView JsonView::operator[](std::string_view key) const {
    if (!isObject()) return {};
    const auto member = _value->find(key);
    return member == _value->end() ? JsonView{} : JsonView{*member};
}

std::vector<JsonView> JsonView::items() const {
    if (!isArray()) return {};
    return {_value->begin(), _value->end()};
}

std::vector<std::pair<std::string, JsonView>> JsonView::members() const {
    if (!isObject()) return {};
    const auto& object = _value->get_ref<const json::object_t&>();
    return {object.begin(), object.end()};
}

bool JsonView::exists() const {
    return _value && !_value->is_null();
}

bool JsonView::isObject() const {
    return _value && _value->is_object();
}

bool JsonView::isArray() const {
    return _value && _value->is_array();
}

bool JsonView::isText() const {
    return _value && _value->is_string();
}

bool JsonView::isNumber() const {
    return _value && _value->is_number();
}

bool JsonView::isWhole() const {
    return isNumber() && number() == toInt(number());
}

double JsonView::number(double otherwise) const {
    return isNumber() ? _value->get<double>() : otherwise;
}

// 2.5 reads as 0; it is not cut to 2.
int JsonView::whole() const {
    return isWhole() ? toInt(number()) : 0;
}

// A number counts as a flag too, so 1 is true, but the text "true" is false.
bool JsonView::flag() const {
    return _value && _value->is_boolean() ? _value->get<bool>() : number() != 0;
}

std::string JsonView::text() const {
    return isText() ? _value->get<std::string>() : std::string{};
}

std::string JsonView::written() const {
    return _value ? writeJson(*_value) : "null";
}

}  // namespace game
