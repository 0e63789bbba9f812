/*
 * Keeps a region as its two extreme corners, which additions push apart and which `centre` and
 * `halfSize` restate for transforms and tests.
 */
#pragma once

#include <glm/glm.hpp>

#include <limits>

namespace scene {

/// Bounds along the axes. It is empty until something is added.
struct Box {
    glm::vec3 low{std::numeric_limits<float>::max()};
    glm::vec3 high{std::numeric_limits<float>::lowest()};

    bool empty() const { return low.x > high.x; }
    glm::vec3 centre() const { return (low + high) * 0.5f; }
    // An empty box would give minus infinity here, hence the zero.
    glm::vec3 halfSize() const { return empty() ? glm::vec3{0} : (high - low) * 0.5f; }

    void add(const Box& other) {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }
    void add(glm::vec3 point) { add(Box{point, point}); }

    Box grown(float margin) const { return {low - margin, high + margin}; }

    // The result encloses the turned box: half sizes of (1, 2, 3) after a quarter turn about z
    // give a reach of (2, 1, 3).
    Box transformed(const glm::mat4& matrix) const {
        const glm::vec3 half = halfSize();
        const glm::vec3 middle{matrix * glm::vec4{centre(), 1}};
        const glm::vec3 reach{glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y +
                              glm::abs(matrix[2]) * half.z};
        return {middle - reach, middle + reach};
    }
};

}  // namespace scene
