/*
 * Calls `color` at each pixel's centre, row by row, and rounds the clamped result to the nearest
 * of 256 levels per channel.
 */
#include "bake/model/Paint.h"

namespace bake {

Picture paint(int width, int height, const std::function<glm::vec4(glm::vec2)>& color) {
    Picture picture{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const glm::vec2 uv = (glm::vec2{x, y} + 0.5f) / glm::vec2{width, height};
            picture.at(x, y) = Picture::Pixel{glm::clamp(color(uv), 0.0f, 1.0f) * 255.0f + 0.5f};
        }
    }
    return picture;
}

}  // namespace bake
