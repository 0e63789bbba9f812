#pragma once

#include "bake/model/Model.h"

namespace content {

/// Solid tongues, which keep their colour against bright sand, around a heart that shines.
bake::Model fire(float width, float height, int count);

}  // namespace content
