/*
 * Describes the two resources that the backend client fetches, each by its path, HTTP method and
 * reply format.
 */
#pragma once

#include <string_view>

namespace game {

/// Something that the backend can fetch, and how.
struct ResourceMethod {
    enum class Method { GET, POST };
    enum class DataFormat { TEXT, BINARY };

    // Only declared here, since the type is incomplete inside its own body; the values follow
    // below it.
    static const ResourceMethod GET_INIT_MESSAGE;
    static const ResourceMethod MESSAGE;

    std::string_view resource;
    Method method;
    DataFormat dataFormat;
};

inline constexpr ResourceMethod ResourceMethod::GET_INIT_MESSAGE{"/boot", Method::GET,
                                                                 DataFormat::BINARY};
inline constexpr ResourceMethod ResourceMethod::MESSAGE{"/djqyxw", Method::POST, DataFormat::TEXT};

}  // namespace game
