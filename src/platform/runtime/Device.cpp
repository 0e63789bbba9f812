/*
 * Derives the platform and the layout density from the device facts.
 */
#include "platform/runtime/Device.h"

#include "platform/runtime/System.h"

#include <algorithm>
#include <cctype>

namespace runtime {

namespace {

constexpr double UNKNOWN_DPI = 72;  // reported in place of the true density
constexpr double PHONE_DPI = 326;

}  // namespace

bool osContains(std::string_view word) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    // Only the system's name is lowered, so a word with capitals is not found.
    return !std::ranges::search(facts().os, word, {}, lower).empty();
}

bool isIOS() {
    return osContains("ipad") || osContains("iphone");
}

double screenDensity(double given) {
    if (given != -1) return given;
    // A reported 72 gives 326, while 160 stays 160.
    return facts().dpi == UNKNOWN_DPI ? PHONE_DPI : facts().dpi;
}

}  // namespace runtime
