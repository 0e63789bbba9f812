#pragma once

#include "bake/model/FaceAtlas.h"
#include "bake/model/Model.h"

namespace content {

struct SetStyle {
    int faceSize = 176;  ///< pixels across the top of a tile
    bool prettyPillars = true;
    bake::Filter::Blend fakeFog = bake::Filter::Blend::screen;
};

/// Every tile, pillar and piece of scenery, in one material so that a level merges into one mesh.
bake::Model modelSet(const bake::Job& job, const SetStyle& style);

/// Meshes by the name that the game asks for.
using Elements = std::map<std::string, bake::Mesh>;

/// The ground of every kind of tile.
Elements tiles(bake::FaceAtlas& atlas);
/// "pillar1" to "pillar3"; the plain ones have under half the triangles.
Elements pillars(bake::FaceAtlas& atlas, bool pretty);
/// "scenery0" to "scenery9", each on a plinth of its own.
Elements scenery(bake::FaceAtlas& atlas);
/// The fire in the bowl of "scenery2", which takes no light. The game scrolls its picture upwards.
bake::Surface bowlFire();

/// Darkens and cools a mesh from one height down to another, where it keeps `least`.
bake::Mesh& dimDownwards(bake::Mesh& mesh, float from, float to, bake::vec3 least);

}  // namespace content
