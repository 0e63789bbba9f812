/*
 * Gives screen rectangles that include their left and top edges but not their right and bottom
 * ones, and packs and unpacks 24-bit colours. The overlap test goes through intersection and
 * empty, so rectangles that merely touch do not intersect.
 */
#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>

inline namespace base {

using Point = glm::dvec2;
using Vec3 = glm::dvec3;

/// A rectangle on the screen: y runs down.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }

    Rect intersection(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        // Rectangles that lie apart get a negative size here: x from 0 to 10 against 20 to 25
        // gives left 20 and width 10 - 20 = -10.
        const Rect shared{left, top, std::min(right(), other.right()) - left,
                          std::min(bottom(), other.bottom()) - top};
        return shared.empty() ? Rect{} : shared;
    }

    // An empty rectangle still counts: Rect{} with {10, 10, 5, 5} gives {0, 0, 15, 15}.
    Rect united(const Rect& other) const {
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left,
                std::max(bottom(), other.bottom()) - top};
    }

    bool operator==(const Rect&) const = default;
};

/// 0xRRGGBB as three channels from 0 to 1.
constexpr Vec3 unpackColor(std::uint32_t rgb) {
    return {(rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

/// Channels from 0 to 255 as 0xRRGGBB. Those out of range are clamped.
constexpr std::uint32_t packColor(int red, int green, int blue) {
    // Clamped before the shifts, or 300 would spill into the channel above.
    const auto channel = [](int value) { return std::uint32_t(std::clamp(value, 0, 255)); };
    return channel(red) << 16 | channel(green) << 8 | channel(blue);
}

}  // namespace base
