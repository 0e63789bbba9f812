#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace display {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t color = 0xFFFFFF);

    /// 0xRRGGBB. In an image it multiplies the texture.
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { _color = color; }

private:
    friend class Image;

    std::optional<Rect> extent(const Matrix& toSpace) const override;
    void paint(Painter& painter, const PaintState& state) override;

    Rect _area;
    std::uint32_t _color;
};

/// Shows a texture, at first in the texture's size.
class Image : public Quad {
public:
    /// Throws for a null texture.
    explicit Image(Ref<Texture> texture);

    Texture* texture() const { return _texture; }
    /// Keeps the image's size.
    void setTexture(Ref<Texture> texture);
    /// Takes the texture's size.
    void readjustSize();

private:
    void paint(Painter& painter, const PaintState& state) override;

    Ref<Texture> _texture;
};

}  // namespace display
