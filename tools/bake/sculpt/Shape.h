#pragma once

#include "bake/model/Mesh.h"

#include <functional>
#include <vector>

namespace bake::sculpt {

struct Bounds {
    vec3 low;
    vec3 high;

    /// 0 for a point inside.
    float distance(vec3 point) const {
        return glm::length(glm::max(glm::max(low - point, point - high), 0.0f));
    }
    Bounds grown(float margin) const { return {low - margin, high + margin}; }
};

/// A solid, known by the signed distance to its surface: negative inside. The distance may be an
/// estimate, but should not be much too large, or the mesher steps over the surface.
class Shape {
public:
    using Field = std::function<float(vec3)>;

    Shape(Field distance, Bounds bounds) : _distance(std::move(distance)), _bounds(bounds) {}

    float operator()(vec3 point) const { return _distance(point); }
    /// A larger `reach` rounds off creases.
    vec3 normal(vec3 point, float reach = 0.003f) const;
    const Bounds& bounds() const { return _bounds; }

    Shape moved(vec3 offset) const;
    /// By pitch, yaw and roll in degrees, as `euler` takes them.
    Shape turned(vec3 degrees, vec3 pivot = {}) const;
    Shape scaled(vec3 factors, vec3 pivot = {}) const;
    Shape grown(float margin) const;
    /// The image in the plane x = 0.
    Shape flipped() const;
    /// The half at positive x, and its image.
    Shape mirrored() const;
    /// Raises the surface by `height * relief(point)`, for a relief within -1 and 1.
    Shape embossed(Field relief, float height) const;
    Shape roughened(float height, float frequency) const;

    /// Takes `tool` away, rounding the new edge over `softness`.
    Shape without(Shape tool, float softness = 0.01f) const;
    /// Keeps what is also inside `mould`.
    Shape within(Shape mould, float softness = 0.01f) const;
    /// Takes away all that lies beyond the plane through `point`, on the side that `away` shows.
    Shape cut(vec3 point, vec3 away, float softness = 0.01f) const;

private:
    Shape transformed(const glm::mat3& linear, vec3 pivot, float leastScale) const;

    Field _distance;
    Bounds _bounds;
};

/// Smooth noise within -1 and 1, with features about one unit across.
float noise(vec3 point);

Shape ball(vec3 centre, float radius);
Shape egg(vec3 centre, vec3 radii);
/// A rod with round ends, which may taper.
Shape rod(vec3 from, vec3 to, float fromRadius, float toRadius);
Shape rod(vec3 from, vec3 to, float radius);
/// Rods through points whose fourth number is the radius there.
Shape chain(const std::vector<glm::vec4>& points);
Shape block(vec3 centre, vec3 halfSize, float rounding);
/// An upright cylinder.
Shape drum(vec3 centre, float radius, float halfHeight, float rounding);
/// A torus that lies flat.
Shape ring(vec3 centre, float radius, float thickness);
/// A polygon in the plane z = 0, thickened both ways. Rounding grows the outline.
Shape slab(std::vector<vec2> outline, float halfDepth, float rounding);

/// The union of shapes, with the creases between them filled in over `softness`.
Shape blend(float softness, std::vector<Shape> shapes);
Shape operator|(Shape a, Shape b);

}  // namespace bake::sculpt
