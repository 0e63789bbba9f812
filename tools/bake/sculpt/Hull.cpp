/*
 * Turns a distance field into triangles and thins them out. The Mesher samples the field on a
 * grid, then lays a quad across each grid edge whose ends lie on opposite sides of the surface,
 * with one shared point per cell. Simplifying hands the result to meshoptimizer and returns a new
 * hull.
 */
#include "bake/sculpt/Hull.h"

#include <meshoptimizer.h>

#include <unordered_map>

namespace bake::sculpt {
namespace {

using glm::ivec3;

template <typename Visit>
void forEachCell(ivec3 from, ivec3 to, int step, Visit visit) {
    for (int z = from.z; z < to.z; z += step)
        for (int y = from.y; y < to.y; y += step)
            for (int x = from.x; x < to.x; x += step)
                visit(ivec3{x, y, z});
}

ivec3 unit(int axis) {
    ivec3 step{0};
    step[axis % 3] = 1;
    return step;
}

/// Surface nets over a grid of distances, which are exact only near the surface.
class Mesher {
public:
    // The grid starts two cells before the box and its last sample lies at least 1.4 cells past
    // it, so the surface closes before the border. For a box 10 cells wide, 12 / 4 + 1.6 is cut to
    // 4 blocks, or 16 samples.
    Mesher(const Shape& shape, float cellSize)
        : _shape(shape),
          _cellSize(cellSize),
          _origin(shape.bounds().low - 2 * cellSize),
          _size(ivec3{(shape.bounds().high - _origin) / (cellSize * BLOCK) + 1.6f} * BLOCK),
          _distances(static_cast<std::size_t>(_size.x) * _size.y * _size.z) {}

    Hull mesh() {
        forEachCell({}, _size, BLOCK, [&](ivec3 block) { sample(block); });
        forEachCell({1, 1, 1}, _size - 1, 1, [&](ivec3 cell) {
            for (int axis = 0; axis < 3; ++axis)
                if (isInside(cell) != isInside(cell + unit(axis))) addQuad(cell, axis);
        });
        // The hull is moved out, so a Mesher serves for one call.
        return std::move(_hull);
    }

private:
    static constexpr int BLOCK = 4;

    std::size_t indexOf(ivec3 cell) const {
        return (static_cast<std::size_t>(cell.z) * _size.y + cell.y) * _size.x + cell.x;
    }
    vec3 placeOf(vec3 cell) const { return _origin + cell * _cellSize; }
    bool isInside(ivec3 cell) const { return _distances[indexOf(cell)] < 0; }

    void sample(ivec3 block) {
        const float middle = _shape(placeOf(vec3{block} + (BLOCK - 1) / 2.0f));
        // The farthest sample of a block is 1.5 * sqrt(3), about 2.6 cells, from its middle. If
        // the surface is 4.8 cells away, all 64 samples share the middle's sign, and one field
        // call does for them all.
        const bool isNear = std::abs(middle) < 1.2f * BLOCK * _cellSize;
        forEachCell(block, block + BLOCK, 1, [&](ivec3 cell) {
            _distances[indexOf(cell)] = isNear ? _shape(placeOf(cell)) : middle;
        });
    }

    /// The mean of the places where the surface crosses the cell's edges.
    vec3 crossing(ivec3 cell) const {
        glm::vec4 sum{0};
        for (int axis = 0; axis < 3; ++axis) {
            for (int edge = 0; edge < 4; ++edge) {
                // The two bits of `edge` pick one of the four parallel edges along this axis,
                // which makes twelve in all.
                const ivec3 from = cell + unit(axis + 1) * (edge & 1) + unit(axis + 2) * (edge / 2);
                const ivec3 to = from + unit(axis);
                if (isInside(from) == isInside(to)) continue;
                const float a = _distances[indexOf(from)];
                const float b = _distances[indexOf(to)];
                // With a = -1 and b = 3 the crossing lies a quarter of the way along. The fourth
                // component counts the crossings for the mean; it is above 0, as points are asked
                // for just in cells that touch a crossed edge.
                sum += glm::vec4{glm::mix(vec3{from}, vec3{to}, a / (a - b)), 1};
            }
        }
        return placeOf(vec3{sum} / sum.w);
    }

    std::uint32_t pointIn(ivec3 cell) {
        const auto [entry, isNew] = _points.try_emplace(indexOf(cell), _hull.points.size());
        if (isNew) _hull.points.push_back(crossing(cell));
        return entry->second;
    }

    void addQuad(ivec3 cell, int axis) {
        ivec3 u = unit(axis + 1);
        ivec3 v = unit(axis + 2);
        // Swapping the two axes reverses the winding, so the quad faces out whichever end of the
        // edge is inside.
        if (!isInside(cell)) std::swap(u, v);
        const std::uint32_t a = pointIn(cell - u - v), b = pointIn(cell - v), c = pointIn(cell),
                            d = pointIn(cell - u);
        _hull.indices.insert(_hull.indices.end(), {a, b, c, a, c, d});
    }

    // Held by reference, so the shape must outlive the Mesher. The order of the fields matters
    // too: _origin needs _cellSize, and _size needs _origin.
    const Shape& _shape;
    float _cellSize;
    vec3 _origin;
    ivec3 _size;
    std::vector<float> _distances;
    std::unordered_map<std::size_t, std::uint32_t> _points;
    Hull _hull;
};

}  // namespace

Hull Hull::of(const Shape& shape, float cellSize) {
    return Mesher{shape, cellSize}.mesh();
}

Hull Hull::simplified(float error, std::size_t least) const {
    // This also catches an empty hull, for which points.front() below would not be valid.
    if (triangleCount() <= least) return *this;
    Hull result = *this;
    const float* positions = &points.front().x;
    const float extent = meshopt_simplifyScale(positions, points.size(), sizeof(vec3));
    // meshoptimizer takes the error as a share of the mesh's extent, hence the division.
    result.indices.resize(meshopt_simplify(result.indices.data(), indices.data(), indices.size(),
                                           positions, points.size(), sizeof(vec3), least * 3,
                                           error / extent, 0, nullptr));
    // Drops the points that no triangle uses any more and renumbers the indices to match.
    result.points.resize(meshopt_optimizeVertexFetch(result.points.data(), result.indices.data(),
                                                     result.indices.size(), points.data(),
                                                     points.size(), sizeof(vec3)));
    return result;
}

}  // namespace bake::sculpt
