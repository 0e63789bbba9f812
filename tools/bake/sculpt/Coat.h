#pragma once

#include "bake/sculpt/Shape.h"

namespace bake::sculpt {

enum class Finish {
    matte,
    gloss,
    metal,
    glow,  ///< takes no shade, neither baked nor in the game
};

/// The paint on a piece: a colour for every point in space.
struct Coat {
    Coat(std::uint32_t hex, Finish coatFinish = Finish::matte);
    Coat(std::function<vec3(vec3)> pattern, Finish coatFinish = Finish::matte);

    /// Paints `other` where `stencil` is negative, with an edge that is `blur` wide.
    Coat with(Shape::Field stencil, Coat other, float blur = 0.004f) const;
    /// Varies the brightness by up to `amount`, like cloth or stone.
    Coat mottled(float amount, float frequency) const;

    std::function<vec3(vec3)> color;
    Finish finish;
};

// Stencils. Any Shape is one too.

/// Between two heights, or two distances along another axis.
Shape::Field band(float from, float to, vec3 axis = {0, 1, 0});
/// `share` of every `period` along an axis.
Shape::Field stripes(vec3 axis, float period, float share = 0.5f);
/// A line of that width along the edge of another stencil.
Shape::Field outline(Shape::Field stencil, float width);
/// Projects a drawing in the plane z = 0 onto all that lies beyond `depth`.
Shape::Field fromFront(Shape::Field drawing, float depth = 0);

/// Overlapping strips of linen, wound about an axis.
Coat bandages(std::uint32_t linen, vec3 axis, float width);

}  // namespace bake::sculpt
