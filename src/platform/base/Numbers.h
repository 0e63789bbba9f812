#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

inline namespace base {

/// Cuts towards zero and wraps at 32 bits; NaN and the infinities give 0.
inline int toInt(double value) {
    constexpr double wrap = 4294967296.0;
    if (std::abs(value) < wrap / 2) return static_cast<int>(value);
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(static_cast<std::int64_t>(std::fmod(value, wrap)));
}

/// The nearest whole number, halves upwards: 2.5 gives 3, and -2.5 gives -2.
inline int roundHalfUp(double value) {
    const double below = std::floor(value);
    return toInt(value - below >= 0.5 ? below + 1 : below);
}

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

}  // namespace base
