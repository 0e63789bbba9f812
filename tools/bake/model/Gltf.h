#pragma once

#include "bake/model/Model.h"

namespace bake {

/// `reduced` halves every picture but the small ones.
enum class Detail { full, reduced };

/// The model as a .zqmx file. Throws for one that the game could not draw, naming the node.
Bytes toGlb(const Model& model, Detail detail = Detail::full);

}  // namespace bake
