#pragma once

#include "bake/Bake.h"

#include <glm/glm.hpp>

namespace bake {

/// RGBA pixels with straight alpha, top row first.
struct Picture {
    using Pixel = glm::u8vec4;

    Picture() = default;
    Picture(int width, int height, Pixel fill = Pixel{0});

    static Picture decode(const Bytes& pngOrJpeg);
    Bytes png() const;
    Bytes jpeg(int quality) const;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    Picture resized(int newWidth, int newHeight) const;
    /// Blends another picture over this one, with its top left corner at (left, top).
    void draw(const Picture& other, int left, int top);

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace bake
