#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// Throws a FormatError that begins with `name` and quotes nothing of the text.
nlohmann::json parseJson(std::string_view text, std::string_view name);
/// Bytes that are not UTF-8 become U+FFFD, so this cannot fail.
std::string writeJson(const nlohmann::json& value);
/// A whole number is written without a fraction.
nlohmann::json jsonNumber(double value);

/// Looks into a JSON value without ever failing: what is missing, or of another type, reads as
/// nothing, 0, false or the empty text. The value must outlive the view.
class JsonView {
public:
    JsonView() = default;
    JsonView(const nlohmann::json& value) : _value(&value) {}

    JsonView operator[](std::string_view key) const;
    std::vector<JsonView> items() const;
    std::vector<std::pair<std::string, JsonView>> members() const;

    /// Present, and not null.
    bool exists() const;
    bool isObject() const;
    bool isArray() const;
    bool isText() const;
    bool isNumber() const;
    /// A number without a fraction that fits 32 bits.
    bool isWhole() const;

    double number(double otherwise = 0) const;
    int whole() const;
    bool flag() const;
    std::string text() const;
    /// The value as JSON text.
    std::string written() const;

private:
    const nlohmann::json* _value = nullptr;
};

}  // namespace game
