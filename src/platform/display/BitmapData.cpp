/*
 * Stores pixels as RGBA bytes with the colours multiplied by alpha, while single colours go in and
 * out straight. toPixel converts on the way in and divide on the way out. Areas are first clipped
 * to whole pixels by Cut. Fills, copies and single-pixel writes go through edit, which raises the
 * revision that tells a holder of a texture to upload again.
 */
#include "platform/display/BitmapData.h"

#include "platform/base/Decode.h"
#include "platform/base/Numbers.h"

#include <fmt/format.h>
#include <stb/stb_image_write.h>

#include <array>
#include <cstring>

namespace display {

namespace {

using Pixel = std::array<std::uint8_t, 4>;

constexpr int LARGEST_SIDE = 16384;

// Adding 127 rounds to the nearest: 200 at alpha 128 is 25727 / 255, cut to 100.
std::uint8_t multiply(unsigned channel, unsigned alpha) {
    return (channel * alpha + 127) / 255;
}

// Undoes multiply as far as the rounding allows: 100 at alpha 128 gives 199, not 200, and the loss
// grows as alpha falls. The cap is for bytes written through edit whose colour exceeds their
// alpha.
std::uint8_t divide(unsigned channel, unsigned alpha) {
    return alpha == 0 ? 0 : std::min(255u, (channel * 255 + alpha / 2) / alpha);
}

Pixel toPixel(std::uint32_t argb, bool transparent) {
    // An opaque picture ignores the alpha it is given, so 0x00FF0000 is stored as full red.
    const std::uint8_t alpha = transparent ? argb >> 24 : 255;
    return {multiply(argb >> 16 & 0xFF, alpha), multiply(argb >> 8 & 0xFF, alpha),
            multiply(argb & 0xFF, alpha), alpha};
}

/// The whole pixels of an area that lie in a picture.
struct Cut {
    // Fractions are cut off at both ends: x 1.5 with width 2 covers columns 1 and 2. Without an
    // overlap all four sides are 0, and loops over them do nothing.
    Cut(const Rect& area, const Rect& picture) {
        const Rect shared = area.intersection(picture);
        left = toInt(shared.x);
        top = toInt(shared.y);
        right = toInt(shared.right());
        bottom = toInt(shared.bottom());
    }

    int left, top, right, bottom;
};

// The image writer may call this many times for one file, so each piece goes on the end.
void append(void* bytes, void* data, int size) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    static_cast<Bytes*>(bytes)->insert(static_cast<Bytes*>(bytes)->end(), first, first + size);
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _transparent(transparent),
      _pixels(offset(0, _height)) {
    // A fill that comes to four zero bytes needs no pass. With transparency that includes
    // 0x00FFFFFF, since alpha 0 wipes out the colour; opaque black still has alpha 255 and is
    // filled.
    if (toPixel(fill, transparent) != Pixel{}) fillRect(rect(), fill);
}

Ref<BitmapData> BitmapData::decode(ByteView bytes, std::string_view name) {
    std::optional<DecodedPicture> decoded = decodePicture(bytes, LARGEST_SIDE);
    if (!decoded) throw FormatError(fmt::format("{}: not a picture, or a damaged one", name));

    auto picture = make<BitmapData>(0, 0);
    picture->_width = decoded->width;
    picture->_height = decoded->height;
    picture->_pixels = std::move(decoded->rgba);
    std::uint8_t* pixel = picture->_pixels.data();
    for (const std::uint8_t* end = pixel + picture->_pixels.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int i = 0; i < 3; ++i)
            pixel[i] = alpha == 0 ? 0 : multiply(pixel[i], alpha);
    }
    return picture;
}

// Works on a copy. Pixels with alpha 0 come out black, as their colour was lost when it was
// multiplied.
Bytes BitmapData::straight() const {
    Bytes pixels = _pixels;
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        if (pixels[at + 3] == 255) continue;
        for (int i = 0; i < 3; ++i)
            pixels[at + i] = divide(pixels[at + i], pixels[at + 3]);
    }
    return pixels;
}

Bytes BitmapData::encodePng() const {
    Bytes file;
    if (_pixels.empty()) return file;
    stbi_write_png_to_func(append, &file, _width, _height, 4, straight().data(), _width * 4);
    return file;
}

Bytes BitmapData::encodeJpeg(int quality) const {
    Bytes file;
    if (_pixels.empty()) return file;
    // JPEG has no alpha, so the multiplied colours are passed as they are, and transparent parts
    // look as if laid over black.
    stbi_write_jpg_to_func(append, &file, _width, _height, 4, _pixels.data(), quality);
    return file;
}

void BitmapData::dispose() {
    _width = _height = 0;
    _pixels = Bytes();
    // Makes a holder of the old revision see that the picture has changed.
    ++_revision;
}

Rect BitmapData::rect() const {
    return {0, 0, double(_width), double(_height)};
}

std::span<std::uint8_t> BitmapData::edit() {
    // Counted when asked for, not when written. Writing later through a span that was kept does
    // not raise the revision again.
    ++_revision;
    return _pixels;
}

std::uint32_t BitmapData::getPixel(int x, int y) const {
    return getPixel32(x, y) & 0xFFFFFF;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    const std::uint8_t* pixel = &_pixels[offset(x, y)];
    const std::uint32_t alpha = pixel[3];
    return alpha << 24 |
           packColor(divide(pixel[0], alpha), divide(pixel[1], alpha), divide(pixel[2], alpha));
}

void BitmapData::setPixel32(int x, int y, std::uint32_t color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    std::ranges::copy(toPixel(color, _transparent), &edit()[offset(x, y)]);
}

void BitmapData::fillRect(const Rect& area, std::uint32_t color) {
    const Cut cut{area, rect()};
    const Pixel pixel = toPixel(color, _transparent);
    // Asked for once, so the whole fill is one revision; setPixel32 would add one for each pixel.
    std::uint8_t* pixels = edit().data();
    for (int y = cut.top; y < cut.bottom; ++y) {
        for (int x = cut.left; x < cut.right; ++x)
            std::memcpy(pixels + offset(x, y), pixel.data(), pixel.size());
    }
}

void BitmapData::copyPixels(const BitmapData& source, const Rect& area, Point to) {
    const int dx = toInt(to.x - area.x);
    const int dy = toInt(to.y - area.y);
    // This picture's own bounds, in the source's coordinates. Copying from x 10 to x 4 gives dx =
    // -6, so landing starts at 6, the source column that arrives at column 0.
    const Rect landing{-double(dx), -double(dy), double(_width), double(_height)};
    const Cut cut{area.intersection(landing), source.rect()};
    if (cut.left == cut.right) return;

    // Rows that move down within one picture go bottom first, or they would be read too late.
    const std::size_t rowBytes = std::size_t(cut.right - cut.left) * 4;
    for (int row = 0; row < cut.bottom - cut.top; ++row) {
        const int y = dy > 0 ? cut.bottom - 1 - row : cut.top + row;
        std::uint8_t* target = &edit()[offset(cut.left + dx, y + dy)];
        // Within one picture a sideways move makes source and target overlap in the same row,
        // which memcpy does not allow.
        std::memmove(target, &source._pixels[source.offset(cut.left, y)], rowBytes);
        // An opaque picture must keep alpha at 255 whatever the source holds.
        for (std::size_t alpha = 3; !_transparent && alpha < rowBytes; alpha += 4)
            target[alpha] = 255;
    }
}

void BitmapData::colorTransform(const Rect& area, const ColorTransform& transform) {
    const Cut cut{area, rect()};
    for (int y = cut.top; y < cut.bottom; ++y) {
        for (int x = cut.left; x < cut.right; ++x) {
            // Read back straight, since the transform is meant for straight colours. A fully
            // transparent pixel reads as 0, so raising its alpha alone makes it black.
            const std::uint32_t old = getPixel32(x, y);
            const glm::dvec4 channels{unpackColor(old) * 255.0, old >> 24};
            // Clamped first, then rounded by adding 0.5 before the cut to whole numbers: 127.6
            // gives 128, and 300 gives 255, never 256.
            const glm::uvec4 changed{
                glm::clamp(channels * transform.multiplier + transform.offset, 0.0, 255.0) + 0.5};
            setPixel32(x, y, changed.a << 24 | changed.r << 16 | changed.g << 8 | changed.b);
        }
    }
}

}  // namespace display
