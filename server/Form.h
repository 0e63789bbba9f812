#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace server {

/// The `error` of a reply. 99 is never sent: the game uses it for a request that got no answer.
enum class Error : std::uint8_t {
    NONE = 0,
    MALFORMED = 1,
    UNKNOWN_MESSAGE = 2,
    NOT_AUTHORISED = 3,
    BAD_NAME = 4,
    NO_SCORE = 5,
    INTERNAL = 6,
};

/// Thrown to end a request with an error. Whatever the request has changed is undone.
struct Refusal {
    Error error;
};

/// The fields of a request. A field that is missing, repeated or out of bounds is refused.
class Form {
public:
    using Fields = std::multimap<std::string, std::string>;

    explicit Form(Fields fields);

    /// The fields of a form-encoded body, every pair as it stands, so that a field sent twice is
    /// refused even when both values agree. A `%` that is not followed by two hex digits is kept.
    static Fields decode(std::string_view body);

    /// Any text, the empty one too.
    const std::string& text(const std::string& name) const;
    /// An id or a code: 1 to 128 printable ASCII characters.
    const std::string& word(const std::string& name) const;
    /// A whole number from 0 to `most`.
    std::int64_t number(const std::string& name, std::int64_t most = INT32_MAX) const;

private:
    Fields _fields;
};

}  // namespace server
