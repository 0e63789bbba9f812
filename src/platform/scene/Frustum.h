#pragma once

#include "platform/scene/Box.h"

#include <array>

namespace scene {

/// What a camera sees. Its tests may pass something just outside a corner, and fail whatever is
/// not a number.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection = glm::mat4{1}) {
        const glm::mat4 rows = glm::transpose(viewProjection);
        for (int i = 0; i < 6; ++i) {
            const glm::vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
            _planes[i] = plane / glm::length(glm::vec3{plane});
        }
    }

    bool sees(glm::vec3 centre, float radius) const {
        for (const glm::vec4& plane : _planes) {
            if (!(distance(plane, centre) >= -radius)) return false;
        }
        return true;
    }

    bool sees(const Box& box) const {
        const glm::vec3 centre = box.centre();
        const glm::vec3 half = box.halfSize();
        for (const glm::vec4& plane : _planes) {
            const float reach = glm::dot(glm::abs(glm::vec3{plane}), half);
            if (!(distance(plane, centre) >= -reach)) return false;
        }
        return true;
    }

    /// How far a point lies beyond the near plane.
    float depth(glm::vec3 point) const { return distance(_planes[4], point); }

private:
    static float distance(const glm::vec4& plane, glm::vec3 point) {
        return plane.x * point.x + plane.y * point.y + plane.z * point.z + plane.w;
    }

    std::array<glm::vec4, 6> _planes{};  // left, right, bottom, top, near, far; facing inwards
};

}  // namespace scene
