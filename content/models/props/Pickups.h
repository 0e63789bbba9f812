#pragma once

#include "bake/model/FaceAtlas.h"

namespace content {

bake::Mesh scarab(bake::FaceAtlas& atlas);
/// It floats at height 0.6.
bake::Mesh ruby(bake::FaceAtlas& atlas);
bake::Mesh chest(bake::FaceAtlas& atlas);
/// Gripped at the origin.
bake::Mesh torch(bake::FaceAtlas& atlas);

}  // namespace content
