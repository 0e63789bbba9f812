#include "framework/mvc/core/NotificationName.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace framework {

std::string toJson(NoBody) {
    return "null";
}

std::string toJson(bool value) {
    return value ? "true" : "false";
}

std::string toJson(int value) {
    return std::to_string(value);
}

std::string toJson(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string toJson(const Vec3& position) {
    return fmt::format(R"({{"x":{},"y":{},"z":{}}})", position.x, position.y, position.z);
}

}  // namespace framework
