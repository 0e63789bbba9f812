#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace display {

/// new = old * multiplier + offset, for red, green, blue and alpha. Offsets run from 0 to 255.
struct ColorTransform {
    glm::dvec4 multiplier{1};
    glm::dvec4 offset{0};

    bool operator==(const ColorTransform&) const = default;
};

/// Pixels in memory, top row first. Colours are given and read as straight 0xAARRGGBB.
class BitmapData final : public virtual Object {
public:
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fill = 0);

    /// A PNG or JPEG. Throws a FormatError that names it.
    static Ref<BitmapData> decode(ByteView bytes, std::string_view name);
    Bytes encodePng() const;
    Bytes encodeJpeg(int quality) const;

    /// Frees the pixels, leaving it 0 by 0.
    void dispose();

    int width() const { return _width; }
    int height() const { return _height; }
    Rect rect() const;

    /// 0xRRGGBB; 0 outside the picture.
    std::uint32_t getPixel(int x, int y) const;
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t color);

    // Each is cut to both pictures.
    void fillRect(const Rect& area, std::uint32_t color);
    void copyPixels(const BitmapData& source, const Rect& area, Point to);
    void colorTransform(const Rect& area, const ColorTransform& transform);

    /// RGBA bytes, with the colours multiplied by their alpha.
    ByteView premultiplied() const { return _pixels; }
    /// The same bytes, for writing. Asking counts as a change.
    std::span<std::uint8_t> edit();
    /// Differs after every change.
    unsigned revision() const { return _revision; }

private:
    std::size_t offset(int x, int y) const { return (std::size_t(y) * _width + x) * 4; }
    Bytes straight() const;

    int _width;
    int _height;
    bool _transparent;
    Bytes _pixels;
    unsigned _revision = 0;
};

}  // namespace display
