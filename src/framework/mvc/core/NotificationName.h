#pragma once

#include "platform/base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace framework {

/// The body of a notification or command that carries nothing.
struct NoBody {};

/// A notification's text, tied to the type of its body so that a wrong body does not compile.
template <class Body = NoBody>
struct NotificationName {
    std::string_view text;
};

/// Bodies as JSON, for the core's observer. A new kind of body brings its own `toJson`, declared
/// beside it.
std::string toJson(NoBody);
std::string toJson(bool value);
std::string toJson(int value);
std::string toJson(std::string_view text);
std::string toJson(const Vec3& position);

/// An object is only shown to be there.
template <class T>
std::string toJson(T* object) {
    return object ? "{}" : "null";
}

template <class T>
std::string toJson(const std::optional<T>& value) {
    return value ? toJson(*value) : "null";
}

}  // namespace framework
