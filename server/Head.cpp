#include "server/Head.h"

#include "server/Doorway.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include <strings.h>

namespace server {
namespace head {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool isSameWord(std::string_view one, std::string_view other) {
    return one.size() == other.size() && strncasecmp(one.data(), other.data(), one.size()) == 0;
}

std::optional<std::string_view> valueOf(std::string_view line, std::string_view name) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.size() <= name.size() || line[name.size()] != ':' ||
        !isSameWord(line.substr(0, name.size()), name)) {
        return std::nullopt;
    }
    std::string_view value = line.substr(name.size() + 1);
    value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
    return value;
}

std::optional<std::int64_t> contentLength(std::string_view value) {
    if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::int64_t length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (error != std::errc{} || end != value.data() + value.size()) return std::nullopt;
    return length;
}

std::size_t endOfHead(std::string_view start) {
    // A client may send an empty line or two before its request line.
    const std::size_t first = std::min(start.find_first_not_of("\r\n"), start.size());
    const std::size_t crlf = start.find("\r\n\r\n", first);
    const std::size_t lf = start.find("\n\n", first);
    if (crlf == std::string_view::npos && lf == std::string_view::npos)
        return std::string_view::npos;
    return crlf < lf ? crlf + 4 : lf + 2;
}

}  // namespace head

using head::contentLength;
using head::endOfHead;
using head::isSameWord;
using head::trimmed;
using head::valueOf;

Doorway::Verdict Doorway::judge(std::string_view start, const Limits& limits) {
    const std::size_t end = endOfHead(start);
    if (end == std::string_view::npos) {
        if (start.size() > limits.largestHead) return {.kind = Verdict::REFUSED, .status = 431};
        return {.kind = Verdict::INCOMPLETE, .needed = start.size() + 1};
    }
    if (end > limits.largestHead) return {.kind = Verdict::REFUSED, .status = 431};

    // Only what says where the request ends, and whether its client waits to be told to go on;
    // the rest is read where it is served.
    std::string_view lines = start.substr(0, end);
    lines.remove_prefix(std::min(lines.find_first_not_of("\r\n"), lines.size()));
    const std::size_t requestLineEnd = std::min(lines.find('\n'), lines.size());
    const bool isHttp11 = trimmed(lines.substr(0, requestLineEnd)).ends_with(" HTTP/1.1");
    lines.remove_prefix(std::min(requestLineEnd + 1, lines.size()));
    std::optional<std::int64_t> length;
    bool isOneLength = true;
    bool waitsToGoOn = false;
    while (!lines.empty()) {
        const std::size_t lineEnd = lines.find('\n');
        const std::string_view line = lines.substr(0, lineEnd);
        lines.remove_prefix(lineEnd == std::string_view::npos ? lines.size() : lineEnd + 1);
        if (const auto expectation = valueOf(line, "expect")) {
            waitsToGoOn = isSameWord(trimmed(*expectation), "100-continue");
            continue;
        }
        const auto value = valueOf(line, "content-length");
        if (!value) continue;
        // The library takes no blank after the digits, which HTTP allows, and answers that in
        // its own way: so it never sees one.
        const auto number = contentLength(*value);
        if (!number) return {.kind = Verdict::REFUSED, .status = 400};
        isOneLength = isOneLength && (!length || *length == *number);
        length = number;
    }
    // Without one length that can be met, there is no body to wait for: it is refused where served.
    if (!length || !isOneLength || static_cast<std::size_t>(*length) > limits.largestBody) {
        return {.kind = Verdict::WHOLE};
    }
    const auto bodySize = static_cast<std::size_t>(*length);
    if (start.size() >= end + bodySize) {
        return {.kind = Verdict::WHOLE, .bodyStart = end, .bodySize = bodySize};
    }
    // A client of HTTP/1.0 is never told to go on, and does not wait to be.
    return {.kind = Verdict::INCOMPLETE,
            .needed = end + bodySize,
            .isWaitingToGoOn = isHttp11 && waitsToGoOn};
}

}  // namespace server
