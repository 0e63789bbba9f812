#pragma once

#include "bake/model/Model.h"

namespace bake {

/// `reduced` halves the large pictures.
enum class Detail { full, reduced };

/// The model as a .zqmx file. Throws for one that the game could not draw, naming the node.
Bytes toGlb(const Model& model, Detail detail = Detail::full);

}  // namespace bake
