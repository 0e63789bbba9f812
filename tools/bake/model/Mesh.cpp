/*
 * Builds and edits triangle meshes in place, each editing call returning the mesh so that calls
 * chain. Vertex changes run through edit, while matrix changes run through transform, which also
 * keeps normals and winding in step. smooth and removeFaces rebuild the triangles and finish with
 * weld, which compares vertices on a rounded grid. Indices must come in whole triples, since the
 * loops over triangles read three at a time.
 */
#include "bake/model/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <map>

namespace bake {

namespace {

// Rounds to steps of 1/10000 so that nearly equal values make equal map keys. Neighbours across a
// rounding border still differ: 0.12344 gives 1234, but 0.12346 gives 1235.
std::array<long, 3> snapped(vec3 v) {
    return {std::lround(v.x * 1e4f), std::lround(v.y * 1e4f), std::lround(v.z * 1e4f)};
}

vec3 unit(vec3 v) {
    // The test is on the squared length. A zero vector, as from a triangle without area, would
    // otherwise become NaN.
    return glm::dot(v, v) > 1e-24f ? glm::normalize(v) : vec3{0, 1, 0};
}

/// The normal of the triangle that starts at an index, as long as twice its area.
vec3 areaNormal(const Mesh& mesh, std::size_t first) {
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[first + i]].position; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

void reverseWinding(Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
}

}  // namespace

vec3 rgb(std::uint32_t hex) {
    return vec3{hex >> 16 & 255, hex >> 8 & 255, hex & 255} / 255.0f;
}

vec4 rgba(std::uint32_t hex, float alpha) {
    return {rgb(hex), alpha};
}

quat euler(vec3 degrees) {
    const vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, vec3{0, 1, 0}) * glm::angleAxis(angles.x, vec3{1, 0, 0}) *
           glm::angleAxis(angles.z, vec3{0, 0, 1});
}

mat4 Transform::matrix() const {
    // The rightmost factor acts first: scale, turn, then move. With scale 2 and position (1, 0,
    // 0), the point (1, 0, 0) lands on (3, 0, 0).
    return glm::scale(glm::translate(mat4{1}, position) * glm::mat4_cast(rotation), scale);
}

Mesh::Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    Bounds box{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        box = {glm::min(box.low, vertex.position), glm::max(box.high, vertex.position)};
    }
    return box;
}

Mesh& Mesh::append(const Mesh& other) {
    // Growing a vector from its own elements invalidates the source, and the index loop would run
    // over its own additions, so a copy is appended.
    if (&other == this) return append(Mesh{other});
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices)
        indices.push_back(base + index);
    return *this;
}

Mesh& Mesh::addFace(const std::vector<Vertex>& corners) {
    Mesh face{corners, {}};
    vec3 normal{0};
    // A fan from corner 0: four corners give (0, 1, 2) and (0, 2, 3).
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        face.indices.insert(face.indices.end(), {0, i - 1, i});
        normal += areaNormal(face, face.indices.size() - 3);
    }
    return append(face.edit([&](Vertex& vertex) { vertex.normal = unit(normal); }));
}

Mesh& Mesh::transform(const mat4& matrix) {
    // The inverse transpose keeps normals perpendicular under uneven scales. The matrix must have
    // an inverse, so no factor may be zero.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3{matrix}));
    if (glm::determinant(glm::mat3{matrix}) < 0) reverseWinding(*this);
    return edit([&](Vertex& vertex) {
        vertex.position = matrix * vec4{vertex.position, 1};
        vertex.normal = unit(forNormals * vertex.normal);
    });
}

Mesh& Mesh::move(vec3 offset) {
    return edit([&](Vertex& vertex) { vertex.position += offset; });
}

Mesh& Mesh::rotate(vec3 degrees) {
    return transform(glm::mat4_cast(euler(degrees)));
}

Mesh& Mesh::scale(vec3 factors) {
    return transform(glm::scale(mat4{1}, factors));
}

Mesh& Mesh::mirror() {
    return append(Mesh{*this}.scale({-1, 1, 1}));
}

Mesh& Mesh::flip() {
    reverseWinding(*this);
    return edit([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

Mesh& Mesh::tint(vec4 color) {
    return edit([&](Vertex& vertex) { vertex.color *= color; });
}

Mesh& Mesh::bind(int joint) {
    return edit([&](Vertex& vertex) {
        vertex.joints = {joint, 0, 0, 0};
        vertex.weights = {1, 0, 0, 0};
    });
}

Mesh& Mesh::edit(const std::function<void(Vertex&)>& change) {
    for (Vertex& vertex : vertices)
        change(vertex);
    return *this;
}

Mesh& Mesh::smooth(float creaseDegrees) {
    // Keyed by position, so that vertices split by a texture seam still share their faces. i - i %
    // 3 is the first index of the triangle: 7 gives 6.
    std::map<std::array<long, 3>, std::vector<vec3>> facesAt;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        facesAt[snapped(vertices[indices[i]].position)].push_back(areaNormal(*this, i - i % 3));
    }
    // The margin absorbs rounding at the limit. On a cube, 60 degrees gives 0.5, above the 0
    // between neighbouring sides, so each stays flat; 180 blends them all.
    const float least = std::cos(glm::radians(creaseDegrees)) - 1e-5f;
    Mesh split;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // Each corner gets its own vertex, as one on a sharp edge needs a different normal per
        // side; weld joins those that come out equal.
        Vertex vertex = vertices[indices[i]];
        const vec3 own = unit(areaNormal(*this, i - i % 3));
        vec3 sum{0};
        for (const vec3 face : facesAt[snapped(vertex.position)]) {
            if (glm::dot(unit(face), own) >= least) sum += face;
        }
        vertex.normal = unit(sum);
        split.vertices.push_back(vertex);
        split.indices.push_back(static_cast<std::uint32_t>(i));
    }
    return *this = std::move(split.weld());
}

Mesh& Mesh::removeFaces(const std::function<bool(vec3, vec3)>& unwanted) {
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        vec3 centre{0};
        for (int k = 0; k < 3; ++k)
            centre += vertices[indices[i + k]].position / 3.0f;
        if (unwanted(centre, unit(areaNormal(*this, i)))) continue;
        kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    indices = std::move(kept);
    return weld();
}

Mesh& Mesh::weld() {
    // The fourth weight is left out; it follows from the others when they add up to one. Alpha
    // travels with uv. z * 32 + w is unique while w stays below 32. The factor 0.05 coarsens the
    // grid for normals to steps of 0.002.
    const auto keyOf = [](const Vertex& v) {
        return std::array{snapped(v.position),
                          snapped(v.normal * 0.05f),
                          snapped({v.uv, v.color.a}),
                          snapped(v.color),
                          snapped(v.weights),
                          snapped({v.joints.x, v.joints.y, v.joints.z * 32 + v.joints.w})};
    };
    std::map<decltype(keyOf({})), std::uint32_t> known;
    std::vector<Vertex> unique;
    for (std::uint32_t& index : indices) {
        // Vertices are reached through indices only, which is how unused ones drop out. The first
        // of several equals keeps its exact values.
        const auto [place, isNew] = known.try_emplace(keyOf(vertices[index]), unique.size());
        if (isNew) unique.push_back(vertices[index]);
        index = place->second;
    }
    vertices = std::move(unique);
    return *this;
}

}  // namespace bake
