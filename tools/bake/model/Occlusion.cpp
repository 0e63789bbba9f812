/*
 * Darkens vertex colours by what surrounds them. `bakeOcclusion` copies the triangles into a tree
 * of boxes, then sends rays out from each vertex and turns the distances they reach into shade;
 * `bakeSkyLight` looks at the normal alone. Both multiply the colour already there and neither
 * uses it to work out the shade, so they can run in either order. Normals must be set, at unit
 * length, beforehand.
 */
#include "bake/model/Occlusion.h"

#include <algorithm>
#include <span>

namespace bake {

namespace {

struct Triangle {
    vec3 a, ab, ac;

    vec3 centre() const { return a + (ab + ac) / 3.0f; }

    /// How far along the ray its front lies, or `limit` when that is nearer or the ray misses.
    /// Backs cast no shade, so a vertex buried in another part does not turn black.
    float hit(vec3 from, vec3 direction, float limit) const {
        const vec3 p = glm::cross(direction, ac);
        const float determinant = glm::dot(ab, p);
        // Positive only when the ray runs against `ab` x `ac`, the front; backs and edge-on
        // triangles end here, before the divisions.
        if (determinant < 1e-12f) return limit;
        const vec3 q = glm::cross(from - a, ab);
        const float u = glm::dot(from - a, p) / determinant;
        const float v = glm::dot(direction, q) / determinant;
        const float distance = glm::dot(ac, q) / determinant;
        return u < 0 || v < 0 || u + v > 1 || distance < 0 ? limit : std::min(distance, limit);
    }
};

/// Boxes within boxes, so that a ray meets few triangles.
class BoxTree {
public:
    explicit BoxTree(const Mesh& mesh) {
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
            _triangles.push_back({corner(0), corner(1) - corner(0), corner(2) - corner(0)});
        }
        // Leaves keep spans into `_triangles`, so it must be full by now and not grow again.
        split(_triangles);
    }

    // Boxes lie in depth-first order: going on to the next index steps inside, and `after` leaps
    // over a box that is missed. Each hit may shorten `limit`, which rules out more of the boxes
    // still to come.
    float nearest(vec3 from, vec3 direction, float limit) const {
        const vec3 inverse = 1.0f / direction;
        for (std::size_t i = 0; i < _boxes.size();) {
            const Box& box = _boxes[i];
            const vec3 a = (box.low - from) * inverse;
            const vec3 b = (box.high - from) * inverse;
            const vec3 enter = glm::min(a, b);
            const vec3 leave = glm::max(a, b);
            if (std::max({enter.x, enter.y, enter.z, 0.0f}) >
                std::min({leave.x, leave.y, leave.z, limit})) {
                i = box.after;
                continue;
            }
            for (const Triangle& triangle : box.leaves)
                limit = triangle.hit(from, direction, limit);
            ++i;
        }
        return limit;
    }

private:
    struct Box {
        vec3 low{1e9f};
        vec3 high{-1e9f};
        std::span<Triangle> leaves;
        std::size_t after = 0;  ///< the first box that is not inside this one
    };

    void split(std::span<Triangle> triangles) {
        Box box;
        for (const Triangle& t : triangles) {
            for (const vec3 corner : {t.a, t.a + t.ab, t.a + t.ac}) {
                // The margin gives a flat box some thickness, so that rounding does not make rays
                // miss it.
                box.low = glm::min(box.low, corner - 1e-4f);
                box.high = glm::max(box.high, corner + 1e-4f);
            }
        }
        // An index, not a reference, because the calls below grow `_boxes` and may move it.
        const std::size_t index = _boxes.size();
        _boxes.push_back(box);
        if (triangles.size() <= 4) {
            _boxes[index].leaves = triangles;
        } else {
            const vec3 size = box.high - box.low;
            const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
            std::ranges::sort(triangles, {}, [&](const Triangle& t) { return t.centre()[axis]; });
            split(triangles.first(triangles.size() / 2));
            split(triangles.subspan(triangles.size() / 2));
        }
        _boxes[index].after = _boxes.size();
    }

    std::vector<Triangle> _triangles;
    std::vector<Box> _boxes;
};

/// The rays spiral over the half sphere, thickest about the normal.
vec3 rayDirection(vec3 normal, int ray, int count) {
    constexpr float GOLDEN_ANGLE = 2.399963f;
    // A second axis serves near-vertical normals, whose cross product with up would be close to
    // zero.
    const vec3 side = glm::normalize(
        glm::cross(normal, std::abs(normal.y) < 0.9f ? vec3{0, 1, 0} : vec3{1, 0, 0}));
    const float share = (static_cast<float>(ray) + 0.5f) / static_cast<float>(count);
    const float angle = static_cast<float>(ray) * GOLDEN_ANGLE;
    return (side * std::cos(angle) + glm::cross(normal, side) * std::sin(angle)) *
               std::sqrt(share) +
           normal * std::sqrt(1 - share);
}

}  // namespace

void bakeOcclusion(Mesh& mesh, const Occlusion& settings) {
    const BoxTree tree{Mesh{mesh}.append(settings.surroundings)};
    for (Vertex& vertex : mesh.vertices) {
        // Starts 2% of the reach off the surface, 0.008 for the default 0.4, to keep clear of the
        // vertex's own triangles.
        const vec3 from = vertex.position + vertex.normal * settings.reach * 0.02f;
        float covered = 0;
        for (int ray = 0; ray < settings.rays; ++ray) {
            const vec3 direction = rayDirection(vertex.normal, ray, settings.rays);
            const float open = tree.nearest(from, direction, settings.reach) / settings.reach;
            // An unhindered ray adds nothing; one stopped halfway adds 1 - 0.25 = 0.75 of its
            // share.
            covered += (1 - open * open) / static_cast<float>(settings.rays);
        }
        const float amount = std::min(covered * settings.strength, 1.0f);
        vertex.color *= vec4{glm::mix(vec3{1}, settings.shade, amount), 1};
    }
}

void bakeSkyLight(Mesh& mesh, float floor, vec3 towards) {
    for (Vertex& vertex : mesh.vertices) {
        // With `towards` straight up, an upright wall has `facing` 0, which smoothstep turns into
        // 0.27: at a floor of 0.55 it keeps about 0.67 of its colour.
        const float facing = glm::dot(vertex.normal, glm::normalize(towards));
        vertex.color *= vec4{vec3{glm::mix(floor, 1.0f, glm::smoothstep(-0.5f, 0.95f, facing))}, 1};
    }
}

}  // namespace bake
