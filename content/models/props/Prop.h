#pragma once

#include "bake/model/FaceAtlas.h"
#include "bake/model/ModelRecipe.h"

namespace content {

struct Finish {
    int cells = 2;  ///< its atlas holds this many faces each way
    int faceSize = 128;
    float grain = 1;
    float shadowSide = 0.6f;  ///< what the side away from the sky keeps of its colour
    bool turns = false;       ///< then the painted light comes from straight above
    bool lights = true;       ///< without, it is as bright in a dark corner as by the player
};

using Sculptor = std::function<bake::Mesh(bake::FaceAtlas&)>;

/// A model with one shaded, textured node "mesh".
bake::Model prop(const bake::Job& job, const Sculptor& sculpt, const Finish& finish = {});
/// Bakes `prop` as an entry of the bundles.
bake::ModelRecipe propRecipe(const std::string& name, const Sculptor& sculpt,
                             const Finish& finish = {});

}  // namespace content
