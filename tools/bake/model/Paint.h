#pragma once

#include "bake/Picture.h"

#include <functional>

namespace bake {

/// A picture whose every pixel is a function of its centre, from (0, 0) top left to (1, 1).
Picture paint(int width, int height, const std::function<glm::vec4(glm::vec2 uv)>& color);

}  // namespace bake
