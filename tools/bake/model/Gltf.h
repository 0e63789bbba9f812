#pragma once

#include "bake/model/Model.h"

namespace bake {

/// The model as a .zqmx file. Throws for one that the game could not draw, naming the node.
Bytes toGlb(const Model& model);

}  // namespace bake
