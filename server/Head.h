#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

/// Reading a request's head as it comes, before anyone serves it.
namespace server::head {

/// Without the blanks and carriage returns around it.
std::string_view trimmed(std::string_view text);

/// Whether the two are the same word, in any case.
bool isSameWord(std::string_view one, std::string_view other);

/// The value of a header line of that name (in lower case), with the blanks before it left out
/// but those after it kept, or nothing for a line of another name.
std::optional<std::string_view> valueOf(std::string_view line, std::string_view name);

/// The length that the value of a `Content-Length` header gives, with the blanks before it left
/// out: only digits, and no more than a signed 64-bit number holds. Nothing for any other value,
/// such as one with a sign, a blank after its digits, or two lengths.
std::optional<std::int64_t> contentLength(std::string_view value);

/// Where the blank line after the headers ends, or npos.
std::size_t endOfHead(std::string_view start);

}  // namespace server::head
