#pragma once

#include "bake/model/Model.h"

/// The small pictures that glows and particles are made of. Unless they say otherwise they are
/// white, with their shape in the alpha.
namespace content::sprite {

/// A picture from a function of the offset from its centre, -1 to 1 with y up.
bake::TextureRef shaped(int size, const std::function<bake::vec4(bake::vec2)>& color);

/// 1 inside a shape and 0 outside, from the distance to its edge, blurred by `softness`.
float inside(float distance, float softness = 0.03f);

bake::TextureRef glow();
bake::TextureRef sparkle();
bake::TextureRef puff();
bake::TextureRef flame();
/// These carry their own colours.
bake::TextureRef heart();
bake::TextureRef star();
bake::TextureRef bandage();

/// A material whose first filter is the picture.
bake::MaterialRef overlay(bake::Material::Blend blend, bake::TextureRef picture);

}  // namespace content::sprite
