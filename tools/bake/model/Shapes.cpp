/*
 * Builds basic meshes: flat faces, turned and square solids, tubes and extruded outlines. The
 * solids describe their sides as a stack of rings and hand it to `loft`, which joins neighbouring
 * rings with triangles, lays out uv and smooths by a crease angle. Rings in one stack must have
 * equal corner counts, and corners with the same index are joined. An end is closed by a ring that
 * shrinks to a point or by a separate face.
 */
#include "bake/model/Shapes.h"

#include <algorithm>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace bake {

namespace {

float share(auto part, auto whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

vec2 onCircle(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    return {std::cos(angle), std::sin(angle)};
}

// Twice the signed area of a, b, c: above 0 when c lies left of the line from a to b.
float turning(vec2 a, vec2 b, vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::vector<vec3> squareRing(vec2 half, float y, float chamfer) {
    std::vector<vec3> ring;
    const float cut = std::min({chamfer, half.x / 2, half.y / 2});
    for (const vec2 sign : {vec2{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
        const vec2 first = sign * (half - (sign.x == sign.y ? vec2{0, cut} : vec2{cut, 0}));
        const vec2 second = sign * (half - (sign.x == sign.y ? vec2{cut, 0} : vec2{0, cut}));
        ring.emplace_back(first.x, y, first.y);
        // The test is on `chamfer`, not `cut`, so a ring of zero width still has eight corners and
        // fits its neighbours in `loft`.
        if (chamfer > 0) ring.emplace_back(second.x, y, second.y);
    }
    return ring;
}

/// Cuts ears off an anticlockwise outline.
std::vector<std::uint32_t> triangulate(const std::vector<vec2>& outline) {
    // The corners not yet cut away. An ear is a corner that does not bend inwards and whose
    // triangle holds no other remaining corner.
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0, misses = 0; left.size() > 2; i = (i + 1) % left.size()) {
        const std::size_t tip = (i + 1) % left.size();
        const auto ear = {left[i], left[tip], left[(i + 2) % left.size()]};
        const vec2 a = outline[ear.begin()[0]];
        const vec2 b = outline[ear.begin()[1]];
        const vec2 c = outline[ear.begin()[2]];
        const auto inside = [&](std::uint32_t other) {
            const vec2 p = outline[other];
            return std::ranges::count(ear, other) == 0 && turning(a, b, p) >= 0 &&
                   turning(b, c, p) >= 0 && turning(c, a, p) >= 0;
        };
        if (turning(a, b, c) >= 0 && std::ranges::none_of(left, inside)) {
            indices.insert(indices.end(), ear);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
            misses = 0;
        } else if (++misses > left.size()) {
            // A whole round found no ear to cut, so going on would loop for ever.
            throw std::runtime_error("an outline crosses itself");
        }
    }
    return indices;
}

std::vector<vec3> insetRing(const std::vector<vec2>& outline, float inset, float z) {
    const auto inwards = [](vec2 from, vec2 to) {
        return glm::normalize(vec2{from.y - to.y, to.x - from.x});
    };
    std::vector<vec3> ring;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
        const vec2 before = inwards(outline[(i + n - 1) % n], outline[i]);
        const vec2 after = inwards(outline[i], outline[(i + 1) % n]);
        // Moves both sides in by `inset`: a right-angled corner gets (1, 1), longer than either
        // normal. The lower limit of 0.3 stops sharp spikes from shooting far away. Neighbouring
        // points must differ, or the normals cannot be found.
        const vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.3f);
        ring.emplace_back(outline[i] + mitre * inset, z);
    }
    return ring;
}

}  // namespace

Mesh plane(vec2 size) {
    std::vector<Vertex> corners;
    // In this order the face looks up, with the top of the picture towards +z.
    for (const vec2 uv : {vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        corners.push_back(
            {.position = {(uv.x - 0.5f) * size.x, 0, (0.5f - uv.y) * size.y}, .uv = uv});
    }
    return Mesh{}.addFace(corners);
}

Mesh disc(float radius, int sides) {
    std::vector<Vertex> corners;
    for (int i = 0; i < sides; ++i) {
        const vec2 at = onCircle(share(i, sides));
        corners.push_back({.position = vec3{at.x, 0, -at.y} * radius, .uv = at / 2.0f + 0.5f});
    }
    return Mesh{}.addFace(corners);
}

Mesh loft(const std::vector<std::vector<vec3>>& rings, float creaseDegrees) {
    std::vector<float> run{0};
    for (std::size_t r = 1; r < rings.size(); ++r) {
        // Length along the first corners, for v. They must not all coincide, since the total is a
        // divisor below.
        run.push_back(run.back() + glm::distance(rings[r][0], rings[r - 1][0]));
    }
    Mesh mesh;
    const auto sides = static_cast<std::uint32_t>(rings[0].size());
    for (std::size_t r = 0; r < rings.size(); ++r) {
        // The first corner is repeated at the end, so u reaches 1 there instead of running back to
        // 0.
        for (std::uint32_t i = 0; i <= sides; ++i) {
            mesh.vertices.push_back({.position = rings[r][i % sides],
                                     .uv = {share(i, sides), 1 - run[r] / run.back()}});
        }
    }
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto at = [&](std::uint32_t i) { return mesh.vertices[i].position; };
        // Where a ring shrinks to a point, one triangle of each pair is empty and is dropped.
        if (glm::length(glm::cross(at(b) - at(a), at(c) - at(a))) < 1e-8f) return;
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    };
    for (std::uint32_t r = 0; r + 1 < rings.size(); ++r) {
        for (std::uint32_t i = 0; i < sides; ++i) {
            const std::uint32_t below = r * (sides + 1) + i;
            const std::uint32_t above = below + sides + 1;
            add(below, above, above + 1);
            add(below, above + 1, below + 1);
        }
    }
    return mesh.smooth(creaseDegrees);
}

// In `profile`, x is the radius and y the height. A profile that runs upwards faces outwards.
Mesh lathe(const std::vector<vec2>& profile, int sides, float creaseDegrees) {
    std::vector<std::vector<vec3>> rings;
    for (const vec2 point : profile) {
        auto& ring = rings.emplace_back();
        for (int i = 0; i < sides; ++i) {
            const vec2 at = onCircle(share(i, sides) + 0.25f) * point.x;  // the seam is at the back
            ring.emplace_back(at.x, point.y, at.y);
        }
    }
    return loft(rings, creaseDegrees);
}

Mesh squareLathe(const std::vector<vec2>& profile, float chamfer) {
    std::vector<std::vector<vec3>> rings;
    for (const vec2 point : profile)
        rings.push_back(squareRing(vec2{point.x}, point.y, chamfer));
    return loft(rings, 5);
}

Mesh box(vec3 size, float bevel) {
    const vec2 half{size.x / 2, size.z / 2};
    const float top = size.y / 2;
    // Rings run from bottom to top: with height 2 and bevel 0.1 they end up at -1, -0.9, 0.9 and
    // 1.
    std::vector rings{squareRing(half, bevel - top, bevel), squareRing(half, top - bevel, bevel)};
    if (bevel > 0) {
        rings.insert(rings.begin(), squareRing(half - bevel, -top, bevel * 0.4f));
        rings.push_back(squareRing(half - bevel, top, bevel * 0.4f));
    }
    const auto lid = [](const std::vector<vec3>& ring) {
        std::vector<Vertex> corners;
        for (const vec3 point : ring)
            corners.push_back({point});
        return Mesh{}.addFace(corners);
    };
    // Both rings turn the same way, which faces down, so the upper lid is flipped.
    return loft(rings, 5).append(lid(rings.front())).append(lid(rings.back()).flip());
}

Mesh ellipsoid(vec3 radii, int sides) {
    const int steps = std::max(sides / 2, 3);
    std::vector<vec2> profile;
    for (int i = 0; i <= steps; ++i)
        profile.push_back(onCircle(share(i, steps) / 2 - 0.25f));
    // Cosine can leave the poles a sliver wide; exactly 0 makes them points.
    profile.front().x = profile.back().x = 0;
    return lathe(profile, sides, 180).scale(radii);
}

Mesh tube(const std::vector<vec4>& path, int sides) {
    std::vector<std::vector<vec3>> rings;
    // The slight tilt keeps this off the x axis, since a path that starts parallel to it would
    // leave nothing to normalise.
    vec3 side{1, 0.013f, 0.007f};
    for (std::size_t i = 0; i < path.size(); ++i) {
        const vec3 along =
            glm::normalize(vec3{path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]});
        // Carrying the last `side` on, less its part along the path, keeps the tube from twisting
        // between rings.
        side = glm::normalize(side - along * glm::dot(side, along));
        auto& ring = rings.emplace_back();
        for (int k = 0; k < sides; ++k) {
            const vec2 at = onCircle(share(k, sides)) * path[i].w;
            ring.push_back(vec3{path[i]} + side * at.x + glm::cross(side, along) * at.y);
        }
    }
    // Rings of zero radius close both ends.
    rings.emplace(rings.begin(), sides, vec3{path.front()});
    rings.emplace_back(sides, vec3{path.back()});
    return loft(rings, 75);
}

Mesh extrude(std::vector<vec2> outline, float depth, float bevel) {
    // `triangulate` and `insetRing` need an anticlockwise outline; a negative sum means it runs
    // clockwise.
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        area += turning(outline[0], outline[i - 1], outline[i]);
    }
    if (area < 0) std::ranges::reverse(outline);

    const float front = depth / 2;
    const std::vector rings{insetRing(outline, bevel, front), insetRing(outline, 0, front - bevel),
                            insetRing(outline, 0, bevel - front),
                            insetRing(outline, bevel, -front)};
    // `insetRing` gives one point per outline point in the same order, so these indices fit the
    // front ring too.
    Mesh face{{}, triangulate(outline)};
    for (const vec3 point : rings.front())
        face.vertices.push_back({point, {0, 0, 1}});
    return loft(rings, 30).append(face).append(Mesh{face}.scale({1, 1, -1}));
}

Mesh around(const Mesh& mesh, int count) {
    Mesh all;
    for (int i = 0; i < count; ++i)
        all += Mesh{mesh}.rotate({0, 360 * share(i, count), 0});
    return all;
}

}  // namespace bake
