#pragma once

#include "platform/base/Bytes.h"

#include <map>

inline namespace base {

/// The entries of a zip archive by path. Throws a FormatError that begins with `name`.
std::map<std::string, Bytes, std::less<>> unzip(ByteView archive, std::string_view name);

}  // namespace base
