#pragma once

#include "bake/model/Mesh.h"

namespace bake {

struct Occlusion {
    float reach = 0.4f;  ///< things further away cast no shade
    float strength = 0.9f;
    vec3 shade{0.28f, 0.2f, 0.26f};  ///< what a wholly enclosed vertex is multiplied by
    int rays = 48;
    Mesh surroundings;  ///< shades the mesh as well: the ground, or the rest of a figure
};

/// Darkens the vertex colours in creases and under overhangs.
void bakeOcclusion(Mesh& mesh, const Occlusion& settings = {});

/// Paints in a soft light from above, so that forms read under ambient light alone.
/// Faces turned away from `towards` keep `floor` of their colour.
void bakeSkyLight(Mesh& mesh, float floor = 0.55f, vec3 towards = {0, 1, 0});

}  // namespace bake
