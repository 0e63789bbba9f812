/*
 * Runs a drawing callback against a Cairo surface laid over a BitmapData's own bytes, then
 * reorders those bytes in place into RGBA. The helpers beside it limit picture sizes, set colours
 * and widen rectangles.
 */
#include "platform/display/Canvas.h"

#include "platform/base/Numbers.h"
#include "platform/gpu/Context.h"

#include <cstring>

namespace display {

int largestPictureSide() {
    constexpr int ample = 4096;
    return gpu::context().isAvailable() ? std::min(gpu::context().maxTextureSize(), ample) : ample;
}

Ref<BitmapData> drawWithCairo(const Rect& area, double resolution,
                              const std::function<void(cairo_t*)>& draw) {
    // Rounded up so that a partial pixel at the edge has room: 10.2 units at resolution 2 need 21
    // pixels.
    auto picture = make<BitmapData>(toInt(std::ceil(area.width * resolution)),
                                    toInt(std::ceil(area.height * resolution)));
    const std::span<std::uint8_t> bytes = picture->edit();
    // The surface borrows the bytes, so the picture must outlive it and must not be resized
    // meanwhile.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(bytes.data(), CAIRO_FORMAT_ARGB32, picture->width(),
                                            picture->height(), picture->width() * 4);
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, resolution, resolution);
    // Comes after the scale, so the shift is in units of the area: with area.x 5 and resolution 2,
    // x 6 lands on pixel 2.
    cairo_translate(cairo, -area.x, -area.y);
    draw(cairo);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);

    // Cairo's pixels are words of 0xAARRGGBB.
    std::uint8_t* pixel = bytes.data();
    for (const std::uint8_t* end = pixel + bytes.size(); pixel != end; pixel += 4) {
        std::uint32_t word = 0;
        std::memcpy(&word, pixel, sizeof word);
        if (word == 0) continue;
        // The word was copied out first because these writes overwrite it. Cairo's colours are
        // already multiplied by alpha, so only the order changes.
        pixel[0] = word >> 16;
        pixel[1] = word >> 8;
        pixel[2] = word;
        pixel[3] = word >> 24;
    }
    return picture;
}

void setSourceColor(cairo_t* cairo, std::uint32_t color, double alpha) {
    const Vec3 rgb = unpackColor(color);
    cairo_set_source_rgba(cairo, rgb.r, rgb.g, rgb.b, alpha);
}

Rect grown(const Rect& rect, double margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

Rect wholePixelsAround(const Rect& rect) {
    const double left = std::floor(rect.x);
    const double top = std::floor(rect.y);
    // Measured from the rounded edges: x 1.5 with width 2 becomes 1 to 4, where rounding the width
    // alone would stop at 3.
    return {left, top, std::ceil(rect.right()) - left, std::ceil(rect.bottom()) - top};
}

}  // namespace display
