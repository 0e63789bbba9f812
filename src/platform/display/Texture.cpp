/*
 * Pairs a GPU picture with a rectangle of its texels, and sorts a bitmap's pixels by content on
 * upload. A region refers to the outermost texture instead of holding pixels, so it yields null
 * once that one is disposed.
 */
#include "platform/display/Texture.h"

#include "platform/gpu/Texture.h"

namespace display {

namespace {

// Expects four bytes a pixel, alpha last. `common` stays 0xFF only if every colour byte is 0xFF;
// the first pixel that is not opaque settles the matter.
Texture::Content contentOf(ByteView pixels) {
    unsigned common = 0xFF;
    const std::uint8_t* pixel = pixels.data();
    for (const std::uint8_t* end = pixel + pixels.size(); pixel != end; pixel += 4) {
        if (pixel[3] != 0xFF) return Texture::Content::Translucent;
        common &= pixel[0] & pixel[1] & pixel[2];
    }
    return common == 0xFF ? Texture::Content::White : Texture::Content::Opaque;
}

}  // namespace

Texture::Texture(Ref<gpu::Texture> pixels, double scale, Content content)
    : _pixels(std::move(pixels)), _scale(scale), _content(content) {
    if (_pixels) _region = {0, 0, double(_pixels->width()), double(_pixels->height())};
}

// A region of a region links straight to the whole. With scale 2 and an outer origin of (100, 50),
// x 10 and width 20 become texel 120 and 40 texels.
Texture::Texture(const Texture& outer, const Rect& region)
    : _whole(outer._whole ? outer._whole.get() : &outer),
      _region{outer._region.x + region.x * outer._scale, outer._region.y + region.y * outer._scale,
              region.width * outer._scale, region.height * outer._scale},
      _scale(outer._scale),
      _content(outer._content) {}

Ref<Texture> Texture::fromBitmapData(const BitmapData& pixels, double scale, bool smooth) {
    Ref<gpu::Texture> uploaded;
    if (!pixels.rect().empty()) {
        uploaded =
            make<gpu::Texture>(pixels.width(), pixels.height(), pixels.premultiplied().data(),
                               gpu::TextureOptions{.smooth = smooth});
    }
    return make<Texture>(uploaded, scale, contentOf(pixels.premultiplied()));
}

Ref<Texture> Texture::subTexture(const Rect& region) const {
    return make<Texture>(*this, region);
}

void Texture::dispose() {
    _pixels.reset();
}

}  // namespace display
