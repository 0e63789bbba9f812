/*
 * Turns encoded images into RGBA pixels and back through the stb libraries, and scales and layers
 * them in memory. Decoding always yields four channels, so the encoders, the scaler and the
 * blending can all assume four bytes per pixel. Scaling returns a new picture, while drawing
 * changes the picture it is called on.
 */
#include "bake/Picture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <stdexcept>

namespace bake {

namespace {

// The stb writers call this with one piece of the file after another; `target` is the `Bytes`
// handed to them as context.
void append(void* target, void* data, int size) {
    auto& bytes = *static_cast<Bytes*>(target);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

}  // namespace

Picture::Picture(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Picture Picture::decode(const Bytes& pngOrJpeg) {
    int width = 0;
    int height = 0;
    // The final 4 asks for RGBA whatever the file holds, which is what lets the copy below treat
    // the data as `Pixel`s.
    stbi_uc* data = stbi_load_from_memory(pngOrJpeg.data(), static_cast<int>(pngOrJpeg.size()),
                                          &width, &height, nullptr, 4);
    if (!data) throw std::runtime_error(std::string("not a picture: ") + stbi_failure_reason());
    Picture picture{width, height};
    std::memcpy(picture.pixels.data(), data, picture.pixels.size() * sizeof(Pixel));
    stbi_image_free(data);
    return picture;
}

Bytes Picture::png() const {
    Bytes bytes;
    stbi_write_png_to_func(append, &bytes, width, height, 4, pixels.data(), width * 4);
    return bytes;
}

Bytes Picture::jpeg(int quality) const {
    Bytes bytes;
    stbi_write_jpg_to_func(append, &bytes, width, height, 4, pixels.data(), quality);
    return bytes;
}

Picture Picture::resized(int newWidth, int newHeight) const {
    Picture result{newWidth, newHeight};
    // Channel 3 is named as alpha, so colours are weighted by it and transparent pixels do not
    // bleed into edges.
    stbir_resize_uint8_srgb(&pixels[0].r, width, height, 0, &result.pixels[0].r, newWidth,
                            newHeight, 0, 4, 3, 0);
    return result;
}

void Picture::draw(const Picture& other, int left, int top) {
    // The bounds clip the other picture to this one, so `left` and `top` may be negative.
    for (int y = std::max(top, 0); y < std::min(top + other.height, height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + other.width, width); ++x) {
            const glm::vec4 over{other.at(x - left, y - top)};
            const glm::vec4 under{at(x, y)};
            // Half-transparent over opaque: 128 over 255 leaves 127 showing, and alpha adds up to
            // 255.
            const float showing = under.a * (1 - over.a / 255);
            const float alpha = over.a + showing;
            // Both pixels are fully transparent, and the division below would be by zero.
            if (alpha == 0) continue;
            const glm::vec3 color = (glm::vec3(over) * over.a + glm::vec3(under) * showing) / alpha;
            at(x, y) = Pixel{glm::vec4{color, alpha} + 0.5f};
        }
    }
}

}  // namespace bake
