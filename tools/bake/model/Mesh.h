#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace bake {

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

/// 0xRRGGBB as shares of one.
vec3 rgb(std::uint32_t hex);
vec4 rgba(std::uint32_t hex, float alpha = 1);

/// Degrees about z, then x, then y. A positive x bows +z down; a y of 90 turns +z to +x.
quat euler(vec3 degrees);

struct Transform {
    vec3 position{0};
    quat rotation{1, 0, 0, 0};
    vec3 scale{1};

    mat4 matrix() const;
    bool operator==(const Transform&) const = default;
};

struct Vertex {
    vec3 position{0};
    vec3 normal{0, 1, 0};
    vec2 uv{0};  ///< (0, 0) is a picture's top left corner
    vec4 color{1};
    glm::u8vec4 joints{0};  ///< places in the node's `joints`
    vec4 weights{1, 0, 0, 0};
};

/// Triangles in the game's space. The front of (a, b, c) is where cross(b - a, c - a) points.
/// The editing calls chain: `box(size).rotate({0, 45, 0}).move({0, 1, 0}).tint(rgb(0xffcc00))`.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t triangleCount() const { return indices.size() / 3; }
    struct Bounds {
        vec3 low{0};
        vec3 high{0};
    };
    Bounds bounds() const;

    Mesh& append(const Mesh& other);
    Mesh& operator+=(const Mesh& other) { return append(other); }
    /// A flat convex face whose normal follows from the order of its corners.
    Mesh& addFace(const std::vector<Vertex>& corners);

    /// Keeps the front outside when the matrix mirrors.
    Mesh& transform(const mat4& matrix);
    Mesh& move(vec3 offset);
    Mesh& rotate(vec3 degrees);
    Mesh& scale(vec3 factors);
    Mesh& scale(float factor) { return scale(vec3{factor}); }
    /// Adds the mirror image across x = 0.
    Mesh& mirror();
    /// Turns the back into the front.
    Mesh& flip();

    /// Multiplies the vertex colours.
    Mesh& tint(vec3 color) { return tint(vec4{color, 1}); }
    Mesh& tint(vec4 color);
    /// Gives every vertex wholly to one joint.
    Mesh& bind(int joint);
    Mesh& edit(const std::function<void(Vertex&)>& change);

    /// Recomputes the normals: faces that meet at less than `creaseDegrees` shade as one.
    Mesh& smooth(float creaseDegrees = 180);
    Mesh& facet() { return smooth(1); }
    /// Drops the triangles whose centre and normal pass the test, such as those never seen.
    Mesh& removeFaces(const std::function<bool(vec3 centre, vec3 normal)>& unwanted);
    /// Joins equal vertices and drops unused ones.
    Mesh& weld();
};

}  // namespace bake
