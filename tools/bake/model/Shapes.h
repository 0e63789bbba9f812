#pragma once

#include "bake/model/Mesh.h"

namespace bake {

/// A rectangle on the ground, facing up, with the top of its picture towards +z.
Mesh plane(vec2 size);
/// A regular polygon that lies like a plane and shows the same picture, trimmed.
Mesh disc(float radius, int sides = 12);

/// Skins closed rings of equally many points. Rings that rise and run from +x towards +z face
/// outwards. The picture wraps once around, with its top at the last ring.
Mesh loft(const std::vector<std::vector<vec3>>& rings, float creaseDegrees = 35);
/// Spins a profile of (radius, height), from the bottom up, about y. Radius 0 closes an end.
Mesh lathe(const std::vector<vec2>& profile, int sides, float creaseDegrees = 50);
/// A lathe whose rings are squares with their corners cut by `chamfer`; the profile gives half
/// their width.
Mesh squareLathe(const std::vector<vec2>& profile, float chamfer = 0);

/// A box about the origin with every edge cut by `bevel`.
Mesh box(vec3 size, float bevel = 0);
Mesh ellipsoid(vec3 radii, int sides = 10);
/// A round limb along a path of (x, y, z, radius).
Mesh tube(const std::vector<vec4>& path, int sides = 6);
/// A simple outline in x and y made `depth` thick about z = 0, its rims cut by `bevel`.
Mesh extrude(std::vector<vec2> outline, float depth, float bevel = 0);

/// `count` copies, turned evenly about y.
Mesh around(const Mesh& mesh, int count);

}  // namespace bake
