#pragma once

#include "bake/sculpt/Shape.h"

#include <cstdint>

namespace bake::sculpt {

/// The bare triangles of a shape. The cross product of a triangle's first two edges points out.
struct Hull {
    std::vector<vec3> points;
    std::vector<std::uint32_t> indices;

    /// A closed surface with one point in each grid cell that the shape's surface passes through.
    static Hull of(const Shape& shape, float cellSize);

    /// As few triangles as stray no further than `error` from these, but about `least` at least.
    Hull simplified(float error, std::size_t least = 16) const;

    std::size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace bake::sculpt
