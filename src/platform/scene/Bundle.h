#pragma once

#include "platform/base/Bytes.h"
#include "platform/scene/Node.h"

namespace scene {

/// Reads one model (docs/model-format.md) into a node called `name`. Throws a FormatError that
/// names it. Needs no GPU: uploads wait for the first draw, or for `upload`.
Ref<Node> readModel(ByteView bytes, const std::string& name);

/// Reads a zip of models into a node called `name`, with a child for each entry, named by its
/// path. Throws a FormatError that names the bundle and the entry.
Ref<Node> readBundle(ByteView bytes, const std::string& name);

}  // namespace scene
