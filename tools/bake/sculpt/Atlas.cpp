/*
 * Cuts hulls into charts, flattens each chart and arranges them all in one square picture. For
 * each hull the constructor lets a `Cutter` grow connected charts for one facing after another,
 * and `flatten` projects them; `pack` then finds one common scale and moves the flat points to
 * pixel positions. `places` works backwards from those positions, finding for each pixel the
 * nearest point on a chart and the matching point on the hull. Triangle winding matters
 * throughout, both for finding neighbours and for telling inside from outside.
 */
#include "bake/sculpt/Atlas.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace bake::sculpt {
namespace {

constexpr float MARGIN = 3;  // pixels around a chart, against bleeding when it is drawn small

/// The ways a chart may face. The earlier ones take the larger share, and so hide their seams.
constexpr std::array<vec3, 6> FACINGS{
    {{0, 0, 1}, {0, 1, 0}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}}};

vec2 extentOf(const Atlas::Chart& chart) {
    // Counts on the chart's lowest coordinates being zero, which `flatten` sees to.
    vec2 extent{0};
    for (const vec2 point : chart.flat)
        extent = glm::max(extent, point);
    return extent;
}

/// Projects a chart along its facing, lying on its long side with its corner at the origin.
void flatten(Atlas::Chart& chart, vec3 facing, float detail) {
    // Shifting the components gives a perpendicular axis only because each facing lies along one
    // axis: (0, 0, 1) gives u = (0, 1, 0) and v = (-1, 0, 0). As u cross v is the facing again,
    // triangles that face this way stay counter-clockwise, which `nearestShares` needs.
    const vec3 u{facing.y, facing.z, facing.x};
    const vec3 v = glm::cross(facing, u);
    vec2 corner{std::numeric_limits<float>::max()};
    for (const vec3 point : chart.points) {
        chart.flat.push_back(vec2{glm::dot(point, u), glm::dot(point, v)} * detail);
        corner = glm::min(corner, chart.flat.back());
    }
    for (vec2& point : chart.flat)
        point -= corner;
    // A quarter turn, not a mirroring, so the winding survives. In a chart 2 wide and 5 high, (0,
    // 5) moves to (0, 0) and (2, 0) to (5, 2).
    if (const vec2 extent = extentOf(chart); extent.y > extent.x)
        for (vec2& point : chart.flat)
            point = {extent.y - point.y, point.x};
}

/// Hands out the triangles of a hull, one chart at a time.
class Cutter {
public:
    explicit Cutter(const Hull& hull) : _hull(hull), _taken(hull.triangleCount()) {
        // Edges are stored with their direction. Neighbours with the same winding run along a
        // shared edge in opposite directions, so looking up the reversed edge finds the triangle
        // on the other side.
        for (std::size_t triangle = 0; triangle < hull.triangleCount(); ++triangle)
            for (int i = 0; i < 3; ++i)
                _edges[{corner(triangle, i), corner(triangle, i + 1)}] = triangle;
    }

    /// Empty when the seed is taken or faces another way.
    Atlas::Chart grow(std::size_t seed, vec3 facing) {
        Atlas::Chart chart;
        std::map<std::uint32_t, std::uint32_t> renumbered;
        std::vector open{seed};
        while (!open.empty()) {
            const std::size_t triangle = open.back();
            open.pop_back();
            // A triangle can be put on the stack by several neighbours before it is reached, so
            // the test belongs here, where it is taken off.
            if (_taken[triangle] || !faces(triangle, facing)) continue;
            _taken[triangle] = true;
            for (int i = 0; i < 3; ++i) {
                const std::uint32_t point = corner(triangle, i);
                // Numbering starts afresh in each chart, so a hull point on a seam is copied into
                // every chart that touches it and can have a different flat place in each.
                const auto [entry, isNew] = renumbered.try_emplace(point, chart.points.size());
                if (isNew) chart.points.push_back(_hull.points[point]);
                chart.indices.push_back(entry->second);
                const auto neighbour = _edges.find({corner(triangle, i + 1), point});
                if (neighbour != _edges.end()) open.push_back(neighbour->second);
            }
        }
        return chart;
    }

private:
    std::uint32_t corner(std::size_t triangle, int i) const {
        return _hull.indices[triangle * 3 + i % 3];
    }

    bool faces(std::size_t triangle, vec3 facing) const {
        const vec3 a = _hull.points[corner(triangle, 0)];
        const vec3 normal = glm::cross(_hull.points[corner(triangle, 1)] - a,
                                       _hull.points[corner(triangle, 2)] - a);
        // This accepts normals within 60 degrees of the facing. The worst case, a normal along (1,
        // 1, 1), still scores 0.577 against three of the facings, so a triangle with area always
        // finds one. A triangle without area fails, as 0 > 0 is false, and joins no chart.
        return glm::dot(normal, facing) > 0.5f * glm::length(normal);
    }

    const Hull& _hull;
    std::vector<bool> _taken;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::size_t> _edges;
};

/// The corners of boxes set in rows, tallest first; nothing when they do not fit.
std::optional<std::vector<vec2>> shelve(const std::vector<vec2>& extents, float scale, float size) {
    std::vector<vec2> corners;
    vec2 cursor{0};
    float bottom = 0;
    for (const vec2 extent : extents) {
        const vec2 box = glm::ceil(extent * scale) + 2 * MARGIN;
        // With size 256 and scale 1, extents of 100 by 40 and 160 by 20 need boxes of 106 by 46
        // and 166 by 26. Since 106 + 166 is over 256, the second starts a row at y = 46 and its
        // corner is (3, 49).
        if (cursor.x + box.x > size) cursor = {0, bottom};
        bottom = std::max(bottom, cursor.y + box.y);
        // The width is tested again because a new row does not help a box wider than the picture.
        if (box.x > size || bottom > size) return std::nullopt;
        corners.push_back(cursor + MARGIN);
        cursor.x += box.x;
    }
    return corners;
}

/// The shares of a triangle's corners in the point of it that is nearest to `point`.
vec3 nearestShares(const std::array<vec2, 3>& corners, vec2 point) {
    vec3 areas;
    for (int i = 0; i < 3; ++i) {
        const vec2 a = corners[(i + 1) % 3] - point;
        const vec2 b = corners[(i + 2) % 3] - point;
        // Twice the signed area of the triangle between the point and the side opposite corner i.
        // For corners (0, 0), (4, 0), (0, 4) and the point (1, 1) the areas are 8, 4 and 4, so the
        // shares are 0.5, 0.25 and 0.25.
        areas[i] = a.x * b.y - a.y * b.x;
    }
    if (areas.x > 0 && areas.y > 0 && areas.z > 0) return areas / (areas.x + areas.y + areas.z);

    vec3 shares{1, 0, 0};
    float least = glm::distance(point, corners[0]);
    for (int i = 0; i < 3; ++i) {
        const vec2 edge = corners[(i + 1) % 3] - corners[i];
        // Clamping keeps the nearest point between the ends of the edge, so a point past a corner
        // gets that corner.
        const float t =
            std::clamp(glm::dot(point - corners[i], edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        if (const float distance = glm::distance(point, corners[i] + edge * t); distance < least) {
            least = distance;
            shares = vec3{0};
            shares[i] = 1 - t;
            shares[(i + 1) % 3] = t;
        }
    }
    return shares;
}

}  // namespace

Atlas::Atlas(const std::vector<Hull>& hulls, const std::vector<float>& details, int size)
    : _size(size) {
    for (std::size_t hull = 0; hull < hulls.size(); ++hull) {
        // One cutter serves all the facings of a hull, so triangles taken by an earlier facing are
        // gone for the later ones.
        Cutter cutter{hulls[hull]};
        for (const vec3 facing : FACINGS) {
            for (std::size_t seed = 0; seed < hulls[hull].triangleCount(); ++seed) {
                Chart chart = cutter.grow(seed, facing);
                if (chart.indices.empty()) continue;
                chart.hull = hull;
                flatten(chart, facing, details[hull]);
                _charts.push_back(std::move(chart));
            }
        }
    }
    pack();
}

void Atlas::pack() {
    // `shelve` expects the tallest first. The extents are collected after sorting so that its
    // corners match the charts by index.
    std::ranges::sort(_charts, std::greater{},
                      [](const Chart& chart) { return extentOf(chart).y; });
    std::vector<vec2> extents;
    for (const Chart& chart : _charts)
        extents.push_back(extentOf(chart));

    const auto size = static_cast<float>(_size);
    float scale = size;
    std::optional<std::vector<vec2>> corners;
    // The first scale that fits is used for all charts, which preserves their relative sizes. Each
    // failure takes off 2 percent, and below 1 the search gives up.
    while (!(corners = shelve(extents, scale, size))) {
        scale *= 0.98f;
        if (scale < 1) throw std::runtime_error("the texture is too small for so many pieces");
    }
    for (std::size_t i = 0; i < _charts.size(); ++i)
        for (vec2& point : _charts[i].flat)
            point = (*corners)[i] + point * scale;
}

std::vector<std::optional<Atlas::Place>> Atlas::places() const {
    std::vector<std::optional<Place>> places(static_cast<std::size_t>(_size) * _size);
    // Starting at the margin leaves pixels that are 3 or more away from every chart without a
    // place.
    std::vector<float> distances(places.size(), MARGIN);
    for (const Chart& chart : _charts) {
        for (std::size_t first = 0; first < chart.indices.size(); first += 3) {
            const std::uint32_t* index = &chart.indices[first];
            const std::array flat{chart.flat[index[0]], chart.flat[index[1]], chart.flat[index[2]]};
            const glm::mat3 solid{chart.points[index[0]], chart.points[index[1]],
                                  chart.points[index[2]]};
            // Never negative, because `shelve` puts every flat point at least one margin from the
            // left and top.
            const glm::ivec2 from{glm::min(flat[0], glm::min(flat[1], flat[2])) - MARGIN};
            const glm::ivec2 to{glm::ceil(glm::max(flat[0], glm::max(flat[1], flat[2])) + MARGIN)};
            for (int y = from.y; y < std::min(to.y, _size); ++y) {
                for (int x = from.x; x < std::min(to.x, _size); ++x) {
                    const vec2 centre = vec2{x, y} + 0.5f;
                    const vec3 shares = nearestShares(flat, centre);
                    const float distance =
                        glm::distance(centre, glm::mat3x2{flat[0], flat[1], flat[2]} * shares);
                    const std::size_t pixel = static_cast<std::size_t>(y) * _size + x;
                    // A pixel centre inside a triangle has a distance of about 0, so a chart's own
                    // pixels win over the margin of a neighbour.
                    if (distance >= distances[pixel]) continue;
                    distances[pixel] = distance;
                    // The shares found in the flat triangle are applied to its corners on the
                    // hull, which leads from the pixel back to the solid.
                    places[pixel] = Place{chart.hull, solid * shares};
                }
            }
        }
    }
    return places;
}

}  // namespace bake::sculpt
