#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <string>

inline namespace common {

/// Writes a line of trouble to stderr, and unlike `fmt::print` never throws: the full disk that
/// makes a save or a request fail may hold the log that stderr goes to, and what the caller does
/// after the line, such as tidying up and saying that it failed, must still happen.
template <class... Args>
void complain(fmt::format_string<Args...> format, Args&&... args) {
    const std::string line = fmt::format(format, std::forward<Args>(args)...);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace common
