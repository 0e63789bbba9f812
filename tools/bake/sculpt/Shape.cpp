/*
 * Models solids as signed distance functions, negative inside, each paired with a box around it.
 * The makers at the end build simple solids, and the methods wrap a copy of the older function in
 * a new one, so the original shape stays as it was. Boxes must enclose the surface, because
 * meshing and openness rely on them to tell where the field matters. Some fields are estimates
 * away from the surface, and scaling chooses to understate a distance rather than overstate it.
 */
#include "bake/sculpt/Shape.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace bake::sculpt {
namespace {

constexpr float FAR = std::numeric_limits<float>::max();

float smoothMin(float a, float b, float softness) {
    // Where both distances are equal the result sinks by softness / 4: 0.1 and 0.1 with softness
    // 0.04 give 0.09. A softness of 0 leaves no overlap, so the division is not reached.
    const float overlap = softness - std::abs(a - b);
    return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * softness) : 0);
}

float smoothMax(float a, float b, float softness) {
    return -smoothMin(-a, -b, softness);
}

/// The distance to the meeting of two solids whose surfaces cross at a right angle.
float corner(vec2 distances) {
    return std::min(std::max(distances.x, distances.y), 0.0f) +
           glm::length(glm::max(distances, 0.0f));
}

template <typename Point>
float nearestOnSegment(Point point, Point from, Point to) {
    // The two ends must differ, or the division below is by zero.
    const Point along = to - from;
    return std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0f, 1.0f);
}

float lattice(glm::ivec3 cell) {
    // Unsigned numbers wrap on overflow by definition, so negative cells hash the same way on all
    // platforms. The result runs from -1 to 1.
    const glm::uvec3 u{cell};
    std::uint32_t hash = u.x * 0x8da6b343u ^ u.y * 0xd8163841u ^ u.z * 0xcb1ab31fu;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    return static_cast<float>((hash ^ hash >> 13) & 0xffff) / 32767.5f - 1;
}

vec3 flip(vec3 point) {
    return {-point.x, point.y, point.z};
}

}  // namespace

float noise(vec3 point) {
    const glm::ivec3 cell{glm::floor(point)};
    // The eased share is flat at both ends, so the noise has no creases where cells meet.
    const vec3 t = glm::smoothstep(0.0f, 1.0f, point - vec3{cell});
    const auto row = [&](int y, int z) {
        return glm::mix(lattice(cell + glm::ivec3{0, y, z}), lattice(cell + glm::ivec3{1, y, z}),
                        t.x);
    };
    return glm::mix(glm::mix(row(0, 0), row(1, 0), t.y), glm::mix(row(0, 1), row(1, 1), t.y), t.z);
}

vec3 Shape::normal(vec3 point, float reach) const {
    vec3 slope{0};
    // Four corners of a tetrahedron give the slope with four field calls instead of six. Their sum
    // is zero, so a distance common to all four cancels out. Where no slope remains, the normal
    // points up.
    for (const vec3 probe : {vec3{1, -1, -1}, vec3{-1, -1, 1}, vec3{-1, 1, -1}, vec3{1, 1, 1}})
        slope += probe * _distance(point + probe * reach);
    return slope == vec3{0} ? vec3{0, 1, 0} : glm::normalize(slope);
}

Shape Shape::moved(vec3 offset) const {
    return {[field = _distance, offset](vec3 p) { return field(p - offset); },
            {_bounds.low + offset, _bounds.high + offset}};
}

Shape Shape::transformed(const glm::mat3& linear, vec3 pivot, float leastScale) const {
    const vec3 centre = pivot + linear * ((_bounds.low + _bounds.high) / 2.0f - pivot);
    // Absolute columns give the half size of an upright box around the turned one: a cube with
    // half size 1, turned 45 degrees about y, needs 1.41 in x and z.
    const glm::mat3 spread{glm::abs(linear[0]), glm::abs(linear[1]), glm::abs(linear[2])};
    const vec3 half = spread * ((_bounds.high - _bounds.low) / 2.0f);
    return {[field = _distance, back = glm::inverse(linear), pivot, leastScale](vec3 p) {
                // The point is taken back into the old space, and the distance found there is
                // multiplied by the least scale: with factors 2, 1 and 0.5 it is halved, so it
                // does not exceed the true one.
                return field(pivot + back * (p - pivot)) * leastScale;
            },
            {centre - half, centre + half}};
}

Shape Shape::turned(vec3 degrees, vec3 pivot) const {
    return transformed(glm::mat3_cast(euler(degrees)), pivot, 1);
}

Shape Shape::scaled(vec3 factors, vec3 pivot) const {
    // The factors must be above 0: a zero has no inverse, and a negative least factor would turn
    // the field inside out.
    return transformed({factors.x, 0, 0, 0, factors.y, 0, 0, 0, factors.z}, pivot,
                       std::min({factors.x, factors.y, factors.z}));
}

Shape Shape::grown(float margin) const {
    // The box grows by twice the margin, since a field that understates distance, such as a
    // stretched one, moves its surface by more than the margin. A negative margin leaves the box
    // as it is.
    return {[field = _distance, margin](vec3 p) { return field(p) - margin; },
            _bounds.grown(2 * std::max(margin, 0.0f))};
}

Shape Shape::flipped() const {
    // Calls transformed() directly with a scale of 1, because scaled() would take -1 as the least
    // factor.
    return transformed({-1, 0, 0, 0, 1, 0, 0, 0, 1}, {}, 1);
}

Shape Shape::mirrored() const {
    Bounds bounds = _bounds;
    // The right half is the model for both sides, and what the shape had at negative x is lost. A
    // box from -0.1 to 0.3 in x becomes -0.3 to 0.3.
    bounds.low.x = -bounds.high.x;
    return {[field = _distance](vec3 p) { return field(p.x < 0 ? flip(p) : p); }, bounds};
}

Shape Shape::embossed(Field relief, float height) const {
    return {[field = _distance, relief = std::move(relief), height](vec3 p) {
                const float plain = field(p);
                // A positive relief raises the surface. Further away than four heights the relief
                // is not worked out at all, which saves time on costly patterns.
                return std::abs(plain) > 4 * height ? plain : plain - height * relief(p);
            },
            _bounds.grown(2 * height)};
}

Shape Shape::roughened(float height, float frequency) const {
    return embossed([frequency](vec3 p) { return noise(p * frequency); }, height);
}

Shape Shape::without(Shape tool, float softness) const {
    return {[field = _distance, tool = std::move(tool), softness](vec3 p) {
                // Carving is the overlap with the tool's outside. The smooth maximum is no less
                // than the plain one, so the shape cannot grow and its old box still holds.
                return smoothMax(field(p), -tool(p), softness);
            },
            _bounds};
}

Shape Shape::within(Shape mould, float softness) const {
    const Bounds bounds{glm::max(_bounds.low, mould._bounds.low),
                        glm::min(_bounds.high, mould._bounds.high)};
    return {[field = _distance, mould = std::move(mould), softness](vec3 p) {
                return smoothMax(field(p), mould(p), softness);
            },
            bounds};
}

Shape Shape::cut(vec3 point, vec3 away, float softness) const {
    const auto beyond = [point, away = glm::normalize(away)](vec3 p) {
        return glm::dot(p - point, away);
    };
    // The half space has no box of its own; lending it this shape's box leaves the shared box
    // unchanged.
    return within({beyond, _bounds}, softness);
}

Shape ball(vec3 centre, float radius) {
    return {[=](vec3 p) { return glm::distance(p, centre) - radius; },
            {centre - radius, centre + radius}};
}

Shape egg(vec3 centre, vec3 radii) {
    return {[centre, shrink = 1.0f / radii](vec3 p) {
                const vec3 unit = (p - centre) * shrink + 1e-6f;
                const float reach = glm::length(unit);
                // An estimate that is exact when all radii are equal: with radius 2 and a point 3
                // away, 1.5 * 0.5 / 0.75 gives 1. The tiny offset above avoids dividing zero by
                // zero at the centre.
                return reach * (reach - 1) / glm::length(unit * shrink);
            },
            {centre - radii, centre + radii}};
}

Shape rod(vec3 from, vec3 to, float fromRadius, float toRadius) {
    return {
        [=](vec3 p) {
            const float t = nearestOnSegment(p, from, to);
            return glm::distance(p, glm::mix(from, to, t)) - glm::mix(fromRadius, toRadius, t);
        },
        {glm::min(from - fromRadius, to - toRadius), glm::max(from + fromRadius, to + toRadius)}};
}

Shape rod(vec3 from, vec3 to, float radius) {
    return rod(from, to, radius, radius);
}

Shape chain(const std::vector<glm::vec4>& points) {
    std::vector<Shape> links;
    // The fourth component of a point is its radius, which both links at a joint share. At least
    // two points are needed, since blend() cannot work with an empty list.
    for (std::size_t i = 1; i < points.size(); ++i)
        links.push_back(rod(points[i - 1], points[i], points[i - 1].w, points[i].w));
    return blend(0, std::move(links));
}

Shape block(vec3 centre, vec3 halfSize, float rounding) {
    return {[=](vec3 p) {
                // The core shrinks by the rounding, which the last term adds back, so the outer
                // size stays `halfSize`. The rounding should be no more than the smallest half
                // size.
                const vec3 out = glm::abs(p - centre) - halfSize + rounding;
                return glm::length(glm::max(out, 0.0f)) +
                       std::min(std::max({out.x, out.y, out.z}), 0.0f) - rounding;
            },
            {centre - halfSize, centre + halfSize}};
}

Shape drum(vec3 centre, float radius, float halfHeight, float rounding) {
    const vec3 half{radius, halfHeight, radius};
    return {[=](vec3 p) {
                p -= centre;
                // Reduces the solid to a flat rectangle, of distance from the upright axis against
                // height, whose corner is then rounded.
                const vec2 out{glm::length(vec2{p.x, p.z}) - radius, std::abs(p.y) - halfHeight};
                return corner(out + rounding) - rounding;
            },
            {centre - half, centre + half}};
}

Shape ring(vec3 centre, float radius, float thickness) {
    const vec3 half = vec3{radius, 0, radius} + thickness;
    return {[=](vec3 p) {
                p -= centre;
                return glm::length(vec2{glm::length(vec2{p.x, p.z}) - radius, p.y}) - thickness;
            },
            {centre - half, centre + half}};
}

Shape slab(std::vector<vec2> outline, float halfDepth, float rounding) {
    Bounds bounds{vec3{FAR}, vec3{-FAR}};
    for (const vec2 point : outline) {
        bounds.low = glm::min(bounds.low, vec3{point - rounding, -halfDepth});
        bounds.high = glm::max(bounds.high, vec3{point + rounding, halfDepth});
    }
    return {[outline = std::move(outline), halfDepth, rounding](vec3 point) {
                const vec2 p{point};
                float nearest = FAR;
                bool inside = false;
                // Starting from the last point closes the outline, so the first need not be
                // repeated.
                vec2 a = outline.back();
                for (const vec2 b : outline) {
                    nearest = std::min(nearest,
                                       glm::distance(p, glm::mix(a, b, nearestOnSegment(p, a, b))));
                    // Counts the edges to the right of the point; an odd number means inside. The
                    // unequal comparison counts a shared corner once and passes over level edges,
                    // which would divide by zero.
                    if ((a.y > p.y) != (b.y > p.y) &&
                        p.x < glm::mix(a.x, b.x, (p.y - a.y) / (b.y - a.y)))
                        inside = !inside;
                    a = b;
                }
                const float depth = std::abs(point.z) - halfDepth + rounding;
                // The rounding widens the outline sideways, while the depth stays within
                // `halfDepth`.
                return corner({inside ? -nearest : nearest, depth}) - rounding;
            },
            bounds};
}

Shape blend(float softness, std::vector<Shape> shapes) {
    Bounds bounds{vec3{FAR}, vec3{-FAR}};
    for (const Shape& shape : shapes) {
        bounds.low = glm::min(bounds.low, shape.bounds().low);
        bounds.high = glm::max(bounds.high, shape.bounds().high);
    }
    return {[shapes = std::move(shapes), softness](vec3 p) {
                // Needs at least one shape. With a softness above 0 and three or more shapes,
                // their order can change the result slightly, as they are joined one after
                // another.
                float distance = shapes.front()(p);
                for (std::size_t i = 1; i < shapes.size(); ++i)
                    distance = smoothMin(distance, shapes[i](p), softness);
                return distance;
            },
            bounds.grown(softness / 2)};
}

Shape operator|(Shape a, Shape b) {
    return blend(0, {std::move(a), std::move(b)});
}

}  // namespace bake::sculpt
